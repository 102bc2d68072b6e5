// The spacing selection suite on text and page-item selections of a fixture document: which
// kind of selection it is, the stories, reading and setting real and on/off attributes, and
// whether a frame holds its story alone, the text frames of a selection, languages, string
// attributes and clearing overrides.
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IComposeScanner.h"
#include "IAttributeStrand.h"
#include "IDataBase.h"
#include "ILanguageList.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ITextAttrValues.h"
#include "IMultiColumnTextFrame.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "IWorkspace.h"
#include "LayoutIDs.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

constexpr ClassID kPointSize{0x1B03}, kLeading{0x1B1B}, kCharStrand{0x235};
// An on/off character attribute of the host (underline).
constexpr ClassID kUnderline{0x1B2A};
// A string character attribute of the host.
constexpr ClassID kKeyboardShortcut{0x1B28};

// Story 1: "big" at 20 pt in 12 pt text, one frame. Story 2: one frame, 14 pt leading. Story 3:
// threaded through two frames. Story 4: three paragraphs of one style, each with space before
// and one word at 20 pt of its own.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 136], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [36, 150, 300, 250], frameKind: 4, story: 2}\n"
    "      - {type: spline, bounds: [36, 300, 300, 320], frameKind: 4, story: 3}\n"
    "      - {type: spline, bounds: [36, 400, 300, 420], frameKind: 4, story: 3}\n"
    "      - {type: spline, bounds: [320, 36, 400, 136]}\n"
    "      - {type: spline, bounds: [36, 500, 500, 700], frameKind: 4, story: 4}\n"
    "paragraphStyles:\n"
    "  - {name: Body, attributes: {Size: 11}}\n"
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
    "  - text: \"Threaded text that runs on and on through two frames of this story\"\n"
    "  - text: \"One two three\\nFour five six\\nSeven eight nine\"\n"
    "    paragraphs:\n"
    "      - {length: 14, style: Body, attributes: {Space Before: 6}}\n"
    "      - {length: 14, style: Body, attributes: {Space Before: 6}}\n"
    "      - {length: 17, style: Body, attributes: {Space Before: 6}}\n"
    "    characters:\n"
    "      - {length: 4, style: \"[None]\"}\n"
    "      - {length: 3, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 12, style: \"[None]\"}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 11, style: \"[None]\"}\n"
    "      - {length: 5, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 6, style: \"[None]\"}\n";

class RanvikSelectionSuiteTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("ranvik-suite");
        AddSuitePlugins({"Ranvik.so"});
        Start();
        db_ = OpenFixtureDocument(kDocument, "ranvik.yaml");
        ASSERT_NE(db_, nullptr);
    }

    static InterfacePtr<IRanvikSelectionSuite> Suite() {
        return QueryAs<IRanvikSelectionSuite>(ContextSelection());
    }
    UID StoryUID(int32 n) const { return NthStoryUID(db_, n); }
    /// The `n`-th page item of the first page (from 0), in the fixture's order.
    UID Item(int32 n) const {
        InterfacePtr<ISpreadList> spreads(
            InstantiateAs<ISpreadList>(db_, db_->GetRootUID(), IID_ISPREADLIST));
        InterfacePtr<ISpread> spread(InstantiateAs<ISpread>(db_, spreads->GetNthSpreadUID(0), IID_ISPREAD));
        UIDList items(db_);
        spread->GetItemsOnPage(0, &items);
        return n < items.Length() ? items[n] : kInvalidUID;
    }
    void SelectText(int32 n, int32 start, int32 end) {
        ASSERT_TRUE(
            SelectionUtils()->SelectTextRange(TextRange(UIDRef(db_, StoryUID(n)), start, end - start)));
    }
    void SelectFrames(std::initializer_list<UID> items) {
        UIDList list(db_);
        for (UID item : items) list.Append(item);
        SelectionUtils()->SelectPageItems(list);
    }
    double RealAt(ClassID cls, int32 n, int32 position) const {
        InterfacePtr<IComposeScanner> scanner(
            InstantiateAs<IComposeScanner>(db_, StoryUID(n), PMIID(IComposeScanner::kDefaultIID)));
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

    struct Language {
        std::string name;
        bool16 unique;
    };
    static Language ReadLanguage() {
        PMString name("untouched", PMString::kNoTranslate);
        bool16 unique = 2;
        Suite()->GetLanguage(name, unique);
        return {name.GetUTF8String(), unique};
    }
    /// The name of the language at `position` of story `n`.
    std::string LanguageAt(int32 n, int32 position) const {
        SelectTextAt(n, position);
        return ReadLanguage().name;
    }
    void SelectTextAt(int32 n, int32 position) const {
        SelectionUtils()->SelectTextRange(TextRange(UIDRef(db_, StoryUID(n)), position, 0));
    }
    static InterfacePtr<ILanguageList> SessionLanguages() {
        InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
        return InterfacePtr<ILanguageList>(workspace, IID_ILANGUAGELIST);
    }
    /// Copies a language of that name into the session's list.
    static void AddSessionLanguage(const char* name) {
        InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
        InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
        InterfacePtr<ILanguage> data(copy, IID_ILANGUAGE);
        copy->SetItemList(UIDList(GetUIDRef(workspace)));
        data->Set(PMString(name, PMString::kNoTranslate), kTrue);
        ASSERT_EQ(CmdUtils::ProcessCommand(copy), kSuccess);
    }
    /// The local overrides of strand `strand` of story `n` at `position`: the classes' count.
    int32 OverridesAt(int32 n, ClassID strand, int32 position) const {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db_, StoryUID(n), IID_ITEXTMODEL));
        InterfacePtr<IAttributeStrand> runs(
            AdoptAs<IAttributeStrand>(text->QueryStrand(strand, IID_IATTRIBUTESTRAND)));
        const AttributeBossList* list = runs->GetLocalOverrides(position);
        return list ? list->CountBosses() : -1;
    }

    IDataBase* db_ = nullptr;
};

TEST_F(RanvikSelectionSuiteTest, WithNothingSelectedQueriesSayNoAndOutArgumentsStay) {
    SelectionUtils()->DeselectAll();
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

    // Languages compare as on/off values do: the same, then one frame in French.
    const Language same = ReadLanguage();
    EXPECT_EQ(same.name, "English: USA");
    EXPECT_TRUE(same.unique);
    SelectText(1, 0, 5);
    Suite()->SetLanguage(PMString("French", PMString::kNoTranslate), kCharStrand);
    SelectFrames({Item(0), Item(1)});
    const Language mixed = ReadLanguage();
    EXPECT_EQ(mixed.name, "English: USA");
    EXPECT_FALSE(mixed.unique);

    UIDList frames(db_);
    frames.Append(Item(1));
    Suite()->GetTextFrames(frames);
    ASSERT_EQ(frames.Length(), 2);
    EXPECT_EQ(frames[0], Item(1));
    EXPECT_EQ(frames[1], Item(0));

    // Page items have no string attributes and no text target to clear.
    PMString text("kept", PMString::kNoTranslate);
    bool16 whole = 2;
    Suite()->GetStringTextAttribute(kKeyboardShortcut, text, whole);
    EXPECT_EQ(text, PMString("kept", PMString::kNoTranslate));
    EXPECT_EQ(whole, 2);
    Suite()->ClearAllOverrides();
    EXPECT_EQ(RealAt(kLeading, 1, 0), 14);
}

TEST_F(RanvikSelectionSuiteTest, TextFramesAreThoseShowingTheSelectedRange) {
    struct Case {
        int32 start, end;
        std::vector<int32> items;
    };
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    InterfacePtr<IMultiColumnTextFrame> first(InstantiateAs<IMultiColumnTextFrame>(
        db_, utils->GetTextFrameUID(UIDRef(db_, Item(2)), 0), IID_IMULTICOLUMNTEXTFRAME));
    ASSERT_TRUE(first);
    const int32 split = first->GetTextStart() + first->GetTextSpan();
    ASSERT_GT(split, 0);
    const Case cases[] = {
        {0, 3, {2}},                     // inside the first frame
        {split - 1, split + 1, {2, 3}},  // across the frame break
        {split, split + 2, {3}},         // inside the second
        {split, split, {3}},             // a caret at the break: the frame after it
        {0, 0, {2}},                     // a caret at the start
    };
    for (const Case& c : cases) {
        SelectText(2, c.start, c.end);
        UIDList frames;
        Suite()->GetTextFrames(frames);
        ASSERT_EQ(frames.Length(), static_cast<int32>(c.items.size())) << c.start << "-" << c.end;
        EXPECT_EQ(frames.GetDataBase(), db_);
        for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(frames[i], Item(c.items[i])) << c.start;
    }
}

TEST_F(RanvikSelectionSuiteTest, LanguagesApplyByNameFromTheDocumentOrTheSession) {
    // A caret changes nothing.
    SelectText(0, 2, 2);
    Suite()->SetLanguage(PMString("French", PMString::kNoTranslate), kCharStrand);
    EXPECT_EQ(LanguageAt(0, 2), "English: USA");

    // A language the document lacks but the session has is copied in, then applied.
    AddSessionLanguage("Danish");
    SelectText(0, 0, 5);
    Suite()->SetLanguage(PMString("Danish", PMString::kNoTranslate), kCharStrand);
    const Language read = ReadLanguage();
    EXPECT_EQ(read.name, "Danish");
    EXPECT_TRUE(read.unique);
    EXPECT_EQ(LanguageAt(0, 5), "English: USA");

    // A name neither list holds applies nothing.
    SelectText(0, 0, 5);
    Suite()->SetLanguage(PMString("Klingon", PMString::kNoTranslate), kCharStrand);
    EXPECT_EQ(ReadLanguage().name, "Danish");

    // Mixed text: the first run's language, not unique; strings read as the other values do.
    SelectText(0, 3, 8);
    const Language mixed = ReadLanguage();
    EXPECT_EQ(mixed.name, "Danish");
    EXPECT_FALSE(mixed.unique);
    PMString text("kept", PMString::kNoTranslate);
    bool16 unique = 2;
    Suite()->SetStringTextAttribute(kKeyboardShortcut, PMString("x", PMString::kNoTranslate));
    Suite()->GetStringTextAttribute(kKeyboardShortcut, text, unique);
    EXPECT_TRUE(text.IsEmpty());  // setting did nothing
    EXPECT_EQ(unique, kTrue);
}

TEST_F(RanvikSelectionSuiteTest, ClearingOverridesTakesTheRunAndParagraphAroundTheSelection) {
    pagehost::cmd::ClearUndoHistory();
    SelectText(3, 20, 22);  // inside "five" in the middle paragraph
    Suite()->ClearAllOverrides();
    EXPECT_EQ(RealAt(kPointSize, 3, 19), 11);  // the whole word, back to the style's size
    EXPECT_EQ(RealAt(kPointSize, 3, 22), 11);
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 14), 0);
    EXPECT_EQ(RealAt(kPointSize, 3, 4), 20);  // the other words and paragraphs keep theirs
    EXPECT_EQ(RealAt(kPointSize, 3, 35), 20);
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 0), 1);
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 30), 1);
    EXPECT_EQ(pagehost::cmd::UndoHistory(), std::vector<std::string>{"Clear All Overrides"});

    // A caret clears its run and paragraph too; a range over two paragraphs clears both.
    SelectText(3, 5, 5);
    Suite()->ClearAllOverrides();
    EXPECT_EQ(RealAt(kPointSize, 3, 4), 11);
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 0), 0);
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 30), 1);
    SelectText(3, 0, 30);
    Suite()->ClearAllOverrides();
    EXPECT_EQ(OverridesAt(3, kParaAttrStrandBoss, 30), 0);
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), 3u);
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
