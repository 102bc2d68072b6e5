#pragma once
// IDs that cross between the suite's deliverables, and the host IDs several of them use. Each
// deliverable compiles this header in; nothing here is linked between them. A deliverable's own
// IDs stay in its <Prefix>ID.h.
#include "HostIDs.h"
#include "IDs.h"
#include "PMTypes.h"

// ---------------------------------------------------------------------------------------------
// Plug-ins of the suite and the core plug-in they rely on.

constexpr PluginID kKestrinToolsPluginID{0x11AD04};
constexpr PluginID kQuarnelCorePluginID{0x0B4200};

/// The action area every deliverable that joins the suite menu puts its actions in; Kestrin
/// Tools' string table translates it.
#define kKestrinActionAreaKey "#ZK#11ADkKestrinActionAreaKey"

// ---------------------------------------------------------------------------------------------
// Host IDs used by more than one deliverable.

// They live in a namespace of their own: the host's headers name some of the same numbers, and
// the two must not clash when a source includes both.
namespace hostid {

// Interfaces.
constexpr PMIID kSubject{0x119};
constexpr PMIID kObserver{0x11A};
constexpr PMIID kDialogManager{0x11C};
constexpr PMIID kActiveContext{0x122};
constexpr PMIID kServiceProvider{0x124};
constexpr PMIID kStartupShutdown{0x149};
constexpr PMIID kIntegratorTarget{0x19E};
constexpr PMIID kDialogController{0x62A};
constexpr PMIID kPanelUtils{0x682};
constexpr PMIID kActionComponent{0xD201};
constexpr PMIID kMenuManager{0xD204};
constexpr PMIID kDocument{0xE02};
constexpr PMIID kDocumentSignalData{0xE1E};
constexpr PMIID kCommand{0x1001};
constexpr PMIID kIntData{0x1002};
constexpr PMIID kBoolData{0x1003};
constexpr PMIID kStringData{0x1007};
constexpr PMIID kRealData{0x1008};
constexpr PMIID kPMPersist{0x130};

/// Protocol under which document observers receive the notifications of host commands, and its
/// two changes (before and after the command's work).
constexpr PMIID kDocumentCommandsProtocol{0x1012};
constexpr ClassID kBeforeDoMessage{0x1005};
constexpr ClassID kAfterDoMessage{0x1006};

/// The host's start-up and shut-down service.
constexpr ServiceID kStartupShutdownService{0x107};

// Document signals (service IDs of responders).
constexpr ServiceID kAfterNewDocSignal{0xE0C};
constexpr ServiceID kAfterOpenDocSignal{0xE0F};
constexpr ServiceID kBeforeSaveDocSignal{0xE10};
constexpr ServiceID kAfterSaveDocSignal{0xE12};
constexpr ServiceID kAfterSaveAsDocSignal{0xE14};
constexpr ServiceID kBeforeCloseDocSignal{0xE19};
constexpr ServiceID kDuringCloseDocSignal{0xE1A};
constexpr ServiceID kNewStorySignal{0x203};

// Boss classes.
constexpr ClassID kSession{0x101};
constexpr ClassID kIntegratorSuite{0x1A4};
constexpr ClassID kUtils{0x1C9};
constexpr ClassID kTextSuite{0x2C0};
constexpr ClassID kGenericWidget{0x61C};
constexpr ClassID kDialog{0x63E};
constexpr ClassID kTreeViewWidget{0x6AD};
constexpr ClassID kDocumentBoss{0xE01};
constexpr ClassID kSessionWorkspace{0x2201};
constexpr ClassID kLayoutSuite{0x2C61};
constexpr ClassID kTableSuite{0xB616};

}  // namespace hostid

// ---------------------------------------------------------------------------------------------
// Neighbouring plug-ins: the IDs Kestrin Tools places in its menus.

/// The tips plug-in's action that opens its tips dialog.
constexpr ActionID kHintoraActionID{0x0F3000};
/// An action of the fractions plug-in's ID block; what it shows rests with that plug-in.
constexpr ActionID kFractionsSuiteActionID{0x11AF0A};
/// An action of a suite plug-in outside this system.
constexpr ActionID kOutsideSuiteActionID{0x0B0500};
/// The shortcuts panel's action.
constexpr ActionID kZeploPanelActionID{0x0F2F0A};
/// The style tools' suite-menu action.
constexpr ActionID kVelumoSuiteActionID{0x11B60F};
/// The action with which the host shows the document checker's panel.
constexpr ActionID kNimbalPanelActionID{0x11B00A};
/// The colour finder's main action.
constexpr ActionID kSorlinActionID{0x11B10A};

// Spacing controls. Knowing kRanvikPanelActionID is the sign that the plug-in is installed.
constexpr ActionID kRanvikPanelActionID{0x11B40A};
/// The component boss that performs the spacing-controls actions, its language actions included.
constexpr ClassID kRanvikActionComponentBoss{0x11B401};
/// Five groups of six nudge actions, in this order: space before, space after, left indent,
/// right indent, word spacing.
constexpr ActionID kRanvikFirstNudgeActionID{0x11B40B};
constexpr int32 kRanvikNudgeGroupCount = 5;
constexpr int32 kRanvikNudgeGroupSize = 6;
/// The further text actions; the component has no case of its own for the last one.
constexpr uint32 kRanvikTextActionIDs[] = {0x11B429, 0x11B42A, 0x11B42B, 0x11B42C,
                                           0x11B42D, 0x11B42E, 0x11B432};
/// Numbers of the spacing-controls ID block used only as separator IDs of the "Text" submenu.
constexpr ActionID kRanvikSeparator1ID{0x11B401};
constexpr ActionID kRanvikSeparator2ID{0x11B402};
constexpr ActionID kRanvikSeparator3ID{0x11B403};
/// The language actions: kRanvikFirstLanguageActionID + i takes entry i of the workspace's
/// language list.
constexpr ActionID kRanvikFirstLanguageActionID{0x11B464};
constexpr int32 kRanvikLanguageActionCount = 40;

// Translation keys of the spacing-controls plug-in (its string table translates them).
#define kRanvikSpaceBeforeMenuItemKey "#ZK#11B4kRanvikSpaceBeforeMenuItemKey"
#define kRanvikSpaceAfterMenuItemKey "#ZK#11B4kRanvikSpaceAfterMenuItemKey"
#define kRanvikLeftIndentMenuItemKey "#ZK#11B4kRanvikLeftIndentMenuItemKey"
#define kRanvikRightIndentMenuItemKey "#ZK#11B4kRanvikRightIndentMenuItemKey"
#define kRanvikWordSpacingMenuItemKey "#ZK#11B4kRanvikWordSpacingMenuItemKey"
#define kRanvikLanguageMenuItemKey "#ZK#11B4kRanvikLanguageMenuItemKey"
#define kRanvikNoLanguageMenuItemKey "#ZK#11B4kRanvikNoLanguageMenuItemKey"

// ---------------------------------------------------------------------------------------------
// The actions-changed message: the shortcuts panel rebuilds its command list when the widget
// kZeploPanelWidgetID of its panel receives kZeploActionsChangedMessage under
// kZeploActionsChangedProtocol (the action component interface's ID), with no data.

constexpr WidgetID kZeploPanelWidgetID{0x0F2F0A};
constexpr ClassID kZeploActionsChangedMessage{0x0F2F00};
constexpr PMIID kZeploActionsChangedProtocol{0xD201};
/// Depth of the widget search inside the shortcuts panel.
constexpr int32 kZeploPanelWidgetSearchDepth = 9999;
