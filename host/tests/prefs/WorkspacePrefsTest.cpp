// Workspace preferences: the composition flag commands, layout adjustment, page and document
// setup, units of measure, and the language lists every workspace now owns.
#include <gtest/gtest.h>

#include <limits>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "ICommand.h"
#include "ICompositionPrefs.h"
#include "IDocument.h"
#include "ILanguageList.h"
#include "ILayoutAdjustPrefs.h"
#include "IMeasurementSystem.h"
#include "IPageSetupPrefs.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "HostFixture.h"
#include "PreferenceUtils.h"
#include "SessionWorkspace.h"
#include "SwatchEdit.h"

namespace {

using pagehost::cmd::Redo;
using pagehost::cmd::Undo;

// Starts a host and one new document, then reaches preferences two ways: through that document via
// QueryPreferences, or on the root of the workspace database for the session's own values.
class WorkspacePrefsTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("prefs", "");
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        // The document's root object seen as IDocument; Prefs hands this to QueryPreferences, and
        // the tests use the same root as a command target.
        doc_ = InstantiateAs<IDocument>(db_, db_->GetRootUID(), IID_IDOCUMENT);
    }
    void TearDown() override {
        // Drops the document reference before the base tear-down runs, so it is not still held
        // while the host is shut down.
        doc_.reset();
        HostFixture::TearDown();
    }
    template <class I>
    InterfacePtr<I> Prefs(PMIID iid) {
        // The pointer QueryPreferences returns is adopted into the InterfacePtr rather than
        // queried again.
        return InterfacePtr<I>(AdoptAs<I>(QueryPreferences(iid, doc_.get())));
    }
    template <class I>
    InterfacePtr<I> SessionPrefs(PMIID iid) {
        // Session preferences sit on the workspace database's root object, not on any document.
        IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
        return InstantiateAs<I>(ws, ws->GetRootUID(), iid);
    }
    // Targets a boolean preference command and sets its value. If the command lacks either data
    // interface, it returns kFailure without processing.
    ErrorCode Flag(ClassID cls, const UIDRef& target, bool16 on) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        InterfacePtr<IUIDData> where(cmd, IID_IUIDDATA);
        InterfacePtr<IBoolData> value(cmd, IID_IBOOLDATA);
        if (!where || !value) return kFailure;
        where->Set(target);
        value->Set(on);
        return CmdUtils::ProcessCommand(cmd);
    }
    // Names in list order, so whole lists can be compared at once.
    std::vector<std::string> Languages(ILanguageList* list) {
        std::vector<std::string> names;
        for (int32 i = 0; i < list->CountLanguages(); ++i)
            names.push_back(list->GetNthLanguage(i)->GetName().GetUTF8String());
        return names;
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<IDocument> doc_;
};

// Each of five commands flips its flag away from the default, and undo and redo must restore each
// state in turn.
TEST_F(WorkspacePrefsTest, EachCompositionCommandSetsItsFlag) {
    auto prefs = Prefs<ICompositionPrefs>(IID_ICOMPOSITIONPREFS);
    ASSERT_TRUE(prefs);
    struct Case {
        ClassID cmd;
        bool16 (ICompositionPrefs::*get)() const;
        bool16 initially;
    };
    const Case cases[] = {
        {kHighlightSubstitutedFontsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedFonts, kTrue},
        {kHighlightSubstitutedGlyphsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedGlyphs, kTrue},
        {kHighlightCustomTrackingCmdBoss, &ICompositionPrefs::GetHighlightCustomTracking, kFalse},
        {kHighlightHJViolationsCmdBoss, &ICompositionPrefs::GetHighlightHJViolations, kFalse},
        {kApplyLeadingToParagraphCmdBoss, &ICompositionPrefs::GetApplyLeadingToParagraph, kFalse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd.Get());
        // Calls the case's getter through its member pointer on the dereferenced prefs.
        EXPECT_EQ(((*prefs).*c.get)(), c.initially);
        // The document's reference, as the suite passes it, reaches its workspace.
        ASSERT_EQ(Flag(c.cmd, UIDRef(db_, db_->GetRootUID()), !c.initially), kSuccess);
        EXPECT_EQ(((*prefs).*c.get)(), !c.initially);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(((*prefs).*c.get)(), c.initially);
        ASSERT_TRUE(Redo());
        EXPECT_EQ(((*prefs).*c.get)(), !c.initially);
    }
    // The session workspace's own preferences, through its reference.
    auto session = SessionPrefs<ICompositionPrefs>(IID_ICOMPOSITIONPREFS);
    IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
    ASSERT_EQ(Flag(kHighlightHJViolationsCmdBoss, UIDRef(ws, ws->GetRootUID()), kTrue), kSuccess);
    EXPECT_TRUE(session->GetHighlightHJViolations());
    // A null target is refused.
    EXPECT_NE(Flag(kHighlightHJViolationsCmdBoss, UIDRef::gNull, kTrue), kSuccess);
}

// The layout-adjust command sets every field at once, so the values not under test are passed back
// from the current prefs.
TEST_F(WorkspacePrefsTest, LayoutAdjustmentTakesTheCommandsValues) {
    auto prefs = Prefs<ILayoutAdjustPrefs>(IID_ILAYOUTADJUSTPREFS);
    ASSERT_TRUE(prefs);
    EXPECT_FALSE(prefs->GetEnabled());
    EXPECT_EQ(prefs->GetSnapZone(), PMReal(2));
    auto set = [&](bool16 enabled, PMReal snap) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetLayoutAdjustPrefsCmdBoss));
        InterfacePtr<ILayoutAdjustCmdData> data(cmd, IID_ILAYOUTADJUSTCMDDATA);
        // The checks below pair the fourth argument, kFalse, with GetAllowRulerGuidesToMove, and
        // the sixth, kTrue, with GetIgnoreObjectAndLayerLocks.
        data->Set(UIDRef(db_, db_->GetRootUID()), enabled, prefs->GetAllowGraphicsToResize(), kFalse,
                  prefs->GetIgnoreRulerGuideAlignments(), kTrue, prefs->GetKeepColumnGuides(), snap);
        return CmdUtils::ProcessCommand(cmd);
    };
    ASSERT_EQ(set(kTrue, 4), kSuccess);
    EXPECT_TRUE(prefs->GetEnabled());
    EXPECT_FALSE(prefs->GetAllowRulerGuidesToMove());
    EXPECT_TRUE(prefs->GetIgnoreObjectAndLayerLocks());
    EXPECT_EQ(prefs->GetSnapZone(), PMReal(4));
    // A negative snap zone is refused and leaves the earlier values in place.
    EXPECT_NE(set(kFalse, -1), kSuccess);
    EXPECT_TRUE(prefs->GetEnabled());
    // One undo returns to the defaults, so the refused command left nothing of its own to undo.
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(prefs->GetEnabled());
    EXPECT_TRUE(prefs->GetAllowRulerGuidesToMove());
}

// Defaults: a page 612 points wide, facing pages, and the first unit for the vertical ruler.
TEST_F(WorkspacePrefsTest, PageAndDocumentSetupAndUnits) {
    auto page = Prefs<IPageSetupPrefs>(IID_IPAGESETUPPREFS);
    auto setup = Prefs<IDocSetupPrefs>(IID_IDOCSETUPPREFS);
    auto units = Prefs<IUnitOfMeasurePrefs>(IID_IUNITOFMEASUREPREFS);
    ASSERT_TRUE(page && setup && units);
    EXPECT_EQ(page->GetPageSetup().width, PMReal(612));
    EXPECT_TRUE(setup->IsFacingPages());
    EXPECT_EQ(units->GetYUnitIndex(), 0);

    InterfacePtr<IMeasurementSystem> system(GetExecutionContextSession(), IID_IMEASUREMENTSYSTEM);
    ASSERT_TRUE(system);
    // Six units are listed, inches at index 3. Index 6 is past the end, and a class the system
    // does not list has location -1.
    EXPECT_EQ(system->GetNumberOfUnits(), 6);
    EXPECT_EQ(system->Location(kInchesUnitBoss), 3);
    EXPECT_EQ(system->Location(ClassID{0x1208}), -1);
    EXPECT_EQ(system->QueryUnitOfMeasure(6), nullptr);
    struct Case {
        ClassID unit;
        double points;
        const char* text;
    };
    // Formats a value given in points in each unit, then checks the round trip. With 12 points to
    // a pica, 18 points is "1p6" and 24 is "2p", where a zero points part is dropped. At 72 points
    // to an inch, 36 points is "0.5 in" and 72 is "25.4 mm".
    for (const Case& c :
         {Case{kPointsUnitBoss, 12.5, "12.5 pt"}, Case{kPicasUnitBoss, 18, "1p6"},
          Case{kPicasUnitBoss, 24, "2p"}, Case{kInchesUnitBoss, 36, "0.5 in"},
          Case{kMillimetersUnitBoss, 72, "25.4 mm"}, Case{kCentimetersUnitBoss, 72, "2.54 cm"}}) {
        InterfacePtr<IUnitOfMeasure> unit(system->QueryUnitOfMeasure(system->Location(c.unit)));
        ASSERT_TRUE(unit);
        PMString text;
        unit->MeasurementToString(c.points, text, 0);
        EXPECT_EQ(text.GetUTF8String(), c.text);
        // Converting points to units and back must return the input within 1e-9.
        EXPECT_NEAR(unit->UnitsToPoints(unit->PointsToUnits(c.points)).ToDouble(), c.points, 1e-9);
    }
}

// A bare number is read in the unit's own measure, while a suffix naming a unit overrides it. In
// the millimetre unit, "10" gives 10 × 72 / 25.4 points but "12 pt" stays 12. Picas forms such as
// "p6" give 6 points, and a sign may stand apart from its number.
TEST_F(WorkspacePrefsTest, LengthsReadInTheUnitUnlessTheyNameTheirOwn) {
    InterfacePtr<IMeasurementSystem> system(GetExecutionContextSession(), IID_IMEASUREMENTSYSTEM);
    ASSERT_TRUE(system);
    struct Case {
        ClassID unit;
        const char* text;
        double points;  // negative infinity: refused
    };
    // Negative infinity marks a refused case, since no accepted reading expects it.
    const double refused = -std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{kPointsUnitBoss, "10", 10},
             Case{kMillimetersUnitBoss, "10", 720 / 25.4},
             Case{kMillimetersUnitBoss, " 10 mm ", 720 / 25.4},
             Case{kMillimetersUnitBoss, "12 pt", 12},
             Case{kMillimetersUnitBoss, "12PT", 12},
             Case{kPointsUnitBoss, "2p", 24},
             Case{kPointsUnitBoss, "1p6", 18},
             Case{kPointsUnitBoss, "p6", 6},
             Case{kPointsUnitBoss, "3pc", 36},
             Case{kPicasUnitBoss, "1.5", 18},
             Case{kPointsUnitBoss, "1c", 12.7878},
             Case{kInchesUnitBoss, ".5", 36},
             Case{kPointsUnitBoss, "0.5 in", 36},
             Case{kPointsUnitBoss, "1\"", 72},
             Case{kCentimetersUnitBoss, "-2.54", -72},
             Case{kPointsUnitBoss, "- 1 cm", -72 / 2.54},
             Case{kPointsUnitBoss, "", refused},
             Case{kPointsUnitBoss, "mm", refused},
             Case{kPointsUnitBoss, "p", refused},
             Case{kPointsUnitBoss, "10 km", refused},
             Case{kPointsUnitBoss, "10 mm 2", refused},
             Case{kPointsUnitBoss, "12pt6", refused},
             Case{kPointsUnitBoss, "1e3", refused},
             Case{kPointsUnitBoss, "inf", refused},
             Case{kPointsUnitBoss, "--1", refused},
         }) {
        InterfacePtr<IUnitOfMeasure> unit(system->QueryUnitOfMeasure(system->Location(c.unit)));
        ASSERT_TRUE(unit);
        // Seeded with 99, so a refused read can be seen to leave the output untouched.
        PMReal points = 99.0;
        const bool read = unit->StringToMeasurement(PMString(c.text, PMString::kNoTranslate), points);
        // The refused cases cover empty input, a unit without a number, an unknown unit, trailing
        // text, an exponent, "inf" and a doubled minus.
        if (c.points == refused) {
            EXPECT_FALSE(read) << c.text;
            EXPECT_EQ(points, PMReal(99.0)) << c.text;
        } else {
            EXPECT_TRUE(read) << c.text;
            EXPECT_NEAR(points.ToDouble(), c.points, 1e-9) << c.text;
        }
    }
}

// Both workspaces start with the same seven languages. A copy into the document's workspace
// changes only that list, and a copy into the session's list is still there after a restart.
TEST_F(WorkspacePrefsTest, LanguageListsAreEachWorkspacesOwnAndTakeCopies) {
    auto session = SessionPrefs<ILanguageList>(IID_ILANGUAGELIST);
    auto doc = Prefs<ILanguageList>(IID_ILANGUAGELIST);
    ASSERT_TRUE(session && doc);
    const std::vector<std::string> standard = {
        "[No Language]", "English: USA", "English: UK", "German: 2006 Reform",
        "French",        "Spanish",      "Italian"};
    EXPECT_EQ(Languages(session), standard);
    EXPECT_EQ(Languages(doc), standard);
    // Entry 0, "[No Language]", reports itself as not valid.
    EXPECT_FALSE(session->GetNthLanguage(0)->IsValid());
    // Reading the lists must not mark the document as modified.
    EXPECT_FALSE(db_->IsModified());
    const UID french = doc->FindLanguageUID(PMString("French", PMString::kNoTranslate));
    // The UID returned belongs to the document's database, so the language is instantiated there.
    InterfacePtr<ILanguage> language(InstantiateAs<ILanguage>(db_, french, IID_ILANGUAGE));
    ASSERT_TRUE(language);
    EXPECT_EQ(language->GetName().GetUTF8String(), "French");

    auto copy = [&](const char* name) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
        InterfacePtr<ILanguage> data(cmd, IID_ILANGUAGE);
        data->Set(PMString(name, PMString::kNoTranslate), kTrue);
        // The target is whatever WorkspaceOf returns for the document database, rather than the
        // document root that Flag uses.
        cmd->SetItemList(UIDList(pagehost::swatch::WorkspaceOf(db_)));
        return CmdUtils::ProcessCommand(cmd);
    };
    ASSERT_EQ(copy("Danish"), kSuccess);
    // Copying a name that is already present still succeeds but adds nothing, so the count below
    // is 8, not 9.
    ASSERT_EQ(copy("Danish"), kSuccess);  // already there: nothing more
    EXPECT_EQ(doc->CountLanguages(), 8);
    EXPECT_NE(doc->FindLanguage(PMString("Danish", PMString::kNoTranslate)), nullptr);
    // The session's list keeps its seven entries.
    EXPECT_EQ(session->CountLanguages(), 7);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Languages(doc), standard);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(doc->CountLanguages(), 8);

    // The session's list changes too, and outlasts the run.
    IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
    InterfacePtr<ILanguage> data(cmd, IID_ILANGUAGE);
    data->Set(PMString("Danish", PMString::kNoTranslate), kTrue);
    // This copy targets the session workspace's root directly.
    cmd->SetItemList(UIDList(ws, ws->GetRootUID()));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    // Every interface pointer is released before Quit, so none is held across the restart; the
    // list is then read again after Start.
    cmd.reset();
    data.reset();
    session.reset();
    doc.reset();
    language.reset();
    doc_.reset();
    Quit();
    Start();
    auto again = SessionPrefs<ILanguageList>(IID_ILANGUAGELIST);
    ASSERT_TRUE(again);
    // Danish, appended after the seven standard entries at index 7, is still there after the
    // restart.
    EXPECT_EQ(again->CountLanguages(), 8);
    EXPECT_EQ(again->GetNthLanguage(7)->GetName().GetUTF8String(), "Danish");
}

}  // namespace

namespace {

// kInvalidClass leaves that measure's unit as it was. A document root stands for its workspace,
// and the session's units stay separate.
TEST_F(WorkspacePrefsTest, TheUnitsCommandSetsTheUnitsItNamesOnItsWorkspace) {
    const auto setUnits = [](const UIDRef& target, ClassID x, ClassID y, ClassID type) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetUnitsCmdBoss));
        InterfacePtr<IUnitsCmdData> data(cmd, IID_IUNITSCMDDATA);
        if (!cmd || !data) return kFailure;
        data->Set(x, y, type);
        cmd->SetItemList(UIDList(target));
        return CmdUtils::ProcessCommand(cmd);
    };
    auto units = Prefs<IUnitOfMeasurePrefs>(IID_IUNITOFMEASUREPREFS);
    auto session = SessionPrefs<IUnitOfMeasurePrefs>(IID_IUNITOFMEASUREPREFS);
    ASSERT_TRUE(units && session);
    // The document stands for its workspace; an invalid class leaves its unit.
    ASSERT_EQ(setUnits(UIDRef(db_, db_->GetRootUID()), kInvalidClass, kInchesUnitBoss, kInvalidClass),
              kSuccess);
    // X and type size stay at index 0, and Y moves to 3, the inches index checked earlier.
    EXPECT_EQ(units->GetXUnitIndex(), 0);
    EXPECT_EQ(units->GetYUnitIndex(), 3);
    EXPECT_EQ(units->GetTypeSizeUnitIndex(), 0);
    // Setting units through the document did not change the session's Y unit.
    EXPECT_EQ(session->GetYUnitIndex(), 0);
    EXPECT_TRUE(Undo());
    EXPECT_EQ(units->GetYUnitIndex(), 0);
    // A class that is no unit changes nothing.
    EXPECT_NE(setUnits(UIDRef(db_, db_->GetRootUID()), kPicasUnitBoss, ClassID{0x1208}, kInvalidClass),
              kSuccess);
    // One class that is not a unit refuses the whole command, so X stays at 0 even though picas
    // was valid.
    EXPECT_EQ(units->GetXUnitIndex(), 0);
    IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
    ASSERT_EQ(setUnits(UIDRef(ws, ws->GetRootUID()), kMillimetersUnitBoss, kInvalidClass, kPicasUnitBoss),
              kSuccess);
    // In this list millimetres sit at index 4 and picas at index 1.
    EXPECT_EQ(session->GetXUnitIndex(), 4);
    EXPECT_EQ(session->GetTypeSizeUnitIndex(), 1);
}

}  // namespace
