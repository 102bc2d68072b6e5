#pragma once
// Layout windows: each shows one spread of a document through its layout view. The view carries
// its layout data (0x1D00C); command 0x1D01C (with its data 0x1D025) opens a window for a
// document, command 0xE0A brings a document and its windows to the front.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"
#include "types/UIDRef.h"

constexpr PMIID IID_ILAYOUTCONTROLDATA{0x1D00C};
constexpr PMIID IID_IOPENLAYOUTWINCMDDATA{0x1D025};
constexpr ClassID kOpenLayoutWinCmdBoss{0x1D01C};
constexpr ClassID kBringDocToFrontCmdBoss{0xE0A};
/// The layout view, outside any database.
constexpr ClassID kLayoutViewBoss{0x7C86};

class ILayoutControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1D00C };
    /// The document shown (its root); null when its document has closed.
    virtual UIDRef GetDocument() const = 0;
    virtual IDataBase* GetDataBase() const = 0;
    /// The spread shown (a spread or master spread of the document).
    virtual UID GetSpreadUID() const = 0;
    virtual void SetSpreadUID(UID spread) = 0;
    /// The document's active layer.
    virtual UID GetActiveLayerUID() const = 0;
    /// A point of the view (one pixel per point, (0, 0) at the top-left of the shown spread's
    /// pasteboard, as `render page` draws it) in pasteboard coordinates.
    virtual PMPoint ViewToPasteboard(const PMPoint& viewPoint) const = 0;
    /// The window's number, from 1 in the order windows were opened.
    virtual int32 GetWindowID() const = 0;
};

/// The data of command 0x1D01C; its defaults show the first spread.
class IOpenLayoutWinCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1D025 };
    /// The spread shown first, by its index in the spread list.
    virtual int32 GetSpreadIndex() const = 0;
    virtual void SetSpreadIndex(int32 index) = 0;
};
