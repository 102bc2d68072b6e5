// The error model and the options: lists that refresh only when their errors change, error
// objects made by the utilities, the options' defaults, stream, persistence and command.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "CommandProcessor.h"
#include "ICommand.h"
#include "INimbalErrorUtils.h"
#include "INimbalOptionsData.h"
#include "MemoryStreams.h"
#include "NimbalErrorList.h"
#include "NimbalHostTest.h"
#include "StreamFactory.h"

namespace nimbal_test {
namespace {

// Builds error objects straight through the error utilities, without running any check, so the
// error model can be tested apart from the checks.
class ErrorModelTest : public NimbalHostTest {
protected:
    static InterfacePtr<INimbalErrorUtils> Utils() {
        return InterfacePtr<INimbalErrorUtils>(UtilsBoss::QueryUtils<INimbalErrorUtils>());
    }
    // Makes a two-character runt error from `start`, so its range ends at start plus 2: start 4
    // gives 4 to 6, as read back below.
    static InterfacePtr<INimbalError> TextError(const UIDRef& story, int32 start) {
        return InterfacePtr<INimbalError>(Utils()->CreateTextError(
            kNimbalRuntErrorBoss, kNimbalRuntCode, PMString(kNimbalRuntErrorKey), story, start, 2));
    }
    // Makes a hidden-object error through CreateError, which takes no start or length.
    static InterfacePtr<INimbalError> LayoutError(const UIDRef& item) {
        return InterfacePtr<INimbalError>(Utils()->CreateError(kNimbalHiddenObjectErrorBoss,
                                                               kNimbalHiddenObjectCode,
                                                               PMString(kNimbalHiddenObjectErrorKey), item));
    }
};

TEST_F(ErrorModelTest, AListReportsAChangeOnlyWhenItsErrorsChange) {
    // Story 0 holds two spaces together, which the white-space check reports; story 1 has nothing
    // to report.
    IDataBase* db = Open("stories:\n  - text: \"a  b\"\n  - text: \"clean\"\n");
    ASSERT_NE(db, nullptr);
    InterfacePtr<INimbalErrorList> errors = ListOf(db, StoryUID(db, 0));
    InterfacePtr<INimbalErrorList> clean = ListOf(db, StoryUID(db, 1));
    ASSERT_TRUE(errors && clean);
    // Refresh returns true only when the gathered errors differ from what the list held. The first
    // refresh fills the list; the second finds the same error and returns false.
    EXPECT_TRUE(errors->Refresh());
    EXPECT_FALSE(errors->Refresh());
    EXPECT_EQ(errors->GetCount(), 1);
    // Two empty lists are equal.
    EXPECT_FALSE(clean->Refresh());
    EXPECT_EQ(clean->GetCount(), 0);
    // Nothing found any more: the list empties and says so.
    NimbalOptionValues off;
    off.whiteSpaces = kFalse;
    Options()->SetOptions(off);
    EXPECT_TRUE(errors->Refresh());
    EXPECT_EQ(errors->GetCount(), 0);
}

// Differ compares two error vectors entry by entry on kind, code, message and range, but ignores
// the object an error targets.
TEST_F(ErrorModelTest, ErrorsCompareByKindCodeMessageAndRangeNotByTarget) {
    IDataBase* db = Open(
        "stories:\n  - text: \"x\"\nspreads:\n  - pages: [{}]\n    items:\n"
        "      - {type: spline, bounds: [10, 10, 50, 50]}\n      - {type: spline, bounds: [60, 10, 90, "
        "50]}\n");
    ASSERT_NE(db, nullptr);
    const UIDRef story(db, StoryUID(db, 0));
    InterfacePtr<ISpread> spread;
    UIDList items(db);
    {
        // The block releases the spread list once the page's two item UIDs have been read, and
        // keeps only the spread.
        InterfacePtr<ISpreadList> spreads(InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
        spread.reset(InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(0), IID_ISPREAD).forget());
        spread->GetItemsOnPage(0, &items);
    }
    ASSERT_EQ(items.Length(), 2);
    // Same story and same start give equal errors; starts 2 and 3 give different ranges.
    const NimbalErrorVector atTwo{TextError(story, 2)}, alsoAtTwo{TextError(story, 2)},
        atThree{TextError(story, 3)};
    EXPECT_FALSE(NimbalErrorList::Differ(atTwo, alsoAtTwo));
    EXPECT_TRUE(NimbalErrorList::Differ(atTwo, atThree));
    // Two hidden-object errors on different items compare equal, since the target is not compared.
    EXPECT_FALSE(
        NimbalErrorList::Differ({LayoutError(UIDRef(db, items[0]))}, {LayoutError(UIDRef(db, items[1]))}));
    // A text error and a layout error differ by kind even on the same story. Vectors of different
    // length differ, and two empty vectors do not.
    EXPECT_TRUE(NimbalErrorList::Differ(atTwo, {LayoutError(story)}));
    EXPECT_TRUE(NimbalErrorList::Differ(atTwo, {}));
    EXPECT_FALSE(NimbalErrorList::Differ({}, {}));
}

TEST_F(ErrorModelTest, ErrorsKeepTheirTargetRangeAndTranslatedMessage) {
    IDataBase* db = Open("stories:\n  - text: \"a  b\"\n");
    ASSERT_NE(db, nullptr);
    const UIDRef story(db, StoryUID(db, 0));
    InterfacePtr<INimbalError> error = TextError(story, 4);
    ASSERT_TRUE(error);
    // The key comes back translated, with its ^1 placeholder left as it stands.
    EXPECT_EQ(error->GetMessage().GetUTF8String(), "Runt found (^1 characters)");
    InterfacePtr<IRangeData> range(error, UseDefaultIID());
    InterfacePtr<IUIDData> target(error, UseDefaultIID());
    ASSERT_TRUE(range && target);
    // Start 4 and length 2 give end 6.
    EXPECT_EQ(range->GetStart(), 4);
    EXPECT_EQ(range->GetEnd(), 6);
    EXPECT_EQ(range->GetExtra(), 0);
    EXPECT_EQ(target->GetRef(), story);
    // A kind without a range makes no text error.
    EXPECT_EQ(Utils()->CreateTextError(kNimbalHiddenObjectErrorBoss, 4014, PMString("x"), story, 0, 1),
              nullptr);

    InterfacePtr<INimbalErrorList> list = ListOf(db, story.GetUID());
    list->Refresh();
    ASSERT_EQ(list->GetCount(), 1);
    // Indexes outside 0 to count-1 give null: -1, and 1, which is one past the single error.
    EXPECT_EQ(list->QueryNthError(-1), nullptr);
    EXPECT_EQ(list->QueryNthError(1), nullptr);
}

// A check hands one translated message to all its errors of a kind: they keep it as it stands. A
// message handed over untranslated is translated first, as one passed by value is.
TEST_F(ErrorModelTest, ErrorsShareAMessageHandedOverAndTranslateOneThatIsNot) {
    IDataBase* db = Open("stories:\n  - text: \"x\"\n");
    ASSERT_NE(db, nullptr);
    const UIDRef story(db, StoryUID(db, 0));
    // The key is translated once here, then shared through one pointer by both a text error and a
    // layout error.
    PMString translated(kNimbalRuntErrorKey);
    translated.Translate();
    const auto shared = std::make_shared<const PMString>(translated);
    InterfacePtr<INimbalError> text(
        Utils()->CreateTextError(kNimbalRuntErrorBoss, kNimbalRuntCode, shared, story, 0, 1));
    InterfacePtr<INimbalError> layout(
        Utils()->CreateError(kNimbalHiddenObjectErrorBoss, kNimbalHiddenObjectCode, shared, story));
    ASSERT_TRUE(text && layout);
    EXPECT_EQ(text->GetMessage(), translated);
    EXPECT_EQ(layout->GetMessage(), translated);
    InterfacePtr<IRangeData> range(text, UseDefaultIID());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->GetEnd(), 1);

    // An untranslated key passed in a shared pointer comes back as the same text that
    // LayoutError's by-value key gives, and no longer equals the raw key.
    InterfacePtr<INimbalError> untranslated(
        Utils()->CreateError(kNimbalHiddenObjectErrorBoss, kNimbalHiddenObjectCode,
                             std::make_shared<const PMString>(kNimbalHiddenObjectErrorKey), story));
    ASSERT_TRUE(untranslated);
    EXPECT_EQ(untranslated->GetMessage().GetUTF8String(), LayoutError(story)->GetMessage().GetUTF8String());
    EXPECT_NE(untranslated->GetMessage().GetUTF8String(), kNimbalHiddenObjectErrorKey);
}

// A default NimbalOptionValues has these flags on, a stroke threshold of 0.2 and a runt threshold
// of 7.
TEST_F(ErrorModelTest, OptionsStartAtTheirDefaultsAndStreamFortyEightBytes) {
    const NimbalOptionValues values = Options()->GetOptions();
    EXPECT_TRUE(values.blankPages && values.runts && values.oversetTextFrames &&
                values.localCharacterFormatting);
    EXPECT_EQ(values.strokeThreshold, PMReal(0.2));
    EXPECT_EQ(values.runtThreshold, 7);

    NimbalOptionValues written;
    written.hiddenObjects = kFalse;
    written.strokeThreshold = 1.5;
    written.runtThreshold = 12;
    // ReadWrite writes into an output stream and reads from an input stream. The round trip must
    // keep the cleared flag and both changed thresholds, in 48 bytes.
    InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
    written.ReadWrite(out);
    std::vector<uint8> bytes = pagehost::stream::TakeMemoryStreamBytes(out);
    EXPECT_EQ(bytes.size(), 48u);
    InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(bytes));
    NimbalOptionValues read;
    read.ReadWrite(in);
    EXPECT_FALSE(read.hiddenObjects);
    EXPECT_EQ(read.strokeThreshold, PMReal(1.5));
    EXPECT_EQ(read.runtThreshold, 12);
}

// A story in a narrow frame: its third line holds "ok" and the paragraph's return; a second
// story overflows its frame by three lines.
TEST_F(ErrorModelTest, RuntsAndOversetComeFromTheComposedLines) {
    // The default values are stored with white spaces, orphan brackets and empty text frames off,
    // so the expected lists hold only runt and overset errors.
    OnlyCheck(nullptr);
    NimbalOptionValues values;
    values.whiteSpaces = values.orphanBrackets = values.emptyTextFrames = kFalse;
    Options()->SetOptions(values);
    IDataBase* db = Open(
        "stories:\n  - text: \"The quick brown fox jumps over the lazy dog ok\\nSecond\"\n"
        "  - text: \"Overset text that does not fit in its small frame at all, not even close, more words "
        "here\"\n"
        "spreads:\n  - pages: [{}]\n    items:\n"
        "      - {type: spline, bounds: [36, 36, 176, 236], frameKind: 4, story: 1}\n"
        "      - {type: spline, bounds: [300, 36, 400, 60], frameKind: 4, story: 2}\n");
    ASSERT_NE(db, nullptr);
    // "The quick brown fox jumps over the lazy dog " is 44 characters, so the third line's "ok"
    // starts at 44. It is 2 characters long, without the return, which is under the default
    // threshold of 7.
    EXPECT_EQ(Refreshed(ListOf(db, StoryUID(db, 0))),
              (std::vector<Found>{{4004, "Runt found (2 characters)", 44, 2}}));
    InterfacePtr<INimbalErrorList> overset = ListOf(db, StoryUID(db, 1));
    // An overset error carries no range. Its target is checked by its class in the database, not
    // compared with the story's UID.
    EXPECT_EQ(Refreshed(overset), (std::vector<Found>{{4005, "Overset found (3 lines)", -1, -1}}));
    InterfacePtr<INimbalError> error(overset->QueryNthError(0));
    InterfacePtr<IUIDData> target(error, UseDefaultIID());
    ASSERT_TRUE(target);
    EXPECT_EQ(db->GetClass(target->GetItem()), ClassID(0x6201));

    // A lower threshold lets the short line pass.
    values.runtThreshold = 2;
    Options()->SetOptions(values);
    EXPECT_TRUE(Refreshed(ListOf(db, StoryUID(db, 0))).empty());
}

TEST_F(ErrorModelTest, TheCommandStoresTheOptionsAndMarksTheWorkspaceChanged) {
    NimbalOptionValues values;
    values.runts = kFalse;
    values.runtThreshold = 3;
    {
        // The command carries the values on its INimbalOptionsData. Processing it stores them in
        // the workspace options and records an undo entry under the name checked below.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNimbalSetOptionsCmdBoss));
        InterfacePtr<INimbalOptionsData> data(command, UseDefaultIID());
        ASSERT_TRUE(command && data);
        data->SetOptions(values);
        EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    }
    EXPECT_FALSE(Options()->GetOptions().runts);
    ASSERT_FALSE(pagehost::cmd::UndoHistory().empty());
    EXPECT_EQ(pagehost::cmd::UndoHistory().back(), "Set Nimbal Options");

    // The same values again still make a change of the workspace, so that it is saved.
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IWorkspace> workspace(session->QueryWorkSpace());
    IDataBase* db = ::GetDataBase(workspace);
    ASSERT_NE(db, nullptr);
    // Clearing the modified flag first shows that processing identical values still marks the
    // workspace database modified.
    db->SetModified(kFalse);
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNimbalSetOptionsCmdBoss));
        InterfacePtr<INimbalOptionsData> data(command, UseDefaultIID());
        data->SetOptions(values);
        CmdUtils::ProcessCommand(command);
    }
    EXPECT_TRUE(db->IsModified());
}

}  // namespace
}  // namespace nimbal_test
