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
};

IDataBase* IdmlStoryTest::OpenPackage() {
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false" Printable="true"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Story src="Stories/Story_st1.xml"/>
 <idPkg:Story src="Stories/Story_st2.xml"/>
</Document>
)";
    const std::string zip = idml_test::MakeZip({{"mimetype", idml_test::kMimetype, true},
                                                {"designmap.xml", designmap},
                                                {"Spreads/Spread_s1.xml", kSpread},
                                                {"Stories/Story_st1.xml", kStory},
                                                {"Stories/Story_st2.xml", kPathStory}});
    const std::string path = (dir_ / "story.idml").string();
    idml_test::WriteFile(path, zip);
    pagehost::alert::ClearAlertLog();
    std::string error;
    IDataBase* db = pagehost::idml::OpenIdml(path, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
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

}  // namespace
