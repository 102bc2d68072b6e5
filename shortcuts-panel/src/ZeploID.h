/*
 * Gathers Zeplo Panel's numeric IDs in one header, grouped by the kind of ID each one is. Within
 * each group shown here no two constants share a value. Equal numbers in different groups, such as
 * 0x0F2F0A as a class, an implementation and an action, are IDs of different types. The set
 * actions form one block without gaps, from the first built-in set to kZeploLastSetActionID.
 */
#pragma once
// IDs of Zeplo Panel, the shortcuts panel: plug-in, classes, interfaces, implementations,
// widgets, actions, messages, resources and translation keys.
#include "IDs.h"
#include "KestrinIDs.h"
#include "PMTypes.h"

// zeplo::CreateDialog passes this ID together with each view's resource ID when it creates a
// dialog.
constexpr PluginID kZeploPluginID{0x0F2F03};
constexpr int32 kZeploMajorVersion = 1;
constexpr int32 kZeploMinorVersion = 2;

// Classes.
constexpr ClassID kZeploActionComponentBoss{0x0F2F00};
constexpr ClassID kZeploTriggerIgnoreUnassignedCmdBoss{0x0F2F0A};
constexpr ClassID kZeploUpdateBannersCmdBoss{0x0F2F0B};

// Interfaces.
constexpr PMIID IID_IZEPLOBANNERLIST{0x0F2F00};
constexpr PMIID IID_IZEPLOCONTENTHANDLER{0x0F2F01};
constexpr PMIID IID_IZEPLOLASTUPDATE{0x0F2F02};          // IIntData on the session workspace
constexpr PMIID IID_IZEPLOBANNERLINK{0x0F2F03};          // IStringData on the banner view
constexpr PMIID IID_IZEPLOBANNERTIP{0x0F2F04};           // IStringData on the banner view
constexpr PMIID IID_IZEPLOSHOWASSIGNED{0x0F2F14};        // IBoolData on the session workspace
constexpr PMIID IID_IZEPLOFOUNDACTION{0x0F2F1E};         // IIntData on the panel boss
// ZeploIconButtonEH hands this ID to its forwarding base, so the button's own handler has to be
// reachable under it for events to be passed on.
constexpr PMIID IID_IZEPLOBUTTONEVENTHANDLER{0x0F2F1F};  // the icon button's own handler

// Implementations.
constexpr ImplementationID kZeploActionComponentImpl{0x0F2F00};
constexpr ImplementationID kZeploDynamicMenuImpl{0x0F2F01};
constexpr ImplementationID kZeploServiceProviderImpl{0x0F2F03};
constexpr ImplementationID kZeploStartupShutdownProviderImpl{0x0F2F04};
constexpr ImplementationID kZeploBannerListImpl{0x0F2F05};
constexpr ImplementationID kZeploContentHandlerImpl{0x0F2F09};
constexpr ImplementationID kZeploConversionProviderImpl{0x0F2F0A};
constexpr ImplementationID kZeploTriggerIgnoreUnassignedCmdImpl{0x0F2F0F};
constexpr ImplementationID kZeploUpdateBannersCmdImpl{0x0F2F10};
constexpr ImplementationID kZeploBannerControlViewImpl{0x0F2F14};
constexpr ImplementationID kZeploBannerTipImpl{0x0F2F15};
// This and the palette panel control view are the two implementations the factory list registers
// with CREATE_PERSIST_PMINTERFACE; the others there use CREATE_PMINTERFACE.
constexpr ImplementationID kZeploPngControlViewImpl{0x0F2F16};
constexpr ImplementationID kZeploSearchFieldEHImpl{0x0F2F17};
constexpr ImplementationID kZeploIconButtonEHImpl{0x0F2F18};
constexpr ImplementationID kZeploShortcutDialogControllerImpl{0x0F2F3C};
constexpr ImplementationID kZeploShortcutDialogObserverImpl{0x0F2F3D};
constexpr ImplementationID kZeploNewSetDialogControllerImpl{0x0F2F3E};
constexpr ImplementationID kZeploMooseDialogControllerImpl{0x0F2F3F};
constexpr ImplementationID kZeploExportDialogControllerImpl{0x0F2F40};
constexpr ImplementationID kZeploExportDialogObserverImpl{0x0F2F41};
constexpr ImplementationID kZeploPalettePanelControlViewImpl{0x0F2F46};
constexpr ImplementationID kZeploPalettePanelWidgetObserverImpl{0x0F2F47};

// Widgets of the panel.
// kZeploPanelWidgetID and kZeploActionsChangedMessage are the suite's (KestrinIDs.h).
constexpr WidgetID kZeploSearchFieldWidgetID{0x0F2F0B};
constexpr WidgetID kZeploCommandListWidgetID{0x0F2F0C};
constexpr WidgetID kZeploMiddleRowWidgetID{0x0F2F0D};
constexpr WidgetID kZeploShortcutListWidgetID{0x0F2F0E};
constexpr WidgetID kZeploModifyButtonWidgetID{0x0F2F0F};
constexpr WidgetID kZeploDeleteButtonWidgetID{0x0F2F10};
constexpr WidgetID kZeploBannerWidgetID{0x0F2F11};
constexpr WidgetID kZeploCurrentSetWidgetID{0x0F2F13};
constexpr WidgetID kZeploHiddenWidgetID{0x0F2F14};
constexpr WidgetID kZeploShowAssignedWidgetID{0x0F2F15};

// Widgets of the dialogs.
constexpr WidgetID kZeploShortcutFieldWidgetID{0x0F2F65};
constexpr WidgetID kZeploContextListWidgetID{0x0F2F66};
constexpr WidgetID kZeploAssignedLabelWidgetID{0x0F2F67};
constexpr WidgetID kZeploAssignedTextWidgetID{0x0F2F68};
constexpr WidgetID kZeploSetNameWidgetID{0x0F2F6A};
// Its value falls among the panel's widget numbers, right after kZeploShowAssignedWidgetID,
// although it is listed with the dialogs; it is still unique among the widget IDs here.
constexpr WidgetID kZeploBasedOnListWidgetID{0x0F2F16};
constexpr WidgetID kZeploExportSetListWidgetID{0x0F2F6E};
constexpr WidgetID kZeploExportAreaListWidgetID{0x0F2F6F};
constexpr WidgetID kZeploExportContextListWidgetID{0x0F2F70};
constexpr WidgetID kZeploExportOrderClusterWidgetID{0x0F2F72};
// ZeploExportDialogObserver attaches to this and the by-context button and, when either is
// pressed, relabels kZeploExportAllWidgetID, kZeploExportAssignedWidgetID and
// kZeploExportUnassignedWidgetID.
constexpr WidgetID kZeploExportByAreaWidgetID{0x0F2F73};
constexpr WidgetID kZeploExportByContextWidgetID{0x0F2F74};
constexpr WidgetID kZeploExportFilterClusterWidgetID{0x0F2F76};
constexpr WidgetID kZeploExportAllWidgetID{0x0F2F77};
constexpr WidgetID kZeploExportAssignedWidgetID{0x0F2F78};
constexpr WidgetID kZeploExportUnassignedWidgetID{0x0F2F79};

// Messages on the panel widget's subject.
constexpr ClassID kZeploRefillCommandsMessage{0x0F2F01};
constexpr ClassID kZeploRefreshShortcutsMessage{0x0F2F02};
constexpr ClassID kZeploShortcutFoundMessage{0x0F2F03};

// Actions.
constexpr ActionID kZeploPanelSeparatorActionID{0x0F2F04};
constexpr ActionID kZeploShowPanelActionID{0x0F2F0A};
constexpr ActionID kZeploNewSetActionID{0x0F2F15};
constexpr ActionID kZeploDeleteSetActionID{0x0F2F16};
constexpr ActionID kZeploLoadSetActionID{0x0F2F17};
constexpr ActionID kZeploSaveSetActionID{0x0F2F18};
constexpr ActionID kZeploShowAssignedActionID{0x0F2F19};
constexpr ActionID kZeploExportActionID{0x0F2F1A};
constexpr ActionID kZeploAboutActionID{0x0F2F1B};
constexpr ActionID kZeploCurrentSetDynamicActionID{0x0F2F1C};
// Built-in set actions run from 0x0F2F65 to 0x0F2F77: 0x65 plus 19 is 0x78, which is exactly
// kZeploSetSeparatorActionID.
constexpr ActionID kZeploFirstBuiltInSetActionID{0x0F2F65};
constexpr int32 kZeploBuiltInSetActionCount = 19;
constexpr ActionID kZeploSetSeparatorActionID{0x0F2F78};
// User set actions run from 0x0F2F79; 0x79 plus 30 is 0x97, so the last one is 0x0F2F96, which is
// kZeploLastSetActionID.
constexpr ActionID kZeploFirstUserSetActionID{0x0F2F79};
constexpr int32 kZeploUserSetActionCount = 30;
constexpr ActionID kZeploLastSetActionID{0x0F2F96};

// Resources.
constexpr RsrcID kZeploShortcutDialogRsrcID{5001};
constexpr RsrcID kZeploNewSetDialogRsrcID{5002};
constexpr RsrcID kZeploMooseDialogRsrcID{5003};
constexpr RsrcID kZeploExportDialogRsrcID{5004};
// Built-in banners take resource IDs 4001 to 4009, that is 4001 plus the count of 9, less one.
constexpr RsrcID kZeploFirstBuiltInBannerRsrcID{4001};
constexpr int32 kZeploBuiltInBannerCount = 9;

// Menus.
#define kZeploPalettePopupMenuKey "0x1099#ZK#kZeploPalettePopupMenuKey"
// Adjacent string literals join, so the path is the popup menu key, a colon, then the current-set
// item key.
#define kZeploCurrentSetMenuPath kZeploPalettePopupMenuKey ":0x1099#ZK#kZeploCurrentSetMenuItemKey"

// Folder names (not translated).
#define kZeploCacheFolderName "Zeplo Panel"
