// Panels' widget data kept with the defaults: what a run leaves in its panels' widgets comes back
// in the next run, is kept while the panel's plug-in is away, and damaged data gives a message
// and the widgets as their views make them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "AlertAnswers.h"
#include "HostFixture.h"
#include "IControlView.h"
#include "InterfacePtr.h"
#include "WidgetTree.h"
#include "database/RecordFile.h"

namespace {

namespace fs = std::filesystem;

constexpr WidgetID kSizesPanel{0x7C0160};
constexpr WidgetID kSizeField{0x7C0162};
constexpr WidgetID kRefillButton{0x7C0164};

class PanelWidgetDataTest : public HostFixture {
protected:
    void SetUp() override { StartHost("panel-widgets", "fixture_ui_probe"); }

    static InterfacePtr<IControlView> View(WidgetID id) {
        IPMUnknown* panel = pagehost::ui::FindPanel("Probe Sizes");
        IPMUnknown* widget = panel ? pagehost::ui::FindWidgetBoss(panel, id) : nullptr;
        return InterfacePtr<IControlView>(widget, IID_ICONTROLVIEW);
    }
    static bool Visible(WidgetID id) { return View(id)->IsVisible() != kFalse; }
    static bool Enabled(WidgetID id) { return View(id)->IsEnabled() != kFalse; }
    /// Leaves the panel shown with the Refill button hidden and the size field disabled.
    static void ChangeTheSizesPanel() {
        View(kSizesPanel)->Show();
        View(kRefillButton)->Hide();
        View(kSizeField)->Disable();
    }
    std::string Defaults() const { return (RootDir() / "Roaming" / "InDesign Defaults").string(); }
    std::vector<std::string> StartAlerts() const {
        std::vector<std::string> texts;
        for (const auto& alert : pagehost::alert::AlertLog()) texts.push_back(alert.text);
        return texts;
    }
    /// Rewrites the defaults file with `change` applied to its panels' widget records.
    void ChangeWidgetRecords(
        const std::function<void(std::vector<pagehost::db::PanelWidgetRecord>&)>& change) {
        std::ifstream in(Defaults(), std::ios::binary);
        const std::vector<uint8> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        std::vector<pagehost::db::PersistentRecord> records;
        std::vector<pagehost::db::PanelWidgetRecord> widgets;
        std::string why;
        static constexpr pagehost::db::RecordFileMagic kMagic = {'P', 'H', 'D', 'E', 'F', 'L', 'T', '1'};
        ASSERT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "defaults file", records, why, &widgets))
            << why;
        change(widgets);
        const std::vector<uint8> out = pagehost::db::WriteRecordFile(kMagic, records, &widgets);
        std::ofstream(Defaults(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    }
    /// The record of the Refill button's control view.
    static pagehost::db::PanelWidgetRecord* RefillRecord(
        std::vector<pagehost::db::PanelWidgetRecord>& widgets) {
        for (auto& w : widgets) {
            if (w.panel == kSizesPanel.Get() && w.widget == kRefillButton.Get()) return &w;
        }
        return nullptr;
    }
};

TEST_F(PanelWidgetDataTest, WidgetDataWrittenAtQuitIsReadBackAndKeptWhileThePlugInIsAway) {
    ASSERT_TRUE(Visible(kRefillButton));
    ChangeTheSizesPanel();
    Restart();
    EXPECT_FALSE(Visible(kRefillButton));
    EXPECT_FALSE(Enabled(kSizeField));
    EXPECT_TRUE(Visible(kSizeField));
    // Whether a panel shows at start stays its definition's.
    EXPECT_FALSE(Visible(kSizesPanel));
    EXPECT_TRUE(StartAlerts().empty());

    // A run without the plug-in keeps its panel's data for the run after.
    Quit();
    fs::remove(PluginsDir() / "fixture_ui_probe.so");
    Start();
    Quit();
    AddTestPlugin("fixture_ui_probe");
    Start();
    EXPECT_FALSE(Visible(kRefillButton));
    EXPECT_FALSE(Enabled(kSizeField));
}

TEST_F(PanelWidgetDataTest, DamagedWidgetDataGivesAMessageAndTheViewsOwnState) {
    struct Case {
        const char* what;
        std::function<void(std::vector<pagehost::db::PanelWidgetRecord>&)> damage;
        uintmax_t cut;        // bytes cut off the file's end afterwards
        std::string message;  // the start of the one alert
        bool othersRead;      // the other widgets' data was read
    } cases[] = {
        {"a record the view cannot read", [](auto& widgets) { RefillRecord(widgets)->data.bytes.resize(3); },
         0,
         "The panel \"Probe Sizes\", widget 0x7C0164: Saved data of implementation 0x7A01 is damaged; it "
         "starts from its defaults. The file as read was kept as \"",
         true},
        {"data of a newer version", [](auto& widgets) { RefillRecord(widgets)->data.major = 0x7FFF; }, 0,
         "The panel \"Probe Sizes\", widget 0x7C0164: Saved data of implementation 0x7A01 (version 32767.",
         true},
        {"the last widget record cut short", [](auto&) {}, 1,
         "The defaults file \"" + Defaults() + "\" is damaged (truncated at panel widget record ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangeTheSizesPanel();
        Quit();
        ChangeWidgetRecords(c.damage);
        fs::resize_file(Defaults(), fs::file_size(Defaults()) - c.cut);
        Start();
        const std::vector<std::string> alerts = StartAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].rfind(c.message, 0), 0u) << alerts[0];
        EXPECT_TRUE(Visible(kRefillButton));
        EXPECT_EQ(Enabled(kSizeField), !c.othersRead);
        // The file as read is kept beside the defaults.
        EXPECT_TRUE(fs::exists(Defaults() + ".corrupt-1"));
        fs::remove(Defaults() + ".corrupt-1");
        View(kSizeField)->Enable();
    }
}

}  // namespace
