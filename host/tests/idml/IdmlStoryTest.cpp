// A story's text from a package: paragraph ends, tabs and special characters, footnotes kept as
// text, anchored items, tracked deletions and what is reported instead of dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfacePtr.h"

#include "AlertAnswers.h"
#include "Documents.h"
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

}  // namespace
