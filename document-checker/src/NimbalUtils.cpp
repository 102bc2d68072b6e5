/*
 * Reaches the checker options through the plug-in session's workspace and the front document
 * through the host's layout utilities, giving null when either is missing, and appends made errors
 * to a list.
 */
#include "NimbalUtils.h"

#include "ILayoutUIUtils.h"
#include "INimbalOptions.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "PlugIn.h"

InterfacePtr<INimbalOptions> NimbalQueryOptions() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return InterfacePtr<INimbalOptions>(workspace, UseDefaultIID());
}

IDocument* NimbalFrontDocument() {
    InterfacePtr<ILayoutUIUtils> layout = NimbalQueryUtils<ILayoutUIUtils>();
    return layout ? layout->GetFrontDocument() : nullptr;
}

void NimbalAppendError(NimbalErrorVector& errors, INimbalError* made) {
    // A null `made` is skipped, so the list gets no null entry from here.
    if (made) errors.push_back(InterfacePtr<INimbalError>(made));
}
