/*
 * Reaches the preferences through the session's workspace under IID_IDREVANPREFSDATA; without a
 * session the result is null.
 */
#include "DrevanPrefs.h"

#include "ISession.h"
#include "IWorkspace.h"
#include "PlugIn.h"

InterfacePtr<IDrevanPluginData> QueryDrevanPrefs() {
    ISession* session = PlugInSession();
    if (!session) return InterfacePtr<IDrevanPluginData>();
    InterfacePtr<IWorkspace> workspace(session->QueryWorkSpace());
    return InterfacePtr<IDrevanPluginData>(workspace, IID_IDREVANPREFSDATA);
}
