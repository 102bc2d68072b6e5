// What a word typed at the terminal completes to (Tab): the first word to a command, the words
// of `do` and `menu` to menu paths of titles, any other word to a widget of the open dialog (by
// its ID or the text it shows, rows of its tree views too).
#include <set>

#include "ActionServices.h"
#include "Shell.h"
#include "TextSupport.h"
#include "WidgetTree.h"

namespace pagehost::shell {
namespace {

// Every item and submenu of the menu bar as its path of titles ("Edit > Sorlins...").
void MenuPaths(const std::vector<action::ShownEntry>& entries, const std::string& above,
               std::set<std::string>& paths) {
    for (const action::ShownEntry& entry : entries) {
        if (entry.kind == action::ShownEntry::Kind::Separator || entry.title.empty()) continue;
        const std::string path = above.empty() ? entry.title : above + " > " + entry.title;
        paths.insert(path);
        if (entry.kind == action::ShownEntry::Kind::Submenu) MenuPaths(entry.children, path, paths);
    }
}

void WidgetNames(std::set<std::string>& names) {
    IPMUnknown* dialog = ui::FrontDialog();
    if (!dialog) return;
    for (const ui::WidgetInfo& info : ui::CollectWidgetTree(dialog)) {
        if (info.depth > 0 && info.id.Get() != 0) names.insert(textsupport::HexID(info.id.Get()));
        if (info.depth > 0 && !info.shownText.empty()) names.insert(info.shownText);
        std::vector<ui::TreeRowLine> rows;
        if (ui::ListTreeViewRows(info.boss, rows)) {
            for (const ui::TreeRowLine& row : rows) {
                if (!row.text.empty()) names.insert(row.text);
            }
        }
    }
}

}  // namespace

std::vector<std::string> Completions(const CommandTable& commands, const std::string& before,
                                     const std::string& word) {
    std::vector<std::string> words;
    std::string verb;
    for (char c : before) {
        if (c == ' ' || c == '\t') {
            if (!verb.empty()) break;
        } else {
            verb += c;
        }
    }
    const bool first = before.find_first_not_of(" \t") == std::string::npos;
    std::set<std::string> all;
    if (first || verb == "help") {
        for (const auto& [name, forms] : commands.All()) all.insert(name);
    } else if (verb == "do" || verb == "menu") {
        std::vector<std::string> bar;
        std::vector<action::ShownEntry> entries;
        std::string error;
        if (action::FindMenu({}, nullptr, bar, error) && action::ShowMenu(bar, nullptr, true, entries, error))
            MenuPaths(entries, "", all);
    } else {
        WidgetNames(all);
    }
    // Commands complete as typed; menu titles and widget names whatever the case.
    const bool anyCase = !first && verb != "help";
    const std::string lower = textsupport::AsciiLower(word);
    for (const std::string& candidate : all) {
        if (candidate.compare(0, word.size(), word) == 0 ||
            (anyCase && textsupport::AsciiLower(candidate.substr(0, word.size())) == lower))
            words.push_back(candidate);
    }
    return words;
}

}  // namespace pagehost::shell
