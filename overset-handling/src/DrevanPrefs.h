#pragma once
// Reaching the preferences: the session's workspace and its IDrevanPluginData.
#include "IDrevanPluginData.h"
#include "InterfacePtr.h"

/// The workspace's preferences, null when the session, its workspace or the data is missing.
InterfacePtr<IDrevanPluginData> QueryDrevanPrefs();
