// A story's text from a package: paragraph ends, tabs and special characters, footnotes kept as
// text, anchored items, tracked deletions and what is reported instead of dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfacePtr.h"

#include "AlertAnswers.h"
#include "BuiltInFonts.h"
#include "Documents.h"
#include "Fixture.h"
#include "HostFixture.h"
#include "IFrameList.h"
#include "IPageItemLabel.h"
#include "IAttributeStrand.h"
#include "IObjectSettings.h"
#include "ITextModel.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "Layout.h"
#include "TextEdit.h"

namespace {

namespace layout = pagehost::layout;
namespace text = pagehost::text;

const char* const kSpread = R"(<?xml version="1.0" encoding="UTF-8"?>
<idPkg:Spread xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging">
 <Spread Self="s1" ItemTransform="1 0 0 1 0 0">
  <Page Self="p1" GeometricBounds="0 0 200 300" ItemTransform="1 0 0 1 -150 -100"/>
  <TextFrame Self="f1" ParentStory="st1" PreviousTextFrame="n" NextTextFrame="n" ItemLayer="l1"
             ItemTransform="1 0 0 1 0 0">
   <Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>
    <PathPointType Anchor="-140 -90"/><PathPointType Anchor="-140 90"/>
    <PathPointType Anchor="140 90"/><PathPointType Anchor="140 -90"/>
   </PathPointArray></GeometryPathType></PathGeometry></Properties>
  </TextFrame>
  <Button Self="b1" ItemLayer="l1" ItemTransform="1 0 0 1 0 0"/>
  <Polygon Self="g1" ItemLayer="l1" ItemTransform="1 0 0 1 0 0">
   <TextPath Self="tp1" ParentStory="st2"/>
  </Polygon>
  <Rectangle Self="r2" ItemLayer="l1" ItemTransform="1 0 0 1 0 0" Name="Photo">
   <Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>
    <PathPointType Anchor="-100 -50"/><PathPointType Anchor="0 0"/>
   </PathPointArray></GeometryPathType></PathGeometry></Properties>
   <Image Self="i1" ItemTransform="0.5 0 0 0.5 -100 -50">
    <Properties><GraphicBounds Left="0" Top="0" Right="200" Bottom="100"/></Properties>
    <Link Self="k1" LinkResourceURI="file:/Users/me/Pictures/a%20b.jpg"/>
   </Image>
  </Rectangle>
 </Spread>
</idPkg:Spread>
)";

const char* const kStory = R"(<?xml version="1.0" encoding="UTF-8"?>
<idPkg:Story xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging">
 <Story Self="st1">
  <ParagraphStyleRange>
   <CharacterStyleRange>
    <Content>Page <?ACE 18?>	end</Content><Br/>
    <XMLElement Self="x1"><Content>tagged</Content></XMLElement>
    <Change ChangeType="DeletedText"><Content>gone</Content></Change>
    <Change ChangeType="InsertedText"><Content>+new</Content></Change>
    <Footnote><ParagraphStyleRange><CharacterStyleRange>
     <Content><?ACE 4?>Note</Content><Br/><Content>two</Content>
    </CharacterStyleRange></ParagraphStyleRange></Footnote>
    <Content>after</Content>
    <Rectangle Self="r1" ItemTransform="1 0 0 1 0 0">
     <AnchoredObjectSetting AnchoredPosition="AboveLine"/>
    </Rectangle>
    <Content>x</Content>
    <Table Self="t1"/>
   </CharacterStyleRange>
  </ParagraphStyleRange>
 </Story>
</idPkg:Story>
)";

const char* const kPathStory =
    R"(<idPkg:Story xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging">
 <Story Self="st2"><ParagraphStyleRange><CharacterStyleRange><Content>on a path</Content>
 </CharacterStyleRange></ParagraphStyleRange></Story></idPkg:Story>)";

class IdmlStoryTest : public HostFixture {
protected:
    void SetUp() override { StartHost("idml-story"); }
    IDataBase* OpenPackage();
    IDataBase* Open(const std::vector<idml_test::Entry>& entries);
};

IDataBase* IdmlStoryTest::Open(const std::vector<idml_test::Entry>& entries) {
    const std::string path = (dir_ / "story.idml").string();
    idml_test::WriteFile(path, idml_test::MakeZip(entries));
    pagehost::alert::ClearAlertLog();
    std::string error;
    IDataBase* db = pagehost::idml::OpenIdml(path, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

IDataBase* IdmlStoryTest::OpenPackage() {
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false" Printable="true"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Story src="Stories/Story_st1.xml"/>
 <idPkg:Story src="Stories/Story_st2.xml"/>
</Document>
)";
    return Open({{"mimetype", idml_test::kMimetype, true},
                 {"designmap.xml", designmap},
                 {"Spreads/Spread_s1.xml", kSpread},
                 {"Stories/Story_st1.xml", kStory},
                 {"Stories/Story_st2.xml", kPathStory}});
}

TEST_F(IdmlStoryTest, TextKeepsItsSpecialCharactersFootnotesAndAnchorsAndReportsTheRest) {
    IDataBase* db = OpenPackage();
    ASSERT_NE(db, nullptr);

    const std::vector<UID> stories = text::Stories(db);
    ASSERT_EQ(stories.size(), 2u);
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, stories[0], IID_ITEXTMODEL);
    // The page number is the host's character U+0018; the footnote's own number goes, its
    // paragraphs are joined by a space; the anchored rectangle stands at U+FFFC.
    EXPECT_EQ(model->CopyRange(0, model->TotalLength()).GetUTF16(),
              u"Page \u0018\tend\rtagged+new Note twoafter\uFFFCx\r");
    // The rectangle is kept at its anchor, above the line as the package places it.
    InterfacePtr<IStrand> owned(AdoptAs<IStrand>(model->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND)));
    UIDList anchored(db);
    K2Vector<TextIndex> positions;
    owned->GetOwnedItems(0, model->TotalLength(), anchored, &positions);
    ASSERT_EQ(anchored.Length(), 1);
    EXPECT_EQ(positions[0], 35);
    EXPECT_EQ(InstantiateAs<IAnchoredSettings>(db, anchored[0])->GetAnchoredPosition(), 2);
    // The text frame shows the first story; the text path's story stays in no frame.
    InterfacePtr<IFrameList> frames = InstantiateAs<IFrameList>(db, stories[0]);
    EXPECT_EQ(frames->GetFrameCount(), 1);
    InterfacePtr<IFrameList> unplaced = InstantiateAs<IFrameList>(db, stories[1]);
    EXPECT_EQ(unplaced->GetFrameCount(), 0);

    ASSERT_FALSE(pagehost::alert::AlertLog().empty());
    const std::string report = pagehost::alert::AlertLog().back().text;
    for (const char* line :
         {"1 Button page item left out", "1 text on a path kept in its story but not drawn",
          "1 footnote kept as text in its story", "1 table without rows or columns left out"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " in " << report;
    // A polygon keeps its path, whatever it is.
    EXPECT_EQ(report.find("polygon"), std::string::npos) << report;
    pagehost::document::CloseDocument(db);
}

// The page's corner is the host's spread origin; a frame's content keeps its place in the frame.
TEST_F(IdmlStoryTest, ItemsLieWhereThePackagePutsThemAndImagesKeepTheirLinks) {
    IDataBase* db = OpenPackage();
    ASSERT_NE(db, nullptr);
    const UID spread = layout::Spreads(db).at(0);
    const std::vector<UID> items =
        layout::Children(db, layout::SpreadLayerOf(db, spread, layout::Layers(db).at(1), false));
    ASSERT_EQ(items.size(), 3u);  // the text frame, the polygon and the picture's frame
    EXPECT_EQ(layout::SpreadBounds(db, items[0]), PMRect(10, 10, 290, 190));
    const std::vector<UID> content = layout::Children(db, items[2]);
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(db->GetClass(content[0]), kImageItemBoss);
    EXPECT_EQ(layout::SpreadBounds(db, content[0]), PMRect(50, 50, 150, 100));
    InterfacePtr<IPageItemLabel> link = InstantiateAs<IPageItemLabel>(db, content[0], IID_ILINKPATH);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetLabel().GetUTF8String(), "file:/Users/me/Pictures/a%20b.jpg");
    EXPECT_EQ(InstantiateAs<IPageItemLabel>(db, items[2])->GetLabel().GetUTF8String(), "Photo");
    pagehost::document::CloseDocument(db);
}

// An anchored item takes its place, reference points, offsets and wrap from its object style and
// the style's base, as if it set them; what the item sets itself wins, and an item on the spread
// applying the same style stays where the spread puts it.
TEST_F(IdmlStoryTest, AnchoredItemsTakeTheirAnchoringAndWrapFromTheirObjectStyles) {
    const std::string styles = R"(<idPkg:Styles xmlns:idPkg="p">
<RootObjectStyleGroup Self="o0">
 <ObjectStyle Self="ObjectStyle/$ID/[None]" Name="$ID/[None]"/>
 <ObjectStyle Self="ObjectStyle/Margin" Name="Margin">
  <AnchoredObjectSetting AnchoredPosition="Anchored" AnchorPoint="BottomRightAnchor"
   HorizontalReferencePoint="AnchorLocation" VerticalReferencePoint="PageMargins"
   AnchorXoffset="12" AnchorYoffset="-6"/>
  <TextWrapPreference TextWrapMode="BoundingBoxTextWrap"/>
 </ObjectStyle>
 <ObjectStyle Self="ObjectStyle/Note" Name="Note">
  <Properties><BasedOn type="object">ObjectStyle/Margin</BasedOn></Properties>
  <AnchoredObjectSetting AnchorYoffset="-9"/>
 </ObjectStyle>
</RootObjectStyleGroup>
</idPkg:Styles>
)";
    const std::string spread = R"(<idPkg:Spread xmlns:idPkg="p"><Spread Self="s1" ItemTransform="1 0 0 1 0 0">
<Page Self="p1" GeometricBounds="0 0 200 300" ItemTransform="1 0 0 1 0 0"/>
<TextFrame Self="f1" ParentStory="st1" PreviousTextFrame="n" NextTextFrame="n" ItemLayer="l1"
 ItemTransform="1 0 0 1 0 0"><Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>
 <PathPointType Anchor="20 20"/><PathPointType Anchor="20 180"/><PathPointType Anchor="200 180"/>
 <PathPointType Anchor="200 20"/></PathPointArray></GeometryPathType></PathGeometry></Properties></TextFrame>
<Rectangle Self="loose" ItemLayer="l1" ItemTransform="1 0 0 1 0 0" AppliedObjectStyle="ObjectStyle/Margin"/>
</Spread></idPkg:Spread>
)";
    const std::string story = R"(<idPkg:Story xmlns:idPkg="p"><Story Self="st1">
<ParagraphStyleRange><CharacterStyleRange><Content>a</Content>
<Rectangle Self="styled" ItemTransform="1 0 0 1 0 0" AppliedObjectStyle="ObjectStyle/Margin"/>
<Content>b</Content>
<Rectangle Self="own" ItemTransform="1 0 0 1 0 0" AppliedObjectStyle="ObjectStyle/Note">
 <AnchoredObjectSetting AnchorXoffset="30"/>
</Rectangle>
<Content>c</Content></CharacterStyleRange></ParagraphStyleRange></Story></idPkg:Story>
)";
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="p" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false" Printable="true"/>
 <idPkg:Styles src="Resources/Styles.xml"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Story src="Stories/Story_st1.xml"/>
</Document>
)";
    IDataBase* db = Open({{"mimetype", idml_test::kMimetype, true},
                          {"designmap.xml", designmap},
                          {"Resources/Styles.xml", styles},
                          {"Spreads/Spread_s1.xml", spread},
                          {"Stories/Story_st1.xml", story}});
    ASSERT_NE(db, nullptr);

    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, text::Stories(db).at(0), IID_ITEXTMODEL);
    InterfacePtr<IStrand> owned(AdoptAs<IStrand>(model->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND)));
    UIDList anchored(db);
    owned->GetOwnedItems(0, model->TotalLength(), anchored, nullptr);
    ASSERT_EQ(anchored.Length(), 2);

    // Custom place, bottom-right corner at 12, -6 from the anchor, measured across from the
    // anchor and down from the page margins, with a bounding-box wrap: all from the style.
    IAnchoredSettings::Values styled;
    styled.position = 1;
    styled.offset = PMPoint(12, -6);
    styled.objectHRef = 0;
    styled.objectVRef = 2;
    styled.xRelativeTo = 4;
    styled.yRelativeTo = 2;
    EXPECT_EQ(InstantiateAs<IAnchoredSettings>(db, anchored[0])->GetValues(), styled);
    EXPECT_EQ(InstantiateAs<ITextWrap>(db, anchored[0])->GetMode(), ITextWrap::kBoundingBox);

    // The second item's style lowers the offset below its base's, the item moves it across itself;
    // the rest stays as the base style set it.
    IAnchoredSettings::Values own = styled;
    own.offset = PMPoint(30, -9);
    EXPECT_EQ(InstantiateAs<IAnchoredSettings>(db, anchored[1])->GetValues(), own);
    EXPECT_EQ(InstantiateAs<ITextWrap>(db, anchored[1])->GetMode(), ITextWrap::kBoundingBox);

    // On the spread the style's anchoring means nothing; its wrap still holds.
    const std::vector<UID> items = layout::Children(
        db, layout::SpreadLayerOf(db, layout::Spreads(db).at(0), layout::Layers(db).at(1), false));
    ASSERT_EQ(items.size(), 2u);
    if (InterfacePtr<IAnchoredSettings> loose = InstantiateAs<IAnchoredSettings>(db, items[1])) {
        EXPECT_EQ(loose->GetValues(), IAnchoredSettings::Values());
    }
    EXPECT_EQ(InstantiateAs<ITextWrap>(db, items[1])->GetMode(), ITextWrap::kBoundingBox);
    pagehost::document::CloseDocument(db);
}

// The weight, offset, colour and tint of an underline and a strikethrough as a package's
// character styles give them: kept where given, nothing where they follow the face and the text
// (-9999, a negative tint, "Text Color"); a value the model cannot take is counted, not kept. The
// dump shows them, and both the dump and the saved document open to the same document.
TEST_F(IdmlStoryTest, UnderlineAndStrikethroughKeepTheirWeightOffsetColourAndTint) {
    struct Case {
        const char* name;
        const char* settings;  // the style element's attributes and Properties
        const char* kept;      // the dump's attributes
    };
    const Case cases[] = {
        {"Own",
         "Underline=\"true\" UnderlineWeight=\"-9999\" UnderlineOffset=\"-9999\" UnderlineTint=\"-1\">"
         "<Properties><UnderlineColor type=\"string\">Text Color</UnderlineColor></Properties>",
         "{Underline On: true}"},
        {"Given",
         "Underline=\"true\" UnderlineWeight=\"2\" UnderlineOffset=\"3.5\" UnderlineTint=\"50\">"
         "<Properties><UnderlineColor type=\"object\">Color/Red</UnderlineColor></Properties>",
         "{Underline On: true, Underline Color: Red, Underline Offset: 3.5, Underline Tint: 50, Underline "
         "Weight: 2}"},
        {"Struck",
         "StrikeThru=\"true\" StrikeThroughWeight=\"0.5\" StrikeThroughOffset=\"-2\" StrikeThroughTint=\"0\" "
         "StrikeThroughColor=\"Color/Red\">",
         "{Strikethrough On: true, Strikethrough Color: Red, Strikethrough Offset: -2, Strikethrough Tint: "
         "0, "
         "Strikethrough Weight: 0.5}"},
        {"Unreadable", "Underline=\"true\" UnderlineWeight=\"thick\" UnderlineColor=\"Color/Nowhere\">",
         "{Underline On: true}"},
    };
    std::string styles =
        "<idPkg:Styles xmlns:idPkg=\"p\"><RootCharacterStyleGroup Self=\"g\">"
        "<CharacterStyle Self=\"CharacterStyle/$ID/[No character style]\" Name=\"$ID/[No character "
        "style]\"/>";
    for (const Case& c : cases)
        styles += std::string("<CharacterStyle Self=\"CharacterStyle/") + c.name + "\" Name=\"" + c.name +
                  "\" " + c.settings + "</CharacterStyle>";
    styles += "</RootCharacterStyleGroup></idPkg:Styles>";
    const std::string graphic =
        "<idPkg:Graphic xmlns:idPkg=\"p\"><Color Self=\"Color/Red\" Model=\"Process\" Space=\"RGB\" "
        "ColorValue=\"255 0 0\" Name=\"Red\"/></idPkg:Graphic>";
    IDataBase* db = Open({{"mimetype", idml_test::kMimetype, true},
                          {"designmap.xml", idml_test::DesignMap({{"idPkg:Graphic", "Resources/Graphic.xml"},
                                                                  {"idPkg:Styles", "Resources/Styles.xml"}})},
                          {"Resources/Graphic.xml", graphic},
                          {"Resources/Styles.xml", styles}});
    ASSERT_NE(db, nullptr);
    std::string dump, error;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "", dump, error)) << error;
    for (const Case& c : cases) {
        const std::string line = std::string("- {name: ") + c.name + ", attributes: " + c.kept + "}";
        EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
    }
    ASSERT_FALSE(pagehost::alert::AlertLog().empty());
    const std::string report = pagehost::alert::AlertLog().back().text;
    EXPECT_NE(report.find("2 text settings with values the model cannot take not kept"), std::string::npos)
        << report;
    EXPECT_EQ(report.find("underline options"), std::string::npos) << report;
    EXPECT_EQ(report.find("strikethrough options"), std::string::npos) << report;

    IDataBase* reopened = pagehost::fixture::OpenFixtureText(dump, "again.yaml", error);
    ASSERT_NE(reopened, nullptr) << error;
    std::string again;
    EXPECT_TRUE(pagehost::fixture::DumpDocument(reopened, "", again, error)) << error;
    EXPECT_EQ(again, dump);
    pagehost::document::CloseDocument(reopened);
    const std::string saved = (dir_ / "rules.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db, saved, error)) << error;
    pagehost::document::CloseDocument(db);
    IDataBase* opened = pagehost::document::OpenDocument(saved, error);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_TRUE(pagehost::fixture::DumpDocument(opened, "", again, error)) << error;
    EXPECT_EQ(again, dump);
    pagehost::document::CloseDocument(opened);
}

// A width a range asks for is set in an installed face of that width; one no installed face of
// its family has is named in the open's warning with the face the text is set in instead.
TEST_F(IdmlStoryTest, AWidthNoInstalledFaceHasIsNamedWithTheFaceSetInstead) {
    if (!pagehost::font::FindFace("DejaVu Sans", "Condensed Bold"))
        GTEST_SKIP() << "the condensed DejaVu Sans faces are not installed";
    struct Case {
        const char* style;
        const char* warned;  // the warning's words for it; null: set in a face of its width
    };
    const Case cases[] = {
        {"Condensed", nullptr},
        {"Condensed Bold", nullptr},
        {"Expanded", "\"DejaVu Sans\" Expanded set in DejaVu Sans Book"},
        {"SemiExpanded Bold", "\"DejaVu Sans\" SemiExpanded Bold set in DejaVu Sans Bold"},
        {"Book", nullptr},
    };
    std::string story = "<idPkg:Story xmlns:idPkg=\"p\"><Story Self=\"st1\"><ParagraphStyleRange>";
    for (const Case& c : cases)
        story += std::string("<CharacterStyleRange FontStyle=\"") + c.style +
                 "\"><Properties><AppliedFont type=\"string\">DejaVu Sans</AppliedFont></Properties>"
                 "<Content>word </Content></CharacterStyleRange>";
    story += "</ParagraphStyleRange></Story></idPkg:Story>";
    pagehost::alert::ClearAlertLog();
    IDataBase* db = Open({{"mimetype", idml_test::kMimetype, true},
                          {"designmap.xml", idml_test::DesignMap({{"idPkg:Story", "Stories/Story_st1.xml"}})},
                          {"Stories/Story_st1.xml", story}});
    ASSERT_NE(db, nullptr);
    ASSERT_FALSE(pagehost::alert::AlertLog().empty());
    const std::string report = pagehost::alert::AlertLog().back().text;
    EXPECT_NE(report.find("2 font widths no installed face has: "), std::string::npos) << report;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        if (c.warned)
            EXPECT_NE(report.find(c.warned), std::string::npos) << report;
        else
            EXPECT_EQ(report.find(std::string("\" ") + c.style + " set in"), std::string::npos) << report;
    }
    pagehost::document::CloseDocument(db);
}

}  // namespace
