// What plug-ins reach besides stories and styles: a custom attribute class of a plug-in's own,
// stored in text and kept through the document file; the text defaults' commands; the recorded
// text selection and the story editor's two operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../command/CoreDataFixture.h"
#include "../swatch/TestItemClass.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IAttributeStrand.h"
#include "IStyleGroupManager.h"
#include "IDocument.h"
#include "ITextAttributes.h"
#include "ITextSelectionUtils.h"
#include "InterfacePtr.h"
#include "TextEdit.h"
#include "TextTestSupport.h"

namespace {

namespace tx = pagehost::text;

// A plug-in's on/off character attribute: the host's value data and 16-bit value, no report.
constexpr ClassID kMarkAttrBoss{0x7F5300};

// Fixture that registers the plug-in's attribute class first and then makes a fresh document
// database for each test. The class is registered before NewDocument runs.
class TextPartsTest : public coredata_test::CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        // The class gets two implementations. One is the host's value data, under the given
        // interface ID. The other is the 16-bit value under IID_ITEXTATTRINT16, which is the
        // interface every read in these tests goes through.
        AddTestItemClass(kMarkAttrBoss, {{0x3A100, TextAttrImplIDs::kValueData},
                                         {IID_ITEXTATTRINT16.Get(), TextAttrImplIDs::kInt16}});
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
    }
    IDataBase* db_ = nullptr;
};

// Puts the mark on "two" in "one two". It checks the mark is there in the live story and again
// after the document is saved to a file and reopened.
TEST_F(TextPartsTest, APluginsAttributeLivesInTextAndInTheDocumentFile) {
    std::string error;
    const UID story = tx::NewStory(db_, WideString("one two"), error);
    InterfacePtr<ITextAttrInt16> mark(CreateObject2<ITextAttrInt16>(kMarkAttrBoss));
    ASSERT_TRUE(mark);
    mark->Set(1);
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(mark.get());
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db_, story));
    // ApplyCmd(4, 3, ...) covers indices 4, 5 and 6, which is "two". The list goes onto the
    // character attribute strand.
    ASSERT_TRUE(tx::ProcessText(cmds->ApplyCmd(4, 3, list, kCharAttrStrandBoss), error)) << error;

    // Returns -1 when the scanner finds no attribute of the class at the index. That keeps a
    // missing attribute apart from the class's unset value 0.
    auto markAt = [&](IDataBase* db, UID uid, TextIndex at) {
        InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db, uid));
        InterfacePtr<ITextAttrInt16> v(
            AdoptAs<ITextAttrInt16>(scanner->QueryAttributeAtChar(at, kMarkAttrBoss, IID_ITEXTATTRINT16)));
        return v ? v->Get() : -1;
    };
    // Index 5 is 'w', inside the marked range 4..6.
    EXPECT_EQ(markAt(db_, story, 5), 1);
    EXPECT_EQ(markAt(db_, story, 1), 0);  // the class's own start value where nobody sets it

    // The process ID in the file name keeps test processes running at the same time from sharing
    // one file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("pagehost-text-parts-" + std::to_string(::getpid()) + ".phd"))
                                 .string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, file, error)) << error;
    IDataBase* reopened = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(reopened, nullptr) << error;
    // The story is found again through the reopened database instead of reusing the UID taken from
    // db_.
    const std::vector<UID> stories = tx::Stories(reopened);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(markAt(reopened, stories[0], 5), 1);
    InterfacePtr<ITextModel> model(Query<ITextModel>(reopened, stories[0]));
    // A request for 99 units returns the whole story, including the final return the story ends
    // with.
    EXPECT_EQ(model->CopyRange(0, 99).GetUTF8String(), "one two\r");
    std::filesystem::remove(file);
}

// Makes "Body" the default paragraph style and 14 pt the default size. It checks that a new story
// takes both, then undoes and checks that a later story is back at 12 pt.
TEST_F(TextPartsTest, DefaultsCommandsSetTheWorkspacesDefaults) {
    InterfacePtr<IStyleGroupManager> paras(tx::QueryStyleManager(db_, true));
    std::string error;
    const UID body = tx::NewTextStyle(db_, true, PMString("Body"), kInvalidUID, kInvalidUID, {}, error);
    ASSERT_TRUE(tx::SetDefaultStyle(db_, true, body, error)) << error;
    // Refused, because body is a paragraph style and false asks for the character default.
    EXPECT_FALSE(tx::SetDefaultStyle(db_, false, body, error));  // a paragraph style for characters
    ASSERT_TRUE(tx::SetTextDefaults(db_, {Real(kTextAttrPointSizeBoss, 14)}, error));
    const UID story = tx::NewStory(db_, WideString("x"), error);
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    InterfacePtr<IAttributeStrand> strand(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    EXPECT_EQ(strand->GetStyleUID(0), body);
    EXPECT_EQ(SizeAt(db_, story, 0), 14.0);
    ASSERT_TRUE(pagehost::cmd::Undo());  // the story
    ASSERT_TRUE(pagehost::cmd::Undo());  // the size
    const UID other = tx::NewStory(db_, WideString("y"), error);
    EXPECT_EQ(SizeAt(db_, other, 0), 12.0);
}

// Drives kSetTextDefaultsCmdBoss by hand: the attribute list goes in through the command's
// ITextAttributes, and the item list names the document's workspace.
TEST_F(TextPartsTest, PluginsHandTheDefaultsCommandItsListOnItsOwnAttributes) {
    const auto process = [&](const std::vector<tx::TextAttrValue>& values) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetTextDefaultsCmdBoss));
        InterfacePtr<ITextAttributes> given(cmd, IID_ITEXTATTRIBUTES);
        // A missing command or interface yields kFailure, which the assertions below see as a
        // result other than kSuccess.
        if (!cmd || !given) return kFailure;
        given->ApplyAttributes(ListOf(values).get());
        InterfacePtr<IDocument> document(Query<IDocument>(db_, db_->GetRootUID()));
        // The command's target is the workspace the document reports, not the document's root
        // object.
        cmd->SetItemList(UIDList(document->GetDocWorkSpace()));
        return CmdUtils::ProcessCommand(cmd);
    };
    ASSERT_EQ(process({Real(kTextAttrPointSizeBoss, 9)}), kSuccess);
    std::string error;
    const UID story = tx::NewStory(db_, WideString("x"), error);
    EXPECT_EQ(SizeAt(db_, story, 0), 9.0);
    // With an empty attribute list, processing the command does not return kSuccess.
    EXPECT_NE(process({}), kSuccess);  // no list at all
}

// Anchors two items in "abcdef". It then checks the positions the owned-item strand reports as
// text is inserted before the anchors, deleted across one of them, and undone.
TEST_F(TextPartsTest, AnchoredItemsMoveWithTheirTextAndGoWithIt) {
    std::string error;
    const UID story = tx::NewStory(db_, WideString("abcdef"), error);
    const UID a = db_->NewUID(coredata_test::kPrefsObjectBoss);
    const UID b = db_->NewUID(coredata_test::kPrefsObjectBoss);
    ASSERT_TRUE(tx::AnchorItem(db_, story, 4, b, error)) << error;
    ASSERT_TRUE(tx::AnchorItem(db_, story, 1, a, error)) << error;
    // Index 99 lies past the story's end, so the anchor is refused.
    EXPECT_FALSE(tx::AnchorItem(db_, story, 99, a, error));
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    InterfacePtr<IStrand> owned(Strand<IStrand>(model, kOwnedItemStrandBoss));
    ASSERT_TRUE(owned);
    // Returns the (position, item) pairs the strand reports within the range from start for length
    // units, in the order it reports them.
    auto anchored = [&](TextIndex start, int32 length) {
        UIDList items(db_);
        K2Vector<TextIndex> positions;
        owned->GetOwnedItems(start, length, items, &positions);
        std::vector<std::pair<TextIndex, UID>> out;
        for (int32 i = 0; i < items.Length(); ++i)
            out.emplace_back(positions[static_cast<size_t>(i)], items.At(i));
        return out;
    };
    using Anchors = std::vector<std::pair<TextIndex, UID>>;
    // The text is now "a", anchor, "bcd", anchor, "ef" and the return. So a sits at 1 and b at 5.
    EXPECT_EQ(anchored(0, model->TotalLength()), (Anchors{{1, a}, {5, b}}));
    // Indices 2..4 hold "bcd" and no anchor character.
    EXPECT_EQ(anchored(2, 3), Anchors{});
    // b's anchor is the object replacement character U+FFFC.
    EXPECT_EQ(model->GetUnit(5), u'\uFFFC');
    std::string e2;
    ASSERT_TRUE(tx::ProcessText(InsertCmd(db_, story, 0, u"XY"), e2));
    // Inserting "XY" at 0 moves both anchors on by two: a from 1 to 3, and b from 5 to 7.
    EXPECT_EQ(anchored(0, 99), (Anchors{{3, a}, {7, b}}));
    // Deleting 3 units from 2 removes indices 2, 3 and 4. That range includes a's anchor at 3, and
    // b moves back from 7 to 4.
    ASSERT_EQ(model->Delete(2, 3), kSuccess);  // takes a's anchor
    EXPECT_EQ(anchored(0, 99), (Anchors{{4, b}}));
    ASSERT_TRUE(pagehost::cmd::Undo());
    // Undoing the delete restores a's anchor, along with the removed text.
    EXPECT_EQ(anchored(0, 99), (Anchors{{3, a}, {7, b}}));
}

// A reader that writes the anchor characters with the text (a package's story) anchors each item
// at its own, in whatever order it comes to them; the items stay in the order of their places,
// and an insertion after that moves the ones behind it.
TEST_F(TextPartsTest, ItemsAnchorAtTheAnchorCharactersTheTextHoldsInAnyOrder) {
    std::string error;
    // The anchor characters sit at 1, 3 and 4. Letters sit at 0, 2 and 5, and the story's final
    // return is at 6.
    const UID story = tx::NewStory(db_, WideString(u"a\uFFFCb\uFFFC\uFFFCc"), error);
    UID items[4];
    for (UID& item : items) item = db_->NewUID(coredata_test::kPrefsObjectBoss);
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    InterfacePtr<IStrand> owned(Strand<IStrand>(model, kOwnedItemStrandBoss));
    ASSERT_TRUE(owned);
    using Anchors = std::vector<std::pair<TextIndex, UID>>;
    auto anchored = [&] {
        UIDList found(db_);
        K2Vector<TextIndex> positions;
        owned->GetOwnedItems(0, model->TotalLength(), found, &positions);
        Anchors out;
        for (int32 i = 0; i < found.Length(); ++i)
            out.emplace_back(positions[static_cast<size_t>(i)], found.At(i));
        return out;
    };
    for (const auto& [position, item] :
         {std::pair<TextIndex, UID>{4, items[0]}, {1, items[1]}, {3, items[2]}})
        ASSERT_TRUE(tx::AnchorItemAt(db_, story, position, item, false, error)) << position << ": " << error;
    // Reported in position order, whatever the order they were anchored in.
    EXPECT_EQ(anchored(), (Anchors{{1, items[1]}, {3, items[2]}, {4, items[0]}}));
    // A character that anchors an item already, one that is no anchor character, the final return.
    for (const TextIndex refused : {1, 3, 4, 0, 2, 5, 6}) {
        EXPECT_FALSE(tx::AnchorItemAt(db_, story, refused, items[3], false, error)) << refused;
        // Each refused call leaves the three existing anchors unchanged.
        EXPECT_EQ(anchored().size(), 3u) << refused;
    }
    // Inserts a new anchor character at 2, in front of 'b'. Everything from index 2 on moves up by
    // one.
    ASSERT_TRUE(tx::AnchorItemAt(db_, story, 2, items[3], true, error)) << error;
    // items[3] takes 2, items[2] moves from 3 to 4, and items[0] moves from 4 to 5. items[1] at 1
    // stays where it was.
    EXPECT_EQ(anchored(), (Anchors{{1, items[1]}, {2, items[3]}, {4, items[2]}, {5, items[0]}}));
}

// No range is selected at first. A range inside the story is recorded and one past its end is
// refused. The story editor utility's Perform answers as traced below.
TEST_F(TextPartsTest, SelectionIsRecordedAndTheStoryEditorIsNeverInUse) {
    std::string error;
    const UID story = tx::NewStory(db_, WideString("abc"), error);
    InterfacePtr<ITextSelectionUtils> select(UtilsBoss::QueryUtils<ITextSelectionUtils>());
    InterfacePtr<IStoryEditorUtils> editor(UtilsBoss::QueryUtils<IStoryEditorUtils>());
    ASSERT_TRUE(select && editor);
    EXPECT_FALSE(select->GetSelectedRange().IsValid());
    const UIDRef ref(db_, story);
    EXPECT_TRUE(select->SelectTextRange(TextRange(ref, 1, 2)));
    EXPECT_EQ(select->GetSelectedRange(), TextRange(ref, 1, 2));
    EXPECT_FALSE(select->SelectTextRange(TextRange(ref, 3, 5)));  // past the story's end
    // Perform(21, 0) answers 0.
    EXPECT_EQ(editor->Perform(21, 0), 0);
    EXPECT_EQ(editor->Perform(27, 0, 3, &ref, 0, 0), 1);
    EXPECT_EQ(select->GetSelectedRange(), TextRange(ref, 0, 3));
    // The same call with 2 and then 1 answers 0.
    EXPECT_EQ(editor->Perform(27, 2, 1, &ref, 0, 0), 0);  // an end before the start
}

}  // namespace
