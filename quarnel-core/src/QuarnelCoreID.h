#pragma once
// The core plug-in's own IDs. Its block is the 256 values from the plug-in ID; the IDs its
// callers use as well live in QuarnelCoreInterfaces.h.
#include "QuarnelCoreInterfaces.h"

constexpr uint32_t kQuarnelCorePrefix = 0x0B4200;

// Bosses.
// kQuarnelOpenURLCmdBoss (0x0B4241) is shared with the callers.
constexpr ClassID kQuarnelSetUpdateIntervalCmdBoss{kQuarnelCorePrefix + 0x42};
constexpr ClassID kQuarnelPrefsPanelBoss{kQuarnelCorePrefix + 0x43};
/// The start-up service.
constexpr ClassID kQuarnelStartupServiceBoss{kQuarnelCorePrefix + 0x44};
/// Ends the start-up's download budget; scheduled by the start-up service after all other work.
constexpr ClassID kQuarnelEndStartupCmdBoss{kQuarnelCorePrefix + 0x45};

// Interfaces of the core plug-in's own (on the session: IQuarnelStartupBudget, 0x0B4213).
constexpr PMIID IID_IQUARNELSTARTUPBUDGET{kQuarnelCorePrefix + 0x13};

// Implementations, in the order of the implementation list.
constexpr ImplementationID kQuarnelCoreUtilsImpl{kQuarnelCorePrefix + 0x20};
constexpr ImplementationID kQuarnelBrowserUtilsImpl{kQuarnelCorePrefix + 0x21};
constexpr ImplementationID kQuarnelDownloadUtilsImpl{kQuarnelCorePrefix + 0x22};
constexpr ImplementationID kQuarnelProductListImpl{kQuarnelCorePrefix + 0x23};
constexpr ImplementationID kQuarnelUpdatePrefsImpl{kQuarnelCorePrefix + 0x24};
constexpr ImplementationID kQuarnelOpenURLCmdImpl{kQuarnelCorePrefix + 0x25};
constexpr ImplementationID kQuarnelSetUpdateIntervalCmdImpl{kQuarnelCorePrefix + 0x26};
constexpr ImplementationID kQuarnelPrefsPanelCreatorImpl{kQuarnelCorePrefix + 0x27};
constexpr ImplementationID kQuarnelPrefsDialogControllerImpl{kQuarnelCorePrefix + 0x28};
constexpr ImplementationID kQuarnelStartupBudgetImpl{kQuarnelCorePrefix + 0x29};
constexpr ImplementationID kQuarnelServiceProviderImpl{kQuarnelCorePrefix + 0x2A};
constexpr ImplementationID kQuarnelStartupServiceImpl{kQuarnelCorePrefix + 0x2B};
constexpr ImplementationID kQuarnelEndStartupCmdImpl{kQuarnelCorePrefix + 0x2C};

// The preference page: its view (through the view locale index) and its days field.
constexpr RsrcID kQuarnelPrefsPanelRsrcID{1201};
constexpr WidgetID kQuarnelUpdateIntervalWidgetID{kQuarnelCorePrefix + 0x48};
/// The largest interval the page accepts, in days.
constexpr int32 kQuarnelMaxUpdateInterval = 365;

// Pictures of the icon buttons other plug-ins show.
constexpr RsrcID kQuarnelPreviousIconRsrcID{1002};
constexpr RsrcID kQuarnelNextIconRsrcID{1003};

/// Days between automatic updates until the person chooses otherwise.
constexpr int32 kQuarnelDefaultUpdateInterval = 7;

// Host settings read by the core plug-in (documented in docs/quarnel-core.md).
/// "http[s]://HOST[:PORT]": where downloads of the maker's addresses go instead; "maker": to the
/// addresses as they are. Unset or empty: nothing is downloaded.
constexpr const char* kQuarnelServerSetting = "quarnel.server";
/// The server setting's value that lets the maker's addresses go where they say.
constexpr const char* kQuarnelMakersServerValue = "maker";
/// Whole seconds a download may take, 1 to 86400 (default 30).
constexpr const char* kQuarnelTimeoutSetting = "quarnel.timeout-seconds";
/// Whole seconds all the downloads of a start-up may take together, 0 to 86400 (default 5).
constexpr const char* kQuarnelStartupBudgetSetting = "quarnel.startup-budget-seconds";
/// "print": addresses to open are printed, never handed to a browser (default "auto").
constexpr const char* kQuarnelBrowserSetting = "quarnel.browser";
constexpr int32 kQuarnelDefaultTimeoutSeconds = 30;
constexpr int32 kQuarnelDefaultStartupBudgetSeconds = 5;
