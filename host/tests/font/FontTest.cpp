// The built-in fonts: which characters each family covers (what the fractions plug-in tests),
// glyph IDs and the missing glyph, OpenType features, fixed metrics; the document's font list,
// its fonts at a size and their technologies, kept through a save and an open.
#include <gtest/gtest.h>

#include <string>

#include "BuiltInFonts.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IDocFontMgr.h"
#include "IFontFamily.h"
#include "IPMFont.h"
#include "InterfacePtr.h"

namespace {

namespace font = pagehost::font;

// One expectation: whether the face of family and style covers the code point c.
struct Coverage {
    const char* family;
    const char* style;
    char32_t c;
    bool covered;
};

TEST(BuiltInFonts, CoverageOfEachFamily) {
    // The code points are Unicode: U+2044 fraction slash, U+00BD one half, superscript and
    // subscript digits, and U+4E00, which Orvel Pro does not cover.
    const Coverage cases[] = {
        {"Orvel Pro", "Regular", 0x2044, true},
        {"Orvel Pro", "Bold", 0x00BD, true},
        {"Orvel Pro", "Regular", 0x2079, true},
        {"Orvel Pro", "Regular", 0x2089, true},
        {"Orvel Pro", "Regular", 0x4E00, false},
        {"Tamsin", "Regular", 0x00BD, true},
        {"Tamsin", "Regular", 0x2153, true},
        {"Tamsin", "Bold", 0x2044, true},
        {"Brask", "Roman", 0x2044, false},
        {"Brask", "Roman", 0x2215, false},
        {"Brask", "Roman", U'/', true},
        {"Brask", "Bold", 0x00BC, true},
        {"Lintel Mono", "Regular", 0x00B2, false},
        {"Lintel Mono", "Regular", 0x2074, false},
        {"Lintel Mono", "Regular", 0x2084, false},
        {"Lintel Mono", "Regular", 0x2044, true},
        {"Quill Bitmap", "Regular", U'A', true},
        {"Quill Bitmap", "Regular", 0x00BD, false},
    };
    for (const Coverage& c : cases) {
        const font::BuiltInFace* face = font::FindFace(c.family, c.style);
        ASSERT_NE(face, nullptr) << c.family << " " << c.style;
        // Coverage is checked three ways that must agree: Covers, a glyph ID other than
        // kMissingGlyph, and HasGlyph on that ID.
        const int32 glyph = face->GlyphID(c.c);
        EXPECT_EQ(face->Covers(c.c), c.covered) << face->FullName() << " U+" << std::hex << uint32_t(c.c);
        EXPECT_EQ(glyph != font::BuiltInFace::kMissingGlyph, c.covered) << face->FullName();
        EXPECT_EQ(face->HasGlyph(glyph), c.covered) << face->FullName();
    }
}

TEST(BuiltInFonts, GlyphIDsAreDistinctAndStable) {
    const font::BuiltInFace* face = font::FindFace("Brask", "Roman");
    ASSERT_NE(face, nullptr);
    // The gap at U+2044 shifts what follows it, but never gives two characters one glyph.
    const int32 before = face->GlyphID(0x2043), after = face->GlyphID(0x2045);
    // Brask Roman does not cover U+2044, so U+2045 takes the ID right after the one for U+2043.
    EXPECT_EQ(after, before + 1);
    EXPECT_GT(face->GlyphID(U'A'), face->GlyphID(U' '));
    // A second FindFace gives the same ID, so IDs do not depend on the lookup.
    EXPECT_EQ(face->GlyphID(U'A'), font::FindFace("Brask", "Roman")->GlyphID(U'A'));
    EXPECT_FALSE(face->HasGlyph(font::BuiltInFace::kMissingGlyph));
    // Neither kMissingGlyph nor zero counts as a real glyph.
    EXPECT_FALSE(face->HasGlyph(0));
}

TEST(BuiltInFonts, FeaturesMetricsAndRegularFaces) {
    const font::BuiltInFace* orvel = font::FindFace("Orvel Pro", "Regular");
    const font::BuiltInFace* bold = font::FindFace("Orvel Pro", "Bold");
    const font::BuiltInFace* mono = font::FindFace("Lintel Mono", "Regular");
    const font::BuiltInFace* tamsin = font::FindFace("Tamsin", "Regular");
    // Only Orvel Pro here offers frac. Being OpenType does not by itself mean the face has it, as
    // Lintel Mono shows.
    EXPECT_TRUE(orvel->IsOpenType() && orvel->HasFeature("frac"));
    EXPECT_TRUE(mono->IsOpenType());
    EXPECT_FALSE(mono->HasFeature("frac"));
    EXPECT_FALSE(tamsin->IsOpenType() || tamsin->HasFeature("frac"));

    EXPECT_DOUBLE_EQ(orvel->Advance(U'm'), 0.86);
    // Advances are in em units. Orvel Pro's bold face is its regular width times 1.08, and
    // Tamsin's is the base 0.52 times 0.95.
    EXPECT_DOUBLE_EQ(bold->Advance(U'm'), 0.86 * 1.08);
    EXPECT_DOUBLE_EQ(tamsin->Advance(U'a'), 0.52 * 0.95);
    // Lintel Mono gives every character shown the same 0.6, from the narrow i to the wide W.
    EXPECT_DOUBLE_EQ(mono->Advance(U'i'), 0.6);
    EXPECT_DOUBLE_EQ(mono->Advance(U'W'), 0.6);
    // A carriage return takes no width, while an uncovered character takes the missing glyph's
    // 0.5.
    EXPECT_DOUBLE_EQ(orvel->Advance(U'\r'), 0.0);
    EXPECT_DOUBLE_EQ(orvel->Advance(0x4E00), 0.5);  // the missing glyph
    // Ascent and descent together make exactly one em.
    EXPECT_DOUBLE_EQ(orvel->Ascent() + orvel->Descent(), 1.0);

    EXPECT_TRUE(font::IsRegularStyleName("Regular"));
    EXPECT_TRUE(font::IsRegularStyleName("Roman"));
    EXPECT_FALSE(font::IsRegularStyleName("Bold"));
    EXPECT_FALSE(font::IsRegularStyleName(""));
    // An unknown family answers the index -1.
    EXPECT_EQ(font::FindFamily("Nowhere Sans"), -1);
}

class DocumentFontsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("fonts"); }
};

TEST_F(DocumentFontsTest, FontListFamiliesFacesAndTechnologies) {
    IDataBase* db = pagehost::document::NewDocument();
    ASSERT_NE(db, nullptr);
    // The font manager lives on UID 1 of the new document.
    InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db, UID(1), IID_IDOCFONTMGR));
    ASSERT_TRUE(fonts);
    // A new document lists no families. A name not among the built-in families cannot be added and
    // answers kInvalidUID.
    EXPECT_EQ(fonts->GetFontFamilyCount(), 0);
    EXPECT_EQ(fonts->GetOrAddFontFamily(PMString("Nowhere Sans")), kInvalidUID);
    for (int32 f = 0; f < font::FamilyCount(); ++f) {
        EXPECT_NE(fonts->GetOrAddFontFamily(PMString(font::FamilyName(f))), kInvalidUID);
    }
    const UID orvel = fonts->FindFontFamily(PMString("Orvel Pro"));
    // Adding a family already present returns its existing UID, so the count ends equal to the
    // built-in family count.
    EXPECT_EQ(fonts->GetOrAddFontFamily(PMString("Orvel Pro")), orvel);
    ASSERT_EQ(fonts->GetFontFamilyCount(), font::FamilyCount());

    // What the style tools read: every face at 0.7 pt, its technology and its name.
    std::string listed;
    for (int32 n = 0; n < fonts->GetFontFamilyCount(); ++n) {
        const UID uid = fonts->GetNthFontFamily(n);
        InterfacePtr<IFontFamily> family(InstantiateAs<IFontFamily>(db, uid, IID_IFONTFAMILY));
        ASSERT_TRUE(family);
        for (int32 face = 0; face < family->GetNumFaces(); ++face) {
            // Each face is queried at 0.7 pt with zero for the other arguments. Its style name
            // must match the family's name for that face index.
            InterfacePtr<IPMFont> f(fonts->QueryFont(uid, face, 0, 0.7, 0));
            ASSERT_TRUE(f);
            EXPECT_EQ(f->GetStyleName(), family->GetNthFaceName(face));
            listed += f->GetFullName().GetUTF8String() + "=" + std::to_string(f->GetFontTechnology()) + ";";
        }
    }
    // Faces of one family share a technology number. Orvel Pro and Lintel Mono share one, while
    // Tamsin, Brask and Quill Bitmap each have their own.
    EXPECT_EQ(listed,
              "Orvel Pro Regular=2;Orvel Pro Italic=2;Orvel Pro Bold=2;Orvel Pro Bold Italic=2;"
              "Tamsin Regular=1;Tamsin Bold=1;Brask Roman=0;Brask Bold=0;Lintel Mono Regular=2;"
              "Quill Bitmap Regular=3;");
    // Face 4 is past Orvel Pro's four faces, a third argument of 1 is refused, and UID 1 is the
    // font manager rather than a family. Each of these answers null.
    EXPECT_EQ(InterfacePtr<IPMFont>(fonts->QueryFont(orvel, 4, 0, 12, 0)), nullptr);
    EXPECT_EQ(InterfacePtr<IPMFont>(fonts->QueryFont(orvel, 0, 1, 12, 0)), nullptr);
    EXPECT_EQ(InterfacePtr<IPMFont>(fonts->QueryFont(UID(1), 0, 0, 12, 0)), nullptr);

    InterfacePtr<IPMFont> bold(fonts->QueryFontByStyle(orvel, PMString("Bold"), 10));
    ASSERT_TRUE(bold);
    // At 10 pt the bold advance of m is 10 × 0.86 × 1.08 = 9.288, and the ascent scales to 8.
    EXPECT_DOUBLE_EQ(bold->GetAdvance(U'm').GetValue(), 10 * 0.86 * 1.08);
    EXPECT_DOUBLE_EQ(bold->GetAscent().GetValue(), 8.0);
    EXPECT_TRUE(bold->HasOpenTypeFeature(PMString("frac"), 0, PMString("dflt")));
    const int32 slash = bold->GetGlyphID(0x2044, 0);
    EXPECT_TRUE(slash > 0 && slash != bold->GetMissingGlyph() && bold->HasGlyph(slash));
    // With a second argument of 1, GetGlyphID answers the missing glyph even for a covered
    // character, while 0 gives the real one.
    EXPECT_EQ(bold->GetGlyphID(0x2044, 1), bold->GetMissingGlyph());
}

TEST_F(DocumentFontsTest, FamiliesSurviveSaveAndOpen) {
    IDataBase* db = pagehost::document::NewDocument();
    ASSERT_NE(db, nullptr);
    UID brask;
    {
        InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db, UID(1), IID_IDOCFONTMGR));
        ASSERT_TRUE(fonts);
        fonts->GetOrAddFontFamily(PMString("Tamsin"));
        brask = fonts->GetOrAddFontFamily(PMString("Brask"));
    }
    const std::string file = (PluginsDir().parent_path() / "fonts.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db, file, error)) << error;
    pagehost::document::CloseDocument(db);
    IDataBase* again = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(again, nullptr) << error;
    InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(again, UID(1), IID_IDOCFONTMGR));
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->GetFontFamilyCount(), 2);
    // After closing and reopening, just the two added families remain and Brask keeps the UID it
    // had before the save.
    EXPECT_EQ(fonts->FindFontFamily(PMString("Brask")), brask);
    // Face 0 of Brask is its Roman style, as the full name shows.
    InterfacePtr<IPMFont> roman(fonts->QueryFont(brask, 0, 0, 0.7, 0));
    ASSERT_TRUE(roman);
    EXPECT_EQ(roman->GetFullName(), PMString("Brask Roman"));
}

}  // namespace
