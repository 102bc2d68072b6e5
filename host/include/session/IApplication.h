#pragma once
// The application: the session's view of the program, with its documents, its action manager,
// its version and user-interface locale. Its boss also carries the recent-documents list
// (IRecentDocumentList, 0xE11) and the progress interface (IProgressBarManager, 0x17D).
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"
#include "session/LocaleSetting.h"
#include "types/PMTypes.h"

class IActionManager;
class IDocumentList;

constexpr PMIID IID_IAPPLICATION{0x105};

class IApplication : public IPMUnknown {
public:
    enum { kDefaultIID = 0x105 };

    /// The list of open documents, with one reference.
    virtual IDocumentList* QueryDocumentList() = 0;
    /// The action manager (its boss also answers the menu and shortcut managers), with one
    /// reference; null while the host is quitting.
    virtual IActionManager* QueryActionManager() = 0;
    /// The user-interface locale (LocaleSetting::GetLocale).
    virtual PMLocaleId GetUILocale() const = 0;
    /// The application's version: major, minor and third number.
    virtual int32 GetMajorVersion() const = 0;
    virtual int32 GetMinorVersion() const = 0;
    virtual int32 GetThirdVersion() const = 0;
};
