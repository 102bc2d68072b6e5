#pragma once
// The spacing controls' own IDs: every ID is the prefix 0x11B400 plus an offset. Each kind of ID
// (class, interface, implementation, action, widget) is a name space of its own, so one number
// may stand for several things: 0x11B40A is an implementation and the nudge steps' interface.
#include "IDs.h"
#include "PMTypes.h"

constexpr uint32 kRanvikPrefix = 0x11B400;

// Plug-in; also the widget ID of the spacing panel.
constexpr PluginID kRanvikPluginID{kRanvikPrefix};
constexpr WidgetID kRanvikPanelWidgetID{kRanvikPrefix};

// Boss classes.
constexpr ClassID kRanvikActionComponentBoss{kRanvikPrefix + 0x01};
constexpr ClassID kRanvikSetFontSizeNudgeCmdBoss{kRanvikPrefix + 0x64};
constexpr ClassID kRanvikSetLeadingNudgeCmdBoss{kRanvikPrefix + 0x65};
constexpr ClassID kRanvikSetLIndentNudgeCmdBoss{kRanvikPrefix + 0x66};
constexpr ClassID kRanvikSetSpaceBeforeCmdBoss{kRanvikPrefix + 0x67};
constexpr ClassID kRanvikSetRIndentNudgeCmdBoss{kRanvikPrefix + 0x68};
constexpr ClassID kRanvikSetSpaceAfterCmdBoss{kRanvikPrefix + 0x69};

// Interfaces.
constexpr PMIID IID_IRANVIKSELECTIONSUITE{kRanvikPrefix + 0x05};  // suite bosses
constexpr PMIID IID_IRANVIKNUDGEPREFS{kRanvikPrefix + 0x0A};      // session workspace

// Implementations.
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
