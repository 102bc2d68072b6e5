#pragma once
// The overset-handling plug-in's own IDs: every ID is the prefix 0x11B500 plus an offset. Each
// kind of ID (class, interface, implementation) is a name space of its own.
#include "IDs.h"
#include "KestrinIDs.h"

constexpr uint32 kDrevanPrefix = 0x11B500;

constexpr PluginID kDrevanPluginID{kDrevanPrefix};

// Command bosses; each carries the implementation of the same number.
constexpr ClassID kDrevanSetDVFlagCmdBoss{kDrevanPrefix + 0x64};
constexpr ClassID kDrevanCreateDVPageCmdBoss{kDrevanPrefix + 0x65};
constexpr ClassID kDrevanSetTemplateCmdBoss{kDrevanPrefix + 0x66};
constexpr ClassID kDrevanSetPagePlacementCmdBoss{kDrevanPrefix + 0x67};
constexpr ClassID kDrevanSetRemoveDVFlagCmdBoss{kDrevanPrefix + 0x68};
constexpr ClassID kDrevanHandleOversetCmdBoss{kDrevanPrefix + 0x69};
constexpr ClassID kDrevanSetResizeFrameCmdBoss{kDrevanPrefix + 0x6A};
constexpr ClassID kDrevanSetAppendPageCmdBoss{kDrevanPrefix + 0x6B};

// Interfaces.
constexpr PMIID IID_IDREVANPREFSDATA{kDrevanPrefix + 0x01};  // IDrevanPluginData, session workspace
constexpr PMIID IID_IDREVANSTORYDATA{kDrevanPrefix + 0xC8};  // IDrevanPluginData, story
constexpr PMIID IID_IDREVANDOCOBSERVER{kDrevanPrefix + 0x0A};
constexpr PMIID IID_IDREVANNOTIFICATION{kDrevanPrefix + 0x0C};  // protocol of the mark's change

// The change the mark command announces to the document's observers.
constexpr ClassID kDrevanMarkChangedMessage{0x2CCF};

// Implementations.
constexpr ImplementationID kDrevanPluginDataImpl{kDrevanPrefix + 0xC9};
constexpr ImplementationID kDrevanCreateDVPageCmdImpl{kDrevanPrefix + 0x65};
constexpr ImplementationID kDrevanHandleOversetCmdImpl{kDrevanPrefix + 0x69};
constexpr ImplementationID kDrevanSetDVFlagCmdImpl{kDrevanPrefix + 0x64};
constexpr ImplementationID kDrevanSetAppendPageCmdImpl{kDrevanPrefix + 0x6B};
constexpr ImplementationID kDrevanSetPagePlacementCmdImpl{kDrevanPrefix + 0x67};
constexpr ImplementationID kDrevanSetRemoveDVFlagCmdImpl{kDrevanPrefix + 0x68};
constexpr ImplementationID kDrevanSetResizeFrameCmdImpl{kDrevanPrefix + 0x6A};
constexpr ImplementationID kDrevanSetTemplateCmdImpl{kDrevanPrefix + 0x66};
