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

// Other bosses: the action component, the service boss (responder and its provider), the
// marker adornment and the preference page.
constexpr ClassID kDrevanActionComponentBoss{kDrevanPrefix + 0x01};
constexpr ClassID kDrevanServiceBoss{kDrevanPrefix + 0x02};
constexpr ClassID kDrevanFrameAdornmentBoss{kDrevanPrefix + 0x15};
constexpr ClassID kDrevanPrefsPanelBoss{kDrevanPrefix + 0x70};

// Actions: mark or unmark the selected stories; open the preference page.
constexpr ActionID kDrevanMarkActionID{kDrevanPrefix + 0x14};
constexpr ActionID kDrevanPrefsActionID{kDrevanPrefix + 0xC8};

// Interfaces.
constexpr PMIID IID_IDREVANPREFSDATA{kDrevanPrefix + 0x01};  // IDrevanPluginData, session workspace
constexpr PMIID IID_IDREVANSTORYDATA{kDrevanPrefix + 0xC8};  // IDrevanPluginData, story
constexpr PMIID IID_IDREVANSELECTIONSUITE{kDrevanPrefix + 0x02};
constexpr PMIID IID_IDREVANDOCOBSERVER{kDrevanPrefix + 0x0A};
constexpr PMIID IID_IDREVANNOTIFICATION{kDrevanPrefix + 0x0C};  // protocol of the mark's change
// On a story, the host's IUIDListData (memory only): the frames page creation added to it last.
constexpr PMIID IID_IDREVANADDEDFRAMES{kDrevanPrefix + 0xCA};

// The change the mark command announces to the document's observers.
constexpr ClassID kDrevanMarkChangedMessage{0x2CCF};

// Implementations.
constexpr ImplementationID kDrevanActionComponentImpl{kDrevanPrefix + 0x01};
constexpr ImplementationID kDrevanDocumentObserverImpl{kDrevanPrefix + 0x14};
constexpr ImplementationID kDrevanFrameAdornmentImpl{kDrevanPrefix + 0x07};
constexpr ImplementationID kDrevanResponderImpl{kDrevanPrefix + 0x0B};
constexpr ImplementationID kDrevanServiceProviderImpl{kDrevanPrefix + 0x0A};
constexpr ImplementationID kDrevanPrefsDialogControllerImpl{kDrevanPrefix + 0x46};
constexpr ImplementationID kDrevanPrefsDialogObserverImpl{kDrevanPrefix + 0x47};
constexpr ImplementationID kDrevanPrefsPanelCreatorImpl{kDrevanPrefix + 0x48};
constexpr ImplementationID kDrevanASBImpl{kDrevanPrefix + 0x02};
constexpr ImplementationID kDrevanLayoutCSBImpl{kDrevanPrefix + 0x03};
constexpr ImplementationID kDrevanTextCSBImpl{kDrevanPrefix + 0x04};
constexpr ImplementationID kDrevanPluginDataImpl{kDrevanPrefix + 0xC9};
constexpr ImplementationID kDrevanCreateDVPageCmdImpl{kDrevanPrefix + 0x65};
constexpr ImplementationID kDrevanHandleOversetCmdImpl{kDrevanPrefix + 0x69};
constexpr ImplementationID kDrevanSetDVFlagCmdImpl{kDrevanPrefix + 0x64};
constexpr ImplementationID kDrevanSetAppendPageCmdImpl{kDrevanPrefix + 0x6B};
constexpr ImplementationID kDrevanSetPagePlacementCmdImpl{kDrevanPrefix + 0x67};
constexpr ImplementationID kDrevanSetRemoveDVFlagCmdImpl{kDrevanPrefix + 0x68};
constexpr ImplementationID kDrevanSetResizeFrameCmdImpl{kDrevanPrefix + 0x6A};
constexpr ImplementationID kDrevanSetTemplateCmdImpl{kDrevanPrefix + 0x66};

// The marker's draw order: after its frame.
constexpr int32 kDrevanMarkerDrawOrder = 256;

// Command names of marking and unmarking (translated).
#define kDrevanEnableDVKey "#ZK#11B5kDrevanEnableDVKey"
#define kDrevanDisableDVKey "#ZK#11B5kDrevanDisableDVKey"

// Why a marked story stays overset (translated; told once a marking).
#define kDrevanNoLineFitsKey "#ZK#11B5kDrevanNoLineFitsKey"
#define kDrevanOnPasteboardKey "#ZK#11B5kDrevanOnPasteboardKey"
#define kDrevanOnLockedLayerKey "#ZK#11B5kDrevanOnLockedLayerKey"
