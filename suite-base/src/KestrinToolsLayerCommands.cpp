/*
 * Carries out the layer actions on the active document: it shows, hides, locks or unlocks the
 * other layers, selects everything on the current layer, makes a neighbour, top or bottom layer
 * active, or moves the selection to a neighbour layer. Perform reads the active layer from the
 * host's layer utilities and picks the work by action ID. Neighbour and Outermost consider user
 * layers only and return -1 when none qualifies, and Perform then does nothing.
 */
#include "KestrinToolsLayerCommands.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentLayer.h"
#include "ILayerList.h"
#include "ILayerSuite.h"
#include "ISelectionUtils.h"
#include "SelectionIDs.h"
#include "ILayoutUtils.h"
#include "IPageItemUtils.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "LayoutIDs.h"

namespace {

/// The active-layer command's data: the document the layer belongs to.
constexpr PMIID kActiveLayerDocumentData{0x1005};

// The four flag actions take consecutive numbers so that Perform can hand them to SetFlags with
// one range test, and any new action numbered inside that range would be taken for a flag change.
constexpr uint32 kShowAll = 0x11AD9F, kHideOthers = 0x11ADA0, kLockOthers = 0x11ADA1,
                 kUnlockOthers = 0x11ADA2;
constexpr uint32 kNextUp = 0x11ADA3, kNextDown = 0x11ADA4, kTop = 0x11ADA5, kBottom = 0x11ADA6;
constexpr uint32 kSelectAll = 0x11AD9E, kMoveUp = 0x11ADA7, kMoveDown = 0x11ADA8;

// An index whose UID is invalid gives an empty pointer instead of an instance, so callers test the
// pointer before use.
InterfacePtr<IDocumentLayer> Layer(IDataBase* db, const ILayerList* layers, int32 index) {
    const UID uid = layers->GetNthLayerUID(index);
    if (uid == kInvalidUID) return InterfacePtr<IDocumentLayer>();
    return InstantiateAs<IDocumentLayer>(db, uid, IID_IDOCUMENTLAYER);
}

bool IsUserLayer(IDataBase* db, const ILayerList* layers, int32 index) {
    InterfacePtr<IDocumentLayer> layer = Layer(db, layers, index);
    return layer && layer->IsUserLayer();
}

// One command per layer, so that each layer's change is its own step, as the host's own
// commands do it; the first failure ends the walk.
bool ProcessLayerFlag(ClassID commandClass, IDataBase* db, UID layer, bool16 value) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    InterfacePtr<IBoolData> flag(command, UseDefaultIID());
    if (!command || !flag) return false;
    command->SetItemList(UIDList(db, layer));
    flag->Set(value);
    return CmdUtils::ProcessCommand(command.get()) == kSuccess;
}

// visibility picks the show command for Show All and Hide Others and the lock command otherwise;
// wanted is true for Show All and Lock Others, so Hide Others sends false to the show command and
// Unlock Others sends false to the lock command.
void SetFlags(IDataBase* db, const ILayerList* layers, UID current, uint32 action) {
    const bool visibility = action == kShowAll || action == kHideOthers;
    const bool16 wanted = action == kShowAll || action == kLockOthers;
    for (int32 n = 0; n < layers->GetCount(); ++n) {
        InterfacePtr<IDocumentLayer> layer = Layer(db, layers, n);
        const UID uid = layers->GetNthLayerUID(n);
        if (!layer || !layer->IsUserLayer()) continue;
        // Showing reaches the current layer too; every other change leaves it alone.
        if (uid == current && action != kShowAll) continue;
        // Only a visibility change skips layers already in the wanted state; the lock command goes
        // to every other user layer, whatever its lock.
        if (visibility && layer->IsVisible() == wanted) continue;
        if (!ProcessLayerFlag(visibility ? kShowLayerCmdBoss : kLockLayerCmdBoss, db, uid, wanted)) return;
    }
}

}  // namespace

// Up searches the higher indices first, then wraps from 0; down searches the lower ones, then
// wraps from the top. With four user layers and index 1, up tries 2, 3, 0 and down tries 0, 3, 2.
int32 KestrinToolsLayerCommands::Neighbour(const ILayerList* layers, IDataBase* db, int32 index, bool up) {
    const int32 count = layers->GetCount();
    if (up) {
        const int32 from = index < 0 ? 0 : index;
        for (int32 n = from + 1; n < count; ++n)
            if (IsUserLayer(db, layers, n)) return n;
        for (int32 n = 0; n < from; ++n)
            if (IsUserLayer(db, layers, n)) return n;
        return -1;
    }
    const int32 from = index < 0 ? 1 : index;
    for (int32 n = from - 1; n >= 0; --n)
        if (IsUserLayer(db, layers, n)) return n;
    // The wrap ends at the current layer, which is no neighbour of its own. A current layer
    // missing from the list starts the search at 1, and that layer is a neighbour like any other.
    const int32 last = index < 0 ? from : from + 1;
    for (int32 n = count - 1; n >= last; --n)
        if (IsUserLayer(db, layers, n)) return n;
    return -1;
}

// Top scans from the highest index down and bottom from 0 up; the first user layer found wins, and
// the result is -1 when the list holds none.
int32 KestrinToolsLayerCommands::Outermost(const ILayerList* layers, IDataBase* db, bool top) {
    const int32 count = layers->GetCount();
    for (int32 i = 0; i < count; ++i) {
        const int32 n = top ? count - 1 - i : i;
        if (IsUserLayer(db, layers, n)) return n;
    }
    return -1;
}

// The item list names the layer and the document data names its document; without a document or
// either command interface nothing happens, and the command's result is not passed back.
void KestrinToolsLayerCommands::SetActiveLayer(IDocument* document, const UIDRef& layer) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetActiveLayerCmdBoss));
    InterfacePtr<IUIDData> documentData(command, kActiveLayerDocumentData);
    if (!document || !command || !documentData) return;
    command->SetItemList(UIDList(layer));
    documentData->Set(GetUIDRef(document));
    CmdUtils::ProcessCommand(command.get());
}

void KestrinToolsLayerCommands::Perform(IActiveContext* context, ActionID action) {
    IDocument* document = KestrinToolsContext::Document(context);
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    IDataBase* db = GetDataBase(document);
    InterfacePtr<ILayerUtils> layerUtils(UtilsBoss::QueryUtils<ILayerUtils>());
    if (!layers || !db || !layerUtils) return;
    const UID current = layerUtils->GetActiveDocLayerUID(db);
    const uint32 id = action.Get();

    if (id >= kShowAll && id <= kUnlockOthers) {
        SetFlags(db, layers.get(), current, id);
        return;
    }
    // Select All finds its layer through the current-layer utility instead of using current, and
    // without the layer suite or that layer it does nothing.
    if (id == kSelectAll) {
        InterfacePtr<ILayerSuite> suite(KestrinToolsLayerCommands::QueryLayerSuite());
        InterfacePtr<ICurrentLayerUtils> currentLayer(UtilsBoss::QueryUtils<ICurrentLayerUtils>());
        InterfacePtr<IDocumentLayer> layer(
            currentLayer
                ? InstantiateAs<IDocumentLayer>(currentLayer->GetCurrentLayer(db), IID_IDOCUMENTLAYER)
                : nullptr);
        if (suite && layer) suite->SelectAllOnLayer(layer.get(), nullptr, 0, 0);
        return;
    }
    // An active layer missing from the list gives a negative index, which Neighbour handles as
    // described there; an ID outside the step, move and outermost sets leaves target at -1 and
    // returns.
    const int32 index = layers->GetLayerIndex(current);
    int32 target = -1;
    if (id == kNextUp || id == kNextDown || id == kMoveUp || id == kMoveDown)
        target = Neighbour(layers.get(), db, index, id == kNextUp || id == kMoveUp);
    else if (id == kTop || id == kBottom)
        target = Outermost(layers.get(), db, id == kTop);
    if (target < 0) return;
    const UIDRef targetLayer(db, layers->GetNthLayerUID(target));
    // Moving leaves the active layer where it is; only the selection goes to the target.
    if (id == kMoveUp || id == kMoveDown)
        MoveSelection(UIDRef(db, current), targetLayer);
    else
        SetActiveLayer(document, targetLayer);
}

// The suite is returned with one reference for the caller to release, or null when the selection
// utilities or the suite cannot be had.
ILayerSuite* KestrinToolsLayerCommands::QueryLayerSuite() {
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    return AdoptAs<ILayerSuite>(selection ? selection->QuerySuite(IID_ILAYERSUITE) : nullptr).forget();
}

// Returns kFailure when the suite or either layer cannot be instantiated or the target is locked,
// and otherwise the suite's own result.
ErrorCode KestrinToolsLayerCommands::MoveSelection(const UIDRef& from, const UIDRef& to) {
    // This host has no views: the layer suite takes none.
    InterfacePtr<ILayerSuite> suite(QueryLayerSuite());
    InterfacePtr<IDocumentLayer> fromLayer(InstantiateAs<IDocumentLayer>(from, IID_IDOCUMENTLAYER));
    InterfacePtr<IDocumentLayer> toLayer(InstantiateAs<IDocumentLayer>(to, IID_IDOCUMENTLAYER));
    if (!suite || !fromLayer || !toLayer) return kFailure;
    // A locked layer takes no items: the person is told why nothing moved.
    if (toLayer->IsLocked()) {
        KestrinToolsContext::TellWhyNot("#ZK#11ADkKestrinToolsLayerLockedKey", toLayer->GetName());
        return kFailure;
    }
    return suite->MoveSelectionToLayer(fromLayer.get(), toLayer.get(), nullptr, 1, 0);
}
