/*
 * Adapts the suite's new-set dialog controller to this panel's widgets and alert keys, and keeps a
 * flag in the dialog's boolean data saying whether a set was created.
 */
#include "ZeploNewSetDialogController.h"

#include "DataInterfaces.h"
#include "InterfacePtr.h"
#include "ZeploID.h"

ZeploNewSetDialogController::ZeploNewSetDialogController(IPMUnknown* boss)
    : KestrinToolsNewSetZeploDialogController(
          boss, {kZeploSetNameWidgetID, kZeploBasedOnListWidgetID, "0x1099#ZK#kZeploPleaseSupplySetNameKey",
                 "0x1099#ZK#kZeploShortcutSetAlreadyExistsKey", "0x1099#ZK#kZeploUnstorableSetNameKey"}) {}

void ZeploNewSetDialogController::InitializeDialogFields(IActiveContext* context) {
    InterfacePtr<IBoolData> created(this, IID_IBOOLDATA);
    if (created) created->Set(kFalse);
    KestrinToolsNewSetZeploDialogController::InitializeDialogFields(context);
}

void ZeploNewSetDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) {
    KestrinToolsNewSetZeploDialogController::ApplyDialogFields(context, widgetID);
    InterfacePtr<IBoolData> created(this, IID_IBOOLDATA);
    // The flag is written only after the base apply has run, so CreatedSet reports that call's
    // outcome; EnsureModifiableSet in the panel reads this boolean data once the modal dialog
    // returns.
    if (created) created->Set(CreatedSet() ? kTrue : kFalse);
}
