// The show-dialog values: a utility anyone reaches through the utilities boss, backed by a
// persistent part of the session workspace that travels in the defaults file.
#include <map>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "stream/IPMStream.h"
#include "session/IShowDialogUtils.h"
#include "object/InterfacePtr.h"
#include "database/SessionWorkspace.h"

namespace pagehost::session {
namespace {

constexpr ImplementationID kShowDialogUtilsImpl{0x30111};
constexpr ImplementationID kShowDialogPrefsImpl{0x30112};

// Host-private: the values on the session workspace.
class IShowDialogPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30113 };
    virtual const std::map<int32, int32>& Values() const = 0;
    virtual void Set(int32 key, int32 value) = 0;
};

class ShowDialogPrefs : public CPMUnknown<IShowDialogPrefs> {
public:
    explicit ShowDialogPrefs(IPMUnknown* boss) : CPMUnknown<IShowDialogPrefs>(boss) {}
    const std::map<int32, int32>& Values() const override { return values_; }
    // Only a new key or a changed value reaches PreDirty; setting a key to the value it already
    // holds leaves the record clean.
    void Set(int32 key, int32 value) override {
        const auto found = values_.find(key);
        if (found != values_.end() && found->second == value) return;
        PreDirty();
        values_[key] = value;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(values_.size());
        s->XferInt32(count);
        if (!s->IsReading()) {
            // std::map keys are const, so each key is copied to k for the transfer; pairs go out
            // in ascending key order.
            for (auto& [key, value] : values_) {
                int32 k = key;
                s->XferInt32(k);
                s->XferInt32(value);
            }
            return;
        }
        values_.clear();
        // Each pair needs eight bytes: a damaged count ends with the stream, not with memory.
        for (int32 i = 0; i < count && s->GetStreamState() == kStreamStateGood; ++i) {
            int32 key = 0;
            int32 value = 0;
            s->XferInt32(key);
            s->XferInt32(value);
            // A key repeated in the stream keeps its last value, and a pair cut short by the end
            // of data is dropped.
            if (s->GetStreamState() == kStreamStateGood) values_[key] = value;
        }
    }

private:
    std::map<int32, int32> values_;
};
CREATE_PERSIST_PMINTERFACE(ShowDialogPrefs, kShowDialogPrefsImpl);

// forget stops the local InterfacePtr from releasing, so the caller owns the returned reference;
// both callers wrap it in InterfacePtr and treat null as no preferences.
IShowDialogPrefs* QueryPrefs() {
    InterfacePtr<IPMUnknown> ws(db::QuerySessionWorkspace());
    return QueryAs<IShowDialogPrefs>(ws).forget();
}

class ShowDialogUtils : public CPMUnknown<IShowDialogUtils> {
public:
    explicit ShowDialogUtils(IPMUnknown* boss) : CPMUnknown<IShowDialogUtils>(boss) {}
    // Falls back to kShowDialog both when the preferences can't be reached and when the key was
    // never set, so an unset key reads the same as one explicitly set to kShowDialog.
    int32 GetShowDialog(int32 key) const override {
        InterfacePtr<IShowDialogPrefs> prefs(QueryPrefs());
        if (!prefs) return kShowDialog;
        const auto found = prefs->Values().find(key);
        return found == prefs->Values().end() ? kShowDialog : found->second;
    }
    // Without the preferences part, the value is dropped silently.
    void SetShowDialog(int32 key, int32 value) override {
        InterfacePtr<IShowDialogPrefs> prefs(QueryPrefs());
        if (prefs) prefs->Set(key, value);
    }
};
CREATE_PMINTERFACE(ShowDialogUtils, kShowDialogUtilsImpl);

}  // namespace
}  // namespace pagehost::session
