// Swatches of documents and of the session workspace: the standard swatches, kinds and the
// interfaces each kind carries, tints, gradient stops, mixed inks and unnamed colours, every
// change undone and redone, the RGB rule, and swatches kept in files.
#include <gtest/gtest.h>

#include <cmath>

#include "CommandProcessor.h"
#include "CreateObject.h"
#include "IGraphicsPort.h"
#include "Documents.h"
#include "GraphicsRecording.h"
#include "IColorData.h"
#include "IColorUtils.h"
#include "ICurrentSwatch.h"
#include "IGradientData.h"
#include "IInkType.h"
#include "ISwatchList.h"
#include "ISwatchRendering.h"
#include "ISwatchUtils.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "HostFixture.h"
#include "SessionWorkspace.h"
#include "SwatchEdit.h"

namespace {

namespace sw = pagehost::swatch;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using pagehost::cmd::UndoHistory;

// Builds the values of a colour swatch with the ink defaulting to process. The components are
// passed as given, so NewSwatch checks their count and range against the space.
SwatchValues Color(const char* name, int32 space, std::vector<PMReal> components, int32 ink = kProcessInk) {
    SwatchValues v;
    v.name = PMString(name, PMString::kNoTranslate);
    v.kind = kColorSwatchKind;
    v.space = space;
    v.components = std::move(components);
    v.inkType = ink;
    return v;
}
// Builds a tint of base at percent. The refusals below allow above 0 up to 100, and the base must
// be a colour or mixed ink of the same document.
SwatchValues Tint(const char* name, UID base, PMReal percent) {
    SwatchValues v;
    v.name = PMString(name, PMString::kNoTranslate);
    v.kind = kTintSwatchKind;
    v.base = base;
    v.tint = percent;
    return v;
}
// Builds a gradient. Each stop here is written as swatch, location and a third value; locations
// run from 0 to 100 and must not go backwards.
SwatchValues Gradient(const char* name, std::vector<GradientStop> stops, int32 type = kLinearGradient) {
    SwatchValues v;
    v.name = PMString(name, PMString::kNoTranslate);
    v.kind = kGradientSwatchKind;
    v.gradientType = type;
    v.stops = std::move(stops);
    return v;
}

class SwatchTest : public HostFixture {
protected:
    // Each test gets a fresh host, a new document and that document's swatch list and utilities. A
    // failed ASSERT here stops the test before its body runs.
    void SetUp() override {
        StartHost("swatch", "");
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        list_ = InterfacePtr<ISwatchList>(sw::QuerySwatchList(db_));
        ASSERT_TRUE(list_);
        utils_ = InterfacePtr<ISwatchUtils>(UtilsBoss::QueryUtils<ISwatchUtils>());
        ASSERT_TRUE(utils_);
    }
    // Releases the held list and utilities before the host fixture tears down, so no interface
    // pointer is still held when the host stops.
    void TearDown() override {
        list_.reset();
        utils_.reset();
        HostFixture::TearDown();
    }
    // Creates a swatch as one undoable change and returns its UID. On refusal the failure message
    // shows the error text, and the test goes on with kInvalidUID.
    UID Make(const SwatchValues& v, bool named = true) {
        std::string error;
        const UID uid = sw::NewSwatch(db_, v, named, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Collects names in list order by index. Unnamed swatches are not in the list, so they never
    // appear here.
    std::vector<std::string> Named() const {
        std::vector<std::string> names;
        for (int32 i = 0; i < list_->CountSwatches(); ++i)
            names.push_back(utils_->GetSwatchName(db_, list_->GetNthSwatch(i)).GetUTF8String());
        return names;
    }
    template <class I>
    bool Has(UID uid, PMIID iid) const {
        InterfacePtr<I> i(InstantiateAs<I>(db_, uid, iid));
        return i != nullptr;
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<ISwatchList> list_;
    InterfacePtr<ISwatchUtils> utils_;
};

// A new document holds exactly these four standard swatches in this order, yet is unmodified and
// has no undo steps, so making them is no undoable change.
TEST_F(SwatchTest, EveryWorkspaceStartsWithTheStandardSwatchesAsNoChange) {
    EXPECT_EQ(Named(), (std::vector<std::string>{"None", "Registration", "Paper", "Black"}));
    EXPECT_FALSE(db_->IsModified());
    EXPECT_TRUE(UndoHistory().empty());
    const UID none = utils_->GetNoneSwatchUID(db_);
    EXPECT_EQ(utils_->GetSwatchKind(db_, none), kNoneSwatchKind);
    EXPECT_FALSE(Has<IInkType>(none, IID_IINKTYPE));
    // None carries no ink type and is excluded.
    EXPECT_TRUE(utils_->IsExcluded(db_, none));
    InterfacePtr<IInkType> reg(
        InstantiateAs<IInkType>(db_, utils_->GetRegistrationSwatchUID(db_), IID_IINKTYPE));
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->GetInkType(), kRegistrationInk);
    // Lookup by name is case-sensitive: "black" finds nothing.
    EXPECT_EQ(list_->FindSwatch("Black").GetUID(), utils_->GetBlackSwatchUID(db_));
    EXPECT_EQ(list_->FindSwatch("black"), UIDRef::gNull);

    // The current fill and stroke live in the graphic state of the document's workspace. Fill is
    // the current attribute, the fill is None and the stroke is Black.
    InterfacePtr<IGraphicState> state(InstantiateAs<IGraphicState>(sw::WorkspaceOf(db_), IID_IGRAPHICSTATE));
    ASSERT_TRUE(state);
    InterfacePtr<ICurrentSwatch> current(state->QueryCurrentSwatch());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->GetCurrentAttribute(), kFillSwatchAttrBoss);
    EXPECT_EQ(current->GetCurrentSwatch(), none);
    EXPECT_EQ(current->GetStrokeSwatch(), utils_->GetBlackSwatchUID(db_));

    // The session workspace has its own.
    IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
    // The session workspace database has its own Paper, named as in a document.
    EXPECT_NE(utils_->GetPaperSwatchUID(ws), kInvalidUID);
    EXPECT_EQ(utils_->GetSwatchName(ws, utils_->GetPaperSwatchUID(ws)).GetUTF8String(), "Paper");
}

TEST_F(SwatchTest, EachKindCarriesItsInterfacesAndKindNumber) {
    const UID spot = Make(Color("Spot Red", kCMYKColorSpace, {0, 1, 1, 0}, kSpotInk));
    const UID rgb = Make(Color("Sky", kRGBColorSpace, {0.2, 0.4, 1}));
    const UID tint = Make(Tint("Spot Red 40", spot, 40));
    const UID grad = Make(Gradient("Fade", {{spot, 0, 50}, {rgb, 100, 50}}, kRadialGradient));
    SwatchValues mix;
    mix.name = PMString("Mix", PMString::kNoTranslate);
    mix.kind = kMixedInkSwatchKind;
    mix.inks = {{spot, 50}, {utils_->GetBlackSwatchUID(db_), 20}};
    const UID mixed = Make(mix);

    // One row per kind: the expected kind number, whether IColorData is carried, its space, and
    // the ink type or -9.
    struct Case {
        UID uid;
        int32 kind;
        bool colorData;
        int32 space;
        int32 ink;  // -9: no ink type
    };
    // A tint reports its base's CMYK space and spot ink, and a mixed ink reports DeviceN with the
    // mixed ink type. A gradient carries neither interface.
    for (const Case& c : {Case{spot, kColorSwatchKind, true, kCMYKColorSpace, kSpotInk},
                          Case{rgb, kColorSwatchKind, true, kRGBColorSpace, kProcessInk},
                          Case{tint, kTintSwatchKind, true, kCMYKColorSpace, kSpotInk},
                          Case{grad, kGradientSwatchKind, false, 0, -9},
                          Case{mixed, kMixedInkSwatchKind, true, kDeviceNColorSpace, kMixedInk}}) {
        SCOPED_TRACE(utils_->GetSwatchName(db_, c.uid).GetUTF8String());
        EXPECT_EQ(utils_->GetSwatchKind(db_, c.uid), c.kind);
        InterfacePtr<IColorData> data(InstantiateAs<IColorData>(db_, c.uid, IID_ICOLORDATA));
        EXPECT_EQ(data != nullptr, c.colorData);
        if (data) {
            EXPECT_EQ(data->GetColorSpace(), c.space);
        }
        InterfacePtr<IInkType> ink(InstantiateAs<IInkType>(db_, c.uid, IID_IINKTYPE));
        // A missing IInkType maps to -9, so the gradient row compares equal.
        EXPECT_EQ(ink ? ink->GetInkType() : -9, c.ink);
        // The utilities answer the same without the interfaces.
        int32 space = 0, inkType = -9;
        // For the gradient the call returns false and leaves space at 0 and inkType at -9, which
        // are exactly that row's expected values.
        EXPECT_EQ(utils_->GetColorSpaceAndInk(db_, c.uid, space, inkType) != kFalse, c.colorData);
        EXPECT_EQ(space, c.space);
        EXPECT_EQ(inkType, c.ink);
    }
    int32 space = 0, inkType = 0;
    // None and an invalid UID both answer false.
    EXPECT_FALSE(utils_->GetColorSpaceAndInk(db_, utils_->GetNoneSwatchUID(db_), space, inkType));
    EXPECT_FALSE(utils_->GetColorSpaceAndInk(db_, kInvalidUID, space, inkType));
    // An invalid UID yields an empty name rather than a failure.
    EXPECT_TRUE(utils_->GetSwatchNameRef(db_, kInvalidUID).IsEmpty());
    EXPECT_EQ(utils_->GetSwatchNameRef(db_, rgb).GetUTF8String(), "Sky");
    // A tint answers its base's colour and spot test; the base lists it.
    InterfacePtr<IColorData> tintData(InstantiateAs<IColorData>(db_, tint, IID_ICOLORDATA));
    // The tint's IColorData gives the base's components {0,1,1,0} unscaled; the 40 does not appear
    // in them.
    EXPECT_EQ(tintData->GetColorComponents(), (std::vector<PMReal>{0, 1, 1, 0}));
    EXPECT_TRUE(utils_->IsSpotColor(db_, tint));
    EXPECT_TRUE(utils_->IsTint(db_, tint));
    // An RGB colour with no tints gives an empty list.
    EXPECT_EQ(utils_->GetTintsOf(db_, spot).Length(), 1);
    EXPECT_EQ(utils_->GetTintsOf(db_, spot).First(), tint);
    EXPECT_EQ(utils_->GetTintsOf(db_, rgb).Length(), 0);
    // Asked again after a change: a new tint joins its base's list and leaves it with its undo.
    const UID deeper = Make(Tint("Spot Red 70", spot, 70));
    ASSERT_EQ(utils_->GetTintsOf(db_, spot).Length(), 2);
    // Tints are listed in creation order: the 70% tint follows the 40% one at index 1.
    EXPECT_EQ(utils_->GetTintsOf(db_, spot)[1], deeper);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(utils_->GetTintsOf(db_, spot).Length(), 1);

    // Stops are indexed from 0, so asking for stop 2 of a two-stop gradient gives kInvalidUID.
    InterfacePtr<IGradientData> g(InstantiateAs<IGradientData>(db_, grad, IID_IGRADIENTDATA));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetGradientType(), kRadialGradient);
    EXPECT_EQ(g->CountStops(), 2);
    EXPECT_EQ(g->GetNthStopSwatch(1), rgb);
    EXPECT_EQ(g->GetNthStopLocation(1), PMReal(100));
    EXPECT_EQ(g->GetNthStopSwatch(2), kInvalidUID);

    InterfacePtr<IColorData> mixData(InstantiateAs<IColorData>(db_, mixed, IID_ICOLORDATA));
    // Mixed ink components are the ink percentages over 100: 50 and 20 become 0.5 and 0.2.
    EXPECT_EQ(mixData->GetColorComponents(), (std::vector<PMReal>{0.5, 0.2}));
}

// Every refused swatch must leave the colour count, the object count and the undo history as they
// were.
TEST_F(SwatchTest, BadSwatchesAreRefusedAndLeaveNothing) {
    const UID red = Make(Color("Red", kCMYKColorSpace, {0, 1, 1, 0}));
    const UID grad = Make(Gradient("Fade", {{red, 0, 50}, {utils_->GetBlackSwatchUID(db_), 100, 50}}));
    // Counted after the two valid swatches, so the final checks compare against a state that
    // includes them.
    const int32 colors = list_->CountColors();
    const int32 objects = db_->CountUIDs();
    struct Case {
        SwatchValues values;
        const char* error;
    };
    SwatchValues badMix;
    badMix.name = PMString("Mix", PMString::kNoTranslate);
    badMix.kind = kMixedInkSwatchKind;
    // A gradient cannot serve as an ink, which gives the last case's error.
    badMix.inks = {{grad, 50}};
    // Each case breaks one rule, and its error text is matched exactly, numbers included. "Red" is
    // refused because the first swatch took that name, even though the space differs.
    const Case cases[] = {
        {Color("Red", kRGBColorSpace, {1, 0, 0}), "there is already a swatch named Red"},
        {Color("", kRGBColorSpace, {1, 0, 0}), "a swatch needs a name"},
        {Color("Short", kCMYKColorSpace, {0, 0, 0}), "colour space 6 takes 4 components, not 3"},
        {Color("Over", kRGBColorSpace, {1.5, 0, 0}), "colour component 1 is out of range"},
        {Color("Space", 3, {1, 0, 0}), "unknown colour space 3 (5 RGB, 6 CMYK, 7 Lab, 9 DeviceN)"},
        {Tint("Of Gradient", grad, 50), "a tint rests on a colour or a mixed ink of the same document"},
        {Tint("Zero", red, 0), "a tint's percentage lies above 0 and up to 100"},
        {Gradient("One Stop", {{red, 0, 50}}), "a gradient needs at least two stops"},
        {Gradient("Backwards", {{red, 60, 50}, {red, 10, 50}}),
         "gradient stop 2 lies outside 0 to 100 or before the one before"},
        {badMix, "ink 1 of a mixed ink is no process or spot colour"},
    };
    // A fresh error string each time, so no earlier message can match.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(sw::NewSwatch(db_, c.values, true, error), kInvalidUID);
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(list_->CountColors(), colors);
    EXPECT_EQ(db_->CountUIDs(), objects);
    // Only the two successful creations are undo steps; refusals add none.
    EXPECT_EQ(UndoHistory().size(), 2u);
}

TEST_F(SwatchTest, UnnamedColoursAreUsedWhenSomethingNamesThemAndCanBeNamed) {
    // Made with named false, the colour is held by the list but not listed, so IndexOfSwatch gives
    // -1.
    const UID loose = Make(Color("", kCMYKColorSpace, {0, 1, 0, 0}), false);
    const UID unused = Make(Color("", kRGBColorSpace, {1, 0, 0}), false);
    EXPECT_TRUE(list_->HasColor(loose));
    EXPECT_EQ(list_->IndexOfSwatch(loose), -1);
    EXPECT_FALSE(utils_->IsInSwatchList(db_, loose));
    // It is unused until something rests on it. The gradient stop on it makes it used under either
    // flag.
    EXPECT_FALSE(utils_->IsUsed(db_, loose, kTrue));
    Make(Gradient("Fade", {{loose, 0, 50}, {utils_->GetPaperSwatchUID(db_), 100, 50}}));
    EXPECT_TRUE(utils_->IsUsed(db_, loose, kTrue));
    EXPECT_TRUE(utils_->IsUsed(db_, loose, kFalse));
    // A named swatch is used by being listed when the flag says so.
    const UID black = utils_->GetBlackSwatchUID(db_);
    // With the flag true, being listed counts as use, so Paper is used. With it false,
    // Registration is listed but referenced by nothing, so it is unused, while Black is used as
    // the current stroke.
    EXPECT_TRUE(utils_->IsUsed(db_, utils_->GetPaperSwatchUID(db_), kTrue));
    EXPECT_FALSE(utils_->IsUsed(db_, utils_->GetRegistrationSwatchUID(db_), kFalse));
    EXPECT_TRUE(utils_->IsUsed(db_, black, kFalse));  // the current stroke

    // Named by its values; a second colour of the same values gets " 2".
    Make(Color("C=0 M=100 Y=0 K=0", kCMYKColorSpace, {0.5, 0, 0, 0}));
    UID added;
    // The swatch made just above holds the name that loose's CMYK values produce, though its own
    // values differ. Naming loose therefore appends " 2". The same UID comes back in added, and
    // the swatch goes to the end of the list.
    ASSERT_TRUE(utils_->AddToSwatchList(list_, loose, added));
    EXPECT_EQ(added, loose);
    EXPECT_EQ(utils_->GetSwatchName(db_, loose).GetUTF8String(), "C=0 M=100 Y=0 K=0 2");
    EXPECT_EQ(list_->GetNthSwatch(list_->CountSwatches() - 1), loose);
    ASSERT_TRUE(utils_->AddToSwatchList(list_, unused, added));
    // An RGB colour is named by its components on a 0 to 255 scale: {1,0,0} becomes R=255 G=0 B=0.
    EXPECT_EQ(utils_->GetSwatchName(db_, unused).GetUTF8String(), "R=255 G=0 B=0");

    // Two undos take back the two additions to the list, leaving loose unlisted and unnamed and
    // its generated name free again.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(list_->IndexOfSwatch(loose), -1);
    EXPECT_TRUE(utils_->GetSwatchName(db_, loose).IsEmpty());
    EXPECT_EQ(list_->FindSwatch("C=0 M=100 Y=0 K=0 2"), UIDRef::gNull);
}

TEST_F(SwatchTest, EveryChangeIsUndoneAndRedone) {
    std::string error;
    const UID red = Make(Color("Red", kCMYKColorSpace, {0, 1, 1, 0}));
    const UID blue = Make(Color("Blue", kRGBColorSpace, {0, 0, 1}));
    // Snapshot of the list order before the four changes that follow.
    const auto before = Named();

    // ValuesOf gives the stored values. A copy is edited, so the rename changes only the name.
    SwatchValues renamed = *sw::ValuesOf(db_, red);
    renamed.name = PMString("Warm", PMString::kNoTranslate);
    ASSERT_TRUE(sw::ChangeSwatch(db_, red, renamed, error)) << error;
    EXPECT_EQ(list_->FindSwatch("Warm").GetUID(), red);
    ASSERT_TRUE(sw::MoveSwatch(db_, blue, 0, error)) << error;
    EXPECT_EQ(list_->GetNthSwatch(0), blue);
    ASSERT_TRUE(sw::SetCurrentSwatch(db_, kStrokeSwatchAttrBoss, red, error)) << error;
    ASSERT_TRUE(sw::DeleteSwatch(db_, blue, error)) << error;
    EXPECT_FALSE(db_->IsValidUID(blue));
    // Two creations plus rename, move, current stroke and delete make six undo steps.
    EXPECT_EQ(UndoHistory().size(), 6u);

    // Four undos restore the list order, the old name, and the deleted swatch with its name. Four
    // redos then reapply those changes in order.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Undo());
    EXPECT_EQ(Named(), before);
    EXPECT_EQ(list_->FindSwatch("Red").GetUID(), red);
    EXPECT_EQ(list_->FindSwatch("Warm"), UIDRef::gNull);
    EXPECT_TRUE(db_->IsValidUID(blue));
    EXPECT_EQ(utils_->GetSwatchName(db_, blue).GetUTF8String(), "Blue");

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Redo());
    EXPECT_EQ(list_->FindSwatch("Warm").GetUID(), red);
    EXPECT_FALSE(db_->IsValidUID(blue));
    InterfacePtr<IGraphicState> state(InstantiateAs<IGraphicState>(sw::WorkspaceOf(db_), IID_IGRAPHICSTATE));
    InterfacePtr<ICurrentSwatch> current(state->QueryCurrentSwatch());
    // The redone SetCurrentSwatch makes stroke the current attribute, with Red as its swatch.
    EXPECT_EQ(current->GetCurrentAttribute(), kStrokeSwatchAttrBoss);
    EXPECT_EQ(current->GetCurrentSwatch(), red);

    // Deleting the current stroke turns it to None; undo brings both back.
    ASSERT_TRUE(sw::DeleteSwatch(db_, red, error)) << error;
    EXPECT_EQ(current->GetStrokeSwatch(), utils_->GetNoneSwatchUID(db_));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(current->GetStrokeSwatch(), red);
}

TEST_F(SwatchTest, StandardSwatchesAndSwatchesOthersRestOnAreKept) {
    std::string error;
    const UID red = Make(Color("Red", kCMYKColorSpace, {0, 1, 1, 0}));
    Make(Tint("Red 50", red, 50));
    // A swatch that another swatch rests on cannot be deleted, and the error names the dependent.
    EXPECT_FALSE(sw::DeleteSwatch(db_, red, error));
    EXPECT_EQ(error, "the swatch Red 50 rests on it");
    EXPECT_FALSE(sw::DeleteSwatch(db_, utils_->GetBlackSwatchUID(db_), error));
    EXPECT_EQ(error, "the standard swatch Black cannot be deleted");
    SwatchValues black = *sw::ValuesOf(db_, utils_->GetBlackSwatchUID(db_));
    black.components = {0, 0, 0, 0.9};
    // Black refuses changes while Paper accepts them. The history grows only by Red, its tint and
    // the Paper change: three steps.
    EXPECT_FALSE(sw::ChangeSwatch(db_, utils_->GetBlackSwatchUID(db_), black, error));
    EXPECT_EQ(error, "the standard swatch Black cannot be changed");
    SwatchValues paper = *sw::ValuesOf(db_, utils_->GetPaperSwatchUID(db_));
    paper.components = {0, 0, 0.1, 0};
    EXPECT_TRUE(sw::ChangeSwatch(db_, utils_->GetPaperSwatchUID(db_), paper, error)) << error;
    EXPECT_EQ(UndoHistory().size(), 3u);
}

TEST_F(SwatchTest, EverySwatchTurnsIntoRGBByOneRule) {
    const UID lab = Make(Color("Lab Grey", kLabColorSpace, {50, 0, 0}));
    const UID cmyk = Make(Color("Half", kCMYKColorSpace, {0.5, 0, 1, 0.5}));
    const UID tint = Make(Tint("Half 50", cmyk, 50));
    const UID black = utils_->GetBlackSwatchUID(db_);
    SwatchValues mix;
    mix.name = PMString("Mix", PMString::kNoTranslate);
    mix.kind = kMixedInkSwatchKind;
    mix.inks = {{black, 50}};
    const UID mixed = Make(mix);
    struct Case {
        UID uid;
        double r, g, b;
    };
    // CMYK turns into RGB as (1-c)(1-k) for red, likewise for each channel: {0.5,0,1,0.5} gives
    // 0.5×0.5=0.25, 1×0.5=0.5 and 0. A 50% tint mixes that halfway with white: 0.625, 0.75 and
    // 0.5. Half Black gives grey 0.5.
    for (const Case& c : {Case{cmyk, 0.25, 0.5, 0}, Case{tint, 0.625, 0.75, 0.5}, Case{mixed, 0.5, 0.5, 0.5},
                          Case{lab, 0.4663, 0.4663, 0.4663}, Case{utils_->GetPaperSwatchUID(db_), 1, 1, 1},
                          Case{utils_->GetRegistrationSwatchUID(db_), 0, 0, 0}}) {
        SCOPED_TRACE(utils_->GetSwatchName(db_, c.uid).GetUTF8String());
        InterfacePtr<ISwatchRendering> look(
            InstantiateAs<ISwatchRendering>(db_, c.uid, IID_ISWATCHRENDERING));
        ASSERT_TRUE(look);
        PMReal r, g, b;
        ASSERT_TRUE(look->GetRGB(r, g, b));
        EXPECT_NEAR(r.ToDouble(), c.r, 1e-3);
        EXPECT_NEAR(g.ToDouble(), c.g, 1e-3);
        EXPECT_NEAR(b.ToDouble(), c.b, 1e-3);
    }
    // None has no colour: GetRGB returns false and leaves r at the caller's 7.
    InterfacePtr<ISwatchRendering> none(
        InstantiateAs<ISwatchRendering>(db_, utils_->GetNoneSwatchUID(db_), IID_ISWATCHRENDERING));
    PMReal r = 7, g = 7, b = 7;
    EXPECT_FALSE(none->GetRGB(r, g, b));
    EXPECT_EQ(r, PMReal(7));

    // Drawn: one fill of the colour, inside a saved graphics state.
    InterfacePtr<IViewPort> view(pagehost::graphics::CreateRecordingViewPort(PMRect(0, 0, 10, 10)));
    InterfacePtr<IGraphicsPort> port(view, UseDefaultIID());
    InterfacePtr<ISwatchRendering> look(InstantiateAs<ISwatchRendering>(db_, cmyk, IID_ISWATCHRENDERING));
    look->Draw(port, PMRect(0, 0, 10, 10));
    // Expects one rectangle fill in the CMYK swatch's RGB, wrapped in gsave and grestore so the
    // colour set does not outlast the draw.
    EXPECT_EQ(pagehost::graphics::FormatRecording(*pagehost::graphics::RecordedOps(port)),
              "gsave\n0.25 0.5 0 setrgbcolor\n0 0 10 10 rectfill\ngrestore\n");
}

TEST_F(SwatchTest, CopyingASwatchBringsWhatItRestsOnAndReusesEqualColours) {
    const UID red = Make(Color("Red", kCMYKColorSpace, {0, 1, 1, 0}));
    const UID grad =
        Make(Gradient("Red to Black", {{red, 0, 50}, {utils_->GetBlackSwatchUID(db_), 100, 50}}));
    IDataBase* other = pagehost::document::NewDocument();
    ASSERT_NE(other, nullptr);
    InterfacePtr<IColorUtils> colors(UtilsBoss::QueryUtils<IColorUtils>());
    ASSERT_TRUE(colors);
    InterfacePtr<ISwatchList> otherList(sw::QuerySwatchList(other));
    const int32 before = otherList->CountColors();
    // Copying the gradient into the other document creates the gradient and Red there, while Black
    // maps to that document's own Black. The copy keeps its name but is not listed.
    const UID copy = colors->CopySwatch(UIDRef(db_, grad), other);
    ASSERT_NE(copy, kInvalidUID);
    EXPECT_EQ(otherList->CountColors(), before + 2);  // the gradient and Red; Black is reused
    EXPECT_EQ(otherList->IndexOfSwatch(copy), -1);
    const SwatchValues* v = sw::ValuesOf(other, copy);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->name.GetUTF8String(), "Red to Black");
    // Stop 1 points to the target's Black; stop 0 points to a new colour with Red's components.
    EXPECT_EQ(v->stops[1].swatch, utils_->GetBlackSwatchUID(other));
    EXPECT_EQ(sw::ValuesOf(other, v->stops[0].swatch)->components, (std::vector<PMReal>{0, 1, 1, 0}));
    UID added;
    ASSERT_TRUE(utils_->AddToSwatchList(otherList, copy, added));
    EXPECT_EQ(otherList->FindSwatch("Red to Black").GetUID(), copy);

    // Two undos take back the list addition, then the copy with its Red, so the count returns to
    // before.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(otherList->CountColors(), before);
    EXPECT_FALSE(other->IsValidUID(copy));
    // An invalid source UID gives kInvalidUID.
    EXPECT_EQ(colors->CopySwatch(UIDRef(db_, kInvalidUID), other), kInvalidUID);
}

TEST_F(SwatchTest, SwatchesTravelInTheDocumentFileAndTheDefaultsFile) {
    const UID red = Make(Color("Red", kCMYKColorSpace, {0, 1, 1, 0}, kSpotInk));
    const UID tint = Make(Tint("Red 30", red, 30));
    const UID loose = Make(Color("", kRGBColorSpace, {0, 1, 0}), false);
    // Saved, closed and reopened, the document keeps its list order, the UIDs of the tint and the
    // unlisted colour, the tint's base and its spot test.
    const std::string path = (dir_ / "colours.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, path, error)) << error;
    const std::vector<std::string> names = Named();
    pagehost::document::CloseDocument(db_);
    list_.reset();

    db_ = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    list_ = InterfacePtr<ISwatchList>(sw::QuerySwatchList(db_));
    EXPECT_EQ(Named(), names);
    EXPECT_EQ(list_->FindSwatch("Red 30").GetUID(), tint);
    EXPECT_TRUE(list_->HasColor(loose));
    EXPECT_EQ(sw::ValuesOf(db_, tint)->base, red);
    EXPECT_TRUE(utils_->IsSpotColor(db_, tint));

    // A swatch of the session workspace outlasts the run.
    IDataBase* ws = pagehost::db::GetWorkspaceDataBase();
    // A swatch added to the session workspace must survive a host restart.
    ASSERT_NE(sw::NewSwatch(ws, Color("House Green", kRGBColorSpace, {0, 0.5, 0}), true, error), kInvalidUID)
        << error;
    // Held pointers are released before Quit, so none outlives the host.
    list_.reset();
    utils_.reset();
    Quit();
    Start();
    ws = pagehost::db::GetWorkspaceDataBase();
    InterfacePtr<ISwatchList> wsList(sw::QuerySwatchList(ws));
    ASSERT_TRUE(wsList);
    // Four standard swatches plus House Green.
    EXPECT_EQ(wsList->CountSwatches(), 5);
    EXPECT_TRUE(wsList->FindSwatch("House Green").GetDataBase());
}

}  // namespace

namespace {

// The used test reads an index of uses kept beside the database; it must follow every change,
// its undo and redo, deletions and a document read from its file.
TEST_F(SwatchTest, TheUsedTestFollowsChangesUndoRedoAndTheFile) {
    // Both colours are unnamed, and the false flag counts only references, not listing.
    const UID base = Make(Color("", kCMYKColorSpace, {0, 1, 1, 0}), false);
    const UID other = Make(Color("", kRGBColorSpace, {0, 0, 1}), false);
    auto used = [&](UID uid) { return utils_->IsUsed(db_, uid, kFalse) != kFalse; };
    EXPECT_FALSE(used(base));
    // The tint on base makes base used. Undo removes that use and redo restores it.
    const UID tint = Make(Tint("Base 40", base, 40));
    EXPECT_TRUE(used(base));
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(used(base)) << "the tint was taken back";
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(used(base));

    std::string error;
    // Changing the tint's base moves the use from base to other, and undo moves it back.
    ASSERT_TRUE(sw::ChangeSwatch(db_, tint, Tint("Base 40", other, 40), error)) << error;
    EXPECT_FALSE(used(base));
    EXPECT_TRUE(used(other));
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(used(base));
    EXPECT_FALSE(used(other));

    // Deleting the tint drops its use; undoing the delete restores it.
    ASSERT_TRUE(sw::DeleteSwatch(db_, tint, error)) << error;
    EXPECT_FALSE(used(base));
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(used(base)) << "the deleted tint came back";

    // The current fill is a use too.
    ASSERT_TRUE(sw::SetCurrentSwatch(db_, kFillSwatchAttrBoss, other, error)) << error;
    EXPECT_TRUE(used(other));

    // After save and reopen, the uses come back: base through the tint, other as the current fill.
    // The tint itself is listed but referenced by nothing, so it stays unused under the false
    // flag.
    const std::string path = (dir_ / "uses.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, path, error)) << error;
    pagehost::document::CloseDocument(db_);
    list_.reset();
    db_ = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db_, nullptr) << error;
    list_ = InterfacePtr<ISwatchList>(sw::QuerySwatchList(db_));
    EXPECT_TRUE(used(base));
    EXPECT_TRUE(used(other));
    EXPECT_FALSE(used(tint));
}

}  // namespace
