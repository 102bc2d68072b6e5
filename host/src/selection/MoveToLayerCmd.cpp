// The host's command that moves page items onto another layer: each item leaves its spread
// layer for the target layer's content spread layer on the same spread, on top of its items.
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "database/DataInterfaces.h"
#include "document/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/Layout.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "SelectionImpls.h"

namespace pagehost::selection {
namespace {

class MoveToLayerCmd : public Command {
public:
    explicit MoveToLayerCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IUIDData> data(this, IID_IUIDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The item list and the target layer in IUIDData must share one database, or the command
        // fails through Fail.
        if (!data || !db || data->GetItemDataBase() != db) return Fail();
        InterfacePtr<IDocumentLayer> target(
            InstantiateAs<IDocumentLayer>(db, data->GetItem(), IID_IDOCUMENTLAYER));
        // Only an unlocked user layer can receive items.
        if (!target || !target->IsUserLayer() || target->IsLocked()) return Fail();
        for (const UID item : *items) {
            // Items are checked one at a time, so a failing item stops the loop after the items
            // before it have already moved.
            if (!IsTopLevelPageItem(db, item)) return Fail();
            InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
            // The target layer's spread layer on the item's own spread, so an item never changes
            // spread.
            const UID to = layout::SpreadLayerOf(db, hierarchy->GetSpreadUID(), data->GetItem(), false);
            InterfacePtr<IHierarchy> from(
                InstantiateAs<IHierarchy>(db, hierarchy->GetParentUID(), IID_IHIERARCHY));
            InterfacePtr<IHierarchy> onto(
                to == kInvalidUID ? nullptr : InstantiateAs<IHierarchy>(db, to, IID_IHIERARCHY));
            if (!from || !onto) return Fail();
            // An item already on that spread layer is left alone.
            if (hierarchy->GetParentUID() == to) continue;
            from->RemoveChild(item);
            onto->AddChild(item);
            // The parent UID is set after the child lists change, so both sides name the same
            // parent.
            hierarchy->SetParentUID(to);
        }
    }
    PMString* CreateName() override { return new PMString("Move to Layer", PMString::kNoTranslate); }

private:
    // Do returns nothing, so failure is reported through the global error code, which command
    // processing reads as the command's result.
    static void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }
};
CREATE_PMINTERFACE(MoveToLayerCmd, kMoveToLayerCmdImpl);

}  // namespace
}  // namespace pagehost::selection
