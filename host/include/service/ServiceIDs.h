#pragma once
// Service IDs the host knows: the start-up and shut-down service and the signals responders
// receive. A signal is a service ID: a responder's provider lists the signals it answers among
// its service IDs.
#include "types/IDs.h"

/// Start-up and shut-down: IStartupShutdownService on the provider's boss.
constexpr ServiceID kStartupShutdownService{0x107};

// Document signals; their signal manager carries IDocumentSignalData (0xE1E).
/// A new document was made.
constexpr ServiceID kAfterNewDocSignal{0xE0C};
/// A document was opened from its file.
constexpr ServiceID kAfterOpenDocSignal{0xE0F};
/// A document is about to close.
constexpr ServiceID kBeforeCloseDocSignal{0xE19};
/// A document is about to be saved (save and save-as alike).
constexpr ServiceID kBeforeSaveDocSignal{0xE10};
/// A document was saved to its own file.
constexpr ServiceID kAfterSaveDocSignal{0xE12};
/// A document was saved to a new file.
constexpr ServiceID kAfterSaveAsDocSignal{0xE14};
/// A saved document entered the application's recent-documents list.
constexpr ServiceID kAfterRecentDocsChangedSignal{0xE1A};

// Story signals; their signal manager carries IStorySignalData (0x221).
/// A new story was made in a document.
constexpr ServiceID kNewStorySignal{0x203};
