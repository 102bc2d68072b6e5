// The host's own suites on the selection: layout selection, layer, object style, clipping path
// and the option suite; the text attribute suite, bound on the text suite boss instead of the
// layout one. Each implementation is bound both on the integrator boss (the abstract suite
// callers get) and on the layout suite boss (which makes a layout selection carry it); either
// way it works on the page items of the layout selection.
#include "command/CmdUtils.h"
#include "database/DataInterfaces.h"
#include "document/Documents.h"
#include "document/IDocument.h"
#include "document/IDocumentLayer.h"
#include "document/ILayerList.h"
#include "layout/IHierarchy.h"
#include "layout/IClipSettings.h"
#include "layout/ISpreadLayer.h"
#include "layout/Layout.h"
#include "layout/LayoutIDs.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "selection/IClippingPathSuite.h"
#include "layout/ILayoutControlData.h"
#include "layout/LayoutWindows.h"
#include "selection/ILayerSuite.h"
#include "selection/ILayoutSelectionSuite.h"
#include "selection/IObjectStylesSuite.h"
#include "selection/ISelectionOptionSuite.h"
#include "selection/ITextAttributeSuite.h"
#include "SelectionImpls.h"
#include "style/IObjectStyleGroupManager.h"
#include "style/IObjectStyleUtils.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleIDs.h"

namespace pagehost::selection {
namespace {

// The interface ID under which GetObjectStyleIndexByName collects the descendants of the style
// root.
constexpr PMIID IID_IOBJECTSTYLEINFO{0x1B904};

// The database and UID of a layer interface.
UIDRef RefOf(const IPMUnknown* object) {
    // A null object gives UIDRef::gNull, whose null database makes the suites below refuse the
    // call.
    return object ? UIDRef(::GetDataBase(object), ::GetUID(object)) : UIDRef::gNull;
}

// The document layer an item lies on.
UID DocLayerOf(IDataBase* db, UID item) {
    // Goes from the item to its spread layer (through IHierarchy) and then to that spread layer's
    // document layer. It gives kInvalidUID when any step is missing.
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
    const UID spreadLayer = hierarchy ? hierarchy->GetLayerUID() : kInvalidUID;
    InterfacePtr<ISpreadLayer> layer(spreadLayer == kInvalidUID
                                         ? nullptr
                                         : InstantiateAs<ISpreadLayer>(db, spreadLayer, IID_ISPREADLAYER));
    return layer ? layer->GetDocLayerUID() : kInvalidUID;
}

IPMUnknown* QueryDocWorkspace(IDataBase* db) {
    // The document's workspace, through its root object, as a new IID_IUNKNOWN reference that
    // callers hold in an InterfacePtr. It is null when there is no database or no document.
    InterfacePtr<IDocument> doc(db ? InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT) : nullptr);
    return doc ? ::Instantiate(doc->GetDocWorkSpace(), IID_IUNKNOWN) : nullptr;
}

class LayerSuite : public CPMUnknown<ILayerSuite> {
public:
    explicit LayerSuite(IPMUnknown* boss) : CPMUnknown<ILayerSuite>(boss) {}

    // Replaces the selection with the children of the layer's spread layer on every spread of the
    // front document. For a hidden or locked layer the list stays empty, which still replaces the
    // selection and returns kSuccess. The call fails with no manager or for a layer outside the
    // front document.
    ErrorCode SelectAllOnLayer(IDocumentLayer* layer, IControlView*, int32, int32) override {
        const UIDRef ref = RefOf(layer);
        ISelectionManager* selection = ManagerOf(this);
        if (!selection || !ref.GetDataBase() || ref.GetDataBase() != document::FrontDocument())
            return kFailure;
        IDataBase* db = ref.GetDataBase();
        UIDList items(db);
        if (layer->IsVisible() && !layer->IsLocked()) {
            for (const UID spread : layout::Spreads(db)) {
                for (const UID item :
                     layout::Children(db, layout::SpreadLayerOf(db, spread, ref.GetUID(), false)))
                    items.Append(item);
            }
        }
        selection->SelectPageItems(items, ISelectionManager::kReplaceSelection);
        return kSuccess;
    }

    ErrorCode MoveSelectionToLayer(IDocumentLayer* from, IDocumentLayer* to, IControlView*, int32,
                                   int32) override {
        const UIDRef source = RefOf(from);
        const UIDRef target = RefOf(to);
        // The target must be an unlocked layer in the source layer's database.
        if (!target.GetDataBase() || target.GetDataBase() != source.GetDataBase() || to->IsLocked())
            return kFailure;
        const UIDList selected = LayoutItemsOf(this);
        IDataBase* db = target.GetDataBase();
        // A selection in another document is no error: nothing moves.
        if (selected.GetDataBase() != db) return kSuccess;
        UIDList moving(db);
        for (const UID item : selected) {
            // Only items whose document layer is `from` move; selected items on other layers stay
            // where they are.
            if (DocLayerOf(db, item) == source.GetUID()) moving.Append(item);
        }
        // With nothing to move, or with source and target the same layer, the call succeeds
        // without running a command.
        if (moving.IsEmpty() || source.GetUID() == target.GetUID()) return kSuccess;
        // The items go in as the command's item list and the target layer in IUIDData, which is
        // what MoveToLayerCmd::Do reads; the command's result is the suite's result.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveToLayerCmdBoss));
        InterfacePtr<IUIDData> data(cmd, IID_IUIDDATA);
        if (!cmd || !data) return kFailure;
        cmd->SetItemList(moving);
        data->Set(target);
        return CmdUtils::ProcessCommand(cmd);
    }
};
CREATE_PMINTERFACE(LayerSuite, kLayerSuiteImpl);

class LayoutSelectionSuite : public CPMUnknown<ILayoutSelectionSuite> {
public:
    explicit LayoutSelectionSuite(IPMUnknown* boss) : CPMUnknown<ILayoutSelectionSuite>(boss) {}

    // Selects through the manager first. With kScrollIntoView, it then picks the first of `items`
    // that ended up selected, so items the manager refused are passed over.
    void SelectPageItems(const UIDList& items, ISelectionManager::SelectionAction action,
                         ScrollChoice scroll) override {
        ISelectionManager* selection = ManagerOf(this);
        if (!selection) return;
        selection->SelectPageItems(items, action);
        const UIDList selected = selection->GetSelectedItems();
        IDataBase* db = selected.GetDataBase();
        if (scroll != kScrollIntoView || !db) return;
        // The view shows one spread at a time: that of the first item given that was selected.
        UID first = kInvalidUID;
        for (const UID uid : items) {
            if (selected.Location(uid) >= 0) {
                first = uid;
                break;
            }
        }
        InterfacePtr<ILayoutControlData> view(layout::FrontLayoutView(db), UseDefaultIID());
        InterfacePtr<IHierarchy> item(
            first == kInvalidUID ? nullptr : InstantiateAs<IHierarchy>(db, first, IID_IHIERARCHY));
        // The view turns only when the item's spread differs from the shown one. With no selected
        // item or no front view, it stays as it is.
        if (view && item && view->GetSpreadUID() != item->GetSpreadUID())
            view->SetSpreadUID(item->GetSpreadUID());
    }
};
CREATE_PMINTERFACE(LayoutSelectionSuite, kLayoutSelectionSuiteImpl);

class ObjectStylesSuite : public CPMUnknown<IObjectStylesSuite> {
public:
    explicit ObjectStylesSuite(IPMUnknown* boss) : CPMUnknown<IObjectStylesSuite>(boss) {}

    // The named style's position among every descendant of the style root, in GetDescendants
    // order. It is -1 when the styles, the style or the root is missing; otherwise it is whatever
    // Location returns.
    int32 GetObjectStyleIndexByName(const PMString& name) const override {
        InterfacePtr<IObjectStyleGroupManager> styles(Styles());
        if (!styles) return -1;
        const UID style = styles->FindByName(name);
        if (style == kInvalidUID) return -1;
        IDataBase* db = ::GetDataBase(styles);
        InterfacePtr<IStyleGroupHierarchy> root(
            InstantiateAs<IStyleGroupHierarchy>(db, styles->GetRootHierarchyUID(), IID_ISTYLEGROUPHIERARCHY));
        if (!root) return -1;
        UIDList all(db);
        root->GetDescendants(all, IID_IOBJECTSTYLEINFO);
        return all.Location(style);
    }

    // Applies the named style, in the document's workspace, to those selected items that have
    // IID_IOBJECTSTYLEITEM. A nonzero clearOverrides becomes kTrue. It fails when the utils, the
    // style, or every such item is missing.
    ErrorCode ApplyObjectStyle(const PMString& name, int32 clearOverrides, int32, int32, int32) override {
        InterfacePtr<IObjectStyleGroupManager> styles(Styles());
        InterfacePtr<IObjectStyleUtils> utils(UtilsBoss::QueryUtils<IObjectStyleUtils>());
        const UID style = styles ? styles->FindByName(name) : kInvalidUID;
        if (!utils || style == kInvalidUID) return kFailure;
        const UIDList selected = LayoutItemsOf(this);
        UIDList items(selected.GetDataBase());
        for (const UID item : selected) {
            InterfacePtr<IPMUnknown> target(selected.GetDataBase()->Instantiate(item, IID_IOBJECTSTYLEITEM));
            if (target) items.Append(item);
        }
        if (items.IsEmpty()) return kFailure;
        InterfacePtr<IPMUnknown> workspace(QueryDocWorkspace(items.GetDataBase()));
        return utils->ApplyObjectStyle(items, workspace, style, nullptr, clearOverrides ? kTrue : kFalse);
    }

private:
    // The object styles of the selection's document.
    IObjectStyleGroupManager* Styles() const {
        // Follows the selection's database. forget() hands the queried reference to the caller,
        // and both callers wrap it in an InterfacePtr.
        InterfacePtr<IPMUnknown> workspace(QueryDocWorkspace(LayoutItemsOf(this).GetDataBase()));
        return QueryAs<IObjectStyleGroupManager>(workspace).forget();
    }
};
CREATE_PMINTERFACE(ObjectStylesSuite, kObjectStylesSuiteImpl);

class ClippingPathSuite : public CPMUnknown<IClippingPathSuite> {
    // The suite's path kind (the image's own embedded paths), the path number that means the
    // first of them, and the option bits.
    static constexpr int32 kEmbeddedPathKind = 0, kFirstPath = 0xFFFF;
    // Bits combine in `options`: 0x3 restricts to the frame and inverts, 0x5 restricts to the
    // frame and uses inside edges.
    static constexpr int32 kRestrictToFrame = 0x1, kInvert = 0x2, kInsideEdges = 0x4, kHighResolution = 0x8;
    static bool16 Flag(int32 options, int32 bit) { return (options & bit) ? kTrue : kFalse; }

public:
    explicit ClippingPathSuite(IPMUnknown* boss) : CPMUnknown<IClippingPathSuite>(boss) {}

    // CanHaveClippingPath counts any selected image; CanSetClippingPath counts only those not on
    // locked layers.
    bool16 CanHaveClippingPath() const override { return Images(false).IsEmpty() ? kFalse : kTrue; }
    bool16 CanSetClippingPath() const override { return Images(true).IsEmpty() ? kFalse : kTrue; }
    ErrorCode SetClippingPath(int32 path, int32 kind, PMReal threshold, PMReal, PMReal tolerance,
                              int32 options) override {
        const UIDList images = Images(true);
        IDataBase* db = images.GetDataBase();
        // Only the embedded path kind and non-negative path numbers are accepted. kFirstPath maps
        // to index 0; any other number is used as the index itself.
        if (images.IsEmpty() || kind != kEmbeddedPathKind || path < 0) return kFailure;
        const int32 index = path == kFirstPath ? 0 : path;
        // All images or none: a refused image takes back the ones set before it.
        IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
        if (!sequence) return kFailure;
        for (const UID image : images) {
            InterfacePtr<IClipSettings> clip(InstantiateAs<IClipSettings>(db, image, IID_ICLIPSETTINGS));
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kClipSettingsCmdBoss));
            InterfacePtr<IClipSettingsCmdData> data(cmd, UseDefaultIID());
            ErrorCode result = kFailure;
            if (clip && data) {
                // Threshold and tolerance come from the caller and the four flags from `options`;
                // the inset is kept from the image's current clip settings. The fourth parameter
                // is not used.
                data->Set(UIDRef(db, db->GetRootUID()), image, IClipSettings::kEmbeddedPath, index, threshold,
                          tolerance, Flag(options, kInvert), Flag(options, kInsideEdges),
                          Flag(options, kRestrictToFrame), Flag(options, kHighResolution),
                          clip->GetValues().inset);
                result = CmdUtils::ProcessCommand(cmd);
            }
            // When clip settings or command data are missing, result stays kFailure, so that image
            // also aborts the sequence.
            if (result != kSuccess) {
                CmdUtils::AbortCommandSequence(sequence);
                return result;
            }
        }
        // With every image set, the result of closing the sequence is the call's result.
        return CmdUtils::EndCommandSequence(sequence);
    }

private:
    // The images (first children of class 0x1702) of the selected items; `editable`: only those
    // on unlocked layers.
    UIDList Images(bool editable) const {
        const UIDList selected = LayoutItemsOf(this);
        IDataBase* db = selected.GetDataBase();
        UIDList images(db);
        for (const UID item : selected) {
            // Only the item's first child is looked at. An item whose document layer cannot be
            // found counts as editable.
            InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
            if (!hierarchy || hierarchy->GetChildCount() == 0) continue;
            const UID child = hierarchy->GetChildUID(0);
            if (db->GetClass(child) != kImageItemBoss) continue;
            const UID docLayer = DocLayerOf(db, item);
            InterfacePtr<IDocumentLayer> layer(
                docLayer == kInvalidUID ? nullptr
                                        : InstantiateAs<IDocumentLayer>(db, docLayer, IID_IDOCUMENTLAYER));
            if (editable && layer && layer->IsLocked()) continue;
            images.Append(child);
        }
        return images;
    }
};
CREATE_PMINTERFACE(ClippingPathSuite, kClippingPathSuiteImpl);

class SelectionOptionSuite : public CPMUnknown<ISelectionOptionSuite> {
public:
    explicit SelectionOptionSuite(IPMUnknown* boss) : CPMUnknown<ISelectionOptionSuite>(boss) {}
    bool16 CanSetOption() const override {
        ISelectionManager* selection = ManagerOf(this);
        return selection && selection->SelectionExists() ? kTrue : kFalse;
    }
    // Exactly the two values kOptionOff and kOptionOn.
    int32 CountOptionValues() const override { return 2; }
    bool16 IsValidOption(int32 value) const override {
        return value == kOptionOff || value == kOptionOn ? kTrue : kFalse;
    }
    int32 GetOption() const override { return GetSelectionOption(ManagerOf(this)); }
    // An invalid value is dropped without any report.
    void SetOption(int32 value) override {
        if (IsValidOption(value)) SetSelectionOption(ManagerOf(this), value);
    }
};
CREATE_PMINTERFACE(SelectionOptionSuite, kSelectionOptionSuiteImpl);

class TextAttributeSuite : public CPMUnknown<ITextAttributeSuite> {
public:
    explicit TextAttributeSuite(IPMUnknown* boss) : CPMUnknown<ITextAttributeSuite>(boss) {}
    bool16 CanApplyAttributes() const override {
        ISelectionManager* selection = ManagerOf(this);
        UIDRef story;
        RangeData range;
        // Applying needs only some text selection in the manager; the story and range it fills are
        // not used.
        return selection && selection->GetTextSelection(story, range) ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(TextAttributeSuite, kTextAttributeSuiteImpl);

}  // namespace
}  // namespace pagehost::selection
