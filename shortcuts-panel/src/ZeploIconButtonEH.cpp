/*
 * Wraps an icon button's own event handler and forwards events to it. A left-button-down is
 * bracketed by reading the selections of the panel's command and shortcut lists before the click
 * and restoring them after it.
 */
#include "ZeploIconButtonEH.h"

#include "IControlView.h"
#include "IListBoxController.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "ZeploID.h"

ZeploIconButtonEH::ZeploIconButtonEH(IPMUnknown* boss)
    : CForwardingEventHandler(boss, IID_IZEPLOBUTTONEVENTHANDLER) {}

bool16 ZeploIconButtonEH::LButtonDn(IEvent* e) {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    // AdoptAs takes over the reference that QueryParentFor returns, so panel releases it.
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    InterfacePtr<IListBoxController> commands(panel ? panel->FindWidget(kZeploCommandListWidgetID) : nullptr,
                                              IID_ILISTBOXCONTROLLER);
    InterfacePtr<IListBoxController> shortcuts(
        panel ? panel->FindWidget(kZeploShortcutListWidgetID) : nullptr, IID_ILISTBOXCONTROLLER);
    if (!commands || !shortcuts) return kFalse;
    // The selections are read before the click is passed on and compared after it; each list is
    // selected again only when the click moved it.
    const int32 command = commands->GetSelected();
    const int32 shortcut = shortcuts->GetSelected();
    const bool16 handled = CForwardingEventHandler::LButtonDn(e);
    if (commands->GetSelected() != command) commands->Select(command, kTrue, kTrue);
    if (shortcuts->GetSelected() != shortcut) shortcuts->Select(shortcut, kTrue, kTrue);
    return handled;
}

void ZeploIconButtonEH::SetView(IControlView* view) {
    // The wrapped handler gets the same view, so both handlers act on one control.
    CEventHandler::SetView(view);
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    if (wrapped) wrapped->SetView(view);
}
