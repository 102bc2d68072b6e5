// The real sample packages and a generated one: what each opens to (counts and exact values
// taken from the package), and that saving in the host's own format and opening again gives the
// same document.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../command/CoreDataFixture.h"
#include "AlertAnswers.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "Fixture.h"
#include "IDataBase.h"
#include "IDocFontMgr.h"
#include "IDocumentLayout.h"
#include "ISwatchList.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "InterfacePtr.h"
#include "SwatchEdit.h"
#include "TableStyleEdit.h"
#include "Tables.h"
#include "TextEdit.h"
#include "../text/TextTestSupport.h"

namespace {

namespace idml = pagehost::idml;
namespace sw = pagehost::swatch;
namespace tx = pagehost::text;

class IdmlSamplesTest : public coredata_test::CoreDataTest {
protected:
    // The base setup runs first; an empty SamplesDir then skips every test of this fixture instead
    // of failing it, so a checkout without the sample packages still passes.
    void SetUp() override {
        CoreDataTest::SetUp();
        if (idml_test::SamplesDir().empty()) GTEST_SKIP() << "no sample packages beside this checkout";
    }
    // On failure this records a non-fatal failure naming the path and the error text, then returns
    // null, so each caller either asserts on the result or moves on with continue.
    IDataBase* Open(const std::string& path) {
        std::string error;
        IDataBase* db = idml::OpenIdml(path, error);
        EXPECT_NE(db, nullptr) << path << ": " << error;
        return db;
    }
    // The text dump is what the tests compare, both by searching it for exact lines and by
    // whole-document equality; a failed dump records a failure and returns whatever text out
    // holds.
    std::string Dump(IDataBase* db) {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db, "", out, error)) << error;
        return out;
    }
    // Only the swatch list is searched, so a colour kept out of the panel gives kInvalidUID; the
    // Cyan check relies on that. kNoTranslate makes the lookup use the name exactly as given.
    UID Named(IDataBase* db, const char* name) {
        InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
        return list->FindSwatch(PMString(name, PMString::kNoTranslate)).GetUID();
    }
    // Components as the package writes them: CMYK in percent, RGB 0-255.
    std::vector<double> Values(IDataBase* db, UID uid) {
        std::vector<double> out;
        const SwatchValues* v = sw::ValuesOf(db, uid);
        // With no values the result is an empty vector, which fails a vector comparison instead of
        // dereferencing null.
        if (!v) return out;
        // Stored components are scaled back to the package's units: a CMYK component of 0.89 gives
        // 89, and an RGB one is multiplied by 255. Any other space, such as Lab, keeps scale 1, so
        // 50, -20 and 30 come back as stored. Rounding to three decimals lets the tests compare
        // exact vectors.
        const double scale = v->space == kRGBColorSpace ? 255 : v->space == kCMYKColorSpace ? 100 : 1;
        for (const PMReal& c : v->components) out.push_back(std::round(c.GetValue() * scale * 1000) / 1000);
        return out;
    }
    // The flag picks the paragraph or character style manager. A name that is not found is
    // compared against kInvalidUID by the callers.
    UID Style(IDataBase* db, bool paragraph, const char* name) {
        InterfacePtr<IStyleGroupManager> manager(tx::QueryStyleManager(db, paragraph));
        return manager->FindByName(PMString(name, PMString::kNoTranslate));
    }
    // This gives kInvalidUID when the UID has no IStyleInfo, for example when Style found nothing.
    UID BasedOn(IDataBase* db, UID style) {
        InterfacePtr<IStyleInfo> info(Query<IStyleInfo>(db, style));
        return info ? info->GetBasedOn() : kInvalidUID;
    }
};

// Each row describes one sample package, with the values the package itself gives.
struct SampleCounts {
    const char* file;
    int named;               // named swatches, the four standard ones included
    int unnamed;             // swatches only in the colour list
    size_t paragraphStyles;  // root and default included
    size_t characterStyles;
    // These are compared with the layout's page size within 1e-6.
    double width, height;
    bool facing;
};

TEST_F(IdmlSamplesTest, EverySampleOpensWithItsSwatchesStylesAndPageSetup) {
    const SampleCounts samples[] = {
        {"interview.idml", 43, 12, 15, 10, 651.9685039370079, 841.8897637795276, true},
        {"4-pages-layers-with-guides.idml", 10, 6, 2, 1, 566.9291338582677, 759.6850393700788, true},
        {"shapes.idml", 13, 12, 2, 1, 800, 600, false},
        {"textframe.idml", 10, 8, 4, 3, 595.2755905512, 841.8897637776, false},
        {"plain.idml", 10, 6, 2, 1, 612, 792, true},
        {"hello-world.idml", 10, 6, 3, 1, 595.275590551, 841.889763778, true},
    };
    // Undo history is cleared before each open, so the check after it proves that opening records
    // no undoable step and leaves the document unmodified.
    for (const SampleCounts& s : samples) {
        SCOPED_TRACE(s.file);
        pagehost::cmd::ClearUndoHistory();
        IDataBase* db = Open(idml_test::Sample(s.file));
        // Open has already recorded the failure; continue keeps checking the remaining samples.
        if (!db) continue;
        EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());
        EXPECT_FALSE(db->IsModified());
        InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
        EXPECT_EQ(list->CountSwatches(), s.named);
        // CountColors counts swatches plus unnamed colours, so the difference is the unnamed
        // count. For interview the colour list holds 55 entries, and 55 - 43 named = 12.
        EXPECT_EQ(list->CountColors() - list->CountSwatches(), s.unnamed);
        EXPECT_EQ(tx::TextStyles(db, true).size(), s.paragraphStyles);
        EXPECT_EQ(tx::TextStyles(db, false).size(), s.characterStyles);
        InterfacePtr<IDocumentLayout> layout(Query<IDocumentLayout>(db, db->GetRootUID()));
        EXPECT_NEAR(layout->Get().pageWidth.GetValue(), s.width, 1e-6);
        EXPECT_NEAR(layout->Get().pageHeight.GetValue(), s.height, 1e-6);
        // Any value other than kFalse counts as facing pages.
        EXPECT_EQ(layout->Get().facingPages != kFalse, s.facing);
        // No sample holds a table; each has the standard table and cell styles alone, which are
        // the document's own.
        EXPECT_EQ(pagehost::tablestyle::Styles(db, pagehost::tablestyle::StyleKind::kTable).size(), 2u);
        EXPECT_EQ(pagehost::tablestyle::Styles(db, pagehost::tablestyle::StyleKind::kCell).size(), 1u);
        EXPECT_TRUE(pagehost::table::Tables(db).empty());
        // The standard swatches keep their places at the head of the panel.
        EXPECT_EQ(list->GetNthSwatch(0), list->GetStandardSwatch(ISwatchList::kNoneSwatch));
        // Index 3 is Black, after None, Registration and Paper.
        EXPECT_EQ(list->GetNthSwatch(3), list->GetStandardSwatch(ISwatchList::kBlackSwatch));
        // Each document is closed inside the loop, before the next sample opens.
        pagehost::document::CloseDocument(db);
    }
}

TEST_F(IdmlSamplesTest, InterviewKeepsSpotAndUnnamedColoursAndTheSwatchOrder) {
    IDataBase* db = Open(idml_test::Sample("interview.idml"));
    ASSERT_NE(db, nullptr);
    // bordeaux is a CMYK colour, so Values gives it in percent.
    EXPECT_EQ(Values(db, Named(db, "bordeaux")), (std::vector<double>{89, 40, 54, 18}));
    const SwatchValues* rouge = sw::ValuesOf(db, Named(db, "Rouge"));
    ASSERT_NE(rouge, nullptr);
    EXPECT_EQ(rouge->space, kRGBColorSpace);
    EXPECT_EQ(rouge->inkType, kSpotInk);
    EXPECT_EQ(Values(db, Named(db, "Rouge")), (std::vector<double>{219, 0, 0}));
    int spots = 0;
    InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
    for (int32 i = 0; i < list->CountSwatches(); ++i) {
        const SwatchValues* v = sw::ValuesOf(db, list->GetNthSwatch(i));
        // The bool adds 0 or 1. Only colour swatches with spot ink are counted, so a tint or
        // gradient built on a spot colour does not add to the total.
        spots += v && v->kind == kColorSwatchKind && v->inkType == kSpotInk;
    }
    EXPECT_EQ(spots, 14);
    // "Cyan" is kept out of the swatch list by the package: an unnamed colour keeping its name.
    EXPECT_EQ(Named(db, "Cyan"), kInvalidUID);
    bool cyan = false;
    // The loop walks the full colour list, which, unlike the swatch list, also holds the unnamed
    // colours.
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const SwatchValues* v = sw::ValuesOf(db, list->GetNthColor(i));
        if (v && v->name.GetUTF8String() == "Cyan") {
            cyan = true;
            // An index of -1 shows the colour is absent from the panel even though it is present
            // in the colour list.
            EXPECT_EQ(list->IndexOfSwatch(list->GetNthColor(i)), -1);
            EXPECT_EQ(Values(db, list->GetNthColor(i)), (std::vector<double>{100, 0, 0, 0}));
        }
    }
    EXPECT_TRUE(cyan);
    // The root colour group's order: None, Registration, Paper, Black, then the package's.
    EXPECT_EQ(list->GetNthSwatch(4), Named(db, "Argent test Figaro CMJN copie"));
    const UID question = Style(db, true, "question");
    ASSERT_NE(question, kInvalidUID);
    bool colour = false;
    // colour ends up as the comparison made for the last attribute of that class and stays false
    // when the style has none.
    for (const tx::TextAttrValue& v : tx::OwnAttributes(db, question))
        if (v.cls == ClassID{0x1B01}) colour = v.uid == Named(db, "bordeaux");
    EXPECT_TRUE(colour);
}

// The pull quote's frame and three items of a group wrap text by their bounding boxes, each
// with the offsets the package gives its sides (dumped left, top, right, bottom).
TEST_F(IdmlSamplesTest, InterviewItemsKeepTheirTextWraps) {
    IDataBase* db = Open(idml_test::Sample("interview.idml"));
    ASSERT_NE(db, nullptr);
    const std::string dump = Dump(db);
    std::vector<std::string> wraps;
    // The loop collects each "wrap: {" substring up to the first closing brace after it. Searching
    // again from at + 1 avoids finding the same match twice, and the results keep the dump's
    // order.
    for (size_t at = dump.find("wrap: {"); at != std::string::npos; at = dump.find("wrap: {", at + 1))
        wraps.push_back(dump.substr(at, dump.find('}', at) - at + 1));
    EXPECT_EQ(
        wraps,
        (std::vector<std::string>{
            "wrap: {mode: 3, offsets: [11.338582677165356, 5.6692913385826778, 14.173228346456694, "
            "5.6692913385826778]}",
            "wrap: {mode: 3}", "wrap: {mode: 3, offsets: [5.6692913385826778, 0, 2.8346456692913389, 0]}",
            "wrap: {mode: 3, offsets: [11.338582677165356, 0, 0, 0]}"}));
    pagehost::document::CloseDocument(db);
}

// A style's tab list (a left stop at 474 points with a leader of full stops) and word spacing
// become its Tabs and word-spacing attributes.
TEST_F(IdmlSamplesTest, InterviewKeepsTabStopsAndWordSpacing) {
    IDataBase* db = Open(idml_test::Sample("interview.idml"));
    ASSERT_NE(db, nullptr);
    // own maps each attribute class to its value; if a class appears twice, the later value wins.
    const auto own = [&](const char* style) {
        std::map<uint32, tx::TextAttrValue> values;
        for (const tx::TextAttrValue& v : tx::OwnAttributes(db, Style(db, true, style)))
            values[v.cls.Get()] = v;
        return values;
    };
    std::map<uint32, tx::TextAttrValue> sommaire = own("Sommaire");
    ASSERT_EQ(sommaire.count(kTextAttrTabsBoss.Get()), 1U);
    // The tab list is held as a single text value.
    EXPECT_EQ(sommaire[kTextAttrTabsBoss.Get()].string.GetUTF8String(), "Left 474 pt leader \".\"");
    EXPECT_EQ(own("$ID/[No paragraph style]").count(kTextAttrTabsBoss.Get()), 0U)
        << "an empty list sets nothing";
    std::map<uint32, tx::TextAttrValue> question = own("question");
    // operator[] inserts a default value when the attribute is absent, so a missing attribute
    // shows up as a wrong value here, not as a crash.
    EXPECT_EQ(question[kTextAttrMaxWordSpacingBoss.Get()].real, 120);
    EXPECT_EQ(question[kTextAttrMaxLetterSpacingBoss.Get()].real, 5);
}

TEST_F(IdmlSamplesTest, TextframeKeepsBasedOnChains) {
    IDataBase* db = Open(idml_test::Sample("textframe.idml"));
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(BasedOn(db, Style(db, true, "Paragraph Style 2")), Style(db, true, "Paragraph Style 1"));
    EXPECT_EQ(BasedOn(db, Style(db, false, "Character Style 2")), Style(db, false, "Character Style 1"));
    InterfacePtr<IStyleGroupManager> paragraphs(tx::QueryStyleManager(db, true));
    // A style with nothing further up its chain resolves to the root paragraph style's UID, not to
    // kInvalidUID.
    EXPECT_EQ(BasedOn(db, Style(db, true, "Paragraph Style 1")), paragraphs->GetRootStyleUID());
}

TEST_F(IdmlSamplesTest, SavingAndOpeningAgainGivesTheSameDocument) {
    // Every .idml file in the samples directory is checked, including any not listed in the counts
    // table.
    for (const auto& entry : std::filesystem::directory_iterator(idml_test::SamplesDir())) {
        if (entry.path().extension() != ".idml") continue;
        SCOPED_TRACE(entry.path().filename().string());
        IDataBase* db = Open(entry.path().string());
        if (!db) continue;
        const std::string before = Dump(db);
        // The same saved file, beside the plugins directory, is overwritten for each sample.
        const std::string saved = (PluginsDir().parent_path() / "saved.phd").string();
        std::string error;
        ASSERT_TRUE(pagehost::document::SaveDocument(db, saved, error)) << error;
        // The document is closed before reopening, so the second document comes only from the
        // saved file.
        pagehost::document::CloseDocument(db);
        IDataBase* again = pagehost::document::OpenDocument(saved, error);
        ASSERT_NE(again, nullptr) << error;
        // The whole dump must match, so any property lost in the host's own format fails here.
        EXPECT_EQ(Dump(again), before);
        pagehost::document::CloseDocument(again);
    }
}

TEST_F(IdmlSamplesTest, GroupsTintsGradientsMixedInksAndNextStylesOfAGeneratedPackage) {
    // The Graphic part defines a spot CMYK colour, a Lab process colour, an ink, a 40 tint on the
    // spot colour, a radial gradient, a mixed ink of the spot ink and process black, and a None
    // swatch.
    const std::string graphic =
        "<idPkg:Graphic xmlns:idPkg=\"p\">\n"
        "<Color Self=\"Color/Spot\" Model=\"Spot\" Space=\"CMYK\" ColorValue=\"0 50 100 0\" Name=\"Spot\"/>\n"
        "<Color Self=\"Color/Lab\" Model=\"Process\" Space=\"LAB\" ColorValue=\"50 -20 30\" Name=\"Lab\"/>\n"
        "<Ink Self=\"Ink/Spot\" Name=\"Spot\"/>\n"
        "<Tint Self=\"Tint/Spot 40\" BaseColor=\"Color/Spot\" TintValue=\"40\" Name=\"Spot 40\"/>\n"
        "<Gradient Self=\"Gradient/Fade\" Type=\"Radial\" Name=\"Fade\">"
        "<GradientStop StopColor=\"Color/Spot\" Location=\"0\"/>"
        "<GradientStop StopColor=\"Color/Black\" Location=\"100\" Midpoint=\"30\"/></Gradient>\n"
        "<MixedInk Self=\"MixedInk/Mix\" Name=\"Mix\" ColorValue=\"50 25\"><Properties><InkList "
        "type=\"list\">"
        "<ListItem type=\"object\">Ink/Spot</ListItem><ListItem type=\"object\">Ink/$ID/Process "
        "Black</ListItem>"
        "</InkList></Properties></MixedInk>\n"
        "<Swatch Self=\"Swatch/None\" Name=\"None\"/>\n"
        "</idPkg:Graphic>\n";
    // Body refers to Heads%3aH1 both as its next style and as its based-on style, and the Heads
    // group holds a second style also named Body.
    const std::string styles =
        "<idPkg:Styles xmlns:idPkg=\"p\"><RootParagraphStyleGroup Self=\"u1\">\n"
        "<ParagraphStyle Self=\"ParagraphStyle/$ID/[No paragraph style]\" Name=\"$ID/[No paragraph style]\" "
        "PointSize=\"11\"/>\n"
        "<ParagraphStyle Self=\"ParagraphStyle/Body\" Name=\"Body\" NextStyle=\"ParagraphStyle/Heads%3aH1\" "
        "Justification=\"CenterAlign\" FillColor=\"Tint/Spot 40\"><Properties><BasedOn type=\"object\">"
        "ParagraphStyle/Heads%3aH1</BasedOn><Leading "
        "type=\"unit\">14</Leading></Properties></ParagraphStyle>\n"
        "<ParagraphStyleGroup Self=\"ParagraphStyleGroup/Heads\" Name=\"Heads\">\n"
        "<ParagraphStyle Self=\"ParagraphStyle/Heads%3aH1\" Name=\"H1%3aLarge\" PointSize=\"24\"/>\n"
        "<ParagraphStyle Self=\"ParagraphStyle/Heads%3aBody\" Name=\"Body\"/>\n"
        "</ParagraphStyleGroup></RootParagraphStyleGroup></idPkg:Styles>\n";
    // The designmap lists Graphic before Styles.
    const std::string designmap = idml_test::DesignMap(
        {{"idPkg:Graphic", "Resources/Graphic.xml"}, {"idPkg:Styles", "Resources/Styles.xml"}});
    const std::string path = (PluginsDir().parent_path() / "made.idml").string();
    // Styles come before Graphic in the archive; the designmap's order (Graphic first) holds.
    idml_test::WriteFile(path, idml_test::MakeZip({{"Resources/Styles.xml", styles},
                                                   {"designmap.xml", designmap},
                                                   {"Resources/Graphic.xml", graphic}}));
    IDataBase* db = Open(path);
    ASSERT_NE(db, nullptr);
    const SwatchValues* tint = sw::ValuesOf(db, Named(db, "Spot 40"));
    ASSERT_NE(tint, nullptr);
    // The tint keeps a link to the spot colour's UID and its 40 as given, rather than holding
    // mixed component values.
    EXPECT_EQ(tint->base, Named(db, "Spot"));
    EXPECT_EQ(tint->tint, PMReal(40));
    const SwatchValues* fade = sw::ValuesOf(db, Named(db, "Fade"));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->gradientType, kRadialGradient);
    ASSERT_EQ(fade->stops.size(), 2u);
    // The second stop keeps its midpoint of 30.
    EXPECT_EQ(fade->stops[1].midpoint, PMReal(30));
    const SwatchValues* mix = sw::ValuesOf(db, Named(db, "Mix"));
    ASSERT_NE(mix, nullptr);
    ASSERT_EQ(mix->inks.size(), 2u);
    EXPECT_EQ(mix->inks[0].ink, Named(db, "Spot"));
    // The Process Black ink resolves to a CMYK colour that reads 0, 0, 0, 100.
    EXPECT_EQ(Values(db, mix->inks[1].ink), (std::vector<double>{0, 0, 0, 100}));
    EXPECT_EQ(Values(db, Named(db, "Lab")), (std::vector<double>{50, -20, 30}));

    const std::string dump = Dump(db);
    // The escaped name H1%3aLarge is dumped as H1:Large, along with its group.
    EXPECT_NE(dump.find("- {name: H1:Large, group: Heads, attributes: {Size: 24}}"), std::string::npos)
        << dump;
    // CenterAlign is dumped as Alignment: 1, and both basedOn and next name the style by its
    // decoded name.
    EXPECT_NE(dump.find("- {name: Body, basedOn: H1:Large, next: H1:Large, attributes: {Color: Spot 40, "
                        "Leading: 14, Alignment: 1}}"),
              std::string::npos)
        << dump;
    // A name taken in another group: the style takes its full path.
    EXPECT_NE(dump.find("- {name: Heads:Body, group: Heads}"), std::string::npos) << dump;
    // The root style's formatting stays the root style's: the text defaults are for new text.
    EXPECT_NE(dump.find("- {name: \"[No Paragraph Style]\", attributes: {Size: 11}}"), std::string::npos)
        << dump;
    // No textDefaults section is written, because the root's PointSize stayed on the root style.
    EXPECT_EQ(dump.find("textDefaults:"), std::string::npos) << dump;
}

}  // namespace
