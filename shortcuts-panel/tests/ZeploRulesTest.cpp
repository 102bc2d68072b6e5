// The panel's pure rules: the search test, the panel's size limits, the export's escaping and its
// set list's entries.
#include <gtest/gtest.h>

#include "PMString.h"
#include "ZeploExportDialogController.h"
#include "ZeploPalettePanelControlView.h"
#include "ZeploPalettePanelWidgetObserver.h"

namespace {

TEST(ZeploRulesTest, EverySearchWordMustOccurInTheLowerCasedText) {
    const struct {
        const char* text;
        const char* search;
        bool matches;
    } cases[] = {
        {"Swatches: New Swatch Panel", "Swatch PAN", true},
        {"Swatches: New Swatch", "swatch pan", false},
        {"Window Menu: Zeplo Panel", "", true},
        {"Window Menu: Zeplo Panel", "   ", true},
        {"palette", "pal ette", true},
        {"panel", "swatches panel", false},
        {"Edit: Copy", "co\tpy", false},  // only spaces split words
        {"Edit: Co\tpy", "co\tpy", true},
        {"Edit: Copy", "  copy   edit ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZeploPalettePanelWidgetObserver::MatchesSearch(PMString(c.text), PMString(c.search)) != 0,
                  c.matches)
            << c.text << " / " << c.search;
    }
}

TEST(ZeploRulesTest, ThePanelStaysWithinItsSizeLimits) {
    ZeploPalettePanelControlView view(nullptr);
    const struct {
        double width, height, wantWidth, wantHeight;
    } cases[] = {
        {600, 100, 500, 250},
        {207, 297, 207, 297},
        {206.99999999, 249.99999999, 206.99999999, 249.99999999},
        {206.9, 249.9, 207, 250},
        {500.00000001, 1000.00000001, 500.00000001, 1000.00000001},
        {500.1, 1000.1, 500, 1000},
        {0, 0, 207, 250},
    };
    for (const auto& c : cases) {
        const PMPoint taken = view.ConstrainDimensions(PMPoint(c.width, c.height));
        EXPECT_DOUBLE_EQ(taken.X().GetValue(), c.wantWidth) << c.width;
        EXPECT_DOUBLE_EQ(taken.Y().GetValue(), c.wantHeight) << c.height;
    }
}

TEST(ZeploRulesTest, TheExportEscapesTagCharactersAndWritesOthersAsCodes) {
    PMString text("a\\b<c>d");
    text.Append(UTF16TextChar(0x00E9));
    text.Append(UTF16TextChar('\t'));
    EXPECT_EQ(ZeploExportDialogController::Escaped(text), "a\\\\b\\<c\\>d<0x00E9><0x0009>");
    EXPECT_EQ(ZeploExportDialogController::Escaped(PMString("Ctrl+Shift+K")), "Ctrl+Shift+K");
    // A character beyond the basic plane is one code the importer reads back, not two halves;
    // a lone half stays a code of its own.
    EXPECT_EQ(ZeploExportDialogController::Escaped(PMString(std::u16string(u"\U0001F600x"))), "<0x1F600>x");
    EXPECT_EQ(ZeploExportDialogController::Escaped(PMString(std::u16string(u"\xD83Dx"))), "<0xD83D>x");
}

// The set list reads "All Sets", "-", the built-in sets, then "-" and the user sets. A separator
// (which the dialog never lets a person choose) exports no set: the file holds the header alone.
TEST(ZeploRulesTest, TheExportSetListMapsEntriesToSets) {
    using Sets = ZeploExportDialogController::ExportedSets;
    const struct {
        int32 entry, builtIn, user;
        Sets::Which which;
        int32 list, index;
    } cases[] = {
        {0, 3, 2, Sets::kAll, 0, 0},   {1, 3, 2, Sets::kNone, 0, 0}, {2, 3, 2, Sets::kOne, 0, 0},
        {4, 3, 2, Sets::kOne, 0, 2},   {5, 3, 2, Sets::kNone, 0, 0}, {6, 3, 2, Sets::kOne, 1, 0},
        {7, 3, 2, Sets::kOne, 1, 1},   {8, 3, 2, Sets::kNone, 0, 0}, {5, 3, 0, Sets::kNone, 0, 0},
        {-1, 3, 2, Sets::kNone, 0, 0},
    };
    for (const auto& c : cases) {
        const Sets sets = ZeploExportDialogController::SetsOfEntry(c.entry, c.builtIn, c.user);
        EXPECT_EQ(sets.which, c.which) << c.entry << " of " << c.builtIn << "+" << c.user;
        if (c.which == Sets::kOne) {
            EXPECT_EQ(sets.list, c.list) << c.entry;
            EXPECT_EQ(sets.index, c.index) << c.entry;
        }
    }
}

}  // namespace
