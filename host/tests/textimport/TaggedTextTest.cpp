// Tagged text: what the reader makes of the subset and what it refuses; the import command making
// a story with its styles as one step; file URIs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../command/CoreDataFixture.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "AlertAnswers.h"
#include "DocumentKinds.h"
#include "Fixture.h"
#include "IAttributeStrand.h"
#include "IDocument.h"
#include "IDocumentCommands.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IPageItemLabel.h"
#include "IPlaceBehavior.h"
#include "IWaxStrand.h"
#include "Layout.h"
#include "TextFrames.h"
#include "IImportFileCmdData.h"
#include "IStoryList.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextModel.h"
#include "IURIUtils.h"
#include "InterfacePtr.h"
#include "TaggedText.h"
#include "TextEdit.h"
#include "TextImportIDs.h"
#include "../text/TextTestSupport.h"

namespace {

namespace ti = pagehost::textimport;
namespace tx = pagehost::text;

// A paragraph written as "Style|run|run" with runs "CharStyle:text" (no colon: the root style).
std::string Describe(const ti::TaggedText& text) {
    // Paragraphs are joined by " / ", runs by "|"; for example a Title paragraph holding "Styles"
    // and a Body paragraph holding "one" give "Title|Styles / Body|one".
    std::string out;
    for (const auto& p : text.paragraphs) {
        if (!out.empty()) out += " / ";
        out += p.paraStyle;
        for (const auto& r : p.runs) {
            out += "|";
            if (!r.charStyle.empty()) out += r.charStyle + ":";
            for (char16_t c : r.text) {
                // Printable ASCII is copied as is; any other code unit is written as uppercase hex
                // in braces, so a tab gives "{9}" and U+00E9 gives "{E9}". A char16_t never
                // exceeds 0xFFFF, so at most "{FFFF}" plus its terminator goes into buf.
                if (c >= 0x20 && c < 0x7F) {
                    out += static_cast<char>(c);
                } else {
                    char buf[12];
                    std::snprintf(buf, sizeof buf, "{%X}", static_cast<unsigned>(c));
                    out += buf;
                }
            }
        }
    }
    return out;
}

TEST(TaggedTextReader, ReadsTheSubset) {
    // In the escapes case <0x1F600> lies above 0xFFFF and is stored as the UTF-16 pair D83D DE00:
    // 0x1F600 - 0x10000 = 0xF600, 0xD800 + (0xF600 >> 10) = 0xD83D, 0xDC00 + (0xF600 & 0x3FF) =
    // 0xDE00. In the code-page cases the header picks the decoding: the same é comes from byte
    // 0x8E under ASCII-MAC and from byte 0xE9 under ASCII-WIN.
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"header only", "<ASCII-MAC>\n", ""},
        {"paragraphs end at line ends; the last return is the story's",
         "<ASCII-MAC>\n<ParaStyle:Title>Styles\n<ParaStyle:Body>one\n", "Title|Styles / Body|one"},
        {"a paragraph style stays until the next", "<ASCII-MAC>\n<ParaStyle:Body>a\nb\n", "Body|a / Body|b"},
        {"character styles and the return to none", "<ASCII-MAC>\nx<CharStyle:zeplo>K<CharStyle:>, y\n",
         "|x|zeplo:K|, y"},
        {"escapes and codes", "<ASCII-MAC>\n\\\\ \\< \\> <0x00E9><0xD83D><0xDE00><0x1F600>\n",
         "|\\ < > {E9}{D83D}{DE00}{D83D}{DE00}"},
        {"the right-indent tab and a tab", "<ASCII-MAC>\nName\x08Value\tx\n", "|Name{8}Value{9}x"},
        {"a '<' that starts no tag is text", "<ASCII-MAC>\n1 < 2 <none> <a b>\n", "|1 < 2 <none> <a b>"},
        {"a lone backslash is text", "<ASCII-MAC>\nC:\\dir\n", "|C:\\dir"},
        {"a tag inside an unclosed '<' is still a tag", "<ASCII-MAC>\n<a<ParaStyle:X>b <<CharStyle:em>c\n",
         "X|<ab <|em:c"},
        {"many unclosed '<' on one line, then a tag on the next",
         "<ASCII-MAC>\n" + std::string(5000, '<') + "\n<ParaStyle:X>y\n",
         "|" + std::string(5000, '<') + " / X|y"},
        {"Mac Roman above 0x7F", "<ASCII-MAC>\n\x8E\n", "|{E9}"},
        {"Windows above 0x7F", "<ASCII-WIN>\r\n\xE9\x80\r\n", "|{E9}{20AC}"},
        {"names escape and decode", "<ASCII-MAC>\n<ParaStyle:a\\>b>x\n", "a>b|x"},
        {"definitions",
         "<ASCII-MAC>\n<DefineParaStyle:Body=<BasedOn:Base><Nextstyle:Body>><DefineCharStyle:em>z\n", "|z"},
    };
    // Each case is read into a fresh TaggedText and error string, and every failure message names
    // its case.
    for (const auto& c : cases) {
        ti::TaggedText text;
        std::string error;
        ASSERT_TRUE(ti::ReadTaggedText(c.bytes, text, error)) << c.name << ": " << error;
        EXPECT_EQ(Describe(text), c.expected) << c.name;
    }

    // Describe does not show definitions, so the name, base and next style of a definition are
    // checked on their own here.
    ti::TaggedText text;
    std::string error;
    ASSERT_TRUE(ti::ReadTaggedText("<ASCII-MAC>\n<DefineParaStyle:Body=<BasedOn:Base><Nextstyle:Next>>\n",
                                   text, error));
    ASSERT_EQ(text.definitions.size(), 1u);
    EXPECT_EQ(text.definitions[0].name, "Body");
    EXPECT_EQ(text.definitions[0].basedOn, "Base");
    EXPECT_EQ(text.definitions[0].next, "Next");
}

TEST(TaggedTextReader, RefusesWhatLiesOutsideTheSubsetNamingTheLine) {
    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "line 1: the file does not start with <ASCII-MAC> or <ASCII-WIN>"},
        {"<UNICODE-MAC>\nx\n", "line 1: the file does not start with <ASCII-MAC> or <ASCII-WIN>"},
        {"<ASCII-MAC>\nfine\n<cSize:12>big\n", "line 3: unsupported tag <cSize:...>"},
        {"<ASCII-MAC>\n<0xZZ>\n", "line 2: bad character code <0xZZ>"},
        {"<ASCII-MAC>\n<0x110000>\n", "line 2: bad character code <0x110000>"},
        // Half of a surrogate pair alone: a high half without its low half, a low half first.
        {"<ASCII-MAC>\nok\nx<0xD800>\n",
         "line 3: bad character code <0xD800>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\n<0xdbff>y\n", "line 2: bad character code <0xdbff>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\n<0xD800><0xD800>\n",
         "line 2: bad character code <0xD800>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\n<0xD800>\n<0xDC00>\n",
         "line 2: bad character code <0xD800>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\n<0xDC00><0xD800>\n",
         "line 2: bad character code <0xDC00>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\n<0xD83D><ParaStyle:X>\n",
         "line 2: bad character code <0xD83D>: half of a surrogate pair alone"},
        {"<ASCII-MAC>\na\x01\n", "line 2: control byte 0x01 is not text"},
        {"<ASCII-MAC>\n<DefineCharStyle:em=<cSize:3>>\n",
         "line 2: unsupported style setting <cSize:...> in \"em\""},
        {"<ASCII-MAC>\n<DefineParaStyle:=<BasedOn:x>>\n", "line 2: a style definition without a name"},
    };
    for (const auto& c : cases) {
        ti::TaggedText text;
        std::string error;
        EXPECT_FALSE(ti::ReadTaggedText(c.bytes, text, error)) << c.bytes;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(text.paragraphs.empty());
    }
}

class TextImportTest : public coredata_test::CoreDataTest {
protected:
    // The core data setup runs first; each test then gets a new document in db_ and the URI
    // utilities that turn file paths into URIs for the import command.
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        uris_.reset(AdoptAs<IURIUtils>(UtilsBoss::QueryUtils(IID_IURIUTILS)).forget());
        ASSERT_TRUE(uris_);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        // The path is made absolute because IDFileToURI refuses a relative path, as the URI test
        // below shows.
        const auto path = std::filesystem::absolute(PluginsDir().parent_path() / name);
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Imports `path`; answers the story made, or kInvalidUID with `error` set.
    UID Import(const std::string& path, std::string& error) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kImportTextFileCmdBoss));
        InterfacePtr<IImportFileCmdData> data(cmd.get(), UseDefaultIID());
        URI uri;
        EXPECT_TRUE(uris_->IDFileToURI(IDFile(path), uri));
        data->Set(db_, uri, 0, kTrue, kTrue, kFalse, kInvalidUID);
        if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
            // The global error code is cleared so later commands in the same test start without
            // it, and the message comes from the command data.
            ErrorUtils::PMResetGlobalErrorCode();
            error = data->GetError().GetUTF8String();
            return kInvalidUID;
        }
        // A successful import lists exactly one item, the new story's UID.
        EXPECT_EQ(cmd->GetItemList()->Length(), 1);
        return cmd->GetItemList()->At(0);
    }
    int32 Stories() {
        InterfacePtr<IStoryList> list(Query<IStoryList>(db_, db_->GetRootUID()));
        return list->GetUserAccessibleStoryCount();
    }
    std::string StyleName(UID style) {
        InterfacePtr<IStyleInfo> info(Query<IStyleInfo>(db_, style));
        // "?" stands for a UID without style info, so a wrong UID shows up in the compared name.
        return info ? info->GetName().GetUTF8String() : "?";
    }
    IDataBase* db_ = nullptr;
    InterfacePtr<IURIUtils> uris_;
};

TEST_F(TextImportTest, AFileBecomesOneStoryWithItsStylesMadeWhenMissingAsOneStep) {
    // Body exists before the import, so the import must reuse it, while Title and zeplo must be
    // made by the import.
    const UID body = [&] {
        std::string error;
        return tx::NewTextStyle(db_, true, PMString("Body"), kInvalidUID, kInvalidUID, {}, error);
    }();
    ASSERT_NE(body, kInvalidUID);
    const int32 before = Stories();
    std::string error;
    const UID story = Import(Write("export.txt",
                                   "<ASCII-MAC>\n<ParaStyle:Title>A b\n<ParaStyle:Body>x<CharStyle:zeplo>K<"
                                   "CharStyle:>y\n"),
                             error);
    ASSERT_NE(story, kInvalidUID) << error;
    EXPECT_EQ(Stories(), before + 1);

    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    ASSERT_TRUE(model);
    // 8 = "A b" (3) + return + "xKy" (3) + return. Index 0 lies in the Title paragraph, 4 is 'x'
    // in the Body paragraph, 5 is 'K' under zeplo and 6 is 'y' after <CharStyle:> returns to the
    // root character style.
    EXPECT_EQ(model->TotalLength(), 8);  // "A b\rxKy\r"
    InterfacePtr<IAttributeStrand> paras(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    InterfacePtr<IAttributeStrand> chars(Strand<IAttributeStrand>(model, kCharAttrStrandBoss));
    EXPECT_EQ(StyleName(paras->GetStyleUID(0)), "Title");  // made
    EXPECT_EQ(paras->GetStyleUID(4), body);                // the document's own
    EXPECT_EQ(StyleName(chars->GetStyleUID(5)), "zeplo");
    int32 length = 0;
    InterfacePtr<IStyleGroupManager> charStyles(tx::QueryStyleManager(db_, false));
    EXPECT_EQ(chars->GetStyleUID(6, &length), charStyles->GetRootStyleUID());

    // Undo takes back the story and the styles it made.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Stories(), before);
    InterfacePtr<IStyleGroupManager> paraStyles(tx::QueryStyleManager(db_, true));
    EXPECT_EQ(paraStyles->FindByName(PMString("Title")), kInvalidUID);
    EXPECT_EQ(charStyles->FindByName(PMString("zeplo")), kInvalidUID);
}

// Early names Late before Late is defined, and Own already exists but is redefined on C2 while
// OnOwn is based on Own.
TEST_F(TextImportTest, DefinedStylesTakeTheirBasesWhetherTheDocumentHasThemOrNot) {
    // A chain of definitions each on the one before, a style on a base defined after it, a style
    // on the document's own style, and a definition that changes a style the document has.
    std::string error;
    ASSERT_NE(tx::NewTextStyle(db_, true, PMString("Own"), kInvalidUID, kInvalidUID, {}, error), kInvalidUID);
    const UID story =
        Import(Write("defined.txt",
                     "<ASCII-MAC>\n<DefineParaStyle:C0><DefineParaStyle:C1=<BasedOn:C0>>"
                     "<DefineParaStyle:C2=<BasedOn:C1><Nextstyle:C0>><DefineParaStyle:Early=<BasedOn:Late>>"
                     "<DefineParaStyle:Late><DefineParaStyle:OnOwn=<BasedOn:Own>>"
                     "<DefineParaStyle:Own=<BasedOn:C2>>x\n"),
               error);
    ASSERT_NE(story, kInvalidUID) << error;
    InterfacePtr<IStyleGroupManager> styles(tx::QueryStyleManager(db_, true));
    // A name that is not found gives "none"; a found style gives the name of its base.
    const auto basedOn = [&](const char* name) {
        InterfacePtr<IStyleInfo> info(Query<IStyleInfo>(db_, styles->FindByName(PMString(name))));
        return info ? StyleName(info->GetBasedOn()) : std::string("none");
    };
    EXPECT_EQ(basedOn("C1"), "C0");
    EXPECT_EQ(basedOn("C2"), "C1");
    EXPECT_EQ(basedOn("Early"), "Late");
    EXPECT_EQ(basedOn("OnOwn"), "Own");
    EXPECT_EQ(basedOn("Own"), "C2");
    InterfacePtr<IStyleInfo> c2(Query<IStyleInfo>(db_, styles->FindByName(PMString("C2"))));
    EXPECT_EQ(StyleName(c2->GetNextStyle()), "C0");

    // A definition that would close a loop of based-on styles is refused, new or not.
    for (const char* text : {"<ASCII-MAC>\n<DefineParaStyle:Self=<BasedOn:Self>>\n",
                             "<ASCII-MAC>\n<DefineParaStyle:C0=<BasedOn:C2>>\n"}) {
        EXPECT_EQ(Import(Write("loop.txt", text), error), kInvalidUID) << text;
        EXPECT_NE(error.find("based on itself"), std::string::npos) << error;
    }
}

TEST_F(TextImportTest, EachParagraphKeepsItsOwnStyleWhereStretchesOfOneStyleMeet) {
    // Empty paragraphs at a stretch's start and end, a one-paragraph stretch, the story's last.
    std::string error;
    const UID story =
        Import(Write("stretches.txt",
                     "<ASCII-MAC>\n<ParaStyle:A>\nx\n\n<ParaStyle:B>y\n<ParaStyle:A>\nz\n<ParaStyle:B>"),
               error);
    ASSERT_NE(story, kInvalidUID) << error;
    InterfacePtr<ITextModel> model(Query<ITextModel>(db_, story));
    ASSERT_TRUE(model);
    // Paragraphs in order: "" A, "x" A, "" A, "y" B, "" A, "z" A and a last empty B from the final
    // tag with no line end. That gives positions 0 \r, 1 x, 2 \r, 3 \r, 4 y, 5 \r, 6 \r, 7 z, 8
    // \r, 9 \r.
    ASSERT_EQ(model->TotalLength(), 10);  // "\rx\r\ry\r\rz\r\r" with the story's own return last
    InterfacePtr<IAttributeStrand> paras(Strand<IAttributeStrand>(model, kParaAttrStrandBoss));
    std::string styles;
    // One position per paragraph, chosen from the layout traced above.
    for (const TextIndex at : {0, 1, 3, 4, 6, 7, 9}) styles += StyleName(paras->GetStyleUID(at));
    EXPECT_EQ(styles, "AAABAAB");
}

TEST_F(TextImportTest, ABadFileMakesNothingAndSaysWhy) {
    const int32 before = Stories();
    std::string error;
    EXPECT_EQ(Import(Write("bad.txt", "<ASCII-MAC>\n<ParaStyle:New>ok\n<cTracking:5>no\n"), error),
              kInvalidUID);
    // The reader's line-numbered message is prefixed with the file name.
    EXPECT_EQ(error, "bad.txt: line 3: unsupported tag <cTracking:...>");
    // Appending ".gone" to the written path names a file that does not exist.
    EXPECT_EQ(Import(Write("missing.txt", "") + ".gone", error), kInvalidUID);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_EQ(Stories(), before);
    InterfacePtr<IStyleGroupManager> paraStyles(tx::QueryStyleManager(db_, true));
    EXPECT_EQ(paraStyles->FindByName(PMString("New")), kInvalidUID);
}

TEST_F(TextImportTest, FileURIsRoundTripAndRefuseWhatIsNoLocalFile) {
    URI uri;
    ASSERT_TRUE(uris_->IDFileToURI(IDFile("/a b/%c/é.txt"), uri));
    // Space becomes %20, '%' becomes %25 and é becomes its UTF-8 bytes C3 A9, each
    // percent-encoded.
    EXPECT_EQ(uri.GetURI(), "file:///a%20b/%25c/%C3%A9.txt");
    IDFile file;
    ASSERT_TRUE(uris_->URIToIDFile(uri, file));
    EXPECT_EQ(file.GetPath(), "/a b/%c/é.txt");
    // The host "localhost" counts as local, and its path is kept.
    ASSERT_TRUE(uris_->URIToIDFile(URI("file://localhost/x"), file));
    EXPECT_EQ(file.GetPath(), "/x");

    EXPECT_FALSE(uris_->IDFileToURI(IDFile("relative.txt"), uri));
    // Refused in turn: another scheme, another host, a cut-off escape, an escape giving NUL and a
    // file URI without "//". A refused URI leaves the output file unchanged.
    for (const char* bad : {"http://example/x", "file://other/x", "file:///a%2", "file:///a%00b", "file:x"}) {
        IDFile kept("/kept");
        EXPECT_FALSE(uris_->URIToIDFile(URI(bad), kept)) << bad;
        EXPECT_EQ(kept.GetPath(), "/kept");
    }
}

// Templates open by what they hold, whatever their name, as untitled copies; a damaged one is the
// host's own open error.
TEST_F(TextImportTest, DocumentCommandsOpenTemplatesByContentAsUntitledCopies) {
    pagehost::fixture::AddFixtureDocumentKind();
    InterfacePtr<IDocumentCommands> commands(UtilsBoss::QueryUtils<IDocumentCommands>());
    ASSERT_TRUE(commands);
    std::string error;
    // The .inx name holds a document saved by this host, the fixture file holds the fixture kind's
    // text, and plain.phd is an ordinary saved document.
    const std::string saved = Write("Saved Template.inx", "");
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, saved, error)) << error;
    const std::string fixture = Write("Zeplo Template.inx", "# a template\nlayers:\n  - name: Body\n");
    const std::string plain = Write("plain.phd", "");
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, plain, error)) << error;

    struct Case {
        std::string path;
        int32 openAs;
        bool untitled;
    } cases[] = {
        {saved, IDocumentCommands::kOpenDefault, true},
        {fixture, IDocumentCommands::kOpenDefault, true},
        {plain, IDocumentCommands::kOpenDefault, false},
        {plain, IDocumentCommands::kOpenCopy, true},
    };
    for (const Case& c : cases) {
        // The document must open as the front one, with its root UID.
        const UIDRef doc = commands->Open(IDFile(c.path), 1, c.openAs, 0, 1, 0);
        ASSERT_NE(doc.GetDataBase(), nullptr) << c.path;
        EXPECT_EQ(doc.GetUID(), doc.GetDataBase()->GetRootUID());
        EXPECT_EQ(pagehost::document::FrontDocument(), doc.GetDataBase());
        InterfacePtr<IDocument> document(Query<IDocument>(doc.GetDataBase(), doc.GetUID()));
        PMString name;
        document->GetName(name);
        // Untitled means both a name starting with "Untitled-" and no file behind the document.
        EXPECT_EQ(name.GetUTF8String().rfind("Untitled-", 0) == 0, c.untitled)
            << c.path << " " << name.GetUTF8String();
        EXPECT_EQ(pagehost::document::DocumentFile(doc.GetDataBase()).empty(), c.untitled) << c.path;
    }

    pagehost::alert::ClearAlertLog();
    const std::string damaged = Write("Broken Template.inx", "PHDOCMT1 and then nothing sensible");
    // A damaged file makes no document, sets the global error and adds exactly one alert naming
    // the file.
    EXPECT_EQ(commands->Open(IDFile(damaged), 1, 0, 0, 1, 0).GetDataBase(), nullptr);
    EXPECT_NE(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    ErrorUtils::PMResetGlobalErrorCode();
    ASSERT_EQ(pagehost::alert::AlertLog().size(), 1u);
    EXPECT_EQ(pagehost::alert::AlertLog()[0].text.rfind("Cannot open Broken Template.inx: ", 0), 0u)
        << pagehost::alert::AlertLog()[0].text;

    const std::string other = Write("notes.inx", "just some words\n");
    // With 0 as the second argument no alert is added, so the log keeps its single entry.
    EXPECT_EQ(commands->Open(IDFile(other), 0, 0, 0, 1, 0).GetDataBase(), nullptr);
    ErrorUtils::PMResetGlobalErrorCode();
    EXPECT_EQ(pagehost::alert::AlertLog().size(), 1u);  // nothing shown without the user interface
    // Opening by content reports through the error string instead of an alert.
    EXPECT_EQ(pagehost::document::OpenDocumentByContent(other, pagehost::document::OpenAs::kDefault, error),
              nullptr);
    EXPECT_EQ(error, "notes.inx is no document this host can open");
}

// A kind that takes the bytes read to tell it is handed them and never reads the file again.
TEST_F(TextImportTest, OpeningByContentReadsTheFileOnce) {
    std::vector<uint8> handed;
    int32 reopened = 0;
    // The kind's fields are its name, a test on the file's head, an opener from the path that
    // counts its calls, an opener from bytes that records them, a label and an empty list. The
    // head test matches the "PROBE" prefix.
    pagehost::document::AddDocumentKind(pagehost::document::DocumentKind{
        "probe",
        [](const std::string& head) { return head.rfind("PROBE", 0) == 0; },
        [&](const std::string&, std::string& why) {
            ++reopened;
            why = "read again";
            return static_cast<IDataBase*>(nullptr);
        },
        [&](const std::string&, const std::vector<uint8>& bytes, std::string&, std::vector<std::string>&) {
            handed = bytes;
            return pagehost::document::NewDocument();
        },
        "Probes",
        {}});
    const std::string path = Write("probe.doc", "PROBE with its body");
    std::string error;
    EXPECT_NE(pagehost::document::OpenDocumentByContent(path, pagehost::document::OpenAs::kDefault, error),
              nullptr)
        << error;
    // The bytes opener got the whole file, and the path opener was never called.
    EXPECT_EQ(std::string(handed.begin(), handed.end()), "PROBE with its body");
    EXPECT_EQ(reopened, 0);
}

// Placing: an imported story flows into a template's frame labelled "Body" as one undo step.
class PlaceTextTest : public TextImportTest {
protected:
    // The first item labelled `label` on the spreads of `db`.
    static UID Labelled(IDataBase* db, const char* label) {
        // Spreads are walked in order and, inside each, every layer's children, so the first match
        // in that order wins.
        for (const UID spread : pagehost::layout::Spreads(db))
            for (const UID layer : pagehost::layout::Layers(db))
                for (const UID item : pagehost::layout::Children(
                         db, pagehost::layout::SpreadLayerOf(db, spread, layer, false))) {
                    InterfacePtr<IPageItemLabel> l(Query<IPageItemLabel>(db, item));
                    if (l && l->GetLabel() == PMString(label)) return item;
                }
        return kInvalidUID;
    }
    static ErrorCode Place(IDataBase* db, UID story, UID frame) {
        InterfacePtr<IPlaceBehavior> place(Query<IPlaceBehavior>(db, frame));
        if (!place) return kFailure;
        const ErrorCode result = place->ProcessPlace(UIDRef(db, story), UIDRef(db, frame), 0, 0, 0);
        // The global error is cleared so a refused place does not carry into later steps; the
        // result code is still returned.
        ErrorUtils::PMResetGlobalErrorCode();
        return result;
    }
    static UID ShownStory(IDataBase* db, UID frame) {
        InterfacePtr<IMultiColumnTextFrame> mc(
            Query<IMultiColumnTextFrame>(db, pagehost::compose::MultiColumnItemOf(db, frame)));
        // The story is found through the frame's multi-column item; kInvalidUID means the frame
        // shows no story.
        return mc ? mc->GetTextModelUID() : kInvalidUID;
    }
    static int32 FrameCount(IDataBase* db, UID story) {
        InterfacePtr<IFrameList> list(Query<IFrameList>(db, story));
        // -1 tells a missing frame list apart from a story with no frames.
        return list ? list->GetFrameCount() : -1;
    }
    UID NewFrame(UID story, PMReal top) {
        const UID spread = pagehost::layout::Spreads(db_).front();
        const UID layer =
            pagehost::layout::SpreadLayerOf(db_, spread, pagehost::layout::Layers(db_).back(), false);
        std::string error;
        // Each frame is 200 wide and 100 high at the left edge of the first spread, on the last
        // layer, so tops 200 apart do not overlap.
        const UID frame =
            pagehost::compose::ProcessNewTextFrame(db_, layer, PMRect(0, top, 200, top + 100), story, error);
        EXPECT_NE(frame, kInvalidUID) << error;
        return frame;
    }
};

TEST_F(PlaceTextTest, ATaggedTextFileFlowsIntoTheTemplatesBodyFrameAsOneUndoStep) {
    pagehost::fixture::AddFixtureDocumentKind();
    InterfacePtr<IDocumentCommands> commands(UtilsBoss::QueryUtils<IDocumentCommands>());
    const std::string path =
        Write("Body Template.inx",
              "document: { pageWidth: 612, pageHeight: 792 }\n"
              "spreads:\n  - pages:\n      - {}\n    items:\n"
              "      - { type: spline, bounds: [36, 36, 576, 756], label: \"Body\", frameKind: 4 }\n");
    const UIDRef doc = commands->Open(IDFile(path), 1, 0, 0, 1, 0);
    ASSERT_NE(doc.GetDataBase(), nullptr);
    // From here the opened template is the document used by Import and the layout helpers.
    db_ = doc.GetDataBase();
    const UID body = Labelled(db_, "Body");
    ASSERT_NE(body, kInvalidUID);
    std::string error;
    const UID story =
        Import(Write("placed.txt", "<ASCII-MAC>\n<ParaStyle:Zeplo>Copy<CharStyle:zeplo>Ctrl+C<CharStyle:>\n"),
               error);
    ASSERT_NE(story, kInvalidUID) << error;

    ASSERT_EQ(Place(db_, story, body), kSuccess);
    EXPECT_EQ(ShownStory(db_, body), story);
    EXPECT_EQ(FrameCount(db_, story), 1);
    InterfacePtr<IWaxStrand> wax(Query<IWaxStrand>(db_, story));
    ASSERT_TRUE(wax);
    // One composed line right after placing shows the text was composed during the place.
    EXPECT_EQ(wax->GetLineCount(), 1);  // composed at once
    EXPECT_EQ(Place(db_, story, body), kFailure) << "a story shown in a frame is not placed again";

    ASSERT_TRUE(pagehost::cmd::Undo());
    // Undo leaves the Body frame empty and the story without frames; Redo shows the story again.
    EXPECT_EQ(ShownStory(db_, body), kInvalidUID);
    EXPECT_TRUE(pagehost::layout::Children(db_, body).empty());
    EXPECT_EQ(FrameCount(db_, story), 0);
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(ShownStory(db_, body), story);
}

TEST_F(PlaceTextTest, TheImportedStoryTakesOverAnEmptyThreadAndRefusesToReplaceText) {
    std::string error;
    pagehost::layout::NewDocumentOptions options;
    options.pageCount = 1;
    db_ = pagehost::layout::NewLayoutDocument(options, error);
    ASSERT_NE(db_, nullptr) << error;
    // An empty story threaded through the first two frames and a story holding "kept" in a third
    // give both kinds of target.
    const UID empty = tx::NewStory(db_, WideString(), error);
    ASSERT_NE(empty, kInvalidUID) << error;
    const UID first = NewFrame(empty, 0);
    const UID second = NewFrame(empty, 200);
    const UID full = tx::NewStory(db_, WideString("kept"), error);
    const UID holding = NewFrame(full, 400);
    const UID imported = Import(Write("thread.txt", "<ASCII-MAC>\nplaced\n"), error);
    ASSERT_NE(imported, kInvalidUID) << error;
    const int32 stories = Stories();

    // A frame whose story holds text keeps it; a story of another database or odd options too.
    EXPECT_EQ(Place(db_, imported, holding), kFailure);
    EXPECT_EQ(ShownStory(db_, holding), full);
    InterfacePtr<IPlaceBehavior> place(Query<IPlaceBehavior>(db_, first));
    // The same place with 1 as the third argument is refused and leaves the imported story without
    // frames.
    EXPECT_EQ(place->ProcessPlace(UIDRef(db_, imported), UIDRef(db_, first), 1, 0, 0), kFailure);
    ErrorUtils::PMResetGlobalErrorCode();
    EXPECT_EQ(FrameCount(db_, imported), 0);

    // Placing into the second frame takes over the whole thread, so both frames show the imported
    // story and the empty story is deleted from the database.
    ASSERT_EQ(Place(db_, imported, second), kSuccess);
    EXPECT_EQ(ShownStory(db_, first), imported);
    EXPECT_EQ(ShownStory(db_, second), imported);
    EXPECT_EQ(FrameCount(db_, imported), 2);
    EXPECT_EQ(Stories(), stories - 1) << "the empty story is discarded";
    EXPECT_EQ(db_->GetClass(empty), kInvalidClass);

    // Undo brings back the empty story with both of its frames and leaves the imported story
    // unplaced.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Stories(), stories);
    EXPECT_EQ(ShownStory(db_, first), empty);
    EXPECT_EQ(FrameCount(db_, empty), 2);
    EXPECT_EQ(FrameCount(db_, imported), 0);
}

}  // namespace
