/*
 * Keeps shortcut sets of two kinds, built-in and user. Each set is read from its own text file in
 * the folder that folderOf gives for its kind, and each kind is listed sorted by name. A set file
 * is a header line followed by lines holding a tab-separated action, context and shortcut, and
 * Encode and Decode convert between that text and a set. One set is current and is looked up by
 * name and kind on each use. Lookups and edits go through it; edits are allowed only on user sets
 * and mark the set dirty, and Read, MakeCurrent and Save write pending edits to its file.
 */
#include "action/ShortcutSets.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include "action/ActionDefs.h"
#include "types/SafeFile.h"
#include "action/ShortcutText.h"
#include "types/TextSupport.h"

namespace fs = std::filesystem;

namespace pagehost::action {
namespace {

// Sets are listed in the order of their names (byte order), whether read from their folder or
// just made, so a list never changes order on a reload.
void SortByName(std::vector<ShortcutSet>& sets) {
    std::stable_sort(sets.begin(), sets.end(),
                     [](const ShortcutSet& a, const ShortcutSet& b) { return a.name < b.name; });
}

// Decode accepts only this exact header line, so a file of another format version is refused.
constexpr const char* kMagic = "PAGEHOST-SHORTCUT-SET";
constexpr int kFormatVersion = 1;

// Takes decimal or 0x-prefixed hex: "42" gives 42 and "0x10" gives 16. The whole text must be
// consumed and the value must fit in 32 bits.
bool ParseUnsigned(const std::string& text, uint32_t& value) {
    if (text.empty()) return false;
    size_t used = 0;
    unsigned long long parsed = 0;
    try {
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        parsed = std::stoull(hex ? text.substr(2) : text, &used, hex ? 16 : 10);
        // used counts within the substring, so the two prefix characters are added back before
        // comparing with the full length.
        if (hex) used += 2;
    } catch (...) {
        return false;
    }
    // stoull accepts a leading minus and negates, so "-1" would parse; the sign test refuses it.
    if (used != text.size() || parsed > 0xFFFFFFFFull || text[0] == '-' || text[0] == '+') return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

// Every tab starts a new field, empty ones included: "a", tab, tab, "c" gives a, an empty field
// and c.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    std::error_code ec;
    // A failure to create the folder is not checked here; only the result of the write is
    // answered.
    fs::create_directories(fs::path(path).parent_path(), ec);
    return file::ReplaceFileContents(path, text, error);
}

bool SameCombination(const Shortcut& s, const std::string& context, const VirtualKey& key, int32 modifiers) {
    return s.context == context && s.key == key && s.modifiers == modifiers;
}

}  // namespace

const std::vector<std::string>& ShortcutContexts() {
    // Decode and Add accept a context only when it is in this list.
    static const std::vector<std::string> contexts = {kDefaultShortcutContext, "TextContext", "TableContext"};
    return contexts;
}

bool IsValidSetName(const std::string& name) {
    // A name becomes a file name joined into the folder path, so path separators, ".", ".." and
    // "-" are refused, as are tabs, line ends, NUL and names over 200 bytes.
    if (name.empty() || name == "-" || name == "." || name == ".." || name.size() > 200) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
    });
}

std::string EncodeShortcutSet(const ShortcutSet& set) {
    // Writes the header, then one line per shortcut in the set's order; DecodeShortcutSet reads
    // this text back.
    std::string text = std::string(kMagic) + ' ' + std::to_string(kFormatVersion) + '\n';
    for (const Shortcut& s : set.shortcuts)
        text += textsupport::HexID(s.action) + '\t' + s.context + '\t' + FormatShortcut(s.key, s.modifiers) +
                '\n';
    return text;
}

bool DecodeShortcutSet(const std::string& text, ShortcutSet& set, std::string& error) {
    std::vector<Shortcut> shortcuts;
    // Each combination of context, key and modifiers may appear once; a second one is an error,
    // not an override.
    std::set<std::tuple<std::string, VirtualKey, int32>> assigned;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        // The first line must be the header; even a blank line before it fails.
        if (!header) {
            if (line != std::string(kMagic) + ' ' + std::to_string(kFormatVersion)) {
                error = where + "not a shortcut set (expected \"" + kMagic + " " +
                        std::to_string(kFormatVersion) + "\")";
                return false;
            }
            header = true;
            continue;
        }
        // Blank lines and lines starting with # are skipped, but only after the header.
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != 3) {
            error = where + "expected ACTION, CONTEXT and SHORTCUT separated by tabs";
            return false;
        }
        Shortcut s;
        // Action 0 is refused, which lets ActionFor answer 0 for no match.
        if (!ParseUnsigned(fields[0], s.action) || s.action == 0) {
            error = where + "bad action ID \"" + fields[0] + "\"";
            return false;
        }
        const auto& contexts = ShortcutContexts();
        if (std::find(contexts.begin(), contexts.end(), fields[1]) == contexts.end()) {
            error = where + "unknown context \"" + fields[1] + "\"";
            return false;
        }
        s.context = fields[1];
        if (!ParseShortcut(fields[2], s.key, s.modifiers)) {
            error = where + "bad shortcut \"" + fields[2] + "\"";
            return false;
        }
        if (!assigned.insert({s.context, s.key, s.modifiers}).second) {
            error = where + "\"" + fields[2] + "\" is assigned twice in " + s.context;
            return false;
        }
        shortcuts.push_back(std::move(s));
    }
    // An empty text yields no line, so the header was never seen.
    if (!header) {
        error = "line 1: empty file";
        return false;
    }
    // The set's shortcuts change only on success; its name and kind are left as they were.
    set.shortcuts = std::move(shortcuts);
    return true;
}

ShortcutSets::ShortcutSets(std::function<std::string(int32)> folderOf) : folderOf_(std::move(folderOf)) {}

std::vector<ShortcutSet>& ShortcutSets::SetsOf(int32 kind) {
    // Any kind other than the user kind maps to the built-in list here, while Sets answers an
    // empty list for unknown kinds.
    return kind == kUserShortcutSet ? user_ : builtIn_;
}

const std::vector<ShortcutSet>& ShortcutSets::Sets(int32 kind) const {
    static const std::vector<ShortcutSet> none;
    if (kind == kBuiltInShortcutSet) return builtIn_;
    if (kind == kUserShortcutSet) return user_;
    return none;
}

int ShortcutSets::FindSet(const std::string& name, int32 kind) const {
    const auto& sets = Sets(kind);
    for (size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string ShortcutSets::FileOf(const ShortcutSet& set) const {
    return folderOf_(set.kind) + "/" + set.name + kShortcutSetExtension;
}

std::string ShortcutSetsFolderName(uint16 userInterfaceWord) {
    // Only the high byte counts. 0x0213 masks to 0x0200 and picks the first folder name; 0x0113
    // masks to 0x0100 and picks the second.
    const uint16 feature = userInterfaceWord & 0xFF00;
    return feature == 0xFF00 || feature == 0x0200 ? "InCopy Shortcut Sets" : "InDesign Shortcut Sets";
}

bool ReadSetFile(const std::string& path, int32 kind, ShortcutSet& set, std::string& problem) {
    // The set is reset first, so a failed read leaves a blank set of the given kind, named after
    // the file's stem.
    set = ShortcutSet();
    set.name = fs::path(path).stem().string();
    set.kind = kind;
    if (fs::path(path).extension() != kShortcutSetExtension || !IsValidSetName(set.name)) {
        problem = path + ": not a valid set name";
        return false;
    }
    std::string text;
    std::string error;
    if (file::ReadWholeFile(path, file::kMaxShortcutSetBytes, text, error) != file::ReadResult::kRead) {
        problem = error;
        return false;
    }
    if (!DecodeShortcutSet(text, set, error)) {
        problem = path + ": " + error;
        return false;
    }
    return true;
}

void ShortcutSets::Read() {
    std::string ignored;
    // Pending edits of the current set are written before the lists are dropped; the first Read
    // has nothing to save.
    if (read_) Save(ignored);
    read_ = true;
    problems_.clear();
    builtIn_.clear();
    user_.clear();
    for (const int32 kind : {kBuiltInShortcutSet, kUserShortcutSet}) {
        const std::string folder = folderOf_(kind);
        std::error_code ec;
        // Every entry named like a set file, whatever it is: one that cannot be read (a FIFO, a
        // dangling or looping link) is listed with the reason, not passed over in silence.
        std::vector<fs::path> files;
        // A missing or unreadable folder stops the walk through ec and leaves that kind with no
        // files and no problem listed.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == kShortcutSetExtension) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            ShortcutSet set;
            std::string problem;
            if (!ReadSetFile(file.string(), kind, set, problem)) {
                problems_.push_back(problem);
                continue;
            }
            SetsOf(kind).push_back(std::move(set));
        }
        SortByName(SetsOf(kind));
        if (kind == kBuiltInShortcutSet && builtIn_.empty()) {
            // A host always has a set to fall back on; it ships as a file like any other.
            ShortcutSet fallback;
            fallback.name = "Default";
            fallback.kind = kBuiltInShortcutSet;
            std::string error;
            // A "Default" file that could not be read stays for the person to mend: the set
            // then lives for this run only.
            std::error_code ec;
            // symlink_status treats a dangling link as present. When nothing is there, an empty
            // Default is written and listed; if that write fails, only the error is recorded and
            // the built-in list stays empty.
            if (fs::symlink_status(FileOf(fallback), ec).type() != fs::file_type::not_found)
                builtIn_.push_back(std::move(fallback));
            else if (WriteFileAtomically(FileOf(fallback), EncodeShortcutSet(fallback), error))
                builtIn_.push_back(std::move(fallback));
            else
                problems_.push_back(error);
        }
    }
    // The current set survives a reload if its name and kind are still listed. Otherwise the first
    // built-in set becomes current, or an empty name when there is none, so Current answers null.
    if (!Current()) {
        currentKind_ = kBuiltInShortcutSet;
        currentName_ = builtIn_.empty() ? std::string() : builtIn_.front().name;
    }
}

// Looked up by name on every call, so the pointer is good only until Read, CreateSet or DeleteSet
// changes the lists.
ShortcutSet* ShortcutSets::Current() {
    const int index = FindSet(currentName_, currentKind_);
    return index < 0 ? nullptr : &SetsOf(currentKind_)[static_cast<size_t>(index)];
}

const ShortcutSet* ShortcutSets::Current() const {
    const int index = FindSet(currentName_, currentKind_);
    return index < 0 ? nullptr : &Sets(currentKind_)[static_cast<size_t>(index)];
}

bool ShortcutSets::MakeCurrent(const std::string& name, int32 kind) {
    // The old set's edits are saved before the switch. A save error is ignored, and those edits
    // stay marked dirty.
    if (FindSet(name, kind) < 0) return false;
    std::string ignored;
    Save(ignored);
    currentName_ = name;
    currentKind_ = kind;
    return true;
}

bool ShortcutSets::CreateSet(const std::string& basedOn, int32 basedOnKind, const std::string& name,
                             bool copyShortcuts, std::string& error) {
    const int base = FindSet(basedOn, basedOnKind);
    if (base < 0) {
        error = "no shortcut set \"" + basedOn + "\" to base the new set on";
        return false;
    }
    if (!IsValidSetName(name)) {
        error = "\"" + name + "\" cannot name a shortcut set";
        return false;
    }
    // Only user names are checked, so a user set may share a built-in set's name.
    if (FindSet(name, kUserShortcutSet) >= 0) {
        error = "a user shortcut set \"" + name + "\" exists";
        return false;
    }
    ShortcutSet set;
    set.name = name;
    set.kind = kUserShortcutSet;
    // A file that was refused when the sets were read is still the person's: it may only need
    // mending, so a new set never takes its place.
    std::error_code ec;
    if (fs::symlink_status(FileOf(set), ec).type() != fs::file_type::not_found) {
        error = "\"" + name + "\" cannot name a new shortcut set while " + FileOf(set) +
                " is there (it could not be read as a set)";
        return false;
    }
    // The base may be a built-in or a user set; with copyShortcuts false the new set starts empty.
    if (copyShortcuts) set.shortcuts = Sets(basedOnKind)[static_cast<size_t>(base)].shortcuts;
    // The file is written before the set is listed, so a failed write leaves neither.
    if (!WriteFileAtomically(FileOf(set), EncodeShortcutSet(set), error)) return false;
    user_.push_back(std::move(set));
    SortByName(user_);
    return true;
}

bool ShortcutSets::DeleteSet(const std::string& name, std::string& error) {
    const int index = FindSet(name, kUserShortcutSet);
    if (index < 0) {
        error = "no user shortcut set \"" + name + "\"";
        return false;
    }
    std::error_code ec;
    // Removing a file that is already gone is not an error, so the set is still dropped.
    fs::remove(FileOf(user_[static_cast<size_t>(index)]), ec);
    if (ec) {
        error = "cannot delete " + FileOf(user_[static_cast<size_t>(index)]) + ": " + ec.message();
        return false;
    }
    user_.erase(user_.begin() + index);
    // Deleting the current set falls back to the first built-in set, as Read does.
    if (currentKind_ == kUserShortcutSet && currentName_ == name) {
        currentKind_ = kBuiltInShortcutSet;
        currentName_ = builtIn_.empty() ? std::string() : builtIn_.front().name;
    }
    return true;
}

// The pointers lead into the current set's list and go stale after Add, Remove or RemoveAllOf.
std::vector<const Shortcut*> ShortcutSets::ShortcutsOf(uint32_t action) const {
    std::vector<const Shortcut*> found;
    if (const ShortcutSet* set = Current()) {
        for (const Shortcut& s : set->shortcuts)
            if (s.action == action) found.push_back(&s);
    }
    return found;
}

uint32_t ShortcutSets::ActionFor(const std::string& context, const VirtualKey& key, int32 modifiers) const {
    if (const ShortcutSet* set = Current()) {
        for (const Shortcut& s : set->shortcuts)
            if (SameCombination(s, context, key, modifiers)) return s.action;
    }
    // 0 means there is no current set or no match; Decode and Add never store action 0.
    return 0;
}

bool ShortcutSets::CurrentModifiable() const {
    const ShortcutSet* set = Current();
    return set && set->kind == kUserShortcutSet;
}

bool ShortcutSets::Add(uint32_t action, const std::string& context, const VirtualKey& key, int32 modifiers) {
    const auto& contexts = ShortcutContexts();
    // Refused for a built-in or missing current set, action 0, an invalid key, modifier bits
    // outside kAllModifiers, an unknown context, or a combination that already has an action in
    // that context.
    if (!CurrentModifiable() || action == 0 || !key.IsValid() || (modifiers & ~kAllModifiers) != 0 ||
        std::find(contexts.begin(), contexts.end(), context) == contexts.end() ||
        ActionFor(context, key, modifiers))
        return false;
    ShortcutSet* set = Current();
    set->shortcuts.push_back(Shortcut{action, context, key, modifiers});
    // The change reaches disk only through Save, which Read and MakeCurrent also call.
    set->dirty = true;
    return true;
}

bool ShortcutSets::Remove(const std::string& context, const VirtualKey& key, int32 modifiers) {
    if (!CurrentModifiable()) return false;
    ShortcutSet* set = Current();
    auto& list = set->shortcuts;
    const auto it = std::find_if(list.begin(), list.end(), [&](const Shortcut& s) {
        return SameCombination(s, context, key, modifiers);
    });
    // Combinations are unique within a set, so erasing the first match removes the only one.
    if (it == list.end()) return false;
    list.erase(it);
    set->dirty = true;
    return true;
}

void ShortcutSets::RemoveAllOf(uint32_t action) {
    if (!CurrentModifiable()) return;
    ShortcutSet* set = Current();
    auto& list = set->shortcuts;
    const auto before = list.size();
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Shortcut& s) { return s.action == action; }),
        list.end());
    // The set is marked dirty only when something was removed, so a call that removes nothing
    // costs no write.
    if (list.size() != before) set->dirty = true;
}

bool ShortcutSets::Save(std::string& error) {
    ShortcutSet* set = Current();
    // Answers true when there is nothing to write, including when the current set is built-in or
    // missing.
    if (!set || !set->dirty || set->kind != kUserShortcutSet) return true;
    if (!WriteFileAtomically(FileOf(*set), EncodeShortcutSet(*set), error)) return false;
    // dirty clears only after the file is written, so a failed Save is retried by the next one.
    set->dirty = false;
    return true;
}

}  // namespace pagehost::action
