// The layout checks: page items one check at a time, empty pages and master pages, text styles
// naming fonts no text uses, and the order in which the document's list holds them.
#include <gtest/gtest.h>

#include "IDocFontMgr.h"
#include "NimbalHostTest.h"

namespace nimbal_test {
namespace {

// Runs the layout checks one at a time on fixture documents and reads the document list's errors.
class LayoutChecksTest : public NimbalHostTest {
protected:
    // The document's errors, with only the check `only` on (all with null).
    std::vector<Found> DocumentErrors(const std::string& yaml, bool16 NimbalOptionValues::*only) {
        OnlyCheck(only);
        IDataBase* db = Open(yaml);
        // A fixture that fails to open gives an empty vector, which fails any case that expects
        // errors.
        if (!db) return {};
        return Refreshed(DocumentList(db));
    }
    // The UIDs families get in a document whose fixture starts with `fonts`: styles name their
    // font by UID.
    std::string FontUID(const std::string& fonts, const char* family) {
        // Opens a document only to read the UID its font manager gives `family`. Tests then open a
        // new document starting with the same font list and put that UID into style attributes. It
        // returns "0" when the document or font manager is missing.
        IDataBase* db = Open(fonts);
        InterfacePtr<IDocFontMgr> list(
            db ? InstantiateAs<IDocFontMgr>(db, db->GetRootUID(), PMIID(IDocFontMgr::kDefaultIID)) : nullptr);
        return list ? std::to_string(list->FindFontFamily(PMString(family)).Get()) : std::string("0");
    }
};

// One page-item case: the item lines of the page, the single check switched on, and the errors the
// document list must hold, in order.
struct Case {
    const char* what;
    const char* items;  // the items of the one page's spread
    bool16 NimbalOptionValues::*only;
    std::vector<Found> expected;
};

// Each case shares two unnamed swatches u1 and u2, layers Back and Front (Front active), an empty
// story 1 and a story 2 holding text. `items` is appended under the page's items key, so each item
// line carries the indentation that places it there.
std::string OnePage(const char* items) {
    return std::string(
               "swatches:\n  - {unnamed: u1, color: {space: rgb, values: [10, 20, 30]}}\n"
               "  - {unnamed: u2, color: {space: rgb, values: [40, 50, 60]}}\n"
               "layers:\n  - {name: Back}\n  - {name: Front, active: true}\n"
               "stories:\n  - text: \"\"\n  - text: \"Some text\"\n"
               "spreads:\n  - pages: [{}]\n    items:\n") +
           items;
}

// Errors without a text range, hence -1 for start and length.
const Found kDuplicate{4015, "Duplicated object", -1, -1};
const Found kNarrow{4008, "Too narrow stroke", -1, -1};
const Found kHidden{4014, "Hidden object", -1, -1};
const Found kPartial{4012, "Text frame partially on page", -1, -1};
const Found kPasteboard{4010, "Object is entirely on pasteboard", -1, -1};
const Found kEmptyFrame{4011, "Empty Text Frame", -1, -1};

// Duplicates: corners moved 7 points on both axes are about 9.9 points apart (square root of 49
// plus 49) and are reported, while 10 points apart are not. A width that differs by 0.1 point, or
// equal items on two layers, are not reported either. Narrow stroke: at the default threshold of
// 0.2, a 0.2-point stroke is reported and a 0.25-point stroke is not.
TEST_F(LayoutChecksTest, EachPageItemCheck) {
    // Hidden: an item listed later lies in front, so only the small frame listed before a
    // full-tint filled frame is hidden; a 50 tint or a None fill hides nothing. The text frame at
    // x 500 to 700 is partly on the page, and the one at 650 to 750 lies wholly off it. The
    // partial check skips graphic frames and frames wholly off the page. Story 1 is empty, so its
    // frame shows only the final return.
    const Case cases[] = {
        {"corners 9.9 points apart",
         "      - {type: spline, bounds: [10, 10, 110, 110]}\n"
         "      - {type: spline, bounds: [17, 17, 117, 117]}\n",
         &NimbalOptionValues::duplicateObjects,
         {kDuplicate}},
        {"corners 10 points apart",
         "      - {type: spline, bounds: [10, 10, 110, 110]}\n"
         "      - {type: spline, bounds: [20, 10, 120, 110]}\n",
         &NimbalOptionValues::duplicateObjects,
         {}},
        {"0.1 point wider",
         "      - {type: spline, bounds: [10, 10, 110, 110]}\n"
         "      - {type: spline, bounds: [10, 10, 110.1, 110]}\n",
         &NimbalOptionValues::duplicateObjects,
         {}},
        {"equal on two layers",
         "      - {type: spline, layer: Back, bounds: [10, 10, 110, 110]}\n"
         "      - {type: spline, layer: Front, bounds: [10, 10, 110, 110]}\n",
         &NimbalOptionValues::duplicateObjects,
         {}},
        {"0.2-point stroke",
         "      - {type: spline, bounds: [10, 10, 110, 110], stroke: Black, attributes: {strokeWeight: "
         "0.2}}\n",
         &NimbalOptionValues::objectsWithNarrowStroke,
         {kNarrow}},
        {"0.25-point stroke",
         "      - {type: spline, bounds: [10, 10, 110, 110], stroke: Black, attributes: {strokeWeight: "
         "0.25}}\n",
         &NimbalOptionValues::objectsWithNarrowStroke,
         {}},
        {"no stroke",
         "      - {type: spline, bounds: [10, 10, 110, 110]}\n",
         &NimbalOptionValues::objectsWithNarrowStroke,
         {}},
        {"under a filled frame",
         "      - {type: spline, bounds: [100, 100, 200, 200]}\n"
         "      - {type: spline, bounds: [50, 50, 250, 250], fill: Black}\n",
         &NimbalOptionValues::hiddenObjects,
         {kHidden}},
        {"under a 50% tint",
         "      - {type: spline, bounds: [100, 100, 200, 200]}\n"
         "      - {type: spline, bounds: [50, 50, 250, 250], fill: Black, attributes: {fillTint: 50}}\n",
         &NimbalOptionValues::hiddenObjects,
         {}},
        {"under a frame filled with None",
         "      - {type: spline, bounds: [100, 100, 200, 200]}\n"
         "      - {type: spline, bounds: [50, 50, 250, 250], fill: None}\n",
         &NimbalOptionValues::hiddenObjects,
         {}},
        {"in front of a filled frame",
         "      - {type: spline, bounds: [50, 50, 250, 250], fill: Black}\n"
         "      - {type: spline, bounds: [100, 100, 200, 200]}\n",
         &NimbalOptionValues::hiddenObjects,
         {}},
        {"text frame half on the page",
         "      - {type: spline, bounds: [500, 10, 700, 100], frameKind: 4, story: 2}\n",
         &NimbalOptionValues::textFramesPartiallyOnPage,
         {kPartial}},
        {"graphic frame half on the page",
         "      - {type: spline, bounds: [500, 10, 700, 100]}\n",
         &NimbalOptionValues::textFramesPartiallyOnPage,
         {}},
        {"text frame on the pasteboard, partial check",
         "      - {type: spline, bounds: [650, 10, 750, 100], frameKind: 4, story: 2}\n",
         &NimbalOptionValues::textFramesPartiallyOnPage,
         {}},
        {"text frame on the pasteboard",
         "      - {type: spline, bounds: [650, 10, 750, 100], frameKind: 4, story: 2}\n",
         &NimbalOptionValues::objectsOnPasteboard,
         {kPasteboard}},
        {"frame on the page",
         "      - {type: spline, bounds: [10, 10, 100, 100]}\n",
         &NimbalOptionValues::objectsOnPasteboard,
         {}},
        {"frame showing only the final return",
         "      - {type: spline, bounds: [10, 10, 300, 100], frameKind: 4, story: 1}\n",
         &NimbalOptionValues::emptyTextFrames,
         {kEmptyFrame}},
        {"frame showing text",
         "      - {type: spline, bounds: [10, 10, 300, 100], frameKind: 4, story: 2}\n",
         &NimbalOptionValues::emptyTextFrames,
         {}},
        {"unnamed stroke and fill",
         "      - {type: spline, bounds: [10, 10, 100, 100], fill: u1, stroke: u2}\n",
         &NimbalOptionValues::objectsWithUnnamedColors,
         {{4009, "Use of unnamed color for stroke", -1, -1},
          {4006, "Use of unnamed color for fill", -1, -1}}},
        {"named stroke and fill",
         "      - {type: spline, bounds: [10, 10, 100, 100], fill: Black, stroke: Black}\n",
         &NimbalOptionValues::objectsWithUnnamedColors,
         {}},
        {"non-printing attribute",
         "      - {type: spline, bounds: [10, 10, 100, 100], attributes: {nonPrinting: true}}\n",
         &NimbalOptionValues::nonPrintingObjects,
         {{4007, "Non printable object", -1, -1}}},
        {"non-printing item",
         "      - {type: spline, bounds: [10, 10, 100, 100], nonPrinting: true}\n",
         &NimbalOptionValues::nonPrintingObjects,
         {{4007, "Non printable object", -1, -1}}},
    };
    // Each case opens a new document with only its check on and compares the whole document list
    // in order. For the unnamed-colour case the stroke error comes before the fill error. A
    // failure names its case through `what`.
    for (const Case& c : cases) EXPECT_EQ(DocumentErrors(OnePage(c.items), c.only), c.expected) << c.what;
}

// Of a duplicated pair only the one behind is reported, and the error points at it.
TEST_F(LayoutChecksTest, TheDuplicateBehindCarriesTheError) {
    // Items moved 5 points on both axes make one duplicated pair. Refreshing the list of the item
    // that the error targets finds the same single error.
    OnlyCheck(&NimbalOptionValues::duplicateObjects);
    IDataBase* db =
        Open(OnePage("      - {type: spline, bounds: [10, 10, 110, 110]}\n"
                     "      - {type: spline, bounds: [15, 15, 115, 115]}\n"));
    ASSERT_NE(db, nullptr);
    InterfacePtr<INimbalErrorList> list = DocumentList(db);
    ASSERT_EQ(Refreshed(list).size(), 1u);
    InterfacePtr<INimbalError> error(list->QueryNthError(0));
    InterfacePtr<IUIDData> target(error, UseDefaultIID());
    ASSERT_TRUE(target);
    InterfacePtr<INimbalErrorList> behind = ListOf(db, target->GetItem());
    EXPECT_EQ(Refreshed(behind).size(), 1u);
}

TEST_F(LayoutChecksTest, EmptyPagesAreReportedButNotMasterPages) {
    OnlyCheck(&NimbalOptionValues::blankPages);
    // The first spread's page gets only an item at x -100 to -20, left of the page. The second
    // spread's page holds a frame, and the third spread has no items. The master's own page is
    // empty, yet only the first and third pages are reported.
    IDataBase* db = Open(
        "masters:\n  - {name: A-Master, pages: [{}]}\n"
        "spreads:\n"
        "  - pages: [{master: A-Master}]\n"
        "    items:\n      - {type: spline, bounds: [-100, 10, -20, 50]}\n"
        "  - pages: [{}]\n    items:\n      - {type: spline, bounds: [10, 10, 50, 50]}\n"
        "  - pages: [{}]\n");
    ASSERT_NE(db, nullptr);
    InterfacePtr<INimbalErrorList> list = DocumentList(db);
    const std::vector<Found> found = Refreshed(list);
    // An item only on the page's pasteboard part leaves the page empty.
    ASSERT_EQ(found, (std::vector<Found>{{4013, "Empty page", -1, -1}, {4013, "Empty page", -1, -1}}));
    // The second error's default IUIDData holds the spread, and the IUIDData under the other IID
    // holds the page. That page must be the third spread's first page.
    InterfacePtr<INimbalError> last(list->QueryNthError(1));
    InterfacePtr<IUIDData> spread(last, UseDefaultIID());
    InterfacePtr<IUIDData> page(last, PMIID(0x1417));
    ASSERT_TRUE(spread && page);
    InterfacePtr<ISpread> third(InstantiateAs<ISpread>(db, spread->GetItem(), IID_ISPREAD));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetNthPageUID(0), page->GetItem());
    EXPECT_EQ(db->GetClass(spread->GetItem()), ClassID(0x501));
}

TEST_F(LayoutChecksTest, StylesNamingFontsNoTextUsesAreReported) {
    // Styles name fonts by UID. Used names Tamsin, which the story's one paragraph uses; its
    // length of 6 is "Hello" plus the return. Unused and the character style Strong name Brask,
    // which no text uses, and Plain names no font, so two errors result.
    OnlyCheck(&NimbalOptionValues::textStylesWithUnusedFonts);
    const std::string fonts = "fonts: [Tamsin, Brask]\n";
    const std::string tamsin = FontUID(fonts, "Tamsin"), brask = FontUID(fonts, "Brask");
    IDataBase* db =
        Open(fonts + "paragraphStyles:\n  - {name: Used, attributes: {Font Family: " + tamsin + "}}\n" +
             "  - {name: Unused, attributes: {Font Family: " + brask + "}}\n  - {name: Plain}\n" +
             "characterStyles:\n  - {name: Strong, attributes: {Font Family: " + brask + "}}\n" +
             "stories:\n  - text: \"Hello\"\n    paragraphs:\n      - {length: 6, style: Used}\n");
    ASSERT_NE(db, nullptr);
    InterfacePtr<INimbalErrorList> list = DocumentList(db);
    const std::vector<Found> found = Refreshed(list);
    ASSERT_EQ(found, (std::vector<Found>{{4016, "Text style with unused font", -1, -1},
                                         {4016, "Text style with unused font", -1, -1}}));
    // Paragraph styles come first, then character styles.
    InterfacePtr<INimbalError> first(list->QueryNthError(0));
    InterfacePtr<IUIDData> style(first, UseDefaultIID());
    ASSERT_TRUE(style);
    EXPECT_EQ(db->GetClass(style->GetItem()), ClassID(0x3A010));
}

// Story errors first (each story's, then those of the text in its tables' cells), then master
// items, then page by page its empty-page error and items, then the styles.
TEST_F(LayoutChecksTest, TheDocumentListKeepsItsOrder) {
    // Every check keeps its default, except local paragraph and local character formatting, which
    // are off.
    OnlyCheck(nullptr);
    NimbalOptionValues values;
    values.localParagraphFormatting = values.localCharacterFormatting = kFalse;
    Options()->SetOptions(values);
    const std::string fonts = "fonts: [Brask]\n";
    // "a  b" plus a return fills indexes 0 to 4, so the object replacement character sits at 5,
    // where the table is anchored. The table's cells hold "one" and "two  spaces".
    IDataBase* db = Open(
        fonts + "paragraphStyles:\n  - {name: Unused, attributes: {Font Family: " + FontUID(fonts, "Brask") +
        "}}\n" +
        "masters:\n  - name: A-Master\n    pages: [{}]\n"
        "    items:\n      - {type: spline, bounds: [10, 10, 50, 50], nonPrinting: true}\n"
        "stories:\n  - text: \"a  b\\n\\uFFFC\"\n"
        "tables:\n  - story: 1\n    at: 5\n    rows: [20]\n    columns: [60, 60]\n"
        "    cells:\n      - {at: [0, 0], text: \"one\"}\n      - {at: [0, 1], text: \"two  spaces\"}\n"
        "spreads:\n  - pages: [{master: A-Master}]\n"
        "  - pages: [{}]\n    items:\n      - {type: spline, bounds: [10, 10, 50, 50], stroke: Black,"
        " attributes: {strokeWeight: 0.1}}\n");
    ASSERT_NE(db, nullptr);
    std::vector<int32> codes;
    const std::vector<Found> found = Refreshed(DocumentList(db));
    for (const Found& f : found) codes.push_back(f.code);
    // Expected order: the double space in the story, then the one in cell text (4022 twice); the
    // master's non-printing item (4007); the first page, empty because only its master holds items
    // (4013); the 0.1-point stroke on the second page's item (4008); and the unused-font style
    // (4016).
    EXPECT_EQ(codes, (std::vector<int32>{4022, 4022, 4007, 4013, 4008, 4016}));
    ASSERT_GE(found.size(), 2u);
    // "two  spaces" has its double space at 3, length 2: the cell error's range counts from the
    // start of the cell's own text.
    EXPECT_EQ(found[1], (Found{4022, "2 spaces together", 3, 2}));
}

}  // namespace
}  // namespace nimbal_test
