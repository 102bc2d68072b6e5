// The selection suite and the attribute services on fixture documents: what the suite says of a
// caret, a range, page items and nothing; the overrides found in each scope; a style's
// attributes in effect along its based-on chain; and the text comparison's marks.
#include <memory>
#include <set>

#include "AttributeBossList.h"
#include "CreateObject.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "IVelumoSelectionSuite.h"
#include "IVelumoStyleUtils.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace velumo_test {
namespace {

constexpr ClassID kSize{0x1B03}, kLeading{0x1B1B}, kSpaceBefore{0x1B26}, kFontStyle{0x1B02}, kColor{0x1B01};
constexpr ClassID kCharStrand{0x235}, kParaStrand{0x236};

// Story 1: "Hello " plain, "big " at 20 pt, "bold" bold, then a paragraph with space before.
// Story 2: one run at 9 pt.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 136], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [36, 150, 300, 250], frameKind: 4, story: 2}\n"
    "paragraphStyles:\n"
    "  - {name: Base, attributes: {Size: 8, Leading: 9, Space Before: 3}}\n"
    "  - {name: Mid, basedOn: Base, next: Top, attributes: {Size: 9, Leading: 10}}\n"
    "  - {name: Top, basedOn: Mid, next: Top, attributes: {Size: 10}}\n"
    "stories:\n"
    "  - text: \"Hello big bold\\nNext\"\n"
    "    paragraphs:\n"
    "      - {length: 15, style: Top}\n"
    "      - {length: 5, style: Top, attributes: {Space Before: 6}}\n"
    "    characters:\n"
    "      - {length: 6, style: \"[None]\"}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 4, style: \"[None]\", attributes: {Font Style: Bold}}\n"
    "      - {length: 6, style: \"[None]\"}\n"
    "  - text: \"Other\"\n"
    "    characters:\n"
    "      - {length: 6, style: \"[None]\", attributes: {Size: 9}}\n";

class VelumoServicesTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("velumo-services");
        AddSuitePlugins({"Velumo.so"});
        Start();
        db_ = OpenFixtureDocument(kDocument, "velumo.yaml");
        ASSERT_NE(db_, nullptr);
    }

    static InterfacePtr<IVelumoSelectionSuite> Suite() {
        return QueryAs<IVelumoSelectionSuite>(ContextSelection());
    }
    static InterfacePtr<IVelumoStyleUtils> Utils() {
        return InterfacePtr<IVelumoStyleUtils>(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    }
    UID StoryUID(int32 n) const { return NthStoryUID(db_, n); }
    UID Item(int32 n) const { return NthFirstPageItemUID(db_, n); }
    void SelectText(int32 n, int32 start, int32 end) {
        ASSERT_TRUE(
            SelectionUtils()->SelectTextRange(TextRange(UIDRef(db_, StoryUID(n)), start, end - start)));
    }
    UID Style(const char* name) const {
        for (UID uid(1); uid.Get() < static_cast<uint32>(db_->CountUIDs()) + 64; uid = UID(uid.Get() + 1)) {
            InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(db_, uid, IID_ISTYLEINFO));
            if (style && style->GetName() == PMString(name)) return uid;
        }
        return kInvalidUID;
    }
    struct Found {
        std::set<uint32> classes;
        std::set<std::string> fontStyles;
    };
    static Found Overrides(int32 scope, ClassID strand) {
        std::set<ClassID> classes{ClassID(0x1)};
        std::set<PMString> names{PMString("stale")};
        Utils()->GetSelectionOverrides(scope, strand, classes, names);
        Found found;
        for (const ClassID& c : classes) found.classes.insert(c.Get());
        for (const PMString& n : names) found.fontStyles.insert(n.GetUTF8String());
        return found;
    }

    IDataBase* db_ = nullptr;
};

TEST_F(VelumoServicesTest, TheSuiteTellsCaretRangeItemsAndNothingApart) {
    // A caret: text selected, no range; the getters name the story.
    SelectText(0, 3, 3);
    InterfacePtr<IVelumoSelectionSuite> suite(Suite());
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->HasTextSelection());
    EXPECT_FALSE(suite->HasTextRange());
    UIDRef story(nullptr, kInvalidUID);
    EXPECT_EQ(suite->GetStory(story), 0);
    EXPECT_EQ(story, UIDRef(db_, StoryUID(0)));

    // A range: the exact range and story.
    SelectText(0, 2, 9);
    suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->HasTextSelection());
    EXPECT_TRUE(suite->HasTextRange());
    story = UIDRef(nullptr, kInvalidUID);
    RangeData range;
    EXPECT_EQ(suite->GetStoryAndRange(story, range), 0);
    EXPECT_EQ(story, UIDRef(db_, StoryUID(0)));
    EXPECT_EQ(range.Start(), 2);
    EXPECT_EQ(range.End(), 9);

    // Page items and nothing: no concrete suite answers, so the selection offers none.
    UIDList items(db_);
    items.Append(Item(0));
    SelectionUtils()->SelectPageItems(items);
    EXPECT_FALSE(Suite());
    EXPECT_TRUE(Overrides(0, kCharStrand).classes.empty());
    EXPECT_TRUE(Overrides(1, kCharStrand).classes.empty());
    SelectionUtils()->DeselectAll();
    EXPECT_FALSE(Suite());
    EXPECT_TRUE(Overrides(1, kCharStrand).classes.empty());
}

TEST_F(VelumoServicesTest, OverridesByScope) {
    // Inside the run at 20 pt only its override is found.
    SelectText(0, 7, 9);
    EXPECT_EQ(Overrides(0, kCharStrand).classes, (std::set<uint32>{kSize.Get()}));
    // A range over two runs; the font style's name comes with it.
    SelectText(0, 7, 12);
    Found found = Overrides(0, kCharStrand);
    EXPECT_EQ(found.classes, (std::set<uint32>{kSize.Get(), kFontStyle.Get()}));
    EXPECT_EQ(found.fontStyles, (std::set<std::string>{"Bold"}));
    // A caret: no range, nothing for scope 0; its whole story for scope 1, the last short run too.
    SelectText(0, 1, 1);
    EXPECT_TRUE(Overrides(0, kCharStrand).classes.empty());
    found = Overrides(1, kCharStrand);
    EXPECT_EQ(found.classes, (std::set<uint32>{kSize.Get(), kFontStyle.Get()}));
    EXPECT_EQ(Overrides(1, kParaStrand).classes, (std::set<uint32>{kSpaceBefore.Get()}));
    // The front document, every story.
    EXPECT_EQ(Overrides(2, kCharStrand).classes, (std::set<uint32>{kSize.Get(), kFontStyle.Get()}));
    // Every open document: a second one adds its colour override.
    ASSERT_TRUE(
        OpenFixtureDocument("stories:\n  - text: \"x\"\n    characters:\n"
                            "      - {length: 2, style: \"[None]\", attributes: {Color: Black}}\n",
                            "second.yaml"));
    EXPECT_EQ(Overrides(2, kCharStrand).classes, (std::set<uint32>{kColor.Get()}));
    EXPECT_EQ(Overrides(3, kCharStrand).classes,
              (std::set<uint32>{kSize.Get(), kFontStyle.Get(), kColor.Get()}));
    // Another scope: both sets emptied, nothing else.
    found = Overrides(7, kCharStrand);
    EXPECT_TRUE(found.classes.empty());
    EXPECT_TRUE(found.fontStyles.empty());
}

TEST_F(VelumoServicesTest, EffectiveAttributesTakeTheNearestDefinition) {
    std::unique_ptr<AttributeBossList> list(
        Utils()->QueryEffectiveStyleAttributes(UIDRef(db_, Style("Top"))));
    ASSERT_TRUE(list);
    const auto real = [&](ClassID cls) {
        InterfacePtr<ITextAttrRealNumber> value(
            AdoptAs<ITextAttrRealNumber>(list->QueryByClassID(cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -1.0;
    };
    EXPECT_EQ(real(kSize), 10.0);        // its own
    EXPECT_EQ(real(kLeading), 10.0);     // its parent's
    EXPECT_EQ(real(kSpaceBefore), 3.0);  // the chain's root's
    // A reference that is no style gives an empty list.
    std::unique_ptr<AttributeBossList> none(Utils()->QueryEffectiveStyleAttributes(UIDRef(db_, StoryUID(0))));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->CountBosses(), 0);
}

TEST_F(VelumoServicesTest, TextComparisonMarksOwnAndInheritedValues) {
    UIDList styles(db_);
    styles.Append(Style("Top"));
    styles.Append(Style("Mid"));
    ISession* session = GetExecutionContextSession();
    const VelumoCompareRows rows = Utils()->CompareTextStyles(session->GetActiveContext(), styles);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].styleName.GetUTF8String(), "Top");
    std::map<std::string, std::string> top, mid;
    for (const auto& e : rows[0].values) top[e.first.GetUTF8String()] = e.second.GetUTF8String();
    for (const auto& e : rows[1].values) mid[e.first.GetUTF8String()] = e.second.GetUTF8String();
    EXPECT_EQ(top["Size"], "10 pt  ");
    EXPECT_EQ(mid["Size"], "9 pt  ");
    EXPECT_EQ(top["Leading"], "10 pt*");
    EXPECT_EQ(mid["Leading"], "10 pt  ");
    EXPECT_EQ(top["Next Style"], "Same Style");
    EXPECT_EQ(top.count("Space Before"), 0u);  // inherited alike by both
    // A list whose second entry is no style holds the first row only, so nothing differs.
    UIDList broken(db_);
    broken.Append(Style("Top"));
    broken.Append(StoryUID(0));
    broken.Append(Style("Mid"));
    const VelumoCompareRows one = Utils()->CompareTextStyles(session->GetActiveContext(), broken);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].values.empty());
}

}  // namespace
}  // namespace velumo_test
