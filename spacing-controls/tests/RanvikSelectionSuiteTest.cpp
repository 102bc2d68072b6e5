// The spacing selection suite on text and page-item selections of a fixture document: which
// kind of selection it is, the stories, reading and setting real and on/off attributes, and
// whether a frame holds its story alone.
#include "CreateObject.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "LayoutIDs.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

constexpr ClassID kPointSize{0x1B03}, kLeading{0x1B1B}, kCharStrand{0x235};
// An on/off character attribute of the host (underline).
constexpr ClassID kUnderline{0x1B2A};

// Story 1: "big" at 20 pt in 12 pt text, one frame. Story 2: one frame, 14 pt leading. Story 3:
// threaded through two frames.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 136], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [36, 150, 300, 250], frameKind: 4, story: 2}\n"
    "      - {type: spline, bounds: [36, 300, 300, 320], frameKind: 4, story: 3}\n"
    "      - {type: spline, bounds: [36, 400, 300, 420], frameKind: 4, story: 3}\n"
    "      - {type: spline, bounds: [320, 36, 400, 136]}\n"
    "textDefaults: {attributes: {Size: 12}}\n"
    "stories:\n"
    "  - text: \"Small big small\"\n"
    "    characters:\n"
    "      - {length: 6, style: \"[None]\"}\n"
    "      - {length: 3, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 7, style: \"[None]\"}\n"
    "  - text: \"Alone\"\n"
    "    characters:\n"
    "      - {length: 6, style: \"[None]\", attributes: {Leading: 14}}\n"
    "  - text: \"Threaded text that runs on and on through two frames of this story\"\n";

class RanvikSelectionSuiteTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("ranvik-suite");
        AddSuitePlugins({"Ranvik.so"});
        Start();
        db_ = OpenFixtureDocument(kDocument, "ranvik.yaml");
        ASSERT_NE(db_, nullptr);
    }

    static InterfacePtr<ISelectionUtils> Selection() {
        return InterfacePtr<ISelectionUtils>(UtilsBoss::QueryUtils<ISelectionUtils>());
    }
    static InterfacePtr<IRanvikSelectionSuite> Suite() {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
        return InterfacePtr<IRanvikSelectionSuite>(QueryAs<IRanvikSelectionSuite>(selection));
    }
    UID StoryUID(int32 n) const { return NthStoryUID(db_, n); }
    /// The `n`-th page item of the first page (from 0), in the fixture's order.
    UID Item(int32 n) const {
        InterfacePtr<ISpreadList> spreads(
            static_cast<ISpreadList*>(db_->Instantiate(db_->GetRootUID(), IID_ISPREADLIST)));
        InterfacePtr<ISpread> spread(
            static_cast<ISpread*>(db_->Instantiate(spreads->GetNthSpreadUID(0), IID_ISPREAD)));
        UIDList items(db_);
        spread->GetItemsOnPage(0, &items);
        return n < items.Length() ? items[n] : kInvalidUID;
    }
    void SelectText(int32 n, int32 start, int32 end) {
        ASSERT_TRUE(Selection()->SelectTextRange(TextRange(UIDRef(db_, StoryUID(n)), start, end - start)));
    }
    void SelectFrames(std::initializer_list<UID> items) {
        UIDList list(db_);
        for (UID item : items) list.Append(item);
        Selection()->SelectPageItems(list);
    }
    double RealAt(ClassID cls, int32 n, int32 position) const {
        InterfacePtr<IComposeScanner> scanner(static_cast<IComposeScanner*>(
            db_->Instantiate(StoryUID(n), PMIID(IComposeScanner::kDefaultIID))));
        InterfacePtr<ITextAttrRealNumber> value(AdoptAs<ITextAttrRealNumber>(
            scanner->QueryAttributeAtChar(position, cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -1;
    }
    struct Real {
        double value;
        bool16 unique;
    };
    static Real ReadReal(ClassID cls) {
        PMReal value = -7;
        bool16 unique = 2;
        Suite()->GetRealTextAttribute(cls, value, unique);
        return {value.GetValue(), unique};
    }

    IDataBase* db_ = nullptr;
};

TEST_F(RanvikSelectionSuiteTest, WithNothingSelectedQueriesSayNoAndOutArgumentsStay) {
    Selection()->DeselectAll();
    InterfacePtr<IRanvikSelectionSuite> suite = Suite();
    if (!suite) return;  // no suite at all is as good: callers fall back
    EXPECT_FALSE(suite->IsTextSelection());
    EXPECT_FALSE(suite->IsLayoutSelection());
    EXPECT_FALSE(suite->CanFitTextToFrame());
    const Real read = ReadReal(kPointSize);
    EXPECT_EQ(read.value, -7);
    EXPECT_EQ(read.unique, 2);
}

TEST_F(RanvikSelectionSuiteTest, TextReadsTheFirstRunAndTellsWhetherItHoldsThroughout) {
    struct Case {
        int32 start, end;
        double value;
        bool16 unique;
    };
    const Case cases[] = {
        {0, 4, 12, kTrue},   // plain text
        {6, 9, 20, kTrue},   // exactly the big run
        {2, 8, 12, kFalse},  // the size changes in the middle
        {7, 7, 20, kTrue},   // a caret
    };
    for (const Case& c : cases) {
        SelectText(0, c.start, c.end);
        ASSERT_TRUE(Suite()->IsTextSelection());
        EXPECT_FALSE(Suite()->IsLayoutSelection());
        EXPECT_TRUE(Suite()->CanFitTextToFrame());
        const Real read = ReadReal(kPointSize);
        EXPECT_EQ(read.value, c.value) << c.start << "-" << c.end;
        EXPECT_EQ(read.unique, c.unique) << c.start << "-" << c.end;
    }
    UIDList stories(db_);
    Suite()->GetStories(stories);
    EXPECT_EQ(stories.Length(), 1);
    EXPECT_EQ(stories[0], StoryUID(0));
}

TEST_F(RanvikSelectionSuiteTest, SettingOnTextChangesOnlyTheSelectedRange) {
    SelectText(0, 2, 8);
    Suite()->SetRealTextAttribute(kPointSize, 30, kCharStrand);
    EXPECT_EQ(RealAt(kPointSize, 0, 1), 12);
    EXPECT_EQ(RealAt(kPointSize, 0, 2), 30);
    EXPECT_EQ(RealAt(kPointSize, 0, 7), 30);
    EXPECT_EQ(RealAt(kPointSize, 0, 8), 20);
    EXPECT_EQ(ReadReal(kPointSize).unique, kTrue);

    Suite()->SetBoolTextAttribute(kUnderline, kTrue, kCharStrand);
    bool16 on = kFalse, unique = kFalse;
    Suite()->GetBoolTextAttribute(kUnderline, on, unique);
    EXPECT_TRUE(on);
    EXPECT_TRUE(unique);
}

TEST_F(RanvikSelectionSuiteTest, FramesReportTheLastFramesRealButCompareOnOffValues) {
    SelectFrames({Item(0), Item(1)});
    ASSERT_TRUE(Suite()->IsLayoutSelection());
    EXPECT_FALSE(Suite()->IsTextSelection());
    // Leading differs between the frames: the real reads the last frame's, unique.
    const Real leading = ReadReal(kLeading);
    EXPECT_EQ(leading.value, 14);
    EXPECT_EQ(leading.unique, kTrue);
    // The first frame's point size is mixed.
    EXPECT_EQ(ReadReal(kPointSize).unique, kTrue);  // the last frame's story is all 12 pt

    // On/off: the same in both frames, then different.
    bool16 on = 3, unique = 3;
    Suite()->GetBoolTextAttribute(kUnderline, on, unique);
    EXPECT_FALSE(on);
    EXPECT_TRUE(unique);
    SelectText(1, 0, 5);
    Suite()->SetBoolTextAttribute(kUnderline, kTrue, kCharStrand);
    SelectFrames({Item(0), Item(1)});
    Suite()->GetBoolTextAttribute(kUnderline, on, unique);
    EXPECT_FALSE(on);
    EXPECT_FALSE(unique);

    UIDList stories(db_);
    stories.Append(StoryUID(1));
    Suite()->GetStories(stories);
    EXPECT_EQ(stories.Length(), 2);
}

TEST_F(RanvikSelectionSuiteTest, FramesSetAWholeStoryOnlyWhereOneFrameHoldsIt) {
    SelectFrames({Item(2)});
    EXPECT_FALSE(Suite()->CanFitTextToFrame());
    Suite()->SetRealTextAttribute(kPointSize, 8, kCharStrand);
    EXPECT_EQ(RealAt(kPointSize, 2, 0), 12);

    SelectFrames({Item(2), Item(0)});
    EXPECT_TRUE(Suite()->CanFitTextToFrame());
    Suite()->SetRealTextAttribute(kPointSize, 8, kCharStrand);
    EXPECT_EQ(RealAt(kPointSize, 0, 0), 8);
    EXPECT_EQ(RealAt(kPointSize, 0, 7), 8);
    EXPECT_EQ(RealAt(kPointSize, 0, 14), 8);
    EXPECT_EQ(RealAt(kPointSize, 2, 0), 12);
}

}  // namespace
