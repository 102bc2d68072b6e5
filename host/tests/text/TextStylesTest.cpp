// Text styles and attributes: the standard styles of every workspace, the shown names, groups
// walked by interface, based-on chains resolved in their order (and again after a change), the
// refused cycle, the style utilities, attribute lists compared and cleared, and the reports.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../command/CoreDataFixture.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "IAttributeStrand.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextAttributes.h"
#include "ITextStyleUtils.h"
#include "ISwatchUtils.h"
#include "InterfacePtr.h"
#include "TextEdit.h"
#include "TextTestSupport.h"

namespace {

namespace tx = pagehost::text;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;

// Wraps a literal as a PMString flagged kNoTranslate, the form in which these tests pass every
// style and group name.
PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Fixture with one document per test. It holds the paragraph manager (true) and the character
// manager (false), each queried once.
class TextStylesTest : public coredata_test::CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        paras_ = InterfacePtr<IStyleGroupManager>(tx::QueryStyleManager(db_, true));
        chars_ = InterfacePtr<IStyleGroupManager>(tx::QueryStyleManager(db_, false));
        ASSERT_TRUE(paras_ && chars_);
    }
    // The two manager references are released before CoreDataTest::TearDown runs.
    void TearDown() override {
        paras_.reset();
        chars_.reset();
        CoreDataTest::TearDown();
    }
    // Creates a style. If the result is kInvalidUID it marks the test failed with the error text
    // and keeps going. group kInvalidUID passes no group.
    UID Style(bool paragraph, const char* name, UID basedOn, const tx::AttrSet& values,
              UID group = kInvalidUID) {
        std::string error;
        const UID uid = tx::NewTextStyle(db_, paragraph, Name(name), basedOn, group, values, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Reads the display name through the style's hierarchy interface, so internal names such as
    // "$ID/[No paragraph style]" come back in their shown form. An empty PMString means the UID
    // has no such interface.
    PMString Shown(UID uid) {
        InterfacePtr<IStyleGroupHierarchy> h(
            InstantiateAs<IStyleGroupHierarchy>(db_, uid, IID_ISTYLEHIERARCHY));
        return h ? h->GetName(kTrue) : PMString();
    }
    IDataBase* db_ = nullptr;
    InterfacePtr<IStyleGroupManager> paras_, chars_;
};

// Checks the standard styles every new document holds: the two roots and Basic Paragraph. It also
// checks what a new story takes from them.
TEST_F(TextStylesTest, EveryDocumentHasTheRootStylesAndBasicParagraph) {
    const UID root = paras_->GetRootStyleUID();
    // Lookup uses the internal name with its "$ID/" prefix, while Shown gives the display name.
    EXPECT_EQ(paras_->FindByName(Name("$ID/[No paragraph style]")), root);
    EXPECT_EQ(Shown(root).GetUTF8String(), "[No Paragraph Style]");
    EXPECT_EQ(Shown(paras_->GetDefaultStyleUID()).GetUTF8String(), "[Basic Paragraph]");
    EXPECT_EQ(Shown(chars_->GetRootStyleUID()).GetUTF8String(), "[None]");
    EXPECT_NE(paras_->GetRootStyleUID(), chars_->GetRootStyleUID());
    InterfacePtr<IStyleInfo> basic(Query<IStyleInfo>(db_, paras_->GetDefaultStyleUID()));
    EXPECT_EQ(basic->GetBasedOn(), root);
    // Basic Paragraph names itself as its next style.
    EXPECT_EQ(basic->GetNextStyle(), paras_->GetDefaultStyleUID());
    EXPECT_EQ(basic->GetStyleType(), IStyleInfo::kParagraphStyle);
    InterfacePtr<IStyleInfo> rootInfo(Query<IStyleInfo>(db_, root));
    // The root style ends every based-on chain.
    EXPECT_EQ(rootInfo->GetBasedOn(), kInvalidUID);

    // New stories take the text defaults' styles; text is black.
    std::string error;
    const UID story = tx::NewStory(db_, WideString("x"), error);
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    InterfacePtr<IAttributeStrand> p(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    InterfacePtr<IAttributeStrand> c(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    EXPECT_EQ(p->GetStyleUID(0), paras_->GetDefaultStyleUID());
    EXPECT_EQ(c->GetStyleUID(0), chars_->GetRootStyleUID());
    InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db_, story));
    InterfacePtr<ITextAttrUID> color(
        AdoptAs<ITextAttrUID>(scanner->QueryAttributeAtChar(0, kTextAttrColorBoss, IID_ITEXTATTRUID)));
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    ASSERT_TRUE(color && swatches);
    // Default text colour is the document's Black swatch.
    EXPECT_EQ(color->Get(), swatches->GetBlackSwatchUID(db_));
}

// Groups are reached by a hierarchy walk for IID_ISTYLEHIERARCHY but are skipped by a walk for
// IID_ISTYLEINFO.
TEST_F(TextStylesTest, GroupsShowOnlyToTheChildWalk) {
    std::string error;
    const UID group = tx::NewTextStyleGroup(db_, true, Name("Headings"), kInvalidUID, error);
    // Nested inside "Headings" and left without any styles.
    const UID empty = tx::NewTextStyleGroup(db_, true, Name("Empty"), group, error);
    ASSERT_NE(empty, kInvalidUID) << error;
    const UID h1 = Style(true, "H1", kInvalidUID, {}, group);
    InterfacePtr<IStyleGroupHierarchy> root(
        InstantiateAs<IStyleGroupHierarchy>(db_, paras_->GetRootHierarchyUID(), IID_ISTYLEHIERARCHY));
    UIDList styles(db_);
    root->GetDescendants(styles, IID_ISTYLEINFO);
    EXPECT_EQ(styles.Length(), 3);  // root, Basic Paragraph, H1
    // H1, made last, is the last style the walk returns.
    EXPECT_EQ(styles.Last(), h1);
    UIDList all(db_);
    root->GetDescendants(all, IID_ISTYLEHIERARCHY);
    // The same walk by hierarchy interface adds the two groups, Headings and Empty, to the three
    // styles.
    EXPECT_EQ(all.Length(), 5);
    EXPECT_EQ(Shown(group).GetUTF8String(), "Headings");
    EXPECT_EQ(tx::ParentGroup(db_, h1), group);
    EXPECT_EQ(paras_->FindByName(Name("H1")), h1);
    EXPECT_EQ(chars_->FindByName(Name("H1")), kInvalidUID);  // the managers keep apart
}

// Makes Body (10 pt size, 14 lead), Quote based on Body (9 pt size) and a character style Emphasis
// (20 lead). It applies them to "abcdef" with a 30 pt override on the first character, then reads
// the resolved values index by index.
TEST_F(TextStylesTest, ChainsResolveRootFirstAndFollowChanges) {
    const UID body =
        Style(true, "Body", kInvalidUID, {Real(kTextAttrPointSizeBoss, 10), Real(kTextAttrLeadBoss, 14)});
    const UID quote = Style(true, "Quote", body, {Real(kTextAttrPointSizeBoss, 9)});
    const UID emphasis = Style(false, "Emphasis", kInvalidUID, {Real(kTextAttrLeadBoss, 20)});
    std::string error;
    const UID story = tx::NewStory(db_, WideString("abcdef"), error);
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, story));
    // Applying Quote with length 0 at index 0 still styles the paragraph, as the reads at index 1
    // show.
    ASSERT_TRUE(tx::ProcessText(cmds->ApplyStyleCmd(0, 0, quote, kParaAttrStrandBoss), error)) << error;
    // Emphasis covers indices 4 and 5.
    ASSERT_TRUE(tx::ProcessText(cmds->ApplyStyleCmd(4, 2, emphasis, kCharAttrStrandBoss), error)) << error;
    // The override covers only index 0.
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, story, 0, 1, {Real(kTextAttrPointSizeBoss, 30)}), error));

    auto real = [&](TextIndex at, ClassID cls) {
        InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db_, story));
        InterfacePtr<ITextAttrRealNumber> v(
            AdoptAs<ITextAttrRealNumber>(scanner->QueryAttributeAtChar(at, cls, IID_ITEXTATTRREALNUMBER)));
        return v ? ToDouble(v->Get()) : -99;
    };
    EXPECT_EQ(real(0, kTextAttrPointSizeBoss), 30);     // the override
    EXPECT_EQ(real(1, kTextAttrPointSizeBoss), 9);      // the style's own
    EXPECT_EQ(real(1, kTextAttrLeadBoss), 14);          // from the style it is based on
    EXPECT_EQ(real(4, kTextAttrLeadBoss), 20);          // the character style over the paragraph's
    // Neither style sets horizontal scale, so the value comes from the text defaults.
    EXPECT_EQ(real(1, kTextAttrXGlyphScaleBoss), 100);  // the text default

    // Changing the based-on style shows at once.
    InterfacePtr<ITextStyleUtils> utils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    ASSERT_TRUE(utils);
    auto list = ListOf({Real(kTextAttrLeadBoss, 16)});
    // A null workspace is refused with kFailure.
    ASSERT_EQ(utils->RedefineStyle(nullptr, body, list.get(), nullptr, 1), kFailure);  // no workspace
    // The workspace handed to the utilities is the document's root object, queried as IUnknown.
    InterfacePtr<IPMUnknown> ws(::Instantiate(UIDRef(db_, db_->GetRootUID()), IID_IUNKNOWN));
    // Body's new leading of 16 shows through Quote's based-on link, and Quote's own 9 pt size
    // stays.
    ASSERT_EQ(utils->RedefineStyle(ws.get(), body, list.get(), nullptr, 1), kSuccess);
    EXPECT_EQ(real(1, kTextAttrLeadBoss), 16);
    EXPECT_EQ(real(1, kTextAttrPointSizeBoss), 9);
    // One undo takes back the whole redefinition, so the leading reads 14 again.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(real(1, kTextAttrLeadBoss), 14);

    // A cycle is refused; so is a root style's based-on and a style of the other kind.
    EXPECT_FALSE(tx::SetTextStyleBasedOn(db_, body, quote, error));
    EXPECT_FALSE(tx::SetTextStyleBasedOn(db_, paras_->GetRootStyleUID(), body, error));
    // Refused, since emphasis is a character style and quote a paragraph style.
    EXPECT_FALSE(tx::SetTextStyleBasedOn(db_, quote, emphasis, error));
    // Rebasing Quote onto Basic Paragraph cuts it off from Body's 14 leading, so the lead falls
    // back to the defaults.
    EXPECT_TRUE(tx::SetTextStyleBasedOn(db_, quote, paras_->GetDefaultStyleUID(), error)) << error;
    EXPECT_EQ(real(1, kTextAttrLeadBoss), -1);  // automatic, from the defaults
}

// Makes a character style from a one-entry list holding the font style "Bold". It then checks
// which creations are refused, and makes a paragraph style based on Basic Paragraph.
TEST_F(TextStylesTest, StyleUtilitiesMakeStylesWithTheirAttributes) {
    InterfacePtr<ITextStyleUtils> utils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    InterfacePtr<IPMUnknown> ws(::Instantiate(UIDRef(db_, db_->GetRootUID()), IID_IUNKNOWN));
    tx::TextAttrValue bold = tx::DefaultTextValue(kTextAttrFontStyleBoss);
    bold.string = Name("Bold");
    auto list = ListOf({bold});
    UID made;
    ASSERT_EQ(utils->CreateCharStyle(list.get(), ws.get(), Name("Bold"), kInvalidUID, kInvalidUID, &made),
              kSuccess);
    EXPECT_EQ(chars_->FindByName(Name("Bold")), made);
    InterfacePtr<ITextAttributes> own(Query<ITextAttributes>(db_, made));
    ASSERT_TRUE(own);
    // The new style holds exactly the one attribute it was given.
    EXPECT_EQ(own->CountBosses(), 1);
    InterfacePtr<ITextAttrFontStyle> face(
        AdoptAs<ITextAttrFontStyle>(own->QueryByClassID(kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE)));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetFontStyleName().GetUTF8String(), "Bold");
    // A taken name, a based-on style of the other kind: refused, nothing made.
    UID again;
    // Refused because the name "Bold" is taken, and the out UID is set to kInvalidUID.
    EXPECT_EQ(utils->CreateCharStyle(list.get(), ws.get(), Name("Bold"), kInvalidUID, kInvalidUID, &again),
              kFailure);
    EXPECT_EQ(again, kInvalidUID);
    // made is a character style, so it cannot be the based-on of a paragraph style.
    EXPECT_EQ(utils->CreateParaStyle(nullptr, ws.get(), Name("P"), made, kInvalidUID, &again), kFailure);
    // Resets the global error code after the refused creations, before the next one.
    ErrorUtils::PMResetGlobalErrorCode();
    UID para;
    ASSERT_EQ(utils->CreateParaStyle(nullptr, ws.get(), Name("P"), paras_->GetDefaultStyleUID(), kInvalidUID,
                                     &para),
              kSuccess);
    InterfacePtr<IStyleInfo> info(Query<IStyleInfo>(db_, para));
    EXPECT_EQ(info->GetBasedOn(), paras_->GetDefaultStyleUID());
    EXPECT_EQ(utils->SynchronizeStyles(ws.get(), 9), kSuccess);
}

// The manager's name index is kept one change at a time: after every step, undo and redo it must
// answer what an index built afresh from every style answers.
TEST_F(TextStylesTest, NamesAreFoundThroughMakingRenamingUndoAndRedo) {
    InterfacePtr<ITextStyleUtils> utils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    InterfacePtr<IPMUnknown> ws(::Instantiate(UIDRef(db_, db_->GetRootUID()), IID_IUNKNOWN));
    const std::vector<const char*> names = {"A", "B", "C", "D", "E"};
    using Expected = std::map<std::string, UID>;
    // First checks every name in names against found, where an absent name must answer
    // kInvalidUID. It then calls StylesChanged to rebuild the index and checks again, so the
    // step-by-step index and a fresh one are compared after each step.
    auto expect = [&](const Expected& found, const char* when) {
        for (const char* name : names) {
            const auto it = found.find(name);
            const UID want = it == found.end() ? kInvalidUID : it->second;
            EXPECT_EQ(paras_->FindByName(Name(name)), want) << name << " " << when;
        }
        // An index built afresh agrees.
        paras_->StylesChanged();
        for (const char* name : names)
            EXPECT_EQ(paras_->FindByName(Name(name)), found.count(name) ? found.at(name) : kInvalidUID)
                << name << " rebuilt " << when;
    };
    std::string error;
    const UID group = tx::NewTextStyleGroup(db_, true, Name("Heads"), kInvalidUID, error);
    // A, B and C all begin based on nothing given, and only B goes into the group "Heads".
    const UID a = Style(true, "A", kInvalidUID, {});
    const UID b = Style(true, "B", kInvalidUID, {}, group);
    const UID c = Style(true, "C", kInvalidUID, {});
    // Renamed through the utilities: B becomes D; then, in one step, A becomes E and C takes "A".
    auto rename = [&](UID style, const char* to) {
        // A scratch style object carries the new name and a based-on of the root style, and
        // RedefineStyle applies these to the target style.
        InterfacePtr<IStyleInfo> from(AdoptAs<IStyleInfo>(::CreateObject(kParaStyleBoss, IID_ISTYLEINFO)));
        from->SetName(Name(to));
        from->SetBasedOn(paras_->GetRootStyleUID());
        // An ASSERT failing inside the lambda returns only from the lambda, and the test goes on.
        ASSERT_EQ(utils->RedefineStyle(ws.get(), style, nullptr, from.get(), 1), kSuccess);
    };
    rename(b, "D");
    {
        // Inside one sequence, A becomes E before C takes "A", so the name is free by then. A
        // single Undo takes back both renames.
        ICommandSequence* seq = CmdUtils::BeginCommandSequence();
        rename(a, "E");
        rename(c, "A");
        CmdUtils::EndCommandSequence(seq);
    }
    const Expected last = {{"A", c}, {"D", b}, {"E", a}};
    expect(last, "after the renames");
    ASSERT_TRUE(Undo());
    // Undoing the sequence restores A and C, and B's earlier rename to D remains.
    expect({{"A", a}, {"C", c}, {"D", b}}, "the handed name undone");
    ASSERT_TRUE(Undo());
    expect({{"A", a}, {"B", b}, {"C", c}}, "the first rename undone");
    // Undo goes newest first, so these two take back C's creation and then B's. A and the group
    // remain.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    expect({{"A", a}}, "two styles unmade");
    InterfacePtr<IStyleGroupHierarchy> heads(
        InstantiateAs<IStyleGroupHierarchy>(db_, group, IID_ISTYLEHIERARCHY));
    // With B unmade, the group has no children.
    EXPECT_EQ(heads->GetChildCount(), 0);
    // The four redos replay B's creation, C's creation, the first rename and the sequence.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Redo());
    expect(last, "all redone");
    ASSERT_EQ(heads->GetChildCount(), 1);
    // The redone B is back inside Heads.
    EXPECT_EQ(heads->GetChildUID(0), b);
    // A name taken by the style that handed it on is taken.
    UID again;
    // "E" belongs to a after the redos, so a new style with that name is refused.
    EXPECT_EQ(utils->CreateParaStyle(nullptr, ws.get(), Name("E"), kInvalidUID, kInvalidUID, &again),
              kFailure);
    ErrorUtils::PMResetGlobalErrorCode();
    // A rename nobody announced: the entry it left is not answered, and the new name is found.
    InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db_, a, IID_ISTYLEINFO));
    // Renamed through IStyleInfo directly, with no command and no StylesChanged call.
    info->SetName(Name("F"));
    EXPECT_EQ(paras_->FindByName(Name("E")), kInvalidUID);
    EXPECT_EQ(paras_->FindByName(Name("F")), a);
}

TEST_F(TextStylesTest, AttributeListsCompareByValueAndDropWhatNoStyleHolds) {
    // An attribute of class 0x1B5E with its default value. ClearNonStyleOverrides removes it
    // below.
    tx::TextAttrValue special = tx::DefaultTextValue(ClassID{0x1B5E});
    auto a = ListOf({Real(kTextAttrPointSizeBoss, 10), Int(kTextAttrUnderlineBoss, 1)});
    auto b = ListOf({Int(kTextAttrUnderlineBoss, 1), Real(kTextAttrPointSizeBoss, 10)});
    auto c = ListOf({Int(kTextAttrUnderlineBoss, 1), Real(kTextAttrPointSizeBoss, 11)});
    EXPECT_TRUE(a->IsEqual(b.get(), db_));  // order does not count
    EXPECT_FALSE(a->IsEqual(c.get(), db_));
    // A null list never compares equal.
    EXPECT_FALSE(a->IsEqual(nullptr, db_));
    InterfacePtr<IPMUnknown> ten(tx::NewTextAttribute(Real(kTextAttrPointSizeBoss, 10)));
    InterfacePtr<IPMUnknown> eleven(tx::NewTextAttribute(Real(kTextAttrPointSizeBoss, 11)));
    // ContainsExact needs the class and the value to match: 10 pt is in a, and 11 pt is not.
    EXPECT_TRUE(a->ContainsExact(ten.get(), db_));
    EXPECT_FALSE(a->ContainsExact(eleven.get(), db_));

    // Works on a copy so a stays as it was for the comparisons below.
    AttributeBossList copy(*a);
    InterfacePtr<IPMUnknown> glyph(tx::NewTextAttribute(special));
    copy.ApplyAttribute(glyph.get());
    EXPECT_EQ(copy.CountBosses(), 3);
    // Drops the 0x1B5E attribute and keeps size and underline, so the copy equals a again.
    copy.ClearNonStyleOverrides();
    EXPECT_TRUE(copy.IsEqual(a.get(), db_));
    // ClearOverrides removes by class alone: underline 0 in the list still removes underline 1,
    // which leaves only the size.
    copy.ClearOverrides(ListOf({Int(kTextAttrUnderlineBoss, 0)}).get());  // values do not count
    EXPECT_EQ(copy.CountBosses(), 1);
    EXPECT_TRUE(copy.ContainsAttribute(kTextAttrPointSizeBoss));
    // Applying c replaces size 10 with 11 and brings back underline 1, so the copy equals c.
    copy.ApplyAttributes(c.get());
    EXPECT_TRUE(copy.IsEqual(c.get(), db_));
}

TEST_F(TextStylesTest, ReportsDescribeLabelAndValueAndJoinWithAPlus) {
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    tx::TextAttrValue black = tx::DefaultTextValue(kTextAttrColorBoss);
    black.uid = swatches->GetBlackSwatchUID(db_);
    tx::TextAttrValue bold = tx::DefaultTextValue(kTextAttrFontStyleBoss);
    bold.string = Name("Bold");
    struct Case {
        tx::TextAttrValue value;
        const char* expected;
    };
    // Each case reads "label: value" with its unit. Leading -1 reads as Auto, alignment 1 as
    // Center, and a class with no known label appears as its hex ID.
    for (const Case& c :
         {Case{Real(kTextAttrPointSizeBoss, 20), "Size: 20 pt"},
          Case{Real(kTextAttrLeadBoss, -1), "Leading: Auto"},
          Case{Real(kTextAttrXGlyphScaleBoss, 90.5), "Horizontal Scale: 90.5%"},
          Case{Int(kTextAttrUnderlineBoss, 1), "Underline On: On"},
          Case{Int(kTextAttrAlignmentBoss, 1), "Alignment: Center"},
          Case{Real(kTextAttrBLShiftBoss, -2), "Baseline Shift: -2 pt"}, Case{black, "Color: Black"},
          Case{bold, "Font Style: Bold"}, Case{Int(ClassID{0x1B04}, 3), "0x1B04: 3"}}) {
        EXPECT_EQ(tx::DescribeTextValue(c.value, db_).GetUTF8String(), c.expected);
    }
    InterfacePtr<IPMUnknown> size(tx::NewTextAttribute(Real(kTextAttrPointSizeBoss, 20)));
    // The report interface of the object NewTextAttribute made.
    InterfacePtr<IAttrReport> report(size.get(), IID_IATTRREPORT);
    ASSERT_TRUE(report);
    PMString name("Body", PMString::kNoTranslate);
    // A non-empty name gets " + " and then the description appended.
    report->AppendDescription(name, db_);
    EXPECT_EQ(name.GetUTF8String(), "Body + Size: 20 pt");
    PMString alone;
    // An empty string gets the description alone, with no separator.
    report->AppendDescription(alone, db_);
    EXPECT_EQ(alone.GetUTF8String(), "Size: 20 pt");
    EXPECT_TRUE(report->IsReported());
}

}  // namespace
