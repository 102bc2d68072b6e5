// What a word typed at the terminal completes to (Tab): the first word to a command, the words
// of `do` and `menu` to menu paths of titles, a panel's word to a panel's name, a file's word to
// a file name (under the root, or from a full path), any other word to a widget of the open
// dialog (by its ID or the text it shows, rows of its tree views too).
#include <filesystem>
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

void PanelNames(std::set<std::string>& names) {
    for (IPMUnknown* panel : ui::Panels()) {
        ui::WidgetInfo info;
        if (ui::DescribeWidget(panel, info) && !info.text.empty()) names.insert(info.text);
    }
}

// The files and folders whose names start as `word` does: from the root for a relative word, as
// written for a full path. A folder ends in "/", so that its files complete next.
void FileNames(const std::string& root, const std::string& word, std::set<std::string>& names) {
    namespace fs = std::filesystem;
    const size_t slash = word.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : word.substr(0, slash + 1);
    const fs::path at = !folder.empty() && folder[0] == '/' ? fs::path(folder) : fs::path(root) / folder;
    std::error_code ec;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || (name[0] == '.' && word.substr(folder.size()).rfind('.', 0) != 0)) continue;
        names.insert(folder + name + (it->is_directory(ec) ? "/" : ""));
    }
}

// The words of a line, as far as they are typed (quotes grouping a word).
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, in = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            in = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in) words.push_back(word);
            word.clear();
            in = false;
        } else {
            word += c;
            in = true;
        }
    }
    if (in) words.push_back(word);
    return words;
}

// Whether the word after `words` names a file: the FILE of `open`, `save-as`, `cat`, `files`,
// `picture`, `place`, and of `render` (its last words), or any word typed as a full path.
bool NamesFile(const std::vector<std::string>& words, const std::string& word) {
    if (!word.empty() && word[0] == '/') return true;
    if (words.empty()) return false;
    const std::string& verb = words.front();
    const size_t at = words.size();  // the word's place after the verb
    if (verb == "open" || verb == "cat" || verb == "files" || verb == "picture") return at == 1;
    if (verb == "save-as" || verb == "place") return at == 1;
    if (verb == "render") return words.size() >= 2 && (words[1] == "page" ? at == 3 : at == 2);
    return false;
}

// Whether the word after `words` names a panel: after `in`, the panel commands' NAME, a
// context menu's name.
bool NamesPanel(const std::vector<std::string>& words) {
    if (words.empty()) return false;
    if (words.back() == "in") return true;
    const std::string& verb = words.front();
    if (verb == "panel")
        return words.size() == 1 ||
               (words.size() == 2 && (words[1] == "show" || words[1] == "hide" || words[1] == "layout" ||
                                      words[1] == "menu" || words[1] == "resize" || words[1] == "scroll"));
    return verb == "context-menu" && words.size() == 1;
}

}  // namespace

std::vector<std::string> Completions(const CommandTable& commands, const std::string& before,
                                     const std::string& word, const std::string& root) {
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
    const std::vector<std::string> typed = WordsOf(before);
    std::set<std::string> all;
    if (first || verb == "help") {
        for (const auto& [name, forms] : commands.All()) all.insert(name);
    } else if (verb == "do" || verb == "menu") {
        std::vector<std::string> bar;
        std::vector<action::ShownEntry> entries;
        std::string error;
        if (action::FindMenu({}, nullptr, bar, error) && action::ShowMenu(bar, nullptr, true, entries, error))
            MenuPaths(entries, "", all);
    } else if (NamesFile(typed, word)) {
        FileNames(root, word, all);
    } else if (NamesPanel(typed)) {
        PanelNames(all);
    } else {
        WidgetNames(all);
    }
    // Commands and file names complete as typed; menu titles, panels and widget names whatever
    // the case.
    const bool anyCase = !first && verb != "help" && !NamesFile(typed, word);
    const std::string lower = textsupport::AsciiLower(word);
    for (const std::string& candidate : all) {
        if (candidate.compare(0, word.size(), word) == 0 ||
            (anyCase && textsupport::AsciiLower(candidate.substr(0, word.size())) == lower))
            words.push_back(candidate);
    }
    return words;
}

}  // namespace pagehost::shell
