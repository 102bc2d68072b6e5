#pragma once
// The per-user state the session keeps on the session workspace, so that it is saved with the
// defaults file and read back at start.
#include <string>
#include <vector>

#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "session/SessionState.h"

namespace pagehost::session {

class IDontShowAgainPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30110 };
    virtual bool IsSuppressed(int32 id) const = 0;
    virtual void SetSuppressed(int32 id, bool suppressed) = 0;
};

class IShortcutSetPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30111 };
    /// Empty name: nothing chosen yet (the host's first built-in set is current).
    virtual const std::string& GetName() const = 0;
    virtual int32 GetKind() const = 0;
    virtual void Set(const std::string& name, int32 kind) = 0;
};

class IRecentDocumentsPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30112 };
    /// Newest first.
    virtual const std::vector<std::string>& GetPaths() const = 0;
    virtual void SetPaths(const std::vector<std::string>& paths) = 0;
};

}  // namespace pagehost::session
