#pragma once
// The session's objects over a run: made by the host runtime once the plug-ins have loaded
// and released at quit before the plug-ins unload.
#include <string>
#include <vector>

#include "types/IDs.h"

class IPMUnknown;

namespace pagehost {
class RunParts;
}

namespace pagehost::session {

/// Adds the session's part (the application, the active context, the user-interface locale)
/// to a run's parts.
void AddSessionPart(RunParts& parts);

// Host implementations of the session area.
constexpr ImplementationID kApplicationImpl{0x30101};
constexpr ImplementationID kDocumentListImpl{0x30102};
constexpr ImplementationID kRecentDocumentListImpl{0x30103};
constexpr ImplementationID kProgressBarManagerImpl{0x30104};
constexpr ImplementationID kActiveContextImpl{0x30105};
constexpr ImplementationID kWorkspaceImpl{0x3010C};
constexpr ImplementationID kLayoutUIUtilsImpl{0x3010D};
constexpr ImplementationID kDontShowAgainPrefsImpl{0x3010E};
constexpr ImplementationID kShortcutSetPrefsImpl{0x3010F};
constexpr ImplementationID kRecentDocumentsPrefsImpl{0x30110};

// Host-private interfaces on the session workspace: per-user state the session keeps in the
// defaults file.
constexpr PMIID IID_IDONTSHOWAGAINPREFS{0x30110};
constexpr PMIID IID_ISHORTCUTSETPREFS{0x30111};
constexpr PMIID IID_IRECENTDOCUMENTSPREFS{0x30112};

/// Makes the application and the active context, installs the persistent "don't show again"
/// store and the action services' hooks, and marks the recent-documents list as being
/// restored. Answers false when the session's classes are missing.
bool StartSession();
/// Brings back what the workspace kept (recent documents, current shortcut set) after the
/// defaults were read.
void RestoreFromWorkspace();
/// Puts the per-user state that lives outside the workspace into it, before it is saved.
void StoreInWorkspace();
/// Releases the application (and with it the action services) and the active context.
void StopSession();

/// The application boss, without a new reference; null outside StartSession..StopSession.
IPMUnknown* ApplicationBoss();
IPMUnknown* ActiveContextBoss();

}  // namespace pagehost::session
