#pragma once
// The active context: what the person works on now. Actions receive it, and code without one
// asks the session (ISession::GetActiveContext). Its boss also carries a subject (0x119), on
// which observers that follow the context attach under the protocol IID_IACTIVECONTEXT.
#include "object/IPMUnknown.h"
#include "selection/ISelectionManager.h"

class IDocument;
class IWorkspace;
class IControlView;

/// The boss class of the active context.
constexpr ClassID kActiveContextBoss{0x123};

class IActiveContext : public IPMUnknown {
public:
    enum { kDefaultIID = 0x122 };

    /// Every answer below is without a new reference and stays valid while the object it names
    /// is open (the document, the workspace).

    /// The front document; null when no document is open.
    virtual IDocument* GetContextDocument() = 0;
    /// The front document's workspace, or the session workspace when no document is open; null
    /// only while the workspace database is closed.
    virtual IWorkspace* GetContextWorkspace() = 0;
    /// The selection manager of the context (ISelectionManager.h); null only outside the session.
    virtual ISelectionManager* GetContextSelection() = 0;
    /// The front view; null while this host shows no document views.
    virtual IControlView* GetContextView() = 0;
};
