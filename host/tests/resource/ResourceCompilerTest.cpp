// Runs the real compiler executable on small sources, as the build does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "../file/FileTestSupport.h"
#include "ResourceSet.h"
#include "ResourceTestUtil.h"

namespace pagehost::res {
namespace {

using testing::TempDir;

// PAGEHOST_BINARY_DIR and PAGEHOST_SOURCE_DIR must be string literals from the build, because they
// are joined to the adjacent literal at compile time; the result is the compiler executable built
// beside these tests.
const std::string kCompiler = PAGEHOST_BINARY_DIR "/bin/pagehost_rescomp";
// Folder holding ui.yaml, plugin.yaml and the icons they reference; PngBytes and the merge test
// read from it directly.
const std::string kSampleDir = PAGEHOST_SOURCE_DIR "/host/tools/rescomp/testdata";

// Outcome of one compiler run: status stays -1 if the pipe could not be opened or the process did
// not exit normally, and output holds its standard output and error interleaved.
struct CompileRun {
    int status = -1;
    std::string output;
};

// Builds a shell command line and runs it through popen. Each path is wrapped in single quotes so
// spaces survive, but `extra` is pasted unquoted, so a caller passing a path in it must quote it
// itself, as the depfile option below does.
CompileRun Compile(const std::string& out, const std::vector<std::string>& sources,
                   const std::string& extra = "") {
    std::string command = "'" + kCompiler + "' -o '" + out + "' " + extra;
    for (const std::string& s : sources) command += " '" + s + "'";
    // Merging standard error into the pipe is what lets tests search run.output for the compiler's
    // diagnostics.
    command += " 2>&1";
    CompileRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    // fgets stops at each newline or after 511 bytes, so a longer line arrives in pieces;
    // appending every chunk rebuilds the full text either way.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.output += buffer.data();
    // pclose returns a wait status, not the exit code: an exit with code 1 becomes status 1, while
    // a process ended by a signal fails WIFEXITED and is reported as -1.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Returns an empty vector when the file cannot be opened, since the stream iterator then starts at
// its end; the decode that follows reports that as an error.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compiles the one source `src` into `dir` and decodes what the compiler wrote into `set`.
void CompileAndDecode(const TempDir& dir, const std::string& src, ResourceSet& set) {
    // The helper is void because gtest's ASSERT macros only return from the current function;
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop their own test when it fails here.
    const std::string out = (dir.path() / "o.bin").string();
    const CompileRun run = Compile(out, {src});
    ASSERT_EQ(run.status, 0) << run.output;
    std::string error;
    ASSERT_TRUE(DecodeResources(ReadAll(out), set, error)) << error;
}

// The compiler inspects only the PNG signature and header chunk; a real picture serves for both.
std::string PngBytes() {
    // Returns an empty string if the sample icon is missing, which would make the icon comparison
    // and the p.png cases below fail.
    std::ifstream in(kSampleDir + "/icons/info.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ResourceCompiler, MergesEverySourceOfTheSample) {
    TempDir dir;
    const std::string out = (dir.path() / "res.bin").string();
    // The depfile path is quoted inside `extra` because Compile passes that text through unquoted.
    const CompileRun run =
        Compile(out, {kSampleDir + "/ui.yaml", kSampleDir + "/plugin.yaml"}, "--depfile '" + out + ".d'");
    ASSERT_EQ(run.status, 0) << run.output;

    ResourceSet set;
    std::string error;
    ASSERT_TRUE(DecodeResources(ReadAll(out), set, error)) << error;
    ASSERT_TRUE(set.version.has_value());
    EXPECT_EQ(set.version->pluginID, 0x7E0004u);
    EXPECT_EQ(set.version->version.major, 1);
    EXPECT_EQ(set.version->version.minor, 2);
    // Locale indexes come from both files; plugin.yaml sorts first whatever the argument order.
    ASSERT_EQ(set.localeIndexes.size(), 3u);
    // With three indexes and plugin.yaml's sorting first, index 0 is 2000 and index 2 is 4002
    // regardless of the order of the two paths above.
    EXPECT_EQ(set.localeIndexes[0].id, 2000u);
    EXPECT_EQ(set.localeIndexes[2].id, 4002u);
    ASSERT_EQ(set.classes.size(), 3u);
    EXPECT_TRUE(set.classes[2].addIn);
    EXPECT_EQ(set.classes[1].parentID, 0x63Eu);
    // A positive line shows the decoded class still records where it was written in its source.
    EXPECT_GT(set.classes[0].line, 0);
    ASSERT_EQ(set.actions.size(), 2u);
    EXPECT_EQ(set.actions[1].selectability, 0x28Eu);
    EXPECT_FALSE(set.actions[1].userEditable);
    ASSERT_EQ(set.menus.size(), 5u);
    EXPECT_DOUBLE_EQ(set.menus[2].position, 30.5);
    EXPECT_EQ(set.menus[4].flags, 2u);
    ASSERT_EQ(set.views.size(), 2u);
    // at() throws when the dialog has fewer than three children, so gtest reports an exception
    // instead of the test reading past the vector.
    const Widget& group = set.views[0].root.children.at(2);
    EXPECT_EQ(group.frame[1], -70);
    EXPECT_EQ(group.children.at(0).bossClass, 0x7E0050u);
    EXPECT_EQ(group.children.at(0).properties.at("draws"), "swatch");
    EXPECT_EQ(set.views[0].root.properties.at("modal"), "true");
    // Any kind may name its own boss (a dialog with its controller and observer).
    EXPECT_EQ(set.views[0].root.bossClass, 0x7E0033u);
    ASSERT_EQ(set.icons.size(), 2u);
    EXPECT_TRUE(set.icons[1].rollover);
    // The icon's bytes must come through the compile and decode byte for byte identical to the
    // file on disk.
    EXPECT_EQ(std::string(set.icons[0].png.begin(), set.icons[0].png.end()), PngBytes());

    // The dependency file's exact format is not checked; only that it names the rollover icon and
    // the second source, so both would trigger a rebuild.
    std::ifstream dep(out + ".d");
    const std::string deps((std::istreambuf_iterator<char>(dep)), std::istreambuf_iterator<char>());
    EXPECT_NE(deps.find("icons/info-over.png"), std::string::npos) << deps;
    EXPECT_NE(deps.find("plugin.yaml"), std::string::npos) << deps;
}

TEST(ResourceCompiler, AcceptsForeignKeysLiteralsRepeatedWidgetIDsAndSplitAddIns) {
    TempDir dir;
    // Both add-in entries name class 0x1A4 with different interfaces and are accepted; compare the
    // error case where interface 0x5 repeats. The foreign key lets a menu path use a key that no
    // string table defines.
    const std::string src = dir.Write("a.yaml", R"(
addins:
  - { class: 0x1A4, interfaces: [{ iid: 0x5, impl: 0x6 }] }
  - { class: 0x1A4, interfaces: [{ iid: 0x7, impl: 0x8 }] }
foreign-keys: ["#ZK#11B4kRanvikSpaceBeforeMenuItemKey"]
menus:
  - { action: 0, path: "Main:&Kestrin Tools:#ZK#11B4kRanvikSpaceBeforeMenuItemKey:", position: 1 }
  - { action: 0x10, path: "RtMenuSwatchesPanel:-", position: 10.2 }
views:
  - id: 1
    type: dialog
    root:
      kind: dialog
      children: [{ kind: static-text, text: "Name:" }, { kind: static-text, text: "Set:" }]
  - id: 2
    type: dialog
    root:
      kind: dialog
      children:
        - { id: 0x41, kind: static-text, text: "first" }
        - { kind: group-panel, children: [{ id: 0x41, kind: static-text, text: "second" }] }
)");
    // A repeated widget ID is kept as written, in order (a report may show one value twice).
    ResourceSet set;
    // The first dialog holds two children with no id, and the second repeats 0x41 at two depths;
    // none of this may be reported as a duplicate.
    ASSERT_NO_FATAL_FAILURE(CompileAndDecode(dir, src, set));
    ASSERT_EQ(set.views.size(), 2u);
    EXPECT_EQ(set.views[1].root.children.at(0).widgetID, 0x41u);
    // Reaching "second" through the group panel shows the nested widget keeps the repeated id
    // instead of being dropped.
    EXPECT_EQ(set.views[1].root.children.at(1).children.at(0).text, "second");
}

// An action's role is optional: a literal or a key of the plug-in's strings, kept as written.
TEST(ResourceCompiler, ActionRolesAreKeptWhereGiven) {
    TempDir dir;
    const std::string src = dir.Write("a.yaml", R"(
strings: [{ id: 1, locale: enUS, entries: { "#ZK#7E00kAssignRoleKey": "assign slot" } }]
actions:
  - { id: 0x7E0036, component: 0x7E0000, name: "Swatch 05", role: "apply slot" }
  - { id: 0x7E0040, component: 0x7E0000, name: "Swatch 05", role: "#ZK#7E00kAssignRoleKey", editable: false }
  - { id: 0x7E0041, component: 0x7E0000, name: "Swatch 06" }
)");
    // The second role is a key defined in the file's own table, so its check passes; the third
    // action has no role at all.
    ResourceSet set;
    ASSERT_NO_FATAL_FAILURE(CompileAndDecode(dir, src, set));
    ASSERT_EQ(set.actions.size(), 3u);
    EXPECT_EQ(set.actions[0].role, "apply slot");
    EXPECT_EQ(set.actions[1].role, "#ZK#7E00kAssignRoleKey");
    EXPECT_FALSE(set.actions[1].userEditable);
    // An omitted role decodes as an empty string, not as an error.
    EXPECT_EQ(set.actions[2].role, "");
    EXPECT_EQ(set.actions[2].name, "Swatch 06");
}

// Writes "old blob" at the output path first; the duplicate implementation makes the compile fail,
// and the old file must then be gone, so a build cannot go on to use a blob from an earlier run.
TEST(ResourceCompiler, FailureLeavesNoStaleOutput) {
    TempDir dir;
    const std::string out = dir.Write("o.bin", "old blob");
    const CompileRun run = Compile(out, {dir.Write("a.yaml", "implementations: [0x1, 0x1]\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// One malformed source, the 1-based line in a.yaml where its message must point, and a substring
// that message must contain.
struct ErrorCase {
    const char* name;
    std::string source;
    int line;              // expected line of the message in a.yaml
    const char* fragment;  // expected part of the message
};

// A function-local static, built on the first call and shared by reference afterwards. The icon
// cases refer to p.png, which the test loop writes beside each a.yaml.
const std::vector<ErrorCase>& ErrorCases() {
    static const std::vector<ErrorCase> cases = {
        {"duplicate class", "classes:\n  - { class: 0x10 }\n  - { class: 0x10 }\n", 3,
         "duplicate class 0x10"},
        {"duplicate implementation", "implementations:\n  - 0x11AD1E\n  - 0x11AD1E\n", 3,
         "duplicate implementation 0x11AD1E"},
        {"duplicate action", "actions:\n  - { id: 0x5, component: 0x1 }\n  - { id: 5, component: 0x1 }\n", 3,
         "duplicate action 0x5"},
        {"duplicate string table",
         "strings:\n  - { id: 2001, locale: enUS }\n  - { id: 2001, locale: deDE }\n", 3,
         "duplicate string table 2001"},
        {"duplicate key in a table",
         "strings:\n  - id: 1\n    locale: enUS\n    entries:\n      \"#ZK#a\": A\n      \"#ZK#a\": B\n", 6,
         "duplicate key \"#ZK#a\""},
        {"duplicate view",
         "views:\n  - { id: 7, type: panel, root: { kind: panel } }\n  - { id: 7, type: panel, root: { kind: "
         "panel } }\n",
         3, "duplicate view 7"},
        {"duplicate locale index",
         "strings: [{ id: 1, locale: enUS }]\nlocale-indexes:\n  - { id: 9, kind: strings, entries: { enUS: "
         "1 } }\n"
         "  - { id: 9, kind: strings, entries: { enUS: 1 } }\n",
         4, "duplicate locale index 9"},
        {"duplicate icon",
         "icons:\n  - { id: 3, file: p.png }\n  - { id: 3, file: p.png, rollover: false }\n", 3,
         "duplicate icon 3"},
        {"interface bound twice",
         "classes:\n  - class: 0x10\n    interfaces:\n      - { iid: 0x1, impl: 0x2 }\n      - { iid: 0x1, "
         "impl: 0x3 }\n",
         5, "duplicate binding of interface 0x1 on 0x10"},
        {"interface added twice to a boss",
         "addins:\n  - class: 0x1A4\n    interfaces: [{ iid: 0x5, impl: 0x6 }]\n"
         "  - class: 0x1A4\n    interfaces: [{ iid: 0x7, impl: 0x8 }, { iid: 0x5, impl: 0x9 }]\n",
         5, "duplicate binding of interface 0x5 on 0x1A4"},
        {"missing key in action name",
         "actions:\n  - { id: 1, component: 2, name: \"#ZK#11ADkNoSuchKey\" }\n", 2,
         "\"#ZK#11ADkNoSuchKey\", which no string table"},
        {"missing key in action area",
         "actions:\n  - { id: 1, component: 2,\n      area: \"0x1099#ZK#kNoArea\" }\n", 3,
         "\"0x1099#ZK#kNoArea\""},
        {"missing key in action role",
         "actions:\n  - { id: 1, component: 2,\n      role: \"#ZK#11ADkNoRoleKey\" }\n", 3,
         "action 0x1 role names key \"#ZK#11ADkNoRoleKey\""},
        {"action role not text", "actions:\n  - { id: 1, component: 2, role: [apply] }\n", 2,
         "action 'role': expected text"},
        {"missing key in menu path",
         "strings: [{ id: 1, locale: enUS, entries: { \"#ZK#a\": A } }]\n"
         "menus:\n  - { action: 0, path: \"Main:#ZK#a:#ZK#b:\", position: 1 }\n",
         3, "menu path names key \"#ZK#b\""},
        {"missing key in view text",
         "views:\n  - id: 1\n    type: dialog\n    root:\n      kind: dialog\n      children:\n"
         "        - { kind: static-text, text: \"0x0f30#ZK#kHintoraKey\" }\n",
         7, "\"0x0f30#ZK#kHintoraKey\""},
        {"unknown top-level key", "plugin: { id: 1, version: \"1.0\", host-version: \"5.0\" }\nmenu: []\n", 2,
         "unknown resource kind 'menu'"},
        {"unknown entry key", "actions:\n  - { id: 1, component: 2,\n      editible: true }\n", 3,
         "unknown key 'editible'"},
        {"unknown widget key",
         "views:\n  - id: 1\n    type: dialog\n    root:\n      kind: dialog\n      txt: x\n", 6,
         "unknown key 'txt'"},
        {"bad hex number", "implementations:\n  - 0x11AG1E\n", 2, "bad number '0x11AG1E'"},
        {"number too large", "implementations: [4294967296]\n", 1, "bad number '4294967296'"},
        {"negative ID", "actions:\n  - { id: -1, component: 2 }\n", 2, "bad number '-1'"},
        {"bad position", "menus:\n  - { action: 1, path: \"Main:\", position: ten }\n", 2,
         "bad number 'ten'"},
        {"bad version", "plugin: { id: 1, version: \"one\", host-version: \"5.0\" }\n", 1,
         "bad version 'one'"},
        {"bad flag", "panels:\n  - { view: 1, widget: 2, shown: yes }\n", 2, "expected true or false"},
        {"locale index names a missing table",
         "locale-indexes:\n  - { id: 2000, kind: strings,\n"
         "      entries: { enUS: 2001 } }\n",
         3, "names string table 2001, which does not exist"},
        {"locale index names a missing view",
         "locale-indexes:\n  - { id: 4002, kind: view, entries: { enUS: 4003 } }\n", 2, "names view 4003"},
        {"locale index of unknown kind", "locale-indexes:\n  - { id: 4002, kind: picture, entries: {} }\n", 2,
         "neither strings nor view"},
        {"unknown widget kind",
         "views:\n  - id: 1\n    type: dialog\n    root:\n      kind: dialog\n      children:\n        - { "
         "kind: slider }\n",
         7, "unknown widget kind 'slider'"},
        {"custom widget without boss", "views:\n  - { id: 1, type: panel, root: { kind: custom } }\n", 2,
         "needs 'boss'"},
        {"bad frame",
         "views:\n  - id: 1\n    type: panel\n    root:\n      kind: panel\n      frame: [0, 0, 10]\n", 6,
         "expected [left, top, right, bottom]"},
        {"missing icon file", "icons:\n  - { id: 3, file: nothere.png }\n", 2, "is missing"},
        {"icon not a PNG", "icons:\n  - { id: 3, file: a.yaml }\n", 2, "is not a PNG picture"},
        {"panel names a missing view", "panels:\n  - { view: 4100, widget: 2 }\n", 2, "names view 4100"},
        {"missing required field", "actions:\n  - { component: 2 }\n", 2, "missing 'id'"},
        {"yaml syntax", "implementations: [0x1,\n  0x2\nplugin: {\n", 3, "end of sequence flow not found"},
    };
    return cases;
}

// Files the compiler cannot read, whether given directly as a source or named as an icon by a
// source, must make it exit with 1 and print "cannot read <path>: " followed by the reason
// MakeUnreadableFiles expects.
TEST(ResourceCompiler, SourcesAndIconsThatCannotBeReadFailWithTheReason) {
    TempDir dir;
    const std::string out = (dir.path() / "o.bin").string();
    const auto check = [&](const std::string& what,
                           const std::vector<pagehost::testing::UnreadableFile>& files,
                           const std::function<std::string(const std::string&)>& sourceFor) {
        for (const auto& f : files) {
            SCOPED_TRACE(what + " over " + f.what);
            // Every case writes to the same output path; only the exit status and the message are
            // checked, never the output file.
            const CompileRun run = Compile(out, {sourceFor(f.path)});
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find("cannot read " + f.path + ": "), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(f.reason), std::string::npos) << run.output;
        }
    };
    // 16ull << 20 is 16777216 (16 MiB) for sources, and 64ull << 20 is 67108864 (64 MiB) for
    // icons.
    check("source", pagehost::testing::MakeUnreadableFiles(dir.path().string(), "source", 16ull << 20),
          [](const std::string& path) { return path; });
    check("icon", pagehost::testing::MakeUnreadableFiles(dir.path().string(), "icon", 64ull << 20),
          [&](const std::string& path) {
              // icons.yaml is rewritten for each unreadable file so that its single icon entry
              // points at that file's path.
              return dir.Write("icons.yaml", "icons:\n  - { id: 1, file: \"" + path + "\" }\n");
          });
}

TEST(ResourceCompiler, MalformedSourcesFailWithFileAndLine) {
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("p.png", PngBytes());
        const std::string src = dir.Write("a.yaml", c.source);
        const CompileRun run = Compile((dir.path() / "o.bin").string(), {src});
        EXPECT_EQ(run.status, 1) << run.output;
        // For "duplicate class" the prefix is the full path of a.yaml followed by ":3: ".
        const std::string prefix = src + ":" + std::to_string(c.line) + ": ";
        const size_t at = run.output.find(prefix);
        // An ASSERT inside the loop ends the whole test body, so the remaining cases are not run
        // after the first missing prefix.
        ASSERT_NE(at, std::string::npos) << "expected " << prefix << " in:\n" << run.output;
        // Keeps only the message line that starts at the prefix; if it is the last line with no
        // newline, find returns npos and substr takes the rest of the output.
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        EXPECT_NE(line.find(c.fragment), std::string::npos) << line;
    }
}

TEST(ResourceCompiler, ErrorNamesTheFileItCameFrom) {
    // Keys are checked across the merged files, but the message points into the file that used it.
    TempDir dir;
    const std::string strings =
        dir.Write("a.yaml", "strings: [{ id: 1, locale: enUS, entries: { \"#ZK#a\": A } }]\n");
    const std::string actions = dir.Write("b.yaml",
                                          "actions:\n  - { id: 1, component: 2, name: \"#ZK#a\" }\n"
                                          "  - { id: 2, component: 2, name: \"#ZK#b\" }\n");
    // a.yaml is passed first, so #ZK#a is defined in the merged set before b.yaml uses it.
    const CompileRun run = Compile((dir.path() / "o.bin").string(), {strings, actions});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(actions + ":3: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(actions + ":2: "), std::string::npos) << run.output;
}

}  // namespace
}  // namespace pagehost::res
