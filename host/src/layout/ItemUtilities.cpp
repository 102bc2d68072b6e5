// The utilities for lists of page items (bounds, resize, reference point, duplicate) and the two
// commands behind them.
#include <algorithm>
#include <vector>

#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "layout/IGeometry.h"
#include "layout/IGeometryUtils.h"
#include "layout/IHierarchy.h"
#include "layout/ILayoutCmdData.h"
#include "layout/ISpreadLayer.h"
#include "object/InterfacePtr.h"
#include "layout/ItemPaths.h"
#include "layout/Layout.h"
#include "LayoutImpls.h"
#include "database/DataBaseInternal.h"

namespace pagehost::layout {
namespace {

// The union of the items' bounds as `bounds` gives them (pasteboard or spread coordinates).
PMRect Union(IDataBase* db, const UIDList& items, PMRect (*bounds)(IDataBase*, UID)) {
    // Starts as a default PMRect and takes the first item's rectangle whole, so an empty list
    // answers the default rectangle and one item answers its own bounds; each later item widens
    // whichever edges it passes, e.g. (0, 0, 10, 10) and (5, -2, 20, 8) give (0, -2, 20, 10).
    PMRect all;
    for (int32 i = 0; i < items.Length(); ++i) {
        const PMRect r = bounds(db, items[i]);
        all = i == 0 ? r
                     : PMRect(std::min(all.Left(), r.Left()), std::min(all.Top(), r.Top()),
                              std::max(all.Right(), r.Right()), std::max(all.Bottom(), r.Bottom()));
    }
    return all;
}

// Data: offset = the reference point (pasteboard), rect = (0, 0, width, height), negative keeps.
class ResizeItemsCmd : public Command {
public:
    explicit ResizeItemsCmd(IPMUnknown* boss) : Command(boss) {}
    // Each item is resized in its inner coordinates and then moved so that the reference point
    // lies at the same share of its pasteboard bounds as before. The first item without geometry
    // or transform, any page, or any item left beyond the coordinate limit ends the command with a
    // failure, with items before it already changed.
    void Do() override {
        InterfacePtr<ILayoutCmdData> data(this, IID_ILAYOUTCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const PMReal width = data->Get().rect.Right(), height = data->Get().rect.Bottom();
        const PMPoint at = data->Get().offset;
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, (*items)[i]);
            InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, (*items)[i]);
            if (!g || !t || db->GetClass((*items)[i]) == kPageBoss)
                return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            const PMRect inner = g->GetPathBoundingBox();
            // The pasteboard bounds before the change give the reference point's share; those
            // after it give where that share now lies.
            const PMRect before = PasteboardBounds(db, (*items)[i]);
            // With a negative width the item keeps its present inner width, so a rect of (0, 0,
            // -1, 50) changes the height alone.
            const PMReal w = width < PMReal(0) ? inner.Width() : width;
            const PMReal h = height < PMReal(0) ? inner.Height() : height;
            // The reference point keeps its place relative to the item: its share of the old
            // width and height is its share of the new ones.
            const double fx =
                before.Width() > PMReal(0) ? ((at.X() - before.Left()) / before.Width()).GetValue() : 0;
            // A zero or negative old height gives share 0, so the reference point then lines up
            // with the top edge.
            const double fy =
                before.Height() > PMReal(0) ? ((at.Y() - before.Top()) / before.Height()).GetValue() : 0;
            // The new inner bounds keep the old top-left corner; only the right and bottom edges
            // move.
            g->SetPathBoundingBox(PMRect(inner.Left(), inner.Top(), inner.Left() + w, inner.Top() + h));
            // A path of its own is stretched with its bounds, from their top-left corner.
            if (const std::vector<ItemPath> paths = OwnPaths(db, (*items)[i]); !paths.empty()) {
                // A zero old width or height leaves that axis of the path unscaled rather than
                // dividing by zero.
                const PMReal sx = inner.Width() > PMReal(0) ? w / inner.Width() : PMReal(1);
                const PMReal sy = inner.Height() > PMReal(0) ? h / inner.Height() : PMReal(1);
                // The matrix maps x to sx·x + left·(1 − sx), which keeps the left edge in place:
                // with left 10, old width 20 and new width 40, sx is 2, 10 stays at 10 and 30 goes
                // to 50, the new right edge.
                SetOwnPaths(db, (*items)[i],
                            TransformPaths(paths, PMMatrix(sx, 0, 0, sy, inner.Left() - inner.Left() * sx,
                                                           inner.Top() - inner.Top() * sy)));
            }
            // Worked: old bounds left 100 width 50 with the reference at 125 give fx 0.5; new
            // bounds at left 100 width 80 put that share at 140, so the item moves by −15 and the
            // share lies at 125 again.
            const PMRect after = PasteboardBounds(db, (*items)[i]);
            MoveItem(db, (*items)[i],
                     PMPoint(at.X() - (after.Left() + after.Width() * fx),
                             at.Y() - (after.Top() + after.Height() * fy)));
            // Checked after the move, since only then does the item have its final place.
            if (!WithinCoordinateLimit(db, (*items)[i])) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
    PMString* CreateName() override { return new PMString("Resize", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(ResizeItemsCmd, kResizeItemsCmdImpl);

// Copies one object with its persistent data and its children's; answers the copy.
UID CopyTree(IDataBase* db, UID source, UID parent) {
    // Each persistent implementation of the source is written to bytes and read into a new object
    // of the same class; any that fails either way ends the copy with kInvalidUID.
    InterfacePtr<IPMUnknown> from(db->Instantiate(source, IID_IUNKNOWN));
    const UID copy = from ? db->NewUID(db->GetClass(source)) : kInvalidUID;
    InterfacePtr<IPMUnknown> to(copy != kInvalidUID ? db->Instantiate(copy, IID_IUNKNOWN) : nullptr);
    if (!to) return kInvalidUID;
    for (const db::PersistentBinding& binding : db::PersistentBindings(from.get())) {
        std::vector<uint8> bytes;
        if (!db::WriteImplementation(from.get(), binding, bytes) ||
            !db::ReadImplementation(to.get(), binding, bytes))
            return kInvalidUID;
    }
    // An object without a hierarchy is copied alone, with no parent set.
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, copy);
    if (!h) return copy;
    // After the read, the copy's hierarchy holds whatever children the copied data named; those
    // entries are taken off so that it ends up holding only the copies made below, in the source's
    // order.
    const std::vector<UID> children = h->GetChildren();
    for (const UID child : children) h->RemoveChild(child);
    h->SetParentUID(parent);
    for (const UID child : children) {
        // Recursive: each child is copied with the new object as its parent, and the first child
        // that fails ends the whole copy with kInvalidUID.
        const UID childCopy = CopyTree(db, child, copy);
        if (childCopy == kInvalidUID) return kInvalidUID;
        h->AddChild(childCopy);
    }
    return copy;
}

// Item list: the items; data: the target spread layer and the offset. Afterwards the item list
// is the copies.
class DuplicateItemsCmd : public Command {
public:
    explicit DuplicateItemsCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data(this, IID_ILAYOUTCMDDATA);
        const UIDList items = GetItemList() ? *GetItemList() : UIDList();
        IDataBase* db = items.GetDataBase();
        // The target layer must live in the items' database; a guide layer or a target without a
        // hierarchy is refused too.
        if (!data || !db || data->Get().target.GetDataBase() != db)
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const UID layer = data->Get().target.GetUID();
        InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db, layer);
        InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, layer);
        if (!sl || sl->IsGuideLayer() || !holder) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        UIDList copies(db);
        for (int32 i = 0; i < items.Length(); ++i) {
            // Items keep their spread coordinates on the new spread, then move by the offset.
            const PMRect at = SpreadBounds(db, items[i]);
            // CopyTree only sets the copy's parent; the layer is made to hold it by the AddChild
            // that follows.
            const UID copy = CopyTree(db, items[i], layer);
            if (copy == kInvalidUID) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            holder->AddChild(copy);
            // The copy's bounds once it sits on the target layer; the difference to the source's
            // bounds moves it back to the same spread position, e.g. source at (100, 50), copy at
            // (0, 0) and offset (10, 10) give a move of (110, 60).
            const PMRect now = SpreadBounds(db, copy);
            MoveItem(db, copy,
                     PMPoint(at.Left() - now.Left() + data->Get().offset.X(),
                             at.Top() - now.Top() + data->Get().offset.Y()));
            if (!WithinCoordinateLimit(db, copy)) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            copies.Append(copy);
        }
        // Callers read the copies from the item list, in the items' order.
        SetItemList(copies);
    }
    PMString* CreateName() override { return new PMString("Duplicate", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(DuplicateItemsCmd, kDuplicateItemsCmdImpl);

class GeometryUtils : public CPMUnknown<IGeometryUtils> {
public:
    explicit GeometryUtils(IPMUnknown* boss) : CPMUnknown<IGeometryUtils>(boss) {}
    // The int32 argument is not used; an empty list answers an empty rectangle without touching a
    // database.
    PMRect GetItemsBounds(const UIDList& items, const PMMatrix& m, int32) override {
        return items.Length() == 0 ? PMRect()
                                   : m.Transform(Union(items.GetDataBase(), items, PasteboardBounds));
    }
    ErrorCode ResizeItems(const UIDList& items, const PMMatrix& m, int32, const PMPoint& reference,
                          PMReal width, PMReal height) override {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kResizeItemsCmdBoss));
        InterfacePtr<ILayoutCmdData> data(cmd.get(), IID_ILAYOUTCMDDATA);
        // Inverted on a copy, so `m` is left as given; a matrix that cannot be inverted fails
        // before any command is made.
        PMMatrix back = m;
        if (!cmd || !data || !back.Invert()) return kFailure;
        cmd->SetItemList(items);
        // The reference point arrives in the coordinates `m` maps to and goes back to pasteboard
        // coordinates, the ones the command's offset is read in.
        data->Edit().offset = back.Transform(reference);
        data->Edit().rect = PMRect(0, 0, width, height);
        return CmdUtils::ProcessCommand(cmd.get());
    }
};
CREATE_PMINTERFACE(GeometryUtils, kGeometryUtilsImpl);

class ReferencePointUtils : public CPMUnknown<IReferencePointUtils> {
public:
    explicit ReferencePointUtils(IPMUnknown* boss) : CPMUnknown<IReferencePointUtils>(boss) {}
    PMPoint GetReferencePoint(const UIDList& items, int32 horizontal, int32 vertical) override {
        IDataBase* db = items.GetDataBase();
        if (!db || items.Length() == 0) return PMPoint();
        const PMRect all = Union(db, items, SpreadBounds);
        const PMReal xs[] = {all.Left(), all.GetCenter().X(), all.Right()};
        const PMReal ys[] = {all.Top(), all.GetCenter().Y(), all.Bottom()};
        // The union's left, centre or right and top, centre or bottom are picked by index, clamped
        // to 0..2, so a horizontal value of 5 picks the right edge and −1 the left.
        return PMPoint(xs[std::clamp(horizontal, 0, 2)], ys[std::clamp(vertical, 0, 2)]);
    }
};
CREATE_PMINTERFACE(ReferencePointUtils, kReferencePointUtilsImpl);

class DuplicateUtils : public CPMUnknown<IDuplicateUtils> {
public:
    explicit DuplicateUtils(IPMUnknown* boss) : CPMUnknown<IDuplicateUtils>(boss) {}
    ICommand* CreateDuplicateCommand(const UIDList& items, const PMPoint& offset,
                                     const UIDRef& spreadLayer) override {
        // An empty list makes no command: the caller gets null.
        if (items.Length() == 0) return nullptr;
        ICommand* cmd = CmdUtils::CreateCommand(kDuplicateItemsCmdBoss);
        InterfacePtr<ILayoutCmdData> data(cmd, IID_ILAYOUTCMDDATA);
        if (!cmd || !data) {
            // The reference CreateCommand gave is released when its data is missing; on success it
            // passes to the caller with the command.
            if (cmd) cmd->Release();
            return nullptr;
        }
        cmd->SetItemList(items);
        data->Edit().offset = offset;
        data->Edit().target = spreadLayer;
        return cmd;
    }
};
CREATE_PMINTERFACE(DuplicateUtils, kDuplicateUtilsImpl);

}  // namespace
}  // namespace pagehost::layout
