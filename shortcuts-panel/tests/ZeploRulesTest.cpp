// The panel's pure rules: the search test, the panel's size limits and the export's escaping.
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
}

}  // namespace
