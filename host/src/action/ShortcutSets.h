#pragma once
// Shortcut sets and their files, independent of bosses. Names and contexts are UTF-8.
#include <functional>
#include <string>
#include <vector>

#include "graphics/VirtualKey.h"

namespace pagehost::action {

struct Shortcut {
    uint32_t action = 0;
    std::string context;
    VirtualKey key;
    int32 modifiers = 0;
};

struct ShortcutSet {
    std::string name;
    int32 kind = 0;                   // kBuiltInShortcutSet or kUserShortcutSet
    std::vector<Shortcut> shortcuts;  // in the order they were assigned
    bool dirty = false;               // changed since its file was written
};

/// The shortcut contexts of the host, kDefaultShortcutContext first.
const std::vector<std::string>& ShortcutContexts();

/// The text of a set file (format in docs/actions-menus-shortcuts.md).
std::string EncodeShortcutSet(const ShortcutSet& set);
/// Reads a set file's text. Answers false with "line N: reason" for a malformed file; `set`
/// keeps its name and kind and gets the shortcuts only on success.
bool DecodeShortcutSet(const std::string& text, ShortcutSet& set, std::string& error);

/// The extension of set files.
constexpr const char* kShortcutSetExtension = ".indk";
/// The folder name that holds set files under the presets and the roaming data folders, by the
/// user-interface locale: "InCopy Shortcut Sets" when the locale's first word, masked with 0xFF00,
/// is 0xFF00 or 0x0200, else "InDesign Shortcut Sets".
std::string ShortcutSetsFolderName(uint16 userInterfaceWord);

/// Whether `name` can be a set's name (and so a file name).
bool IsValidSetName(const std::string& name);

/// Reads one set file as the sets folders are read: `set` gets the file's name (without
/// ".indk") and its shortcuts. False with the reason a read of the folder would report ("PATH:
/// reason", or "cannot read PATH: reason") when the file would be skipped.
bool ReadSetFile(const std::string& path, int32 kind, ShortcutSet& set, std::string& problem);

class ShortcutSets {
public:
    /// `folderOf(kind)` answers the folder of that kind's set files.
    explicit ShortcutSets(std::function<std::string(int32 kind)> folderOf);

    /// Reads both folders. Installs the host's built-in "Default" set when the presets folder
    /// has none. Pending changes of the current set are written first.
    void Read();
    bool HasRead() const { return read_; }
    /// One line per set file skipped by the last Read(): "PATH: reason", or "cannot read PATH:
    /// reason" for one that could not be read (also a FIFO, a device, a dangling or looping
    /// link, a file above file::kMaxShortcutSetBytes).
    const std::vector<std::string>& Problems() const { return problems_; }

    const std::vector<ShortcutSet>& Sets(int32 kind) const;
    int FindSet(const std::string& name, int32 kind) const;

    /// The current set, or null when there is none (no set could be read or installed).
    ShortcutSet* Current();
    const ShortcutSet* Current() const;
    bool MakeCurrent(const std::string& name, int32 kind);

    /// Makes a user set and writes its file. Refuses a name whose file is there already (one
    /// the last Read() skipped): that file is never replaced.
    bool CreateSet(const std::string& basedOn, int32 basedOnKind, const std::string& name, bool copyShortcuts,
                   std::string& error);
    bool DeleteSet(const std::string& name, std::string& error);

    // Shortcuts of the current set.
    std::vector<const Shortcut*> ShortcutsOf(uint32_t action) const;
    uint32_t ActionFor(const std::string& context, const VirtualKey& key, int32 modifiers) const;
    bool Add(uint32_t action, const std::string& context, const VirtualKey& key, int32 modifiers);
    bool Remove(const std::string& context, const VirtualKey& key, int32 modifiers);
    void RemoveAllOf(uint32_t action);
    bool CurrentModifiable() const;

    /// Writes the current set's file when it has unwritten changes. False with a reason when
    /// the file cannot be written (the changes stay pending).
    bool Save(std::string& error);

    std::string FileOf(const ShortcutSet& set) const;

private:
    std::vector<ShortcutSet>& SetsOf(int32 kind);
    std::function<std::string(int32)> folderOf_;
    std::vector<ShortcutSet> builtIn_;
    std::vector<ShortcutSet> user_;
    std::vector<std::string> problems_;
    std::string currentName_;
    int32 currentKind_ = 0;
    bool read_ = false;
};

}  // namespace pagehost::action
