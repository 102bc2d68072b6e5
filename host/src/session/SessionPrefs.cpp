/*
 * Keeps three pieces of per-user state as persistent parts of a boss: the ids whose prompts are
 * suppressed, the chosen shortcut set's name and kind, and the recent document paths. Each setter
 * returns before PreDirty when nothing would change, so setting an unchanged value never dirties
 * the record. Each ReadWrite serves both directions by branching on IsReading. Lists go out as a
 * count followed by their elements, and a read keeps only the elements that arrived whole.
 */
#include "session/SessionPrefs.h"

#include <algorithm>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "stream/IPMStream.h"
#include "types/PMString.h"

namespace pagehost::session {
namespace {

// A damaged count must not make a reader allocate without bound: every element needs at least
// four bytes, so reading stops as soon as the stream runs out.
bool StreamGood(IPMStream* s) { return s->GetStreamState() == kStreamStateGood; }

// Moves text through PMString, so it is stored as a count of UTF-16 units followed by the units.
// On a read, text becomes the UTF-8 of what arrived; if the read fails before the units are taken,
// the old text stays, which is empty for a fresh string.
void XferText(IPMStream* s, std::string& text) {
    PMString value(text);
    value.ReadWrite(s);
    if (s->IsReading()) text = value.GetUTF8String();
}

class DontShowAgainPrefs : public CPMUnknown<IDontShowAgainPrefs> {
public:
    explicit DontShowAgainPrefs(IPMUnknown* boss) : CPMUnknown<IDontShowAgainPrefs>(boss) {}
    // Linear search. SetSuppressed never adds an id that is already present, so duplicates can
    // only come in through a read.
    bool IsSuppressed(int32 id) const override {
        return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
    }
    void SetSuppressed(int32 id, bool suppressed) override {
        if (IsSuppressed(id) == suppressed) return;
        PreDirty();
        if (suppressed) {
            ids_.push_back(id);
        } else {
            // Removes every copy of the id, including duplicates a read may have loaded.
            ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
        }
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(ids_.size());
        s->XferInt32(count);
        if (s->IsReading()) {
            ids_.clear();
            // A negative count runs no iterations and leaves the list empty.
            for (int32 i = 0; i < count && StreamGood(s); ++i) {
                int32 id = 0;
                s->XferInt32(id);
                if (StreamGood(s)) ids_.push_back(id);
            }
        } else {
            for (int32& id : ids_) s->XferInt32(id);
        }
    }

private:
    std::vector<int32> ids_;
};
CREATE_PERSIST_PMINTERFACE(DontShowAgainPrefs, kDontShowAgainPrefsImpl);

class ShortcutSetPrefs : public CPMUnknown<IShortcutSetPrefs> {
public:
    explicit ShortcutSetPrefs(IPMUnknown* boss) : CPMUnknown<IShortcutSetPrefs>(boss) {}
    const std::string& GetName() const override { return name_; }
    int32 GetKind() const override { return kind_; }
    void Set(const std::string& name, int32 kind) override {
        if (name == name_ && kind == kind_) return;
        PreDirty();
        name_ = name;
        kind_ = kind;
    }
    // Name first, then kind: both directions must use this order or the record is misread.
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferText(s, name_);
        s->XferInt32(kind_);
    }

private:
    std::string name_;
    int32 kind_ = 0;
};
CREATE_PERSIST_PMINTERFACE(ShortcutSetPrefs, kShortcutSetPrefsImpl);

class RecentDocumentsPrefs : public CPMUnknown<IRecentDocumentsPrefs> {
public:
    explicit RecentDocumentsPrefs(IPMUnknown* boss) : CPMUnknown<IRecentDocumentsPrefs>(boss) {}
    const std::vector<std::string>& GetPaths() const override { return paths_; }
    void SetPaths(const std::vector<std::string>& paths) override {
        if (paths == paths_) return;
        PreDirty();
        paths_ = paths;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(paths_.size());
        s->XferInt32(count);
        if (s->IsReading()) {
            paths_.clear();
            for (int32 i = 0; i < count && StreamGood(s); ++i) {
                std::string path;
                XferText(s, path);
                if (StreamGood(s)) paths_.push_back(path);
            }
        } else {
            for (std::string& path : paths_) XferText(s, path);
        }
    }

private:
    std::vector<std::string> paths_;
};
CREATE_PERSIST_PMINTERFACE(RecentDocumentsPrefs, kRecentDocumentsPrefsImpl);

}  // namespace
}  // namespace pagehost::session
