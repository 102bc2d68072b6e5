#pragma once
// Layout utilities on the utilities boss (0x1D03E): the front document and its layout view, the
// active workspace, the current object, and points of a view on the pasteboard.
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"
#include "types/UIDRef.h"

class IDocument;

constexpr PMIID IID_ILAYOUTUIUTILS{0x1D03E};

class ILayoutUIUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1D03E };

    /// The front document, without a new reference; null when no document is open.
    virtual IDocument* GetFrontDocument() = 0;
    /// The front document's workspace, else the session workspace, as the workspace boss (its
    /// IWorkspace and add-ins); without a new reference; null only while no workspace is open.
    virtual IPMUnknown* GetActiveWorkspace() = 0;
    /// The active workspace queried for `iid` (the object carrying the active preferences of that
    /// kind, such as the layout adjustment 0x7001), with a new reference; null when it lacks it.
    virtual IPMUnknown* QueryActiveObject(PMIID iid) = 0;
    /// The layout view of the front document's front window (its 0x1D00C layout data), with a
    /// new reference; null when the front document shows no window.
    virtual IPMUnknown* QueryFrontView() = 0;
    /// The object the person works on: the front document (its root) while this host keeps no
    /// selection; gNull without a document.
    virtual UIDRef GetCurrentObject() = 0;
    /// The spread `view` shows (`document` must be its document; null: any); kInvalidUID for a
    /// view of another document or no view.
    virtual UID GetSpreadShown(IPMUnknown* view, IDocument* document) = 0;
    /// A point of `view` in pasteboard coordinates (the point as it is without a view).
    virtual PMPoint ViewToPasteboard(IPMUnknown* view, const PMPoint& viewPoint) = 0;
};
