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
/// Custom paragraph attributes: lock first line position (a 16-bit value, 1 on), and apply leading
/// to entire paragraph (registered, never read).
constexpr ClassID kRanvikLockFirstLinePosAttrBoss{kRanvikPrefix + 0xC8};
constexpr ClassID kRanvikApplyLeadToEntireParAttrBoss{kRanvikPrefix + 0xC9};

// Interfaces.
constexpr PMIID IID_IRANVIKSELECTIONSUITE{kRanvikPrefix + 0x05};  // suite bosses
constexpr PMIID IID_IRANVIKNUDGEPREFS{kRanvikPrefix + 0x0A};      // session workspace

// Implementations.
constexpr ImplementationID kRanvikActionComponentImpl{kRanvikPrefix + 0x01};
constexpr ImplementationID kRanvikDynamicMenuImpl{kRanvikPrefix + 0x02};
constexpr ImplementationID kRanvikASBImpl{kRanvikPrefix + 0x0C};
constexpr ImplementationID kRanvikTextCSBImpl{kRanvikPrefix + 0x0D};
constexpr ImplementationID kRanvikLayoutCSBImpl{kRanvikPrefix + 0x0E};
constexpr ImplementationID kRanvikNudgePrefsImpl{kRanvikPrefix + 0x14};
constexpr ImplementationID kRanvikSetFontSizeNudgeCmdImpl{kRanvikPrefix + 0x32};
constexpr ImplementationID kRanvikSetLeadingNudgeCmdImpl{kRanvikPrefix + 0x33};
constexpr ImplementationID kRanvikSetLIndentNudgeCmdImpl{kRanvikPrefix + 0x34};
constexpr ImplementationID kRanvikSetSpaceBeforeCmdImpl{kRanvikPrefix + 0x35};
constexpr ImplementationID kRanvikSetRIndentNudgeCmdImpl{kRanvikPrefix + 0x36};
constexpr ImplementationID kRanvikSetSpaceAfterCmdImpl{kRanvikPrefix + 0x37};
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

// Widgets of the spacing panel that the text attribute utilities fill.
constexpr WidgetID kRanvikPointSizeWidgetID{kRanvikPrefix + 0x16};
constexpr WidgetID kRanvikLeadingWidgetID{kRanvikPrefix + 0x19};
constexpr WidgetID kRanvikLockFirstLineWidgetID{kRanvikPrefix + 0x33};
constexpr WidgetID kRanvikItemFlagWidgetID{kRanvikPrefix + 0x35};
constexpr WidgetID kRanvikSuiteOptionWidgetID{kRanvikPrefix + 0x37};

// Menus of the panel.
#define kRanvikPalettePopupMenuKey "#ZK#11B4kRanvikPalettePopupMenuKey"
#define kRanvikLanguageMenuPath kRanvikPalettePopupMenuKey ":" kRanvikLanguageMenuItemKey
