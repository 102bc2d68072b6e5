#pragma once
// The interfaces of the maker's core plug-in (Quarnel), as the suite's plug-ins call them. The
// core plug-in is a separate library: callers reach it only through the host, by these IDs, and
// query the interface every time (a host without the core plug-in answers null, and the caller
// then does nothing).
//
// Each interface keeps its operations in a fixed order, because the order is what the core
// plug-in's library and its callers agree on. Operations that no caller in the suite uses are
// declared as `Reserved...` placeholders so that every used operation keeps its place; the core
// plug-in answers them without doing anything.
#include "IDs.h"
#include "IPMUnknown.h"
#include "KestrinIDs.h"
#include "PMString.h"
#include "PMTypes.h"

class IPMStream;

/// The version of the core plug-in (kQuarnelCorePluginID, kept with the other plug-in IDs in
/// KestrinIDs.h) that the suite's plug-ins are built against.
constexpr int32 kQuarnelCoreMajorVersion = 1;
constexpr int32 kQuarnelCoreMinorVersion = 7;

constexpr PMIID IID_IQUARNELCOREUTILS{0x0B4202};
constexpr PMIID IID_IQUARNELBROWSERUTILS{0x0B4203};
constexpr PMIID IID_IQUARNELDOWNLOADUTILS{0x0B4205};
constexpr PMIID IID_IQUARNELPRODUCTLIST{0x0B420B};
constexpr PMIID IID_IQUARNELUPDATEPREFS{0x0B4212};

/// The command that opens an address in the user's web browser. The caller puts the address
/// into the command's string data (IID_ISTRINGDATA, 0x1007) and schedules it.
constexpr ClassID kQuarnelOpenURLCmdBoss{0x0B4241};

/// The widget ID of the core plug-in's own page in the host's Preferences dialog.
constexpr WidgetID kQuarnelPrefsPanelWidgetID{0x0B4247};

/// The maker's server. Addresses on it (or on a name below it) are the maker's: a download of
/// one goes to the server named by the host setting "quarnel.server" when that is set.
constexpr const char* kQuarnelServerHost = "quarnel.example";

/// One product of the maker, as the product list knows it. Owned by the product list: callers
/// hand it on and never free it.
struct QuarnelProduct {
    PluginID plugin;
    PMString name;
    int32 majorVersion = 0;
    int32 minorVersion = 0;
};

/// On the host's utilities boss (`UtilsBoss::QueryUtils`).
class IQuarnelCoreUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B4202 };

    virtual void ReservedCoreUtils1() = 0;
    /// Opens the host's Preferences dialog at the page whose widget ID is `panel`. Answers
    /// kSuccess when the dialog opened; kFailure when the host has no Preferences dialog or no
    /// such page (nothing opens then).
    virtual ErrorCode ShowPreferencesPanel(WidgetID panel) = 0;
    /// Shows the product's name and version in an information window. A null product shows
    /// nothing and answers kFailure.
    virtual ErrorCode ShowProductInfo(const QuarnelProduct* product) = 0;
};

/// On the host's utilities boss.
class IQuarnelBrowserUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B4203 };

    virtual void ReservedBrowserUtils1() = 0;
    /// Opens `url` in the user's web browser. An address without a scheme is taken as "http://"
    /// followed by it. Answers kFailure, and opens nothing, for any scheme other than http and
    /// https and for an address without a server.
    virtual ErrorCode OpenURL(PMString url) = 0;
};

/// On the host's utilities boss.
class IQuarnelDownloadUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B4205 };

    /// Fetches `url` (http or https; an address without a scheme is taken as "http://"
    /// followed by it) with an HTTP GET and writes the body into `target`, a writing stream.
    /// `flags` is 0. Answers kSuccess when the whole body was written; otherwise an error code
    /// (bad or refused address, server unreachable or answering an error status, time-out, a
    /// body larger than `target` takes). On failure `target` holds at most the bytes that had
    /// arrived; nothing is ever written past its end.
    virtual ErrorCode DownloadURL(PMString url, IPMStream* target, int32 flags) = 0;
};

/// On the host's session boss.
class IQuarnelProductList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B420B };

    virtual void ReservedProductList1() = 0;
    virtual void ReservedProductList2() = 0;
    virtual void ReservedProductList3() = 0;
    virtual void ReservedProductList4() = 0;
    virtual void ReservedProductList5() = 0;
    /// The product of the loaded plug-in `plugin`, or null when no such plug-in is loaded. The
    /// product stays valid as long as the session.
    virtual const QuarnelProduct* GetProduct(PluginID plugin) = 0;
};

/// On the host's session workspace; kept with the workspace's other preferences.
class IQuarnelUpdatePrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B4212 };

    /// Sets the number of days between automatic updates. Records the old value for undo:
    /// call it from a command.
    virtual void SetUpdateInterval(int32 days) = 0;
    /// The number of days between automatic updates; below 1 means no automatic update.
    virtual int32 GetUpdateInterval() const = 0;
};
