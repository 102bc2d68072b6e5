#pragma once
// The session's own implementations and the objects it keeps over a run; how the runtime
// starts and stops it is session/SessionStart.h.
#include <string>
#include <vector>

#include "session/SessionStart.h"
#include "types/IDs.h"

class IPMUnknown;

namespace pagehost::session {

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

/// The run the session is part of; null outside a run.
const RunContext* SessionRun();

/// The application boss, without a new reference; null outside StartSession..StopSession.
IPMUnknown* ApplicationBoss();
IPMUnknown* ActiveContextBoss();

}  // namespace pagehost::session
