// The page-item, path and current-layer utilities.
#include "command/CmdUtils.h"
#include "document/Documents.h"
#include "document/ILayerList.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayoutCmdData.h"
#include "layout/IPageItemUtils.h"
#include "layout/IShape.h"
#include "layout/Layout.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "subject/ISubject.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// Implementation IDs that each CREATE_PMINTERFACE below binds its class to.
constexpr ImplementationID kPageItemUtilsImpl{0x7C28};
constexpr ImplementationID kPathUtilsImpl{0x7C29};
constexpr ImplementationID kCurrentLayerUtilsImpl{0x7C2A};
constexpr ImplementationID kItemFlagUtilsImpl{0x7C2B};
constexpr ImplementationID kShapeImpl{0x7C5F};

// A graphic frame's shape: its bounds on the pasteboard, where the layout view draws it.
class Shape : public CPMUnknown<IShape> {
public:
    explicit Shape(IPMUnknown* boss) : CPMUnknown<IShape>(boss) {}
    // The boss's own UID in its own database gives the rectangle; a boss outside any database
    // yields an empty PMRect.
    PMRect GetPortArea() const override {
        IDataBase* db = ::GetDataBase(this);
        return db ? PasteboardBounds(db, ::GetUID(this)) : PMRect();
    }
};
CREATE_PMINTERFACE(Shape, kShapeImpl);

class PageItemUtils : public CPMUnknown<IPageItemUtils> {
public:
    explicit PageItemUtils(IPMUnknown* boss) : CPMUnknown<IPageItemUtils>(boss) {}
    // Only the list's database and length are used: one Change goes to the document root's subject
    // for the whole list, not one per item, and an empty list or a list with no database sends
    // nothing.
    void NotifyDocumentObservers(const UIDList& items, ClassID change, PMIID protocol,
                                 void* changedBy) const override {
        IDataBase* db = items.GetDataBase();
        if (!db || items.Length() == 0) return;
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db, db->GetRootUID(), IID_ISUBJECT));
        if (subject) subject->Change(change, protocol, changedBy);
    }
    // An item without IGeometry answers kFalse and leaves both corners as they were; otherwise the
    // corners come from PasteboardBounds, not from the geometry itself.
    bool16 GetPasteboardCorners(const UIDRef& item, PMPoint& topLeft, PMPoint& bottomRight) const override {
        IDataBase* db = item.GetDataBase();
        InterfacePtr<IGeometry> geometry =
            db ? InstantiateAs<IGeometry>(db, item.GetUID()) : InterfacePtr<IGeometry>();
        if (!geometry) return kFalse;
        const PMRect r = PasteboardBounds(db, item.GetUID());
        topLeft = r.LeftTop();
        bottomRight = PMPoint(r.Right(), r.Bottom());
        return kTrue;
    }
    // The corners come out as bottom-left and top-right: for a port area with left 10, top 20,
    // right 30 and bottom 40 they are (10, 40) and (30, 20). A shape without IShape answers kFalse
    // and leaves both points untouched.
    bool16 GetPortAreaCorners(const IPMUnknown* shape, PMPoint& bottomLeft,
                              PMPoint& topRight) const override {
        InterfacePtr<IShape> area(shape, IID_ISHAPE);
        if (!area) return kFalse;
        const PMRect r = area->GetPortArea();
        bottomLeft = PMPoint(r.Left(), r.Bottom());
        topRight = PMPoint(r.Right(), r.Top());
        return kTrue;
    }
};
CREATE_PMINTERFACE(PageItemUtils, kPageItemUtilsImpl);

class ItemFlagUtils : public CPMUnknown<IItemFlagUtils> {
public:
    explicit ItemFlagUtils(IPMUnknown* boss) : CPMUnknown<IItemFlagUtils>(boss) {}
    // True only for a valid UID whose boss answers IID_IITEMFLAG; the flag interface is only
    // probed, never read.
    bool16 CanSetItemFlag(const UIDRef& item) const override {
        IDataBase* db = item.GetDataBase();
        if (!db || item.GetUID() == kInvalidUID || !db->IsValidUID(item.GetUID())) return kFalse;
        InterfacePtr<IPMUnknown> flag(db->Instantiate(item.GetUID(), IID_IITEMFLAG));
        return flag ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(ItemFlagUtils, kItemFlagUtilsImpl);

class PathUtils : public CPMUnknown<IPathUtils> {
public:
    explicit PathUtils(IPMUnknown* boss) : CPMUnknown<IPathUtils>(boss) {}
    // Makes the frame through kCreateFrameCmdBoss with the parent as the command's item, so it
    // goes through the command path rather than changing the hierarchy directly.
    UIDRef CreateRectangleSpline(const UIDRef& parent, const PMRect& bounds) const override {
        IDataBase* db = parent.GetDataBase();
        InterfacePtr<IHierarchy> holder =
            db ? InstantiateAs<IHierarchy>(db, parent.GetUID()) : InterfacePtr<IHierarchy>();
        // Inverted bounds are refused, but a zero-width or zero-height rectangle passes.
        if (!holder || bounds.Right() < bounds.Left() || bounds.Bottom() < bounds.Top()) return UIDRef::gNull;
        // The frame command takes spread coordinates: the parent's spread says how far its
        // pasteboard origin lies.
        const UID spread = holder->GetSpreadUID();
        if (spread == kInvalidUID) return UIDRef::gNull;
        const PMRect spreadBox = SpreadBounds(db, spread), pasteboardBox = PasteboardBounds(db, spread);
        PMRect local = bounds;
        // The shift is the spread box's corner less the pasteboard box's corner: with spread left
        // -100 and pasteboard left -120, the rectangle moves 20 to the right.
        local.MoveRel(spreadBox.Left() - pasteboardBox.Left(), spreadBox.Top() - pasteboardBox.Top());
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateFrameCmdBoss));
        InterfacePtr<ILayoutCmdData> data(cmd, IID_ILAYOUTCMDDATA);
        if (!cmd || !data) return UIDRef::gNull;
        data->Edit().rect = local;
        data->Edit().cls = kSplineItemBoss;
        cmd->SetItemList(UIDList(db, parent.GetUID()));
        // A failed command yields the null UIDRef, and nothing is read from the command data.
        if (CmdUtils::ProcessCommand(cmd) != kSuccess) return UIDRef::gNull;
        // The made UID comes from the command data after processing, in the parent's database.
        return UIDRef(db, data->GetMade());
    }
};
CREATE_PMINTERFACE(PathUtils, kPathUtilsImpl);

class CurrentLayerUtils : public CPMUnknown<ICurrentLayerUtils> {
public:
    explicit CurrentLayerUtils(IPMUnknown* boss) : CPMUnknown<ICurrentLayerUtils>(boss) {}
    // A null database falls back to the front document; with no layer list or no active layer the
    // answer is the null UIDRef.
    UIDRef GetCurrentLayer(IDataBase* db) const override {
        if (!db) db = document::FrontDocument();
        InterfacePtr<ILayerList> layers =
            db ? InstantiateAs<ILayerList>(db, db->GetRootUID()) : InterfacePtr<ILayerList>();
        return layers && layers->GetActiveLayerUID() != kInvalidUID ? UIDRef(db, layers->GetActiveLayerUID())
                                                                    : UIDRef::gNull;
    }
};
CREATE_PMINTERFACE(CurrentLayerUtils, kCurrentLayerUtilsImpl);

}  // namespace
}  // namespace pagehost::layout
