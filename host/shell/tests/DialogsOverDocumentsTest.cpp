// Every dialog of the suite over the document it was opened on, with all plug-ins loaded: while a
// modal dialog is open its document cannot be closed, and a modeless one lets go of the document
// when it closes. Each dialog is opened, the document under it is closed (or that is refused),
// and then every control of the dialog is worked; the sanitizer build reports any dialog that
// still reaches into a closed document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "Documents.h"
#include "Fixture.h"
#include "HostFixture.h"
#include "Shell.h"

namespace shell = pagehost::shell;
namespace ui = pagehost::ui;

namespace {

// A paragraph and a character style pair, a swatch in use and a story set in both.
const char* const kFixture =
    "swatches:\n"
    "  - {name: Rouge, color: {space: cmyk, values: [0, 100, 100, 0]}}\n"
    "paragraphStyles: [{name: A, attributes: {Size: 10}}, {name: B, attributes: {Size: 11}}]\n"
    "characterStyles: [{name: C, attributes: {Size: 12}}, {name: D, attributes: {Size: 13}}]\n"
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [20, 20, 280, 90], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [20, 100, 80, 160], fill: Rouge}\n"
    "stories:\n"
    "  - text: \"abc 1/2 def\"\n"
    "    paragraphs: [{length: 12, style: A}]\n"
    "    characters: [{length: 4, style: C, attributes: {Color: Rouge}}, {length: 8, style: \"[None]\"}]\n";

// How the dialog's plug-in opens it: waits for it (it takes a queued answer), opens a modal one
// and leaves it to the person, or opens a modeless one.
enum class Kind { kWaitedFor, kLeftOpen, kModeless };

struct DialogCase {
    const char* name;
    std::vector<std::string> before;  // lines that lead to the dialog
    std::string open;                 // the line that opens it
    Kind kind;
    const char* title;  // the dialog's
    /// For a dialog opened from another: the lines, in the first, that open it (the first is
    /// then cancelled once the second is done with).
    std::vector<std::string> inside = {};
};

class DialogsOverDocuments : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("dialogs-over-documents");
        AddPluginsOf(PAGEHOST_PLUGINS_DIR);
    }

    // Starts a host of its own for one case, with the fixture in its root.
    void StartCase() {
        // The commands' hooks into the host belong to the run: the table is made for each.
        MakeHost();
        commands_ = std::make_unique<shell::CommandTable>();
        for (const shell::CommandGroup& group : shell::CommandGroups())
            commands_->Register(group.owner, group.add);
        Start();
        pagehost::fixture::AddFixtureDocumentKind();
        std::ofstream(RootDir() / "doc.yaml") << kFixture;
        context_ = std::make_unique<shell::Context>(shell::Context{*host_, out_, *commands_});
    }

    bool Run(const std::string& line) {
        std::ostringstream err;
        const size_t shown = out_.str().size();
        const bool ran = shell::RunLine(*context_, line, err, "test");
        errors_ = err.str();
        log_ << "> " << line << "\n" << out_.str().substr(shown) << errors_;
        return ran;
    }

    // The widgets of the front dialog, by ID, as `dialog` lists them (its buttons that close it
    // last, so that every other control is worked first).
    std::vector<std::string> DialogControls() {
        const std::string before = out_.str();
        if (!Run("dialog")) return {};
        const std::string listing = out_.str().substr(before.size());
        std::vector<std::string> controls, closing;
        const std::regex line(R"(^ +#(0x[0-9A-F]+) ([a-z-]+))");
        std::istringstream lines(listing);
        for (std::string text; std::getline(lines, text);) {
            std::smatch match;
            if (!std::regex_search(text, match, line)) continue;
            const std::string id = match[1], kind = match[2];
            (id == "0x602" || id == "0x603" ? closing : controls).push_back(id);
            if (kind == "custom") controls.push_back("double " + id);
        }
        controls.insert(controls.end(), closing.begin(), closing.end());
        return controls;
    }

    // Works every control of the front dialog: clicks each, a custom widget also twice over its
    // first row. A control a person could not use (hidden, disabled) is passed over.
    void WorkControls() {
        for (const std::string& control : DialogControls()) {
            if (control.rfind("double ", 0) == 0)
                Run("click-at " + control.substr(7) + " 30 30 double");
            else
                Run("click " + control);
        }
    }

    void TearDown() override {
        ui::SetDialogStepRunner(nullptr);
        context_.reset();
        HostFixture::TearDown();
    }

    std::unique_ptr<shell::CommandTable> commands_;
    std::ostringstream out_;
    std::ostringstream log_;
    std::string errors_;
    std::unique_ptr<shell::Context> context_;
};

const char* const kRefusal = "a dialog is open on this document: close it first";

TEST_F(DialogsOverDocuments, NoDialogReachesAClosedDocument) {
    const std::vector<std::string> styles = {"open doc.yaml", "panel show \"Paragraph Styles\"", "click A",
                                             "click B --ctrl"};
    const DialogCase cases[] = {
        {"compare styles", styles, "do 0x11B614 on B", Kind::kWaitedFor, "Compare Styles"},
        {"remove overrides",
         {"open doc.yaml", "select text 0x2B 0 3"},
         "do 0x11B619",
         Kind::kWaitedFor,
         "Remove Overrides"},
        {"style report", {"open doc.yaml"}, "do 0x11B61A", Kind::kModeless, "Paragraph Style Report"},
        {"character style report",
         {"open doc.yaml"},
         "do 0x11B61B",
         Kind::kModeless,
         "Character Style Report"},
        {"Sorlins", {"open doc.yaml"}, "do \"Edit > Sorlins...\"", Kind::kLeftOpen, "Sorlins"},
        {"colour report",
         {"open doc.yaml"},
         "do \"Edit > Sorlins...\"",
         Kind::kLeftOpen,
         "Create Color Report",
         {"answer dialog stay", "click 0x11B169"}},
        {"info", {"open doc.yaml", "panel show Swatches"}, "do 0x11B10B on Rouge", Kind::kModeless, "Sorlin"},
        {"Tessaro options",
         {"open doc.yaml"},
         "do \"Tessaro > Options...\"",
         Kind::kWaitedFor,
         "Tessaro Options"},
        {"fraction options",
         {"open doc.yaml"},
         "do \"Edit > Fractions > Fraction Options...\"",
         Kind::kWaitedFor,
         "Fraction Options"},
        {"Fractions preference page",
         {"open doc.yaml"},
         "prefs-dialog 0x11AF2E",
         Kind::kLeftOpen,
         "Preferences"},
        {"Drevan preference page",
         {"open doc.yaml"},
         "prefs-dialog 0x11B500",
         Kind::kLeftOpen,
         "Preferences"},
        {"shortcut assignment",
         {"open doc.yaml", "panel show Layers"},
         "do 0x11AD28 on \"Layer 1\"",
         Kind::kWaitedFor,
         "Assign Keyboard Shortcut"},
        {"shortcut assignment's new set",
         {"open doc.yaml", "panel show Layers"},
         "do 0x11AD28 on \"Layer 1\"",
         Kind::kWaitedFor,
         "New Set",
         {"answer dialog stay", "click 0x11AD11"}},
        // A built-in set offers a new set first (taken), then the shortcut is edited in it.
        {"edit shortcut",
         {"open doc.yaml", "panel show \"Zeplo Panel\"", "select 0x0F2F0C 0", "answer dialog ok"},
         "click-at 0x0F2F0F 5 5",
         Kind::kWaitedFor,
         "Edit Shortcut"},
        {"new shortcut set",
         {"open doc.yaml", "panel show \"Zeplo Panel\""},
         "do \"Zeplo Panel > New Set...\"",
         Kind::kWaitedFor,
         "New Set"},
        {"export shortcuts",
         {"open doc.yaml", "panel show \"Zeplo Panel\""},
         "do \"Zeplo Panel > Export to Text File...\"",
         Kind::kLeftOpen,
         "Export Shortcuts"},
        {"Zedovovi preference page",
         {"open doc.yaml"},
         "prefs-dialog 0x11B300",
         Kind::kLeftOpen,
         "Preferences"},
        {"Zedovovi export",
         {"open doc.yaml"},
         "prefs-dialog 0x11B300",
         Kind::kLeftOpen,
         "Export Preferences",
         {"answer dialog stay", "click 0x11B302"}},
        {"tips", {"open doc.yaml"}, "do 0xF3000", Kind::kModeless, "Orvel Kestrin's InDesign Tips"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_.str("");
        StartCase();
        for (const std::string& line : c.before) ASSERT_TRUE(Run(line)) << line << ": " << errors_;
        IDataBase* db = pagehost::document::FrontDocument();
        ASSERT_NE(db, nullptr);
        bool refused = false;
        bool inside = false;
        std::vector<std::function<void()>> steps;
        for (const std::string& line : c.inside) steps.push_back([this, line] { Run(line); });
        steps.push_back([&] {
            inside = true;
            refused = !Run("close") && errors_.find(kRefusal) != std::string::npos &&
                      errors_.find(c.title) != std::string::npos;
        });
        steps.push_back([&] { WorkControls(); });
        steps.push_back([&] { Run("cancel"); });
        if (!c.inside.empty()) steps.push_back([&] { Run("cancel"); });
        // A dialog its line leaves open runs the steps while a runner is set: a modeless one is
        // left to this test, which closes the document under it and works it from here.
        if (c.kind != Kind::kModeless) {
            ui::SetDialogStepRunner([&] {
                if (steps.empty()) return false;
                const auto step = steps.front();
                steps.erase(steps.begin());
                step();
                return true;
            });
        }
        if (c.kind == Kind::kWaitedFor) {
            ASSERT_TRUE(Run("answer dialog stay"));
        }
        Run(c.open);
        // The Preferences dialog is left open when its line ends: the steps act in it from here.
        while (c.kind == Kind::kLeftOpen && !steps.empty()) {
            const auto step = steps.front();
            steps.erase(steps.begin());
            step();
        }
        if (c.kind == Kind::kModeless) {
            // The document closes under the dialog, which lets go of it.
            EXPECT_TRUE(Run("close")) << errors_;
            EXPECT_TRUE(pagehost::document::OpenDocuments().empty());
            EXPECT_TRUE(Run("dialog"));
            EXPECT_NE(log_.str().find(std::string("dialog \"") + c.title + "\""), std::string::npos)
                << log_.str();
            WorkControls();
            Run("cancel");
            EXPECT_TRUE(Run("new"));
            WorkControls();
        } else {
            EXPECT_TRUE(inside) << log_.str();
            EXPECT_TRUE(refused) << log_.str();
            // The document stayed (a report may have made another in front), and closes now.
            const auto& open = pagehost::document::OpenDocuments();
            ASSERT_NE(std::find(open.begin(), open.end(), db), open.end());
            EXPECT_TRUE(
                Run("close " + std::to_string(std::find(open.begin(), open.end(), db) - open.begin() + 1)))
                << errors_;
        }
        ui::SetDialogStepRunner(nullptr);
        context_.reset();
        Quit();
    }
}

}  // namespace
