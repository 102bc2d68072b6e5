// The layout commands. Each works on its item list with the parameters of its data interfaces,
// changes the model through the building blocks of LayoutOps.cpp (whose setters record undo),
// and reports a failure through the global error code, which takes its changes back.
#include <algorithm>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "document/IDocument.h"
#include "document/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "document/ILayerList.h"
#include "layout/ILayoutCmdData.h"
#include "layout/INewDocCmdData.h"
#include "layout/INewPageItemCmdData.h"
#include "layout/IMargins.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "object/InterfacePtr.h"
#include "style/IObjectStyleGroupManager.h"
#include "style/ObjectStyleEdit.h"
#include "style/ObjectStyleIDs.h"
#include "layout/Layout.h"
#include "layout/IFrameSettings.h"
#include "types/TextSupport.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// The implementation IDs the commands below are registered under by their CREATE_PMINTERFACE
// lines.
constexpr ImplementationID kNewPageCmdImpl{0x7C40};
constexpr ImplementationID kNewLayerCmdImpl{0x7C41};
constexpr ImplementationID kDeleteLayerCmdImpl{0x7C42};
constexpr ImplementationID kShowLayerCmdImpl{0x7C43};
constexpr ImplementationID kLockLayerCmdImpl{0x7C44};
constexpr ImplementationID kSetActiveLayerCmdImpl{0x7C45};
constexpr ImplementationID kCreateFrameCmdImpl{0x7C46};
constexpr ImplementationID kMoveItemsCmdImpl{0x7C47};
constexpr ImplementationID kRenameDocCmdImpl{0x7C48};
constexpr ImplementationID kItemFlagCmdImpl{0x7C49};
constexpr ImplementationID kApplyMasterCmdImpl{0x7C4A};
constexpr ImplementationID kSpreadFlagCmdImpl{0x7C4B};
constexpr ImplementationID kNewDocCmdImpl{0x7C60};

// Do methods leave through `return Fail();`, so setting the error code and stopping is one
// statement.
void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }

PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

// The command's data, asked under the interface ID it is bound as.
InterfacePtr<ILayoutCmdData> DataOf(const IPMUnknown* cmd, PMIID iid) {
    // Several commands keep their ILayoutCmdData under an interface ID of their own (new page, new
    // layer, master, new spread, move page, page size); this asks it under the one given.
    return InterfacePtr<ILayoutCmdData>(cmd, iid);
}

class NewPageCmd : public Command {
public:
    explicit NewPageCmd(IPMUnknown* boss) : Command(boss) {}
    // Item list: the spread to add to, or the document (a new last spread).
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_INEWPAGECMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The item list must name one object and at least one page must be asked for.
        if (!data || !db || items->Length() != 1 || data->Get().count < 1) return Fail();
        UID spread = (*items)[0];
        const ClassID cls = db->GetClass(spread);
        // The document root asks for a new spread appended last, and the pages go there; `cls`
        // stays the class of the item as given.
        if (spread == db->GetRootUID()) {
            spread = MakeSpread(db, false, -1);
        } else if (cls != kSpreadBoss && cls != kMasterSpreadBoss) {
            return Fail();
        }
        // New pages take the master the command names (its 0x533 data), else the master of the
        // spread's first page, else the first master.
        UID master = kInvalidUID;
        // The spread's pages as its pages layer holds them, not copied: read only before a page
        // is made.
        static const std::vector<UID> kNone;
        InterfacePtr<IHierarchy> pagesLayer = QueryPagesLayer(db, spread);
        const std::vector<UID>& existing = pagesLayer ? pagesLayer->GetChildren() : kNone;
        InterfacePtr<ILayoutCmdData> masterData = DataOf(this, IID_IMASTERCMDDATA);
        // A named master counts only when it is in this database and is a master spread; otherwise
        // the choice falls through to the existing pages and then to the master list.
        if (masterData && masterData->Get().target.GetDataBase() == db &&
            db->GetClass(masterData->Get().target.GetUID()) == kMasterSpreadBoss) {
            master = masterData->Get().target.GetUID();
        } else if (!existing.empty()) {
            InterfacePtr<IMasterPage> mp(InstantiateAs<IMasterPage>(db, existing.front(), IID_IMASTERPAGE));
            if (mp) master = mp->GetMasterSpreadUID();
        } else if (cls != kMasterSpreadBoss && !MasterSpreads(db).empty()) {
            master = MasterSpreads(db).front();
        }
        const int32 at = data->Get().position;
        PMRect size;
        // Fails only for a given size whose width or height is not positive; the other choices
        // leave `size` empty or take a neighbour's size.
        if (!PageSizeOf(db, data->Get(), existing, at, size)) return Fail();
        // Where the spread's items lie before its pages shift, for pages that flow into spreads.
        const std::vector<ItemAnchor> noted = NoteItemPages(db, {spread});
        UIDList made(db);
        for (int32 i = 0; i < data->Get().count; ++i) {
            // At a negative position each page is appended; otherwise page i goes to at + i, so at
            // 2 with three pages they land at 2, 3 and 4 in order.
            const UID page = MakePage(db, spread, at < 0 ? -1 : at + i, master);
            if (page == kInvalidUID) return Fail();
            // An empty size keeps the bounds MakePage gave the page.
            if (!size.IsEmpty()) InstantiateAs<IGeometry>(db, page)->SetPathBoundingBox(size);
            made.Append(page);
        }
        // FlowPages gets the notes taken before the insertion, then the whole document is laid out
        // again; either failing fails the command.
        if (!FlowPages(db, noted) || !LayOut(db)) return Fail();
        // Reported as made is the first new page.
        data->SetMade(made.At(0));
        // Callers take the new pages from the item list, first page first.
        SetItemList(made);
    }

private:
    // The inner bounds the new pages get: empty for the document's page size.
    static bool PageSizeOf(IDataBase* db, const ILayoutCmdData::Values& v, const std::vector<UID>& pages,
                           int32 at, PMRect& size) {
        if (v.pageSize == kPMPageSizeGiven) {
            // The `!(x > 0)` form also refuses a width or height that is not a number.
            if (!(v.rect.Width() > PMReal(0)) || !(v.rect.Height() > PMReal(0))) return false;
            size = PMRect(0, 0, v.rect.Width(), v.rect.Height());
        } else if (v.pageSize == kPMPageSizeNeighbor && !pages.empty()) {
            // The page before the insertion point, else the first page.
            const size_t index = at < 0    ? pages.size() - 1
                                 : at == 0 ? 0
                                           : std::min(pages.size(), static_cast<size_t>(at)) - 1;
            InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, pages[index]);
            // A neighbour without geometry, or a spread without pages, leaves `size` empty, the
            // document's page size.
            if (g) size = g->GetPathBoundingBox();
        }
        return true;
    }
    PMString* CreateName() override { return new PMString(Name("New Page")); }
};
CREATE_PMINTERFACE(NewPageCmd, kNewPageCmdImpl);

class NewLayerCmd : public Command {
public:
    explicit NewLayerCmd(IPMUnknown* boss) : Command(boss) {}
    // Item list: the document, else the data's target. Data: the name and the layer-list index
    // (-1: on top). Done, the item list holds the new layer.
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_INEWLAYERCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // Without an item list the database is taken from the data's target.
        if (!db && data) db = data->Get().target.GetDataBase();
        if (!data || !db) return Fail();
        std::string error;
        // The name comes with the layout data, or alone as string data (the document's content
        // list adds layers that way).
        InterfacePtr<IStringData> text(this, UseDefaultIID());
        // The string data is read only when the layout data names no layer.
        const PMString name = data->Get().name.IsEmpty() && text ? text->GetString() : data->Get().name;
        const UID layer = MakeLayer(db, name, data->Get().position, error);
        // MakeLayer's message in `error` is dropped here; the command reports only through the
        // error code.
        if (layer == kInvalidUID) return Fail();
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
        // The new layer becomes the active layer when the document has a layer list.
        if (layers) layers->SetActiveLayerUID(layer);
        data->SetMade(layer);
        SetItemList(UIDList(db, layer));
    }
    PMString* CreateName() override { return new PMString(Name("New Layer")); }
};
CREATE_PMINTERFACE(NewLayerCmd, kNewLayerCmdImpl);

class DeleteLayerCmd : public Command {
public:
    explicit DeleteLayerCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // An empty item list fails rather than doing nothing.
        if (!db || items->Length() == 0) return Fail();
        std::string error;
        for (int32 i = 0; i < items->Length(); ++i) {
            // Layers are deleted in list order and the first that cannot be deleted stops the
            // command.
            if (!DeleteLayer(db, (*items)[i], error)) return Fail();
        }
    }
    PMString* CreateName() override { return new PMString(Name("Delete Layer")); }
};
CREATE_PMINTERFACE(DeleteLayerCmd, kDeleteLayerCmdImpl);

// Show and lock: the item list's layers get the command's boolean.
template <bool16 (IDocumentLayer::*Read)() const, void (IDocumentLayer::*Write)(bool16)>
class LayerFlagCmd : public Command {
public:
    explicit LayerFlagCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IBoolData> value(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The boolean is read from the command's default-IID bool data; an empty list fails.
        if (!value || !db || items->Length() == 0) return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IDocumentLayer> layer(
                InstantiateAs<IDocumentLayer>(db, (*items)[i], IID_IDOCUMENTLAYER));
            if (!layer) return Fail();
            // Read and Write are the member-function pointers of the template, e.g. IsVisible and
            // SetVisible for show; the setter is called only when the value differs, so a layer
            // already at the value records no change.
            if ((layer.get()->*Read)() != value->Get()) (layer.get()->*Write)(value->Get());
        }
    }
};

class ShowLayerCmd : public LayerFlagCmd<&IDocumentLayer::IsVisible, &IDocumentLayer::SetVisible> {
public:
    using LayerFlagCmd::LayerFlagCmd;
    PMString* CreateName() override { return new PMString(Name("Show/Hide Layer")); }
};
CREATE_PMINTERFACE(ShowLayerCmd, kShowLayerCmdImpl);

class LockLayerCmd : public LayerFlagCmd<&IDocumentLayer::IsLocked, &IDocumentLayer::SetLocked> {
public:
    using LayerFlagCmd::LayerFlagCmd;
    PMString* CreateName() override { return new PMString(Name("Lock/Unlock Layer")); }
};
CREATE_PMINTERFACE(LockLayerCmd, kLockLayerCmdImpl);

class SetActiveLayerCmd : public Command {
public:
    explicit SetActiveLayerCmd(IPMUnknown* boss) : Command(boss) {}
    // Item list: the layer. Its UID data 0x1005 may name the document; the layer's own database
    // is the document either way.
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!db || items->Length() != 1) return Fail();
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
        InterfacePtr<IDocumentLayer> layer(
            InstantiateAs<IDocumentLayer>(db, (*items)[0], IID_IDOCUMENTLAYER));
        // The layer must be a user layer listed in the document's layer list.
        if (!layers || !layer || !layer->IsUserLayer() || layers->GetLayerIndex((*items)[0]) < 0)
            return Fail();
        // The active layer is set only when it changes.
        if (layers->GetActiveLayerUID() != (*items)[0]) layers->SetActiveLayerUID((*items)[0]);
    }
    PMString* CreateName() override { return new PMString(Name("Set Active Layer")); }
};
CREATE_PMINTERFACE(SetActiveLayerCmd, kSetActiveLayerCmdImpl);

// A new frame names the document's default object style for its kind, as a person's new frame
// does; the style's attributes are not copied onto it, so the frame keeps no overrides.
void ApplyDefaultObjectStyle(IDataBase* db, UID item, int32 frameKind) {
    InterfacePtr<IUIDData> applied(InstantiateAs<IUIDData>(db, item, IID_IAPPLIEDOBJECTSTYLE));
    // An item without applied-style data keeps none.
    if (!applied) return;
    // Frame kinds 4 and 5 take the default text style; every other kind takes the default graphic
    // style.
    const bool text = frameKind == 4 || frameKind == 5;
    InterfacePtr<IObjectStyleGroupManager> styles(style::QueryObjectStyleManager(db));
    if (styles)
        applied->Set(db, text ? styles->GetDefaultTextStyleUID() : styles->GetDefaultGraphicStyleUID());
}

// The text-frame command of the composition area (class 0x3B013), which makes a frame with a
// story; reached by its class as any caller would.
constexpr ClassID kNewTextFrameCmdClass{0x3B013};

class CreateFrameCmd : public Command {
public:
    explicit CreateFrameCmd(IPMUnknown* boss) : Command(boss) {}
    // Item list: the spread layer (or group) to hold the frame. Data: bounds in spread
    // coordinates, the class (default: spline) and the frame kind. Or the new-page-item data
    // (0x2C0C), which names the parent and two pasteboard corners itself.
    void Do() override {
        InterfacePtr<INewPageItemCmdData> item(this, IID_INEWPAGEITEMCMDDATA);
        // New-page-item data that has a database takes precedence over the layout data.
        if (item && item->GetDataBase()) return DoNewPageItem(item.get());
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_ILAYOUTCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // Needs exactly one holder and non-empty bounds.
        if (!data || !db || items->Length() != 1 || data->Get().rect.IsEmpty()) return Fail();
        // A class that is not valid falls back to a spline item.
        const ClassID cls = data->Get().cls.IsValid() ? data->Get().cls : kSplineItemBoss;
        const UID made = MakeItem(db, (*items)[0], cls, data->Get().rect, data->Get().kind);
        if (made == kInvalidUID) return Fail();
        ApplyDefaultObjectStyle(db, made, data->Get().kind);
        data->SetMade(made);
    }
    PMString* CreateName() override { return new PMString(Name("Create Frame")); }

private:
    bool IntData(PMIID iid, int32 value) const {
        InterfacePtr<IIntData> data(this, iid);
        // True only when the command has that int data and it holds `value`.
        return data && data->Get() == value;
    }
    void DoNewPageItem(const INewPageItemCmdData* item) {
        IDataBase* db = item->GetDataBase();
        const UID parent = item->GetParent();
        const std::vector<PMPoint>& points = item->GetPoints();
        InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, parent);
        const ClassID parentClass = db->GetClass(parent);
        // The parent must be a spread layer or a group with a hierarchy, and exactly two points
        // are needed.
        if (!holder || points.size() != 2 ||
            (parentClass != kSpreadLayerBoss && parentClass != kGroupItemBoss))
            return Fail();
        // The spread the parent belongs to gives the offset between pasteboard and spread
        // coordinates.
        const UID spread = holder->GetSpreadUID();
        if (spread == kInvalidUID) return Fail();
        // Pasteboard corners, in either order, into the spread's coordinates.
        PMRect bounds(std::min(points[0].X(), points[1].X()), std::min(points[0].Y(), points[1].Y()),
                      std::max(points[0].X(), points[1].X()), std::max(points[0].Y(), points[1].Y()));
        const PMRect spreadBox = SpreadBounds(db, spread), pasteboardBox = PasteboardBounds(db, spread);
        // Worked: spread bounds left 0 and pasteboard bounds left 1000 move the rectangle by
        // −1000, so corners (1200, 50) and (1100, 150) become (100, 50, 200, 150).
        bounds.MoveRel(spreadBox.Left() - pasteboardBox.Left(), spreadBox.Top() - pasteboardBox.Top());
        // Two corners on one vertical or horizontal line leave an empty rectangle, which fails.
        if (bounds.IsEmpty()) return Fail();
        UID made = kInvalidUID;
        // A text frame with a story is made only when story mode is 0 and text kind is 1; any
        // other pair makes a plain item.
        if (IntData(IID_INEWFRAMESTORYMODE, 0) && IntData(IID_INEWFRAMETEXTKIND, 1)) {
            // A text frame showing a story of its own.
            InterfacePtr<ICommand> text(CmdUtils::CreateCommand(kNewTextFrameCmdClass));
            InterfacePtr<ILayoutCmdData> data(text, UseDefaultIID());
            if (!text || !data) return Fail();
            text->SetItemList(UIDList(db, parent));
            data->Edit().rect = bounds;
            data->Edit().flag = kTrue;
            if (CmdUtils::ProcessCommand(text.get()) != kSuccess) return Fail();
            // The frame is what the text-frame command reports as made, checked below with the
            // other branch.
            made = data->GetMade();
        } else {
            const ClassID cls = item->GetClass().IsValid() ? item->GetClass() : kSplineItemBoss;
            made = MakeItem(db, parent, cls, bounds, 0);
            if (made == kInvalidUID) return Fail();
            // Kind 0 gives the plain item the default graphic style.
            ApplyDefaultObjectStyle(db, made, 0);
        }
        if (made == kInvalidUID) return Fail();
        // The layout data, if the command has it, also reports the frame, and the item list
        // becomes the frame.
        if (InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_ILAYOUTCMDDATA)) data->SetMade(made);
        SetItemList(UIDList(db, made));
    }
};
CREATE_PMINTERFACE(CreateFrameCmd, kCreateFrameCmdImpl);

class MoveItemsCmd : public Command {
public:
    explicit MoveItemsCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_ILAYOUTCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db) return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, (*items)[i], IID_IHIERARCHY));
            const ClassID cls = db->GetClass((*items)[i]);
            // Pages, spread layers, spreads and master spreads cannot be moved this way, nor
            // objects without a hierarchy.
            if (!h || cls == kPageBoss || cls == kSpreadLayerBoss || cls == kSpreadBoss ||
                cls == kMasterSpreadBoss)
                return Fail();
            // Every item moves by the same offset.
            MoveItem(db, (*items)[i], data->Get().offset);
            // The first item beyond the coordinate limit fails the command, taking the earlier
            // moves back with it.
            if (!WithinCoordinateLimit(db, (*items)[i])) return Fail();
        }
    }
    PMString* CreateName() override { return new PMString(Name("Move")); }
};
CREATE_PMINTERFACE(MoveItemsCmd, kMoveItemsCmdImpl);

class RenameDocCmd : public Command {
public:
    explicit RenameDocCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IStringData> name(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The document is the root of the item list's database; an empty name fails.
        InterfacePtr<IDocument> doc(db ? InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT)
                                       : nullptr);
        if (!name || !doc || name->GetString().IsEmpty()) return Fail();
        doc->SetName(name->GetString());
    }
    PMString* CreateName() override { return new PMString(Name("Rename Document")); }
};
CREATE_PMINTERFACE(RenameDocCmd, kRenameDocCmdImpl);

// Makes a document as `new document` does and answers it as the first item of its item list.
// Making a document is no undo step (as opening a file is none): nothing to take back.
class NewDocCmd : public Command {
public:
    explicit NewDocCmd(IPMUnknown* boss) : Command(boss) {
        // The command runs before its document exists, so it is aimed at the session workspace.
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kUndoNotRequired);
    }
    void Do() override {
        InterfacePtr<INewDocCmdData> data(this, IID_INEWDOCCMDDATA);
        if (!data) return Fail();
        const INewDocCmdData::Values& v = data->Get();
        NewDocumentOptions options;
        DocumentLayoutSettings& s = options.settings;
        s.pageWidth = v.pageRect.Width();
        s.pageHeight = v.pageRect.Height();
        s.pagesPerSpread = v.pagesPerSpread;
        s.margins.left = v.marginLeft;
        s.margins.top = v.marginTop;
        s.margins.right = v.marginRight;
        s.margins.bottom = v.marginBottom;
        s.margins.columns = v.columns;
        s.margins.gutter = v.gutter;
        options.pageCount = v.pageCount;
        // Any value other than kFalse means landscape.
        options.landscape = v.wide != kFalse;
        std::string error;
        // NewLayoutDocument builds the document from the options; its message in `error` is
        // dropped here.
        IDataBase* db = NewLayoutDocument(options, error);
        if (!db) return Fail();
        // The new document's root is the only item of the list.
        SetItemList(UIDList(db, db->GetRootUID()));
    }
    PMString* CreateName() override { return new PMString(Name("New Document")); }
};
CREATE_PMINTERFACE(NewDocCmd, kNewDocCmdImpl);

// Sets the item flag (0x370D) of the item list's page items to the command's 0x370D value.
class ItemFlagCmd : public Command {
public:
    explicit ItemFlagCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IBoolData> value(this, IID_IITEMFLAG);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!value || !db) return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IBoolData> flag(InstantiateAs<IBoolData>(db, (*items)[i], IID_IITEMFLAG));
            if (!flag) return Fail();
            // Set only when it differs, so items already at the value record no change.
            if (flag->Get() != value->Get()) flag->Set(value->Get());
        }
    }
    PMString* CreateName() override { return new PMString(Name("Set Item Flag")); }
};
CREATE_PMINTERFACE(ItemFlagCmd, kItemFlagCmdImpl);

// Gives the item list's pages the master spread of the command's 0x533 data (a null master
// takes the master away).
class ApplyMasterCmd : public Command {
public:
    explicit ApplyMasterCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_IMASTERCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db) return Fail();
        const UID master = data->Get().target.GetUID();
        // A null master skips the database and class checks, so it is always accepted.
        if (master != kInvalidUID &&
            (data->Get().target.GetDataBase() != db || db->GetClass(master) != kMasterSpreadBoss))
            return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IMasterPage> page(InstantiateAs<IMasterPage>(db, (*items)[i], IID_IMASTERPAGE));
            if (!page) return Fail();
            // Pages already on the master are left alone.
            if (page->GetMasterSpreadUID() != master) page->SetMasterSpreadUID(master);
        }
    }
    PMString* CreateName() override { return new PMString(Name("Apply Master")); }
};
CREATE_PMINTERFACE(ApplyMasterCmd, kApplyMasterCmdImpl);

// Sets the first spread flag (0x52F) of the item list's spreads to the command's boolean.
class SpreadFlagCmd : public Command {
public:
    explicit SpreadFlagCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IBoolData> value(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!value || !db) return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IBoolData> flag(InstantiateAs<IBoolData>(db, (*items)[i], IID_ISPREADFLAG));
            if (!flag) return Fail();
            if (flag->Get() != value->Get()) flag->Set(value->Get());
        }
    }
    PMString* CreateName() override { return new PMString(Name("Set Spread Flag")); }
};
CREATE_PMINTERFACE(SpreadFlagCmd, kSpreadFlagCmdImpl);

// Item list: the document. Data 0x516: the spread-list index (-1: last) and the page count
// (pages with the first master). Made: the spread, which also becomes the item list (as the
// new-page command's page does).
class NewSpreadCmd : public Command {
public:
    explicit NewSpreadCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_INEWSPREADCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The page count must be from 0 to 10.
        if (!data || !db || data->Get().count < 0 || data->Get().count > 10) return Fail();
        const UID spread = MakeSpread(db, false, data->Get().position);
        const std::vector<UID> masters = MasterSpreads(db);
        for (int32 i = 0; i < data->Get().count; ++i) {
            // Every page is appended, with the first master spread, or none when there is none.
            if (MakePage(db, spread, -1, masters.empty() ? kInvalidUID : masters.front()) == kInvalidUID)
                return Fail();
        }
        // FlowPages here takes no notes.
        if (!FlowPages(db) || !LayOut(db)) return Fail();
        data->SetMade(spread);
        SetItemList(UIDList(db, spread));
    }
    PMString* CreateName() override { return new PMString(Name("New Spread")); }
};
CREATE_PMINTERFACE(NewSpreadCmd, kNewSpreadCmdImpl);

// Item list: pages. Data 0x505: the target spread and the index there (-1: last). The pages keep
// their items' places on the pasteboard as they are: items stay with their spread.
class MovePageCmd : public Command {
public:
    explicit MovePageCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_IMOVEPAGECMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db || data->Get().target.GetDataBase() != db) return Fail();
        const UID spread = data->Get().target.GetUID();
        const ClassID cls = db->GetClass(spread);
        if (cls != kSpreadBoss && cls != kMasterSpreadBoss) return Fail();
        // The pages go into the spread layer of the pages layer on the target spread.
        const UID holder = SpreadLayerOf(db, spread, EnsurePagesLayer(db), false);
        InterfacePtr<IHierarchy> to(InstantiateAs<IHierarchy>(db, holder, IID_IHIERARCHY));
        int32 at = data->Get().position;
        // The items of the spreads whose pages change, for pages that flow into spreads.
        std::vector<UID> touched{spread};
        // Only the spreads are gathered here; the pages themselves are checked in the next loop.
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, (*items)[i], IID_IHIERARCHY));
            const UID from = h ? h->GetSpreadUID() : kInvalidUID;
            if (from != kInvalidUID && std::find(touched.begin(), touched.end(), from) == touched.end())
                touched.push_back(from);
        }
        // Noted before any page moves, so the items' pages are those they had before.
        const std::vector<ItemAnchor> noted = NoteItemPages(db, touched);
        for (int32 i = 0; i < items->Length(); ++i) {
            const UID page = (*items)[i];
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, page, IID_IHIERARCHY));
            // Each object must be a page, and the target layer must exist.
            if (!to || !h || db->GetClass(page) != kPageBoss) return Fail();
            InterfacePtr<IHierarchy> from(InstantiateAs<IHierarchy>(db, h->GetParentUID(), IID_IHIERARCHY));
            if (!from) return Fail();
            from->RemoveChild(page);
            // Pages keep their list order: at 1 with pages A and B puts A at 1 and B at 2; a
            // negative position appends each.
            to->AddChild(page, at < 0 ? -1 : at++);
            h->SetParentUID(holder);
        }
        // After all moves the pages flow with the notes and the document is laid out again.
        if (!FlowPages(db, noted) || !LayOut(db)) return Fail();
    }
    PMString* CreateName() override { return new PMString(Name("Move Pages")); }
};
CREATE_PMINTERFACE(MovePageCmd, kMovePageCmdImpl);

// Item list: pages. Data 0xF046E: the new size as the rectangle's width and height.
class PageSizeCmd : public Command {
public:
    explicit PageSizeCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data = DataOf(this, IID_IPAGESIZECMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // Only the rect's width and height are read; an empty rect fails.
        if (!data || !db || data->Get().rect.IsEmpty()) return Fail();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IGeometry> g(InstantiateAs<IGeometry>(db, (*items)[i], IID_IGEOMETRY));
            if (!g || db->GetClass((*items)[i]) != kPageBoss) return Fail();
            // Every page's inner bounds start at (0, 0).
            g->SetPathBoundingBox(PMRect(0, 0, data->Get().rect.Width(), data->Get().rect.Height()));
        }
        // Laid out before the limit check, since only the layout puts the pages in their new
        // places.
        if (!LayOut(db)) return Fail();
        // The pages of each spread touched, where the layout put them after the new sizes.
        std::vector<UID> spreads;
        // Each spread is listed once, in the order its first page appears.
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, (*items)[i], IID_IHIERARCHY));
            const UID spread = h ? h->GetSpreadUID() : kInvalidUID;
            if (std::find(spreads.begin(), spreads.end(), spread) == spreads.end()) spreads.push_back(spread);
        }
        // Every page of those spreads is checked, not only the resized ones, since the layout may
        // have moved the others.
        for (const UID spread : spreads)
            for (const UID page : PagesOf(db, spread))
                if (!WithinCoordinateLimit(db, page)) return Fail();
    }
    PMString* CreateName() override { return new PMString(Name("Page Size")); }
};
CREATE_PMINTERFACE(PageSizeCmd, kPageSizeCmdImpl);

// Processes a command of `cls` on `items`, letting `fill` set its data; answers what its data
// reports as made (the document root UID when it makes nothing), or kInvalidUID on failure.
template <class Fill>
UID Run(ClassID cls, const UIDList& items, PMIID dataIID, Fill fill, std::string& error, const char* what) {
    // A command that cannot be made leaves before the item list or data are touched.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd) {
        error = std::string("cannot make the ") + what + " command";
        return kInvalidUID;
    }
    cmd->SetItemList(items);
    InterfacePtr<ILayoutCmdData> data(cmd.get(), dataIID);
    // `fill` may get null data: the lambdas given here check it or read other data of the command.
    fill(cmd.get(), data.get());
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
        // Clears the global error code the failed command set, so the failure is reported through
        // `error` alone.
        ErrorUtils::PMResetGlobalErrorCode();
        // A message already in `error` is kept; the generic one is written only when it is empty.
        if (error.empty()) error = std::string("cannot ") + what;
        return kInvalidUID;
    }
    // Commands whose data reports nothing made answer the document root instead, so callers read
    // kInvalidUID as failure only.
    if (data && data->GetMade() != kInvalidUID) return data->GetMade();
    return items.GetDataBase() ? items.GetDataBase()->GetRootUID() : kInvalidUID;
}

// For commands whose item list is all they need.
const auto kNoFill = [](ICommand*, ILayoutCmdData*) {};

bool IsLayer(IDataBase* db, UID layer, std::string& error) {
    InterfacePtr<ILayerList> layers(db ? InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST)
                                       : nullptr);
    // Only a listed layer at index above 0 counts; index 0 and layers not in the list are refused.
    if (layers && layers->GetLayerIndex(layer) > 0) return true;
    error = "not a layer of the document";
    return false;
}

}  // namespace

UID ProcessNewPage(IDataBase* db, UID spread, int32 at, int32 count, std::string& error) {
    // The document root is accepted too and asks for a new spread at the end.
    if (!db || (spread != db->GetRootUID() && db->GetClass(spread) != kSpreadBoss &&
                db->GetClass(spread) != kMasterSpreadBoss)) {
        error = "not a spread of the document";
        return kInvalidUID;
    }
    if (count < 1) {
        error = "a page count is 1 or more";
        return kInvalidUID;
    }
    // Answers the first new page, as the command reports it.
    return Run(
        kNewPageCmdBoss, UIDList(db, spread), IID_INEWPAGECMDDATA,
        [&](ICommand*, ILayoutCmdData* data) {
            if (!data) return;
            data->Edit().count = count;
            data->Edit().position = at;
        },
        error, "add pages");
}

UID ProcessNewSpreadWithPages(IDataBase* db, int32 count, std::string& error) {
    if (!db) {
        error = "no document";
        return kInvalidUID;
    }
    // The root as spread means a new last spread; `at` is −1 so pages are appended.
    return ProcessNewPage(db, db->GetRootUID(), -1, count, error);
}

UID ProcessNewLayer(IDataBase* db, const PMString& name, std::string& error) {
    // The name is checked before a command is made, so a bad name never reaches the command.
    if (!CheckLayerName(db, name, error)) return kInvalidUID;
    return Run(
        kNewLayerCmdBoss, UIDList(db, db->GetRootUID()), IID_INEWLAYERCMDDATA,
        [&](ICommand*, ILayoutCmdData* data) {
            if (data) data->Edit().name = name;
        },
        error, "make the layer");
}

bool ProcessDeleteLayer(IDataBase* db, UID layer, std::string& error) {
    if (!IsLayer(db, layer, error)) return false;
    // Refused when the document lists two layers or fewer.
    if (Layers(db).size() <= 2) {
        error = "a document keeps at least one layer";
        return false;
    }
    return Run(kDeleteLayerCmdBoss, UIDList(db, layer), IID_ILAYOUTCMDDATA, kNoFill, error,
               "delete the layer") != kInvalidUID;
}

namespace {
bool ProcessLayerFlag(ClassID cls, IDataBase* db, UID layer, bool value, std::string& error,
                      const char* what) {
    if (!IsLayer(db, layer, error)) return false;
    return Run(
               cls, UIDList(db, layer), IID_ILAYOUTCMDDATA,
               [&](ICommand* cmd, ILayoutCmdData*) {
                   // The value goes into the command's bool data, where LayerFlagCmd reads it.
                   InterfacePtr<IBoolData> flag(cmd, UseDefaultIID());
                   if (flag) flag->Set(value ? kTrue : kFalse);
               },
               error, what) != kInvalidUID;
}
}  // namespace

bool ProcessShowLayer(IDataBase* db, UID layer, bool visible, std::string& error) {
    return ProcessLayerFlag(kShowLayerCmdBoss, db, layer, visible, error, "show or hide the layer");
}

bool ProcessLockLayer(IDataBase* db, UID layer, bool locked, std::string& error) {
    return ProcessLayerFlag(kLockLayerCmdBoss, db, layer, locked, error, "lock or unlock the layer");
}

bool ProcessSetActiveLayer(IDataBase* db, UID layer, std::string& error) {
    if (!IsLayer(db, layer, error)) return false;
    // The command itself checks that the layer is a user layer.
    return Run(kSetActiveLayerCmdBoss, UIDList(db, layer), IID_ILAYOUTCMDDATA, kNoFill, error,
               "make the layer active") != kInvalidUID;
}

UID ProcessCreateFrame(IDataBase* db, UID spread, UID layer, ClassID cls, int32 frameKind,
                       const PMRect& bounds, std::string& error) {
    if (!db) {
        error = "no document";
        return kInvalidUID;
    }
    if (layer == kInvalidUID) {
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
        // Without a layer, the document's active layer is used.
        layer = layers ? layers->GetActiveLayerUID() : kInvalidUID;
    }
    InterfacePtr<IDocumentLayer> data(InstantiateAs<IDocumentLayer>(db, layer, IID_IDOCUMENTLAYER));
    // The layer must be a user layer and not locked before the holder is looked up.
    if (!data || !data->IsUserLayer()) {
        error = "no layer to put the frame on";
        return kInvalidUID;
    }
    if (data->IsLocked()) {
        error = "layer " + data->GetName().GetUTF8String() + " is locked";
        return kInvalidUID;
    }
    // The spread layer for this layer on the spread; kInvalidUID when the spread has none.
    const UID holder = SpreadLayerOf(db, spread, layer, false);
    if (holder == kInvalidUID) {
        error = "not a spread of the document";
        return kInvalidUID;
    }
    if (bounds.IsEmpty()) {
        error = "a frame needs a width and a height";
        return kInvalidUID;
    }
    return Run(
        kCreateFrameCmdBoss, UIDList(db, holder), IID_ILAYOUTCMDDATA,
        [&](ICommand*, ILayoutCmdData* d) {
            if (!d) return;
            d->Edit().rect = bounds;
            d->Edit().cls = cls;
            d->Edit().kind = frameKind;
        },
        error, "make the frame");
}

bool ProcessTextWrap(IDataBase* db, const UIDList& items, const ITextWrap::Values& wrap, std::string& error) {
    // Every item must have text wrap before any command is made, so a mix fails without a change.
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<ITextWrap> has(db ? InstantiateAs<ITextWrap>(db, items[i], IID_ITEXTWRAP) : nullptr);
        if (!has) {
            error = "not a page item: " + textsupport::HexID(items[i].Get());
            return false;
        }
    }
    return Run(
               kTextWrapCmdBoss, items, IID_ILAYOUTCMDDATA,
               [&](ICommand* cmd, ILayoutCmdData*) {
                   // The wrap values go into the command's own text wrap under its default IID.
                   if (InterfacePtr<ITextWrap> own{cmd, UseDefaultIID()}) own->SetValues(wrap);
               },
               error, "set the text wrap") != kInvalidUID;
}

bool ProcessMoveItems(IDataBase* db, const UIDList& items, const PMPoint& offset, std::string& error) {
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> h(db ? InstantiateAs<IHierarchy>(db, items[i], IID_IHIERARCHY) : nullptr);
        // Each item's document layer is reached through its spread layer; an item with no user
        // layer on that path is refused as not a page item.
        const UID spreadLayer = h ? h->GetLayerUID() : kInvalidUID;
        InterfacePtr<ISpreadLayer> sl(spreadLayer != kInvalidUID
                                          ? InstantiateAs<ISpreadLayer>(db, spreadLayer, IID_ISPREADLAYER)
                                          : nullptr);
        InterfacePtr<IDocumentLayer> layer(
            sl ? InstantiateAs<IDocumentLayer>(db, sl->GetDocLayerUID(), IID_IDOCUMENTLAYER) : nullptr);
        if (!layer || !layer->IsUserLayer()) {
            error = "not a page item: " + textsupport::HexID(items[i].Get());
            return false;
        }
        if (layer->IsLocked()) {
            error = "layer " + layer->GetName().GetUTF8String() + " is locked";
            return false;
        }
        InterfacePtr<IIntData> flags(InstantiateAs<IIntData>(db, items[i], IID_IITEMVISIBILITY));
        // An item whose visibility flags carry kItemLocked is refused, after its layer's lock is
        // checked.
        if (flags && (flags->Get() & kItemLocked)) {
            error = "item " + textsupport::HexID(items[i].Get()) + " is locked";
            return false;
        }
    }
    return Run(
               kMoveItemsCmdBoss, items, IID_ILAYOUTCMDDATA,
               [&](ICommand*, ILayoutCmdData* d) {
                   if (d) d->Edit().offset = offset;
               },
               error, "move the items") != kInvalidUID;
}

bool ProcessSetItemFlag(IDataBase* db, const UIDList& items, bool on, std::string& error) {
    // No checks here: the command refuses items without the item flag.
    return Run(
               kItemFlagCmdBoss, items, IID_ILAYOUTCMDDATA,
               [&](ICommand* cmd, ILayoutCmdData*) {
                   InterfacePtr<IBoolData> flag(cmd, IID_IITEMFLAG);
                   if (flag) flag->Set(on ? kTrue : kFalse);
               },
               error, "set the item flag") != kInvalidUID;
}

bool ProcessApplyMaster(IDataBase* db, const UIDList& pages, UID master, std::string& error) {
    // An invalid master is passed on to take the master away.
    if (master != kInvalidUID && (!db || db->GetClass(master) != kMasterSpreadBoss)) {
        error = "not a master spread of the document";
        return false;
    }
    return Run(
               kApplyMasterCmdBoss, pages, IID_IMASTERCMDDATA,
               [&](ICommand*, ILayoutCmdData* data) {
                   if (data) data->Edit().target = UIDRef(db, master);
               },
               error, "apply the master") != kInvalidUID;
}

UID ProcessNewSpread(IDataBase* db, int32 at, int32 pages, std::string& error) {
    if (!db) {
        error = "no document";
        return kInvalidUID;
    }
    // Pages from `pages`; the command refuses counts outside 0 to 10.
    return Run(
        kNewSpreadCmdBoss, UIDList(db, db->GetRootUID()), IID_INEWSPREADCMDDATA,
        [&](ICommand*, ILayoutCmdData* data) {
            if (!data) return;
            data->Edit().position = at;
            data->Edit().count = pages;
        },
        error, "make the spread");
}

bool ProcessMovePages(IDataBase* db, const UIDList& pages, UID spread, int32 at, std::string& error) {
    // The command checks that the spread is one and the objects are pages.
    return Run(
               kMovePageCmdBoss, pages, IID_IMOVEPAGECMDDATA,
               [&](ICommand*, ILayoutCmdData* data) {
                   if (!data) return;
                   data->Edit().target = UIDRef(db, spread);
                   data->Edit().position = at;
               },
               error, "move the pages") != kInvalidUID;
}

bool ProcessPageSize(IDataBase* db, const UIDList& pages, PMReal width, PMReal height, std::string& error) {
    // The command refuses an empty size.
    return Run(
               kPageSizeCmdBoss, pages, IID_IPAGESIZECMDDATA,
               [&](ICommand*, ILayoutCmdData* data) {
                   if (data) data->Edit().rect = PMRect(0, 0, width, height);
               },
               error, "resize the pages") != kInvalidUID;
}

bool ProcessRenameDocument(IDataBase* db, const PMString& name, std::string& error) {
    // Both cases are refused before a command is made, with a message that says which.
    if (!db || name.IsEmpty()) {
        error = db ? "a document needs a name" : "no document";
        return false;
    }
    return Run(
               kRenameDocCmdBoss, UIDList(db, db->GetRootUID()), IID_ILAYOUTCMDDATA,
               [&](ICommand* cmd, ILayoutCmdData*) {
                   InterfacePtr<IStringData> text(cmd, UseDefaultIID());
                   if (text) text->Set(name);
               },
               error, "rename the document") != kInvalidUID;
}

}  // namespace pagehost::layout
