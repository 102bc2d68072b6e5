#pragma once
// Kestrin Tools' own IDs. Every kind of ID (class, interface, implementation, action, widget)
// is a separate name space, so one number of the block 0x11AD00-0x11ADFF may stand for several
// things at once: 0x11AD0A is an interface, an implementation and a dialog widget.
#include "IDs.h"
#include "KestrinIDs.h"

constexpr uint32 kKestrinToolsPrefix = 0x11AD00;

// Plug-in.
constexpr PluginID kKestrinToolsPlugInID = kKestrinToolsPluginID;

// Boss classes.
constexpr ClassID kKestrinToolsActionComponentBoss{kKestrinToolsPrefix + 0x00};
constexpr ClassID kKestrinToolsServiceBoss{kKestrinToolsPrefix + 0x01};
constexpr ClassID kKestrinToolsStartupCmdBoss{kKestrinToolsPrefix + 0x14};
constexpr ClassID kKestrinToolsShortcutDialogBoss{kKestrinToolsPrefix + 0x33};
constexpr ClassID kKestrinToolsNewSetDialogBoss{kKestrinToolsPrefix + 0x34};

// Own interfaces.
constexpr PMIID IID_IKESTRINTOOLSSELECTIONSUITE{kKestrinToolsPrefix + 0x01};
constexpr PMIID IID_IKESTRINTOOLSACTION2STRING{kKestrinToolsPrefix + 0x0A};

// Implementations.
constexpr ImplementationID kKestrinToolsStartupShutdownProviderImpl{kKestrinToolsPrefix + 0x01};
constexpr ImplementationID kKestrinToolsServiceProviderImpl{kKestrinToolsPrefix + 0x02};
constexpr ImplementationID kKestrinToolsActionComponentImpl{kKestrinToolsPrefix + 0x0A};
constexpr ImplementationID kKestrinToolsDynamicMenuImpl{kKestrinToolsPrefix + 0x0B};
constexpr ImplementationID kKestrinToolsASBImpl{kKestrinToolsPrefix + 0x14};
constexpr ImplementationID kKestrinToolsLayoutCSBImpl{kKestrinToolsPrefix + 0x15};
constexpr ImplementationID kKestrinToolsTextCSBImpl{kKestrinToolsPrefix + 0x16};
constexpr ImplementationID kKestrinToolsTableCSBImpl{kKestrinToolsPrefix + 0x17};
constexpr ImplementationID kKestrinToolsAction2StringImpl{kKestrinToolsPrefix + 0x1E};
constexpr ImplementationID kKestrinToolsStartupCmdImpl{kKestrinToolsPrefix + 0x32};
constexpr ImplementationID kKestrinToolsPrefsDialogControllerImpl{kKestrinToolsPrefix + 0x46};
constexpr ImplementationID kKestrinToolsPrefsDialogObserverImpl{kKestrinToolsPrefix + 0x47};
constexpr ImplementationID kKestrinToolsPrefsPanelCreatorImpl{kKestrinToolsPrefix + 0x48};
constexpr ImplementationID kKestrinToolsShortcutDialogControllerImpl{kKestrinToolsPrefix + 0x4B};
constexpr ImplementationID kKestrinToolsShortcutDialogObserverImpl{kKestrinToolsPrefix + 0x4C};
constexpr ImplementationID kKestrinToolsNewSetZeploDialogControllerImpl{kKestrinToolsPrefix + 0x4D};

// Slot actions (i = slot 0 to 9).
constexpr ActionID kKestrinApplyLayerFirstActionID{kKestrinToolsPrefix + 0x1E};
constexpr ActionID kKestrinAssignLayerFirstActionID{kKestrinToolsPrefix + 0x28};
constexpr ActionID kKestrinApplySwatchFirstActionID{kKestrinToolsPrefix + 0x32};
constexpr ActionID kKestrinAssignSwatchFirstActionID{kKestrinToolsPrefix + 0x3C};
constexpr ActionID kKestrinApplyCharStyleFirstActionID{kKestrinToolsPrefix + 0x46};
constexpr ActionID kKestrinApplyParaStyleFirstActionID{kKestrinToolsPrefix + 0x50};
constexpr ActionID kKestrinApplyObjectStyleFirstActionID{kKestrinToolsPrefix + 0x5A};
constexpr ActionID kKestrinApplyTableStyleFirstActionID{kKestrinToolsPrefix + 0x64};
constexpr ActionID kKestrinApplyCellStyleFirstActionID{kKestrinToolsPrefix + 0x6E};
constexpr ActionID kKestrinAssignStyleFirstActionID{kKestrinToolsPrefix + 0x78};
constexpr int32 kKestrinSlotCount = 10;

/// The dynamic entry of the "Text" submenu's language list. It is declared by this plug-in so
/// that the list appears wherever the "Text" submenu does.
constexpr ActionID kKestrinLanguageMenuDynamicActionID{kKestrinToolsPrefix + 0xB3};

// Resources.
constexpr RsrcID kKestrinShortcutDialogRsrcID{4002};  // locale index to view 4003
constexpr RsrcID kKestrinNewSetDialogRsrcID{4003};    // locale index to view 4004

// Widgets of the "Assign Keyboard Shortcut" dialog.
constexpr WidgetID kKestrinShortcutDialogWidgetID{kKestrinToolsPrefix + 0x0A};
constexpr WidgetID kKestrinShortcutActionNameWidgetID{kKestrinToolsPrefix + 0x0B};
constexpr WidgetID kKestrinShortcutNewShortcutWidgetID{kKestrinToolsPrefix + 0x0C};
constexpr WidgetID kKestrinShortcutContextWidgetID{kKestrinToolsPrefix + 0x0D};
constexpr WidgetID kKestrinShortcutHolderWidgetID{kKestrinToolsPrefix + 0x0E};
constexpr WidgetID kKestrinShortcutDontShowAgainWidgetID{kKestrinToolsPrefix + 0x0F};
constexpr WidgetID kKestrinShortcutSetListWidgetID{kKestrinToolsPrefix + 0x10};
constexpr WidgetID kKestrinShortcutNewSetButtonWidgetID{kKestrinToolsPrefix + 0x11};
constexpr WidgetID kKestrinShortcutHolderLabelWidgetID{kKestrinToolsPrefix + 0x12};
constexpr WidgetID kKestrinShortcutDontApplyWidgetID{kKestrinToolsPrefix + 0x13};
// Widgets of the "New Set" dialog.
constexpr WidgetID kKestrinNewSetDialogWidgetID{kKestrinToolsPrefix + 0x14};
constexpr WidgetID kKestrinNewSetNameWidgetID{kKestrinToolsPrefix + 0x15};
constexpr WidgetID kKestrinNewSetBasedOnWidgetID{kKestrinToolsPrefix + 0x16};

/// What the "Assign Keyboard Shortcut" dialog leaves in its integer data (0x1002).
constexpr int32 kKestrinShortcutDialogCancelled = 0;
constexpr int32 kKestrinShortcutDialogNotApplied = 1;
constexpr int32 kKestrinShortcutDialogApplied = 2;
/// The host's show-dialog key of the shortcut dialog: it is offered while the value is not 0.
constexpr int32 kKestrinShortcutDialogShowKey = static_cast<int32>(kKestrinToolsPrefix + 0x69);

// Menu paths. A path names the menu, then one key per level; a trailing ":" names a submenu.
#define kKestrinToolsMenuKey "#ZK#11ADkKestrinToolsMenuKey"
#define kKestrinSuiteMenuItemKey "#ZK#11ADkKestrinSuiteMenuItemKey"
#define kKestrinTextMenuItemKey "#ZK#11ADkKestrinTextMenuItemKey"
#define kKestrinSuiteMenuPath "Main:" kKestrinToolsMenuKey ":" kKestrinSuiteMenuItemKey
#define kKestrinTextMenuPath "Main:" kKestrinToolsMenuKey ":" kKestrinTextMenuItemKey
