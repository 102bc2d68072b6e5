// The text model: stories and their final return, UTF-32 reading and iterators, run semantics of
// the strands, the attributes inserted and replaced text takes, the text commands with undo and
// their notifications (undo and redo tell of themselves too, and restore exactly what the
// command changed), and paragraphs split and joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../command/CoreDataFixture.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "DataBaseInternal.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IAttributeStrand.h"
#include "IComposeScanner.h"
#include "IStoryList.h"
#include "IStyleGroupManager.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "TextEdit.h"
#include "TextTestSupport.h"
#include "TextValueStretches.h"
#include "StreamFactory.h"
#include "swatch/XferList.h"
#include "text/TextCmdData.h"
#include "text/TextPrivate.h"

namespace {

namespace tx = pagehost::text;
using coredata_test::gOnUpdate;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;

class TextModelTest : public coredata_test::CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
    }
    UID Story(const char* text) {
        std::string error;
        const UID uid = tx::NewStory(db_, WideString(text), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    IDataBase* db_ = nullptr;
};

// A strand's table of attribute sets holds the empty one from the start, without making anything
// for it: read before any set is added, after sets are added and taken back (undo), and as
// stored lists of every shape read it. Each writes exactly the stored list it was read from (a
// new table: the empty set alone).
TEST_F(TextModelTest, ASetTableReadsAndWritesTheSameWhetherItHeldOnlyTheEmptySetOrMore) {
    tx::TextAttrValue size = tx::DefaultTextValue(kTextAttrPointSizeBoss);
    size.real = 14;
    tx::TextAttrValue scale = tx::DefaultTextValue(kTextAttrXGlyphScaleBoss);
    scale.real = 80;
    const tx::AttrSet none, a{size}, b{size, scale};
    auto bytesOf = [](std::vector<tx::AttrSet> sets) {
        InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
        pagehost::swatch::XferList(out.get(), sets,
                                   [](IPMStream* s, tx::AttrSet& set) { tx::XferSet(s, set); });
        return *pagehost::stream::MemoryStreamBytes(out.get());
    };
    auto written = [](const tx::SetTable& table) {
        InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
        const_cast<tx::SetTable&>(table).ReadWrite(out.get());
        return *pagehost::stream::MemoryStreamBytes(out.get());
    };
    auto read = [](tx::SetTable& table, const std::vector<uint8>& bytes) {
        InterfacePtr<IPMStream> in(pagehost::stream::NewPointerReadStream(bytes.data(), bytes.size()));
        table.ReadWrite(in.get());
    };

    // New, and taken back to new.
    tx::SetTable table;
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.At(0), none);
    ASSERT_NE(table.ListAt(0), nullptr);
    EXPECT_EQ(table.ListAt(0)->CountBosses(), 0);
    EXPECT_EQ(table.ListAt(1), nullptr);
    EXPECT_EQ(written(table), bytesOf({none}));
    EXPECT_EQ(table.Intern(none), 0);
    EXPECT_EQ(table.Intern(a), 1);
    EXPECT_EQ(table.Intern(b), 2);
    EXPECT_EQ(table.Intern(a), 1);
    EXPECT_EQ(table.ListAt(2)->CountBosses(), 2);
    EXPECT_EQ(written(table), bytesOf({none, a, b}));
    const std::vector<tx::AttrSet> taken = table.TakeFrom(1);
    EXPECT_EQ(taken, (std::vector<tx::AttrSet>{a, b}));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.ListAt(1), nullptr);
    EXPECT_EQ(written(table), bytesOf({none}));
    table.Append(taken);
    EXPECT_EQ(table.Intern(b), 2);
    EXPECT_EQ(table.ListAt(1)->CountBosses(), 1);

    // Read from what was stored: nothing, the empty set alone, more, and a list whose first set
    // is not empty (a file may say so).
    struct Stored {
        std::vector<tx::AttrSet> sets;
        std::vector<tx::AttrSet> held;  // as read
    };
    const Stored stored[] = {
        {{}, {none}}, {{none}, {none}},      {{none, a}, {none, a}}, {{none, a, b}, {none, a, b}},
        {{a}, {a}},   {{b, none}, {b, none}}};
    for (const Stored& s : stored) {
        tx::SetTable fromFile;
        fromFile.Intern(a);  // what was there before goes
        read(fromFile, bytesOf(s.sets));
        ASSERT_EQ(fromFile.Count(), static_cast<int32>(s.held.size())) << s.sets.size();
        for (int32 i = 0; i < fromFile.Count(); ++i)
            EXPECT_EQ(fromFile.At(i), s.held[static_cast<size_t>(i)]);
        EXPECT_EQ(fromFile.Intern(s.held[0]), 0);
        EXPECT_EQ(written(fromFile), bytesOf(s.held));
    }
}

TEST_F(TextModelTest, AStoryEndsInItsReturnAndReadsSurrogatePairsAsOneCharacter) {
    const UID uid = Story("");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->TotalLength(), 1);
    EXPECT_EQ(model->GetUnit(0), u'\r');

    // "a", U+1F600 (two units), "b", return.
    std::string error;
    ASSERT_TRUE(tx::ProcessText(InsertCmd(db_, uid, 0, u"a\U0001F600b"), error)) << error;
    EXPECT_EQ(model->TotalLength(), 5);
    int32 units = 0;
    EXPECT_EQ(model->GetChar(1, &units), U'\U0001F600');
    EXPECT_EQ(units, 2);
    EXPECT_EQ(model->GetChar(2), U'\U0001F600');  // from its second unit too
    EXPECT_EQ(model->GetChar(5), 0u);

    std::u32string forward, backward;
    for (TextIterator it = model->IteratorAt(0); it.Position() < model->TotalLength(); ++it) forward += *it;
    EXPECT_EQ(forward, U"a\U0001F600b\r");
    for (TextIterator it = model->IteratorAt(model->TotalLength()); it.Position() > 0;) {
        --it;
        backward += *it;
    }
    EXPECT_EQ(backward, U"\rb\U0001F600a");

    InterfacePtr<IStoryList> stories(Query<IStoryList>(db_, db_->GetRootUID()));
    ASSERT_TRUE(stories);
    EXPECT_EQ(stories->GetUserAccessibleStoryCount(), 1);
    EXPECT_EQ(stories->GetStoryIndex(uid), 0);
}

// Each story joins the list as the one change it is (not a copy of the list), so undo and redo
// of removals in the middle must put every story back where it stood, and the index of each
// must follow.
TEST_F(TextModelTest, TheStoryListKeepsItsOrderAndIndexesThroughRemovalsUndoAndRedo) {
    std::vector<UID> made;
    for (const char* text : {"a", "b", "c", "d", "e"}) made.push_back(Story(text));
    InterfacePtr<IStoryList> stories(Query<IStoryList>(db_, db_->GetRootUID()));
    ASSERT_TRUE(stories);
    auto expect = [&](const std::vector<size_t>& order, const char* when) {
        ASSERT_EQ(stories->GetUserAccessibleStoryCount(), static_cast<int32>(order.size())) << when;
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(stories->GetNthUserAccessibleStoryUID(static_cast<int32>(i)), made[order[i]]) << when;
            EXPECT_EQ(stories->GetStoryIndex(made[order[i]]), static_cast<int32>(i)) << when;
        }
        for (size_t m = 0; m < made.size(); ++m) {
            if (std::find(order.begin(), order.end(), m) == order.end()) {
                EXPECT_EQ(stories->GetStoryIndex(made[m]), -1) << when << ": story " << m;
            }
        }
    };
    expect({0, 1, 2, 3, 4}, "made");
    // A story added twice stays once.
    ASSERT_EQ(Run([&] {
                  stories->AddStory(made[1]);
                  return true;
              }),
              kSuccess);
    expect({0, 1, 2, 3, 4}, "added again");
    ASSERT_EQ(Run([&] {
                  stories->RemoveStory(made[2]);
                  stories->RemoveStory(made[4]);
                  stories->RemoveStory(made[0]);
                  return true;
              }),
              kSuccess);
    expect({1, 3}, "removed");
    ASSERT_TRUE(Undo());
    expect({0, 1, 2, 3, 4}, "undone");
    ASSERT_TRUE(Redo());
    expect({1, 3}, "redone");
    ASSERT_TRUE(Undo());
    // Undoing the last story's making takes it out of the list.
    ASSERT_TRUE(Undo());
    expect({0, 1, 2, 3}, "its making undone");
    ASSERT_TRUE(Redo());
    expect({0, 1, 2, 3, 4}, "made again");
}

TEST_F(TextModelTest, QueriesAnswerTheRunToItsEndAndNothingPastTheStory) {
    const UID uid = Story("Hello World");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    std::string error;
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 6, 5, {Real(kTextAttrPointSizeBoss, 20)}), error))
        << error;

    InterfacePtr<IAttributeStrand> chars(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    ASSERT_TRUE(chars);
    int32 length = -1;
    const AttributeBossList* none = chars->GetLocalOverrides(2, &length);
    ASSERT_NE(none, nullptr);  // a list at every valid position, empty here
    EXPECT_EQ(none->CountBosses(), 0);
    EXPECT_EQ(length, 4);  // "llo " up to the run's end
    const AttributeBossList* big = chars->GetLocalOverrides(8, &length);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->CountBosses(), 1);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(chars->GetLocalOverrides(12, &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(chars->GetStyleUID(12, &length), kInvalidUID);
    EXPECT_EQ(length, 0);

    InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db_, uid));
    ASSERT_TRUE(scanner);
    InterfacePtr<ITextAttrRealNumber> size(AdoptAs<ITextAttrRealNumber>(
        scanner->QueryAttributeAt(0, -1, kTextAttrPointSizeBoss, &length, IID_ITEXTATTRREALNUMBER)));
    ASSERT_TRUE(size);
    EXPECT_EQ(ToDouble(size->Get()), 12.0);
    EXPECT_EQ(length, 6);
    InterfacePtr<IPMUnknown> past(scanner->QueryAttributeAt(12, -1, kTextAttrPointSizeBoss, &length));
    EXPECT_FALSE(past);
    EXPECT_EQ(length, 0);
}

// How far a value holds is read across runs that differ in other attributes, runs that come back
// to a combination met before, and paragraph runs, and ends where the value changes.
TEST_F(TextModelTest, AValueHoldsAcrossRunsThatDifferOnlyInOtherAttributes) {
    const UID uid = Story("abcdefghij\rklmnopqrst");
    std::string error;
    // Leading 15 on [2,4) and [6,8) (the runs between go back to none), size 20 on [14,16).
    for (const TextIndex at : {2, 6})
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, at, 2, {Real(kTextAttrLeadBoss, 15)}), error))
            << error;
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 14, 2, {Real(kTextAttrPointSizeBoss, 20)}), error))
        << error;
    InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db_, uid));
    ASSERT_TRUE(scanner);
    struct Case {
        TextIndex start, end;
        double size;
        int32 length;
    };
    const Case cases[] = {
        {0, -1, 12, 14},  // across the leading runs and the paragraph end, up to the size run
        {3, -1, 12, 11},  // from inside a run
        {0, 7, 12, 7},    // up to the end asked for
        {14, -1, 20, 2}, {15, -1, 20, 1}, {16, -1, 12, 6},  // to the story's end, its final return included
    };
    for (const Case& c : cases) {
        int32 length = -1;
        InterfacePtr<ITextAttrRealNumber> size(AdoptAs<ITextAttrRealNumber>(scanner->QueryAttributeAt(
            c.start, c.end, kTextAttrPointSizeBoss, &length, IID_ITEXTATTRREALNUMBER)));
        ASSERT_TRUE(size) << c.start;
        EXPECT_EQ(ToDouble(size->Get()), c.size) << c.start;
        EXPECT_EQ(length, c.length) << c.start << "-" << c.end;
    }
}

// A whole story's stretches of one value, walked run by run, are those the scanner measures
// from each stretch's start: over runs that differ in other attributes, more distinct runs than
// a walk keeps apart, runs that come back, and values within the tolerance of a stretch's first
// value (which stay in it) or of the one before only (which start another).
TEST_F(TextModelTest, ValueStretchesOfAWholeStoryAreTheScannersStretches) {
    constexpr int kDistinct = 160;
    std::string text;
    for (int i = 0; i < 2 * kDistinct + 40; ++i)
        text += i == kDistinct + 5 ? '\r' : static_cast<char>('a' + i % 26);
    const UID uid = Story(text.c_str());
    std::string error;
    for (int i = 0; i < 2 * kDistinct; ++i) {
        const double size = 10 + (i % kDistinct) * 0.5;
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, i, 1, {Real(kTextAttrPointSizeBoss, size)}), error))
            << error;
    }
    const int tail = 2 * kDistinct;
    const double nearly[] = {20, 20 + 6e-9, 20 + 12e-9, 20 + 18e-9, 30, 30};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(tx::ProcessText(
            ApplyCmd(db_, uid, tail + 2 * i, 2, {Real(kTextAttrPointSizeBoss, nearly[i])}), error))
            << error;
        ASSERT_TRUE(tx::ProcessText(
            ApplyCmd(db_, uid, tail + 2 * i + 1, 1, {Real(kTextAttrLeadBoss, 15.0 + i)}), error))
            << error;
    }
    InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db_, uid));
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    ASSERT_TRUE(scanner && model);
    std::vector<std::pair<std::pair<TextIndex, TextIndex>, double>> measured, walked;
    for (TextIndex at = 0; at < model->TotalLength();) {
        int32 length = 0;
        InterfacePtr<ITextAttrRealNumber> size(AdoptAs<ITextAttrRealNumber>(
            scanner->QueryAttributeAt(at, -1, kTextAttrPointSizeBoss, &length, IID_ITEXTATTRREALNUMBER)));
        ASSERT_TRUE(size && length > 0) << at;
        measured.push_back({{at, at + length}, ToDouble(size->Get())});
        at += length;
    }
    ASSERT_TRUE(pagehost::text::ForEachValueStretch(
        db_, uid, kTextAttrPointSizeBoss,
        [&](TextIndex start, TextIndex end, const pagehost::text::TextAttrValue* v) {
            walked.push_back({{start, end}, v ? ToDouble(v->real) : -1});
            return true;
        }));
    EXPECT_EQ(walked, measured);
    EXPECT_GT(measured.size(), static_cast<size_t>(2 * kDistinct));
}

// The style run's length, asked position after position while each step edits the strand (as a
// pass styling run after run does), is always the one a fresh walk of the styles finds.
TEST_F(TextModelTest, StyleRunLengthsStayRightAcrossEditsBetweenQueries) {
    const UID uid = Story("aaaa bbbb cccc dddd eeee ffff");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, uid));
    InterfacePtr<IAttributeStrand> chars(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    ASSERT_TRUE(model && cmds && chars);
    std::string error;
    const UID root = chars->GetStyleUID(0);
    const UID strong = tx::NewTextStyle(db_, false, PMString("Strong", PMString::kNoTranslate), kInvalidUID,
                                        kInvalidUID, {}, error);
    ASSERT_NE(strong, kInvalidUID) << error;
    // Overrides split the root style's text into several runs.
    for (TextIndex at : {2, 7, 12, 17, 22})
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, at, 1, {Real(kTextAttrPointSizeBoss, 20)}), error));

    // The length asked at `p`, against the styles read one position at a time.
    auto expectRun = [&](TextIndex p, const std::string& when) {
        const int32 total = model->TotalLength();
        const UID style = chars->GetStyleUID(p);
        TextIndex end = p;
        while (end < total && chars->GetStyleUID(end) == style) ++end;
        int32 length = -1;
        EXPECT_EQ(chars->GetStyleUID(p, &length), style) << when << " at " << p;
        EXPECT_EQ(length, end - p) << when << " at " << p;
    };
    auto style = [&](TextIndex at, int32 length, UID uid) {
        return [&, at, length, uid] {
            return tx::ProcessText(cmds->ApplyStyleCmd(at, length, uid, kCharAttrStrandBoss), error);
        };
    };
    const struct {
        const char* name;
        TextIndex before;  // where the length is asked just before the edit
        std::function<bool()> edit;
        std::vector<TextIndex> after;  // asked first after it, before the others
    } steps[] = {
        {"a style behind the run asked", 6, style(0, 3, strong), {6, 3}},
        {"a style inside it", 6, style(10, 4, strong), {14, 16, 9}},
        {"the root style again, joining runs", 6, style(10, 4, root), {14, 6}},
        {"a style at its end", 3, style(25, 5, strong), {20, 24}},
        {"a style over its end", 20, style(23, 5, strong), {20, 22}},
        {"an override only",
         6,
         [&] { return tx::ProcessText(ApplyCmd(db_, uid, 4, 8, {Real(kTextAttrPointSizeBoss, 9)}), error); },
         {12, 6}},
        {"text inserted", 6, [&] { return tx::ProcessText(InsertCmd(db_, uid, 1, u"xyz"), error); }, {6, 9}},
        {"text deleted", 9, [&] { return tx::ProcessText(cmds->DeleteCmd(5, 6), error); }, {5, 9}},
        {"undo", 6, [&] { return Undo(); }, {6, 12}},
        {"undo again", 6, [&] { return Undo(); }, {6, 12}},
        {"redo", 6, [&] { return Redo(); }, {6, 12}},
    };
    for (const auto& step : steps) {
        int32 length = 0;
        chars->GetStyleUID(step.before, &length);
        ASSERT_TRUE(step.edit()) << step.name << ": " << error;
        for (TextIndex p : step.after) expectRun(p, step.name);
        for (TextIndex p = 0; p < model->TotalLength(); ++p) expectRun(p, step.name);
    }
}

TEST_F(TextModelTest, InsertedTextTakesTheCharacterBeforeAndReplacementTheFirstReplaced) {
    const UID uid = Story("abcdef");
    std::string error;
    // "cd" 20 pt.
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 2, 2, {Real(kTextAttrPointSizeBoss, 20)}), error));
    struct Case {
        const char* name;
        TextIndex at;
        int32 replaced;
        double expected;
    };
    for (const Case& c : {Case{"after the big run", 4, 0, 20}, Case{"at the big run's start", 2, 0, 12},
                          Case{"replacing from plain into big", 1, 2, 12}, Case{"replacing big", 3, 2, 20},
                          Case{"replacing inside big", 2, 2, 20}}) {
        const UID story = Story("abcdef");
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, story, 2, 2, {Real(kTextAttrPointSizeBoss, 20)}), error));
        ICommand* cmd = c.replaced > 0 ? ReplaceCmd(db_, story, c.at, c.replaced, u"XY")
                                       : InsertCmd(db_, story, c.at, u"XY");
        ASSERT_TRUE(tx::ProcessText(cmd, error)) << c.name;
        EXPECT_EQ(SizeAt(db_, story, c.at), c.expected) << c.name;
        EXPECT_EQ(SizeAt(db_, story, c.at + 1), c.expected) << c.name;
    }
    // Inserting at 0 takes the first character's attributes.
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 0, 1, {Real(kTextAttrPointSizeBoss, 9)}), error));
    ASSERT_TRUE(tx::ProcessText(InsertCmd(db_, uid, 0, u"Z"), error));
    EXPECT_EQ(SizeAt(db_, uid, 0), 9.0);
}

TEST_F(TextModelTest, CharacterRunsCrossReturnsAndParagraphsSplitAndJoin) {
    const UID uid = Story("one\ntwo\nthree");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    std::string error;
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 2, 4, {Real(kTextAttrPointSizeBoss, 20)}), error));
    InterfacePtr<IAttributeStrand> chars(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    int32 length = 0;
    chars->GetLocalOverrides(2, &length);
    EXPECT_EQ(length, 4);  // "e\rtw": one run across the return

    InterfacePtr<IStrand> paras(Strand<IStrand>(model, kParaAttrStrandBoss));
    ASSERT_TRUE(paras);
    TextIndex start = -1;
    EXPECT_EQ(paras->GetRunLength(5, &start), 3);  // "wo\r" from position 5
    EXPECT_EQ(start, 4);
    EXPECT_EQ(paras->CountRuns(), 3);

    // A return typed in the middle splits "two"; deleting it joins them again.
    ASSERT_TRUE(tx::ProcessText(InsertCmd(db_, uid, 5, u"\r"), error));
    EXPECT_EQ(paras->CountRuns(), 4);
    EXPECT_EQ(paras->GetRunLength(4, &start), 2);
    ASSERT_EQ(model->Delete(5, 1), kSuccess);
    EXPECT_EQ(paras->CountRuns(), 3);
    // Deleting across a return joins the paragraphs, the first keeping its attributes.
    ASSERT_TRUE(tx::ProcessText(
        ApplyCmd(db_, uid, 0, 0, {Real(kTextAttrSpaceBeforeBoss, 6)}, kParaAttrStrandBoss), error));
    ASSERT_EQ(model->Delete(2, 3), kSuccess);  // "e\rt"
    EXPECT_EQ(model->CopyRange(0, model->TotalLength()).GetUTF8String(), "onwo\rthree\r");
    EXPECT_EQ(paras->CountRuns(), 2);
    EXPECT_EQ(paras->GetRunLength(0), 5);
    InterfacePtr<IAttributeStrand> paraAttrs(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    EXPECT_EQ(paraAttrs->GetLocalOverrides(3)->CountBosses(), 1);
    // The final return is never deleted.
    EXPECT_EQ(model->Delete(4, 10), kSuccess);  // "\rthree", not the final return
    EXPECT_EQ(model->CopyRange(0, 99).GetUTF8String(), "onwo\r");
    EXPECT_NE(model->Delete(4, 1), kSuccess);
    ErrorUtils::PMResetGlobalErrorCode();
}

TEST_F(TextModelTest, CommandsAreUndoneRedoneAndNotifyWithTheirCommand) {
    const UID uid = Story("Hello");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    InterfacePtr<IObserver> observer(NewObserver());
    InterfacePtr<ISubject> subject(Query<ISubject>(db_, uid));
    ASSERT_TRUE(subject);
    subject->AttachObserver(observer.get(), IID_ITEXTMODEL_PROTOCOL, coredata_test::IID_IOBSERVER_A);
    std::vector<ClassID> causes;
    gOnUpdate = [&](const std::string&, ClassID, void* changedBy) {
        causes.push_back(::GetClass(static_cast<ICommand*>(changedBy)));
    };

    std::string error;
    InterfacePtr<ICommand> insert(InsertCmd(db_, uid, 5, u" World"));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert.get()), kSuccess);
    InterfacePtr<IRangeData> range(insert.get(), UseDefaultIID());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->GetRange(), RangeData(5, 11));
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 0, 5, {Real(kTextAttrPointSizeBoss, 30)}), error));
    EXPECT_EQ(causes, (std::vector<ClassID>{kInsertTextCmdBoss, kApplyTextAttrCmdBoss}));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(SizeAt(db_, uid, 0), 12.0);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(model->CopyRange(0, 99).GetUTF8String(), "Hello\r");
    ASSERT_TRUE(Redo());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(model->CopyRange(0, 99).GetUTF8String(), "Hello World\r");
    EXPECT_EQ(SizeAt(db_, uid, 4), 30.0);
    EXPECT_EQ(SizeAt(db_, uid, 5), 12.0);
    subject->DetachObserver(observer.get(), IID_ITEXTMODEL_PROTOCOL, coredata_test::IID_IOBSERVER_A);
}

TEST_F(TextModelTest, BadRangesAndWrongStylesFailAndChangeNothing) {
    const UID uid = Story("abc");
    InterfacePtr<IStyleGroupManager> chars(tx::QueryStyleManager(db_, false));
    InterfacePtr<IStyleGroupManager> paras(tx::QueryStyleManager(db_, true));
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, uid));
    ASSERT_TRUE(cmds && chars && paras);
    std::string error;
    EXPECT_EQ(cmds->InsertCmd(-1, std::make_shared<WideString>(u"x")), nullptr);
    EXPECT_FALSE(tx::ProcessText(InsertCmd(db_, uid, 4, u"x"), error));      // after the final return
    EXPECT_FALSE(tx::ProcessText(ReplaceCmd(db_, uid, 2, 2, u"x"), error));  // over the final return
    // A paragraph style on the character strand, a character style on the paragraph strand, no style.
    EXPECT_FALSE(
        tx::ProcessText(cmds->ApplyStyleCmd(0, 1, paras->GetDefaultStyleUID(), kCharAttrStrandBoss), error));
    EXPECT_FALSE(
        tx::ProcessText(cmds->ApplyStyleCmd(0, 0, chars->GetRootStyleUID(), kParaAttrStrandBoss), error));
    EXPECT_FALSE(tx::ProcessText(cmds->ApplyStyleCmd(0, 1, UID(0x7FFFFF), kCharAttrStrandBoss), error));
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    EXPECT_EQ(model->CopyRange(0, 99).GetUTF8String(), "abc\r");
    // Length 0 on the paragraph strand styles the paragraph holding the start.
    EXPECT_TRUE(
        tx::ProcessText(cmds->ApplyStyleCmd(1, 0, paras->GetRootStyleUID(), kParaAttrStrandBoss), error));
    InterfacePtr<IAttributeStrand> strand(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    int32 length = 0;
    EXPECT_EQ(strand->GetStyleUID(0, &length), paras->GetRootStyleUID());
    EXPECT_EQ(length, 4);
}

// Every persistent byte of the story's text model and its three strands.
std::vector<uint8> StoryState(IDataBase* db, UID story) {
    std::vector<uint8> all;
    InterfacePtr<ITextModel> model(Query<ITextModel>(db, story));
    std::vector<InterfacePtr<IPMUnknown>> parts;
    parts.emplace_back(model.get(), IID_IUNKNOWN);
    for (ClassID strand : {kCharAttrStrandBoss, kParaAttrStrandBoss, kOwnedItemStrandBoss})
        parts.emplace_back(model->QueryStrand(strand, IID_IUNKNOWN));
    for (const auto& part : parts) {
        for (const auto& binding : pagehost::db::PersistentBindings(part.get())) {
            std::vector<uint8> bytes;
            EXPECT_TRUE(pagehost::db::WriteImplementation(part.get(), binding, bytes));
            all.insert(all.end(), bytes.begin(), bytes.end());
        }
    }
    return all;
}

TEST_F(TextModelTest, UndoAndRedoRestoreExactlyWhatEachEditChangedAndTellOfIt) {
    const UID uid = Story("The quick brown fox\njumps over the\nlazy dog and runs");
    std::string error;
    const UID emphasis = tx::NewTextStyle(db_, false, PMString("Emphasis"), kInvalidUID, kInvalidUID,
                                          {Real(kTextAttrPointSizeBoss, 14)}, error);
    ASSERT_NE(emphasis, kInvalidUID) << error;
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, uid));
    // Runs to edit across: a size, a colour across a return, a paragraph's leading, a style.
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 4, 5, {Real(kTextAttrPointSizeBoss, 30)}), error));
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 10, 15, {Int(kTextAttrUnderlineBoss, 1)}), error));
    ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, uid, 21, 1, {Real(kTextAttrLeadBoss, 18)}, kParaAttrStrandBoss),
                                error));
    ASSERT_TRUE(tx::ProcessText(cmds->ApplyStyleCmd(36, 8, emphasis, kCharAttrStrandBoss), error));

    InterfacePtr<IObserver> observer(NewObserver());
    InterfacePtr<ISubject> subject(Query<ISubject>(db_, uid));
    subject->AttachObserver(observer.get(), IID_ITEXTMODEL_PROTOCOL, coredata_test::IID_IOBSERVER_A);
    // What an observer reads of the command it is told of: its class, range, parameters, creator
    // and flag; the state apart.
    struct Told {
        ClassID cls;
        RangeData range;
        int32 start, length, span;
        ClassID strand;
        UID style;
        bool clearOverrides, clearAll;
        PluginID creator;
        bool16 flag;
        bool operator==(const Told& o) const {
            return cls == o.cls && range == o.range && start == o.start && length == o.length &&
                   span == o.span && strand == o.strand && style == o.style &&
                   clearOverrides == o.clearOverrides && clearAll == o.clearAll && creator == o.creator &&
                   flag == o.flag;
        }
    };
    std::vector<int32> states;
    std::vector<Told> told;
    gOnUpdate = [&](const std::string&, ClassID, void* changedBy) {
        auto* cmd = static_cast<ICommand*>(changedBy);
        states.push_back(cmd->GetCommandState());
        InterfacePtr<IRangeData> range(cmd, UseDefaultIID());
        InterfacePtr<IBoolData> flag(cmd, UseDefaultIID());
        InterfacePtr<tx::ITextCmdData> data(cmd, UseDefaultIID());
        ASSERT_TRUE(range && flag && data);
        const tx::TextCmdParams& p = data->Params();
        told.push_back(Told{::GetClass(cmd), range->GetRange(), p.start, p.length, p.span, p.strand, p.style,
                            p.clearOverrides, p.clearAll, cmd->GetCreatorID(), flag->Get()});
    };
    auto clearSize = ListOf({Real(kTextAttrPointSizeBoss, 0)});
    struct Case {
        const char* what;
        std::vector<ICommand*> commands;  // one undo step
    };
    const Case cases[] = {
        {"typing inside a run", {InsertCmd(db_, uid, 6, u"x")}},
        {"typing at a run's end", {InsertCmd(db_, uid, 9, u"y")}},
        {"typing at the start", {InsertCmd(db_, uid, 0, u"z")}},
        {"a return", {InsertCmd(db_, uid, 12, u"\r")}},
        {"typing three letters and a size in one step",
         {InsertCmd(db_, uid, 30, u"a"), InsertCmd(db_, uid, 31, u"b"), InsertCmd(db_, uid, 32, u"c"),
          ApplyCmd(db_, uid, 29, 4, {Real(kTextAttrPointSizeBoss, 8)})}},
        {"replace across runs", {ReplaceCmd(db_, uid, 3, 10, u"ZZ")}},
        {"replace across paragraphs", {ReplaceCmd(db_, uid, 15, 10, u"Q")}},
        {"replace by as many units inside a run", {ReplaceCmd(db_, uid, 1, 2, u"QR")}},
        {"replace by as many units across runs", {ReplaceCmd(db_, uid, 3, 2, u"QR")}},
        {"replace by as many units with a return", {ReplaceCmd(db_, uid, 1, 2, u"Q\r")}},
        {"delete across runs and paragraphs", {cmds->DeleteCmd(5, 32)}},
        {"delete up to the final return", {cmds->DeleteCmd(40, 99)}},
        {"paragraph attributes",
         {ApplyCmd(db_, uid, 2, 25, {Real(kTextAttrLeadBoss, 24)}, kParaAttrStrandBoss)}},
        {"a style clearing its overrides",
         {cmds->ApplyStyleCmd(0, 30, emphasis, kCharAttrStrandBoss, kTrue)}},
        {"clear overrides", {cmds->ClearOverridesCmd(0, 45, clearSize, kCharAttrStrandBoss)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8> before = StoryState(db_, uid);
        told.clear();
        {
            CmdUtils::SequenceContext step(PMString(c.what, PMString::kNoTranslate));
            for (ICommand* cmd : c.commands) {
                InterfacePtr<ICommand> keep(cmd);
                // A plug-in's tagged command: its observers know it by its creator and flag.
                if (cmd == c.commands.back()) {
                    cmd->SetCreatorID(PluginID(0x11AF00));
                    InterfacePtr<IBoolData> flag(cmd, UseDefaultIID());
                    if (flag) flag->Set(kTrue);
                }
                ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
            }
        }
        const std::vector<Told> done = told;
        const std::vector<uint8> after = StoryState(db_, uid);
        EXPECT_NE(after, before);
        const size_t n = c.commands.size();
        states.clear();
        told.clear();
        ASSERT_TRUE(Undo());
        EXPECT_EQ(StoryState(db_, uid), before);
        EXPECT_EQ(states, std::vector<int32>(n, ICommand::kUndone));
        EXPECT_TRUE(std::equal(told.begin(), told.end(), done.rbegin(), done.rend()));
        states.clear();
        told.clear();
        ASSERT_TRUE(Redo());
        EXPECT_EQ(StoryState(db_, uid), after);
        EXPECT_EQ(states, std::vector<int32>(n, ICommand::kDone));
        EXPECT_TRUE(told == done);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(StoryState(db_, uid), before);
    }
    subject->DetachObserver(observer.get(), IID_ITEXTMODEL_PROTOCOL, coredata_test::IID_IOBSERVER_A);
}

}  // namespace

// Many edits in one step, walking the story forwards and backwards, at run edges, joining
// neighbours and reaching the final return, with text inserted and replaced among them: after
// each the character runs are those of a character-by-character model (equal neighbours
// joined, every start right), and the step undoes and redoes to the same bytes.
TEST_F(TextModelTest, ManyEditsInOneStepKeepTheRunsOfACharacterModel) {
    const UID uid = Story("abcdefghijklmnopqrstuvwxyz0123456789");
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, uid));
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, uid));
    InterfacePtr<IAttributeStrand> chars(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    InterfacePtr<IStrand> runs(Strand<IStrand>(model, kCharAttrStrandBoss));
    ASSERT_TRUE(chars && runs);
    // The point size override of each unit, 0 for none.
    std::vector<double> sizes(static_cast<size_t>(model->TotalLength()), 0);
    const auto sizeIn = [](const AttributeBossList* list) {
        for (int32 i = 0; list && i < list->CountBosses(); ++i) {
            InterfacePtr<ITextAttrRealNumber> size(
                AdoptAs<ITextAttrRealNumber>(list->QueryBossN(i, IID_ITEXTATTRREALNUMBER)));
            if (list->GetClassIDN(i) == kTextAttrPointSizeBoss && size) return ToDouble(size->Get());
        }
        return 0.0;
    };
    const auto expectModel = [&](const std::string& after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(static_cast<size_t>(model->TotalLength()), sizes.size());
        std::vector<std::pair<double, int32>> expected, actual;
        for (double size : sizes) {
            if (!expected.empty() && expected.back().first == size)
                ++expected.back().second;
            else
                expected.emplace_back(size, 1);
        }
        for (TextIndex at = 0; at < model->TotalLength();) {
            int32 length = 0;
            TextIndex start = -1;
            const double size = sizeIn(chars->GetLocalOverrides(at, &length));
            EXPECT_EQ(runs->GetRunLength(at, &start), length);
            EXPECT_EQ(start, at);
            if (length <= 0) break;
            actual.emplace_back(size, length);
            at += length;
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(runs->CountRuns(), static_cast<int32>(expected.size()));
    };
    std::string error;
    const auto apply = [&](TextIndex at, int32 length, double size) {
        ICommand* cmd = size > 0
                            ? ApplyCmd(db_, uid, at, length, {Real(kTextAttrPointSizeBoss, size)})
                            : cmds->ClearOverridesCmd(at, length, ListOf({Real(kTextAttrPointSizeBoss, 0)}),
                                                      kCharAttrStrandBoss);
        ASSERT_TRUE(tx::ProcessText(cmd, error)) << error;
        std::fill(sizes.begin() + at, sizes.begin() + at + length, size);
    };
    const auto replace = [&](TextIndex at, int32 length, const std::u16string& text) {
        const double take = sizes[static_cast<size_t>(length > 0 ? at : std::max(at - 1, 0))];
        ICommand* cmd = length > 0 ? ReplaceCmd(db_, uid, at, length, text) : InsertCmd(db_, uid, at, text);
        ASSERT_TRUE(tx::ProcessText(cmd, error)) << error;
        sizes.erase(sizes.begin() + at, sizes.begin() + at + length);
        sizes.insert(sizes.begin() + at, text.size(), take);
    };
    struct Edit {
        const char* what;
        std::function<void()> make;
    };
    const Edit edits[] = {
        {"every third character, first to last",
         [&] {
             for (TextIndex at = 0; at < 36; at += 3) apply(at, 1, 9);
         }},
        {"every other character, last to first",
         [&] {
             for (TextIndex at = 35; at >= 0; at -= 2) apply(at, 1, 10);
         }},
        {"runs joining the ones beside them",
         [&] {
             apply(6, 3, 9);
             apply(9, 3, 9);
             apply(3, 3, 9);
         }},
        {"across run edges",
         [&] {
             apply(4, 7, 11);
             apply(11, 1, 11);
             apply(2, 2, 11);
         }},
        {"the story's end and its final return",
         [&] {
             apply(33, 4, 12);
             apply(36, 1, 13);
         }},
        {"the first character", [&] { apply(0, 1, 14); }},
        {"text inserted at a run's end, at the start and inside a run",
         [&] {
             replace(12, 0, u"XY");
             replace(0, 0, u"Z");
             replace(20, 0, u"W");
         }},
        {"text replaced across runs and by as many units",
         [&] {
             replace(20, 4, u"Q");
             replace(5, 2, u"pq");
         }},
        {"overrides cleared over many runs", [&] { apply(8, 20, 0); }},
        {"the whole story one size", [&] { apply(0, model->TotalLength(), 9); }},
        {"every fourth character after it, last to first",
         [&] {
             for (TextIndex at = model->TotalLength() - 1; at >= 0; at -= 4) apply(at, 1, 15);
         }},
    };
    const std::vector<uint8> before = StoryState(db_, uid);
    {
        CmdUtils::SequenceContext step(PMString("many edits", PMString::kNoTranslate));
        for (const Edit& edit : edits) {
            edit.make();
            expectModel(edit.what);
            // Written out between edits, as a save would: the edits go on after it.
            EXPECT_FALSE(StoryState(db_, uid).empty());
        }
    }
    const std::vector<uint8> after = StoryState(db_, uid);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(StoryState(db_, uid), before);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(StoryState(db_, uid), after);
    expectModel("redo");
}
