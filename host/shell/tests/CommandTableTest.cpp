// The shell's command table: a verb or form is added once, by one owner; a second is refused
// with both owners named, so what a command does never depends on which group was added last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "Shell.h"

namespace shell = pagehost::shell;
using shell::Args;
using shell::Command;
using shell::CommandTable;

namespace {

// A form that records its usage when it runs.
Command Form(const char* usage, const char* form = "", size_t minWords = 0,
             size_t maxWords = shell::kAnyCount, std::string* ran = nullptr) {
    const std::string verb = std::string(usage).substr(0, std::string(usage).find(' '));
    return Command{verb,
                   usage,
                   "",
                   [usage, ran](shell::Context&, const Args&) {
                       if (ran) *ran = usage;
                   },
                   form,
                   minWords,
                   maxWords};
}

// Adds `first` as owner "First.cpp", then `second` as "Second.cpp"; empty when both are taken,
// else the refusal.
std::string AddBoth(const Command& first, const Command& second) {
    CommandTable table;
    static Command a, b;
    a = first;
    b = second;
    table.Register("First.cpp", [](CommandTable& t) { t.Add(a); });
    try {
        table.Register("Second.cpp", [](CommandTable& t) { t.Add(b); });
    } catch (const shell::DuplicateCommand& refused) {
        return refused.message;
    }
    return std::string();
}

}  // namespace

TEST(CommandTable, RefusesASecondVerbOrFormNamingBothOwners) {
    struct Case {
        const char* what;
        Command first, second;
        bool refused;
    };
    const Case cases[] = {
        {"a verb twice", Form("help [COMMAND]"), Form("help"), true},
        {"a form word twice", Form("select text STORY START END", "text"), Form("select text A B", "text"),
         true},
        {"forms without a word taking the same counts", Form("type TEXT", "", 1, 1),
         Form("type WIDGET TEXT [in PANEL]", "", 1), true},
        {"a plain verb beside a form without a word", Form("type X"), Form("type TEXT", "", 1, 1), true},
        {"forms with different words", Form("select items ID...", "items"), Form("select none", "none"),
         false},
        {"a form word beside a form without one", Form("select none", "none"),
         Form("select WIDGET INDEX|TEXT [in PANEL]", "", 1), false},
        {"forms without a word apart by their counts", Form("type TEXT", "", 1, 1),
         Form("type WIDGET TEXT [in PANEL]", "", 2), false},
        {"different verbs", Form("open [FILE]"), Form("close [DOCUMENT]"), false},
    };
    for (const Case& c : cases) {
        const std::string refusal = AddBoth(c.first, c.second);
        EXPECT_EQ(!refusal.empty(), c.refused) << c.what << ": " << refusal;
        if (!c.refused) continue;
        EXPECT_NE(refusal.find("by First.cpp (" + c.first.usage + ")"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("by Second.cpp (" + c.second.usage + ")"), std::string::npos) << refusal;
    }
}

class CommandTableTest : public HostFixture {};

// Whatever order the forms come in, the same words run the same form.
TEST_F(CommandTableTest, TheWordsChooseTheFormWhateverTheOrderAdded) {
    MakeHostFolder("command-table");
    MakeHost();
    std::string ran;
    std::vector<Command> forms{
        Form("select WIDGET INDEX|TEXT [in PANEL]", "", 1, shell::kAnyCount, &ran),
        Form("select items ID...", "items", 0, shell::kAnyCount, &ran),
        Form("select none", "none", 0, shell::kAnyCount, &ran),
        Form("type TEXT", "", 1, 1, &ran),
        Form("type WIDGET TEXT [in PANEL]", "", 2, shell::kAnyCount, &ran),
    };
    const struct {
        const char* verb;
        Args words;
        const char* runs;  // the usage of the form run; empty: refused with every form's usage
    } cases[] = {
        {"select", {"items", "0x2E"}, "select items ID..."},
        {"select", {"none"}, "select none"},
        {"select", {"0x1001", "2"}, "select WIDGET INDEX|TEXT [in PANEL]"},
        {"select", {}, ""},
        {"type", {"hello"}, "type TEXT"},
        {"type", {"0x1001", "hello", "in", "Tessaro"}, "type WIDGET TEXT [in PANEL]"},
        {"type", {}, ""},
    };
    std::sort(forms.begin(), forms.end(),
              [](const Command& a, const Command& b) { return a.usage < b.usage; });
    do {
        CommandTable table;
        for (const Command& form : forms) table.Add(form);
        std::ostringstream out;
        shell::Context context{*host_, out, table};
        for (const auto& c : cases) {
            ran.clear();
            try {
                table.Run(context, c.verb, c.words);
            } catch (const shell::CommandError& refused) {
                EXPECT_EQ(std::string(c.runs), "") << refused.message;
                EXPECT_EQ(refused.message.rfind("usage: ", 0), 0u) << refused.message;
            }
            EXPECT_EQ(ran, c.runs) << c.verb;
        }
    } while (std::next_permutation(forms.begin(), forms.end(),
                                   [](const Command& a, const Command& b) { return a.usage < b.usage; }));
}

// pagehost's own groups: each verb and form once, `select` and `type` with the forms of their
// owners, and the one text selection.
TEST_F(CommandTableTest, EveryGroupOfPagehostAddsItsOwnFormsOnce) {
    MakeHostFolder("shell-groups");
    MakeHost();
    CommandTable table;
    for (const shell::CommandGroup& group : shell::CommandGroups()) {
        try {
            table.Register(group.owner, group.add);
        } catch (const shell::DuplicateCommand& refused) {
            FAIL() << refused.message;
        }
    }
    const auto owners = [&](const std::string& verb) {
        std::vector<std::string> listed;
        for (const Command* form : table.Forms(verb)) listed.push_back(form->usage + " <- " + form->owner);
        return listed;
    };
    EXPECT_EQ(owners("select"), (std::vector<std::string>{
                                    "select WIDGET INDEX|TEXT [in PANEL] <- UIVerbs.cpp",
                                    "select caret STORY POS <- SelectionVerbs.cpp",
                                    "select cells TABLE ROW COL ROWS COLS <- SelectionVerbs.cpp",
                                    "select items ID... <- SelectionVerbs.cpp",
                                    "select none <- SelectionVerbs.cpp",
                                    "select text STORY START END <- SelectionVerbs.cpp",
                                }));
    EXPECT_EQ(owners("type"), (std::vector<std::string>{
                                  "type TEXT <- TextVerbs.cpp",
                                  "type WIDGET TEXT [in PANEL] <- UIVerbs.cpp",
                              }));
    EXPECT_FALSE(table.Has("select-text"));
}

// `help` lists every form once, under the topic of the group that added it, topics in the
// groups' order after the paragraph on where the suite starts; forms of an owner pagehost does
// not list come last under its name. `help VERB` stays the forms alone.
TEST_F(CommandTableTest, HelpListsEveryFormOnceUnderItsGroupsTopic) {
    MakeHostFolder("shell-help");
    MakeHost();
    CommandTable table;
    for (const shell::CommandGroup& group : shell::CommandGroups()) table.Register(group.owner, group.add);
    table.Register("Probe.cpp", [](CommandTable& t) { t.Add(Form("probe-verb ARG")); });
    std::ostringstream out;
    shell::Context context{*host_, out, table};
    table.Run(context, "help", {});
    const std::string text = out.str();

    EXPECT_EQ(text.find("pagehost runs the Kestrin suite"), 0u) << text;
    EXPECT_NE(text.find("\"Kestrin Tools > The Kestrin Suite\""), std::string::npos);
    EXPECT_NE(text.find("`panels`"), std::string::npos);
    size_t previous = 0;
    std::vector<std::string> headings;
    for (const shell::CommandGroup& group : shell::CommandGroups()) {
        ASSERT_NE(group.topic, nullptr) << group.owner << " has no topic for help";
        headings.push_back(group.topic);
    }
    headings.push_back("Probe.cpp");
    for (const std::string& topic : headings) {
        const size_t at = text.find("\n\n" + topic + ":\n");
        ASSERT_NE(at, std::string::npos) << topic;
        EXPECT_GT(at, previous) << topic;
        previous = at;
    }
    for (const auto& [verb, forms] : table.All()) {
        for (const Command& form : forms) {
            const std::string line = "\n  " + form.usage + "  -- ";
            const size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << form.usage;
            EXPECT_EQ(text.find(line, at + 1), std::string::npos) << form.usage << " listed twice";
            // Under its own topic: the nearest heading above it.
            const size_t heading = text.rfind(":\n", at);
            const size_t start = text.rfind("\n\n", heading) + 2;
            const std::string topic = text.substr(start, heading - start);
            const auto group = std::find_if(shell::CommandGroups().begin(), shell::CommandGroups().end(),
                                            [&](const shell::CommandGroup& g) { return topic == g.topic; });
            EXPECT_EQ(group == shell::CommandGroups().end() ? topic : std::string(group->owner), form.owner)
                << form.usage;
        }
    }

    out.str("");
    table.Run(context, "help", {"select"});
    EXPECT_EQ(out.str().find("select WIDGET INDEX|TEXT [in PANEL]  -- "), 0u) << out.str();
    EXPECT_EQ(out.str().find("Selection:"), std::string::npos) << out.str();
}

// Tab at the terminal: the first word (and help's) completes to the commands as typed, a file's
// word to the names under the root (or from a full path; folders end in "/"), any other word to
// the open dialog's widgets (none here). Menu paths, panels and widgets are typed under a
// pseudo-terminal with the plug-ins loaded (integration.terminal-complete).
TEST_F(CommandTableTest, TabCompletesCommandsFilesMenuPathsAndWidgets) {
    MakeHostFolder("shell-completion");
    MakeHost();
    CommandTable table;
    for (const shell::CommandGroup& group : shell::CommandGroups()) table.Register(group.owner, group.add);
    const std::string root = RootDir().string();
    std::filesystem::create_directories(RootDir() / "pages");
    for (const char* name : {"notes.phd", "notes.yaml", "pages/one.png", "Other.phd"})
        std::ofstream(RootDir() / name) << "x";
    struct Case {
        std::string before;
        std::string word;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", "docu", {"documents"}},
        {"  ", "hist", {"history"}},
        {"help ", "redo", {"redo"}},
        {"", "Docu", {}},
        {"click ", "0x", {}},
        {"open ", "no", {"notes.phd", "notes.yaml"}},
        {"open ", "pa", {"pages/"}},
        {"cat ", "pages/o", {"pages/one.png"}},
        {"save-as ", "O", {"Other.phd"}},
        {"save-as ", "o", {}},  // file names as typed
        {"render page 1 ", "pages/", {"pages/one.png"}},
        {"open ", root + "/pag", {root + "/pages/"}},
        {"new ", "no", {}},  // not a file's word
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::Completions(table, c.before, c.word, root), c.words)
            << '"' << c.before << "\" + \"" << c.word << '"';
    }
}
