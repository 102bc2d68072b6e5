// The swatches: and objectStyles: fixture sections: a document written, read into a new
// document and written again gives the same text; bad sections are refused with line and
// reason.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "CreateObject.h"
#include "Documents.h"
#include "IGraphicStyleDescriptor.h"
#include "swatch/EditCommand.h"
#include "IObjectStyleGroupManager.h"
#include "ISwatchUtils.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "ObjectStyleFixture.h"
#include "HostFixture.h"
#include "SwatchEdit.h"
#include "SwatchFixture.h"

namespace {

namespace sw = pagehost::swatch;
namespace st = pagehost::style;

// Wraps a literal as a PMString with kNoTranslate; every swatch, group and style name in these
// tests is built this way.
PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Both helpers are static and work only on the IDataBase passed in or created, so a test can write
// one document, read the text into another and compare.
class FixtureSectionsTest : public HostFixture {
protected:
    // Each test runs on a host started here under the name "fixture", with an empty second
    // argument.
    void SetUp() override { StartHost("fixture", ""); }

    // Writes one YAML map whose keys always come in the order swatches, then objectStyles, each
    // value filled by its section writer. Because the order is fixed here, two equal documents
    // give byte-equal strings, which is what the round-trip test compares.
    static std::string Write(IDataBase* db) {
        YAML::Emitter out;
        out << YAML::BeginMap << YAML::Key << "swatches" << YAML::Value;
        sw::WriteSwatches(db, out);
        out << YAML::Key << "objectStyles" << YAML::Value;
        st::WriteObjectStyles(db, out);
        out << YAML::EndMap;
        return out.c_str();
    }
    // Reads `text` into a new document; answers it, or null with the first error as "LINE: REASON".
    static IDataBase* Read(const std::string& text, std::string& error) {
        // A new document already holds its own standard swatches, which is why the case naming a
        // swatch Black below is refused as a duplicate.
        IDataBase* db = pagehost::document::NewDocument();
        const YAML::Node root = YAML::Load(text);
        // The same refs go to both section readers, so a swatch registered while reading swatches:
        // can still be found when an object style attribute names it.
        sw::SwatchRefs refs(db);
        std::vector<sw::FixtureError> errors;
        // A missing key skips that section. Swatches are read first, and the || stops at the first
        // failing section, so a swatch error leaves objectStyles: unread and only the first
        // collected error is reported.
        if ((root["swatches"] && !sw::ReadSwatches(db, root["swatches"], refs, errors)) ||
            (root["objectStyles"] && !st::ReadObjectStyles(db, root["objectStyles"], refs, errors))) {
            error = std::to_string(errors.front().line) + ": " + errors.front().reason;
            return nullptr;
        }
        return db;
    }
};

// Builds a document with every swatch kind and an object style with one attribute of each value
// kind, then writes it, reads that text into a new document and writes again.
TEST_F(FixtureSectionsTest, ADocumentWrittenAndReadBackWritesTheSame) {
    IDataBase* db = pagehost::document::NewDocument();
    std::string error;
    // Each swatch made through this lambda must get a valid UID, and the error text is shown if it
    // does not. Passing named as false makes an unnamed colour.
    auto make = [&](SwatchValues v, bool named = true) {
        const UID uid = sw::NewSwatch(db, v, named, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    };
    SwatchValues c;
    c.name = Name("Spot Red");
    c.components = {0, 1, 0.5, 0};
    c.inkType = kSpotInk;
    const UID red = make(c);
    SwatchValues u;
    u.space = kRGBColorSpace;
    u.components = {0.2, 0.4, 1};
    // The only unnamed colour here, so it is the one the writer emits as "unnamed: u1", as checked
    // after the round trip.
    const UID loose = make(u, false);
    SwatchValues lab;
    lab.name = Name("Lab");
    lab.space = kLabColorSpace;
    lab.components = {50, -20, 30.5};
    make(lab);
    SwatchValues tint;
    tint.name = Name("Red 40");
    tint.kind = kTintSwatchKind;
    // The tint refers to red by UID here; in the text the base is a name, which the reader must
    // resolve back to a swatch.
    tint.base = red;
    tint.tint = 40;
    make(tint);
    SwatchValues grad;
    grad.name = Name("Fade");
    grad.kind = kGradientSwatchKind;
    grad.gradientType = kRadialGradient;
    // The second stop uses the unnamed colour, so the reader must also resolve an unnamed id
    // inside a gradient.
    grad.stops = {{red, 0, 50}, {loose, 100, 30}};
    const UID fade = make(grad);
    SwatchValues mix;
    mix.name = Name("Mix");
    mix.kind = kMixedInkSwatchKind;
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    // One ink is the document's standard Black swatch, found through ISwatchUtils rather than made
    // here.
    mix.inks = {{red, 50}, {utils->GetBlackSwatchUID(db), 25}};
    make(mix);
    // The gradient is moved before writing, so the comparison also covers swatch order as it
    // stands after a move, not just creation order.
    ASSERT_TRUE(sw::MoveSwatch(db, fade, 1, error)) << error;

    // A top-level group, since its parent is kInvalidUID; after writing it shows as "group:
    // [Frames]".
    const UID group = st::NewObjectStyleGroup(db, Name("Frames"), kInvalidUID, error);
    const UID inner = st::NewObjectStyle(db, Name("Inner"), kInvalidUID, group, error);
    // Outer sits at top level with no group, unlike Inner, so the written styles mix grouped and
    // ungrouped entries.
    const UID outer = st::NewObjectStyle(db, Name("Outer"), kInvalidUID, kInvalidUID, error);
    ASSERT_TRUE(st::SetBasedOn(db, inner, outer, error)) << error;  // based on a style listed after it
    // Switching one category off on Inner means the written section carries a category setting as
    // well as attributes.
    ASSERT_TRUE(st::SetCategoryApplied(db, inner, ClassID{0x1B937}, false, error)) << error;
    // The attribute changes run as one edit named "Attributes"; the lambda ignores its error
    // string and always reports success.
    pagehost::swatch::ProcessEdit(
        db, Name("Attributes"),
        [&](std::string&) {
            InterfacePtr<IGraphicStyleDescriptor> attrs(
                InstantiateAs<IGraphicStyleDescriptor>(db, inner, IID_IGRAPHICSTYLEDESCRIPTOR));
            // One value per GraphicAttrValue kind: swatch, real, integer and class. The last two
            // both set kEffectColorAttrBoss under different second fields, one naming a swatch and
            // one with none.
            GraphicAttrValue fill{kFillSwatchAttrBoss, 0, GraphicAttrValue::kSwatch, loose};
            GraphicAttrValue weight{kStrokeWeightAttrBoss, 0, GraphicAttrValue::kReal, kInvalidUID, 2.5};
            GraphicAttrValue align{
                kStrokeAlignmentAttrBoss, 0, GraphicAttrValue::kInteger, kInvalidUID, 0, 1};
            GraphicAttrValue corner{kCornerEffectAttrBoss, 0, GraphicAttrValue::kClass,
                                    kInvalidUID,           0, 0x5A15};
            GraphicAttrValue shadow{kEffectColorAttrBoss, 16, GraphicAttrValue::kSwatch, red};
            GraphicAttrValue number{kEffectColorAttrBoss, 20302, GraphicAttrValue::kSwatch, kInvalidUID, 75};
            for (const GraphicAttrValue& v : {fill, weight, align, corner, shadow, number})
                attrs->SetValue(v);
            return true;
        },
        error);

    // The written text is added to each failure message, so a mismatch shows the whole document.
    const std::string written = Write(db);
    IDataBase* copy = Read(written, error);
    ASSERT_NE(copy, nullptr) << error << "\n" << written;
    EXPECT_EQ(Write(copy), written);
    EXPECT_NE(written.find("unnamed: u1"), std::string::npos) << written;
    EXPECT_NE(written.find("group: [Frames]"), std::string::npos) << written;
    // Inner is found by name in the copy, and its stroke weight is read through InheritedValue, so
    // the check confirms 2.5 was set on the style and did not just reappear in the text.
    InterfacePtr<IObjectStyleGroupManager> manager(st::QueryObjectStyleManager(copy));
    const UID innerCopy = manager->FindByName(Name("Inner"));
    EXPECT_EQ(st::InheritedValue(copy, innerCopy, kStrokeWeightAttrBoss)->real, PMReal(2.5));
}

// Each case pairs a YAML text with the exact "LINE: REASON" Read must give. Lines count from 1: a
// bad value is reported on its own line (3), while a missing or wrong field is reported on the
// item's first line (2).
TEST_F(FixtureSectionsTest, BadSectionsAreRefusedWithLineAndReason) {
    struct Case {
        const char* yaml;
        const char* error;
    };
    const Case cases[] = {
        {"swatches:\n  - name: A\n    color: {space: hsv, values: [1, 2, 3]}\n",
         "3: unknown colour space hsv (rgb, cmyk, lab, devicen)"},
        {"swatches:\n  - name: A\n    color: {space: rgb, values: [1, 2]}\n",
         "2: colour space 5 takes 3 components, not 2"},
        {"swatches:\n  - name: A\n", "2: a swatch is one of color, tint, gradient, mixedInk"},
        {"swatches:\n  - color: {space: rgb, values: [1, 2, 3]}\n",
         "2: a swatch needs a name, or an unnamed colour an id (unnamed: ID)"},
        {"swatches:\n  - name: T\n    tint: {base: Nowhere, percent: 20}\n",
         "2: it names a swatch the fixture does not have"},
        {"swatches:\n  - name: Black\n    color: {space: rgb, values: [0, 0, 0]}\n",
         "2: there is already a swatch named Black"},
        {"swatches:\n  - name: A\n    color: {space: rgb, values: [x, 0, 0]}\n",
         "3: a colour value must be a number"},
        {"objectStyles:\n  - name: S\n    basedOn: Missing\n", "3: no object style Missing"},
        {"objectStyles:\n  - name: S\n    attributes: {fillColour: Black}\n",
         "3: unknown graphic attribute fillColour"},
        {"objectStyles:\n  - name: S\n    attributes: {fillColor: Pink}\n", "3: no swatch Pink"},
        {"objectStyles:\n  - name: S\n    categoriesOff: [0x1B941]\n", "3: no settings category 0x1B941"},
        {"objectStyles:\n  - name: A\n    basedOn: B\n  - name: B\n    basedOn: A\n",
         "5: an object style cannot be based on itself or on a style based on it"},
    };
    // Each case is read into its own new document, so one refused case cannot affect the next.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Read(c.yaml, error), nullptr) << c.yaml;
        EXPECT_EQ(error, c.error) << c.yaml;
    }
}

}  // namespace
