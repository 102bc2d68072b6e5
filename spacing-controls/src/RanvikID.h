#pragma once
// The spacing controls' own IDs: every ID is the prefix 0x11B400 plus an offset. Each kind of ID
// (class, interface, implementation, action, widget) is a name space of its own, so one number
// may stand for several things: 0x11B40A is an implementation and the nudge steps' interface.
// The IDs the suite base also knows (the action component boss, the nudge, text and language
// actions) are in KestrinIDs.h.
#include "IDs.h"
#include "KestrinIDs.h"
#include "PMTypes.h"

constexpr uint32 kRanvikPrefix = 0x11B400;

// Plug-in; also the widget ID of the spacing panel.
constexpr PluginID kRanvikPluginID{kRanvikPrefix};
constexpr WidgetID kRanvikPanelWidgetID{kRanvikPrefix};

// Boss classes (the action component boss 0x11B401 is kRanvikActionComponentBoss).
constexpr ClassID kRanvikSetFontSizeNudgeCmdBoss{kRanvikPrefix + 0x64};
constexpr ClassID kRanvikSetLeadingNudgeCmdBoss{kRanvikPrefix + 0x65};
constexpr ClassID kRanvikSetLIndentNudgeCmdBoss{kRanvikPrefix + 0x66};
constexpr ClassID kRanvikSetSpaceBeforeCmdBoss{kRanvikPrefix + 0x67};
constexpr ClassID kRanvikSetRIndentNudgeCmdBoss{kRanvikPrefix + 0x68};
constexpr ClassID kRanvikSetSpaceAfterCmdBoss{kRanvikPrefix + 0x69};
/// Names the nudge actions once the host has started.
constexpr ClassID kRanvikStartupCmdBoss{kRanvikPrefix + 0x6E};
/// Custom paragraph attributes: lock first line position (a 16-bit value, 1 on), and apply leading
/// to entire paragraph (registered, never read).
constexpr ClassID kRanvikLockFirstLinePosAttrBoss{kRanvikPrefix + 0xC8};
constexpr ClassID kRanvikApplyLeadToEntireParAttrBoss{kRanvikPrefix + 0xC9};

// Interfaces.
constexpr PMIID IID_IRANVIKSELECTIONSUITE{kRanvikPrefix + 0x05};  // suite bosses
constexpr PMIID IID_IRANVIKNUDGEPREFS{kRanvikPrefix + 0x0A};      // session workspace
// Observers, each under an ID of its own on the boss it watches.
constexpr PMIID IID_IRANVIKCMDPROCESSOROBSERVER{kRanvikPrefix + 0x01};  // the command processor
constexpr PMIID IID_IRANVIKWORKSPACEOBSERVER{kRanvikPrefix + 0x02};     // the session workspace
constexpr PMIID IID_IRANVIKDOCOBSERVER{kRanvikPrefix + 0x03};           // documents
// On the panel's boss: the observer of its widgets, and the selection observer.
constexpr PMIID IID_IRANVIKPANELWIDGETOBSERVER{kRanvikPrefix + 0x32};
constexpr PMIID IID_IRANVIKSELECTIONOBSERVER{kRanvikPrefix + 0x33};
// The host's own implementations that the custom widgets wrap, kept on the same bosses: the
// edit box's view and event handler (the nudge-step box), and the nudge handler (row buttons).
constexpr PMIID IID_IRANVIKHOSTEDITBOXVIEW{kRanvikPrefix + 0x64};
constexpr PMIID IID_IRANVIKHOSTEDITBOXHANDLER{kRanvikPrefix + 0x65};
constexpr PMIID IID_IRANVIKHOSTNUDGEHANDLER{kRanvikPrefix + 0x68};

// Implementations.
constexpr ImplementationID kRanvikActionComponentImpl{kRanvikPrefix + 0x01};
constexpr ImplementationID kRanvikDynamicMenuImpl{kRanvikPrefix + 0x02};
constexpr ImplementationID kRanvikServiceProviderImpl{kRanvikPrefix + 0x03};
constexpr ImplementationID kRanvikStartupShutdownProviderImpl{kRanvikPrefix + 0x04};
constexpr ImplementationID kRanvikResponderImpl{kRanvikPrefix + 0x05};
constexpr ImplementationID kRanvikCmdProcessorObserverImpl{kRanvikPrefix + 0x08};
constexpr ImplementationID kRanvikDocumentObserverImpl{kRanvikPrefix + 0x09};
constexpr ImplementationID kRanvikWorkspaceObserverImpl{kRanvikPrefix + 0x0A};
constexpr ImplementationID kRanvikASBImpl{kRanvikPrefix + 0x0C};
constexpr ImplementationID kRanvikTextCSBImpl{kRanvikPrefix + 0x0D};
constexpr ImplementationID kRanvikLayoutCSBImpl{kRanvikPrefix + 0x0E};
constexpr ImplementationID kRanvikTableCSBImpl{kRanvikPrefix + 0x0F};
constexpr ImplementationID kRanvikNudgePrefsImpl{kRanvikPrefix + 0x14};
constexpr ImplementationID kRanvikSetFontSizeNudgeCmdImpl{kRanvikPrefix + 0x32};
constexpr ImplementationID kRanvikSetLeadingNudgeCmdImpl{kRanvikPrefix + 0x33};
constexpr ImplementationID kRanvikSetLIndentNudgeCmdImpl{kRanvikPrefix + 0x34};
constexpr ImplementationID kRanvikSetSpaceBeforeCmdImpl{kRanvikPrefix + 0x35};
constexpr ImplementationID kRanvikSetRIndentNudgeCmdImpl{kRanvikPrefix + 0x36};
constexpr ImplementationID kRanvikSetSpaceAfterCmdImpl{kRanvikPrefix + 0x37};
constexpr ImplementationID kRanvikStartupCmdImpl{kRanvikPrefix + 0x3C};
// The panel's custom widgets and its observers.
constexpr ImplementationID kRanvikPNGIconControlViewImpl{kRanvikPrefix + 0x64};
constexpr ImplementationID kRanvikTrackingPNGIconTipImpl{kRanvikPrefix + 0x65};
constexpr ImplementationID kRanvikKerningPNGIconTipImpl{kRanvikPrefix + 0x66};
constexpr ImplementationID kRanvikGScalingPNGIconTipImpl{kRanvikPrefix + 0x67};
constexpr ImplementationID kRanvikSwitchPNGIconControlViewImpl{kRanvikPrefix + 0x68};
constexpr ImplementationID kRanvikSwitchPNGIconEventHandlerImpl{kRanvikPrefix + 0x69};
constexpr ImplementationID kRanvikNudgeSettingEditBoxControlViewImpl{kRanvikPrefix + 0x6E};
constexpr ImplementationID kRanvikNudgeSettingEditBoxEventHandlerImpl{kRanvikPrefix + 0x6F};
constexpr ImplementationID kRanvikNudgeHandlerImpl{kRanvikPrefix + 0x70};
constexpr ImplementationID kRanvikPanelWidgetObserverImpl{kRanvikPrefix + 0x96};
constexpr ImplementationID kRanvikSelectionObserverImpl{kRanvikPrefix + 0x97};
constexpr ImplementationID kRanvikLock1LinePosAttrReportImpl{kRanvikPrefix + 0xC8};
constexpr ImplementationID kRanvikApplyLeadToEntireParAttrReportImpl{kRanvikPrefix + 0xC9};

// Actions: five groups of six nudge actions from kRanvikFirstNudgeActionID (three increases by
// 0.3, 1 and 10 steps, then the three decreases; word spacing by percent), then these.
constexpr ActionID kRanvikPanelShowActionID{kRanvikPrefix + 0x0A};
constexpr ActionID kRanvikLastNudgeActionID{kRanvikPrefix + 0x28};
constexpr ActionID kRanvikLockFirstLineActionID{kRanvikPrefix + 0x29};
constexpr ActionID kRanvikItemFlagActionID{kRanvikPrefix + 0x2A};
constexpr ActionID kRanvikSuiteOptionActionID{kRanvikPrefix + 0x2B};
constexpr ActionID kRanvikLeadingToParagraphActionID{kRanvikPrefix + 0x2C};
constexpr ActionID kRanvikFitBySizeActionID{kRanvikPrefix + 0x2D};
constexpr ActionID kRanvikFitByLeadingActionID{kRanvikPrefix + 0x2E};
/// The panel menu's dynamic language entry; its items are the language actions.
constexpr ActionID kRanvikLanguageMenuActionID{kRanvikPrefix + 0x2F};

// Widgets of the spacing panel: the six rows (switch, nudge button, field), then the rest.
constexpr WidgetID kRanvikPointSizeSwitchWidgetID{kRanvikPrefix + 0x14};
constexpr WidgetID kRanvikPointSizeNudgeWidgetID{kRanvikPrefix + 0x15};
constexpr WidgetID kRanvikPointSizeWidgetID{kRanvikPrefix + 0x16};
constexpr WidgetID kRanvikLeadingSwitchWidgetID{kRanvikPrefix + 0x17};
constexpr WidgetID kRanvikLeadingNudgeWidgetID{kRanvikPrefix + 0x18};
constexpr WidgetID kRanvikLeadingWidgetID{kRanvikPrefix + 0x19};
constexpr WidgetID kRanvikLeftIndentSwitchWidgetID{kRanvikPrefix + 0x1A};
constexpr WidgetID kRanvikLeftIndentNudgeWidgetID{kRanvikPrefix + 0x1B};
constexpr WidgetID kRanvikLeftIndentWidgetID{kRanvikPrefix + 0x1C};
constexpr WidgetID kRanvikSpaceBeforeSwitchWidgetID{kRanvikPrefix + 0x1D};
constexpr WidgetID kRanvikSpaceBeforeNudgeWidgetID{kRanvikPrefix + 0x1E};
constexpr WidgetID kRanvikSpaceBeforeWidgetID{kRanvikPrefix + 0x1F};
constexpr WidgetID kRanvikRightIndentSwitchWidgetID{kRanvikPrefix + 0x20};
constexpr WidgetID kRanvikRightIndentNudgeWidgetID{kRanvikPrefix + 0x21};
constexpr WidgetID kRanvikRightIndentWidgetID{kRanvikPrefix + 0x22};
constexpr WidgetID kRanvikSpaceAfterSwitchWidgetID{kRanvikPrefix + 0x23};
constexpr WidgetID kRanvikSpaceAfterNudgeWidgetID{kRanvikPrefix + 0x24};
constexpr WidgetID kRanvikSpaceAfterWidgetID{kRanvikPrefix + 0x25};
constexpr WidgetID kRanvikWordSpacingIconWidgetID{kRanvikPrefix + 0x26};
constexpr WidgetID kRanvikWordSpacingNudgeWidgetID{kRanvikPrefix + 0x27};
constexpr WidgetID kRanvikLetterSpacingIconWidgetID{kRanvikPrefix + 0x29};
constexpr WidgetID kRanvikLetterSpacingNudgeWidgetID{kRanvikPrefix + 0x2A};
constexpr WidgetID kRanvikGlyphScalingIconWidgetID{kRanvikPrefix + 0x2C};
constexpr WidgetID kRanvikGlyphScalingNudgeWidgetID{kRanvikPrefix + 0x2D};
constexpr WidgetID kRanvikHostActionWidgetID{kRanvikPrefix + 0x2F};
constexpr WidgetID kRanvikFitBySizeWidgetID{kRanvikPrefix + 0x30};
constexpr WidgetID kRanvikFitByLeadingWidgetID{kRanvikPrefix + 0x31};
constexpr WidgetID kRanvikClearOverridesWidgetID{kRanvikPrefix + 0x32};
constexpr WidgetID kRanvikLockFirstLineWidgetID{kRanvikPrefix + 0x33};
constexpr WidgetID kRanvikItemFlagWidgetID{kRanvikPrefix + 0x35};
constexpr WidgetID kRanvikSuiteOptionWidgetID{kRanvikPrefix + 0x37};
// The rows' nudge-step boxes, each shown in place of its row's field.
constexpr WidgetID kRanvikPointSizeStepWidgetID{kRanvikPrefix + 0x3E};
constexpr WidgetID kRanvikLeadingStepWidgetID{kRanvikPrefix + 0x41};
constexpr WidgetID kRanvikLeftIndentStepWidgetID{kRanvikPrefix + 0x44};
constexpr WidgetID kRanvikSpaceBeforeStepWidgetID{kRanvikPrefix + 0x47};
constexpr WidgetID kRanvikRightIndentStepWidgetID{kRanvikPrefix + 0x4A};
constexpr WidgetID kRanvikSpaceAfterStepWidgetID{kRanvikPrefix + 0x4D};

// Menus of the panel.
#define kRanvikPalettePopupMenuKey "#ZK#11B4kRanvikPalettePopupMenuKey"
#define kRanvikLanguageMenuPath kRanvikPalettePopupMenuKey ":" kRanvikLanguageMenuItemKey
