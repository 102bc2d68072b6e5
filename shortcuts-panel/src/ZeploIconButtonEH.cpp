#include "ZeploIconButtonEH.h"

#include "IControlView.h"
#include "IListBoxController.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "ZeploID.h"

IEventHandler* ZeploIconButtonEH::QueryWrapped() const {
    return AdoptAs<IEventHandler>(QueryInterface(IID_IZEPLOBUTTONEVENTHANDLER)).forget();
}

bool16 ZeploIconButtonEH::LButtonDn(IEvent* e) {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    InterfacePtr<IListBoxController> commands(panel ? panel->FindWidget(kZeploCommandListWidgetID) : nullptr,
                                              IID_ILISTBOXCONTROLLER);
    InterfacePtr<IListBoxController> shortcuts(
        panel ? panel->FindWidget(kZeploShortcutListWidgetID) : nullptr, IID_ILISTBOXCONTROLLER);
    if (!commands || !shortcuts) return kFalse;
    const int32 command = commands->GetSelected();
    const int32 shortcut = shortcuts->GetSelected();
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    const bool16 handled = wrapped ? wrapped->LButtonDn(e) : kFalse;
    if (commands->GetSelected() != command) commands->Select(command, kTrue, kTrue);
    if (shortcuts->GetSelected() != shortcut) shortcuts->Select(shortcut, kTrue, kTrue);
    return handled;
}

void ZeploIconButtonEH::SetView(IControlView* view) {
    CEventHandler::SetView(view);
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    if (wrapped) wrapped->SetView(view);
}

bool16 ZeploIconButtonEH::Activate(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->Activate(e) : kFalse;
}

bool16 ZeploIconButtonEH::Deactivate(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->Deactivate(e) : kFalse;
}

void ZeploIconButtonEH::Suspend(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    if (wrapped) wrapped->Suspend(e);
}

void ZeploIconButtonEH::Resume(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    if (wrapped) wrapped->Resume(e);
}

bool16 ZeploIconButtonEH::MouseMove(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->MouseMove(e) : kFalse;
}

bool16 ZeploIconButtonEH::MouseDrag(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->MouseDrag(e) : kFalse;
}

bool16 ZeploIconButtonEH::RButtonDn(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->RButtonDn(e) : kFalse;
}

bool16 ZeploIconButtonEH::MButtonDn(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->MButtonDn(e) : kFalse;
}

bool16 ZeploIconButtonEH::LButtonUp(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->LButtonUp(e) : kFalse;
}

bool16 ZeploIconButtonEH::RButtonUp(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->RButtonUp(e) : kFalse;
}

bool16 ZeploIconButtonEH::MButtonUp(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->MButtonUp(e) : kFalse;
}

bool16 ZeploIconButtonEH::ButtonDblClk(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ButtonDblClk(e) : kFalse;
}

bool16 ZeploIconButtonEH::ButtonTrplClk(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ButtonTrplClk(e) : kFalse;
}

bool16 ZeploIconButtonEH::ButtonQuadClk(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ButtonQuadClk(e) : kFalse;
}

bool16 ZeploIconButtonEH::ButtonQuintClk(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ButtonQuintClk(e) : kFalse;
}

bool16 ZeploIconButtonEH::MouseWheel(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->MouseWheel(e) : kFalse;
}

bool16 ZeploIconButtonEH::ControlCmd(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ControlCmd(e) : kFalse;
}

bool16 ZeploIconButtonEH::KeyDown(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->KeyDown(e) : kFalse;
}

bool16 ZeploIconButtonEH::KeyCmd(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->KeyCmd(e) : kFalse;
}

bool16 ZeploIconButtonEH::KeyUp(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->KeyUp(e) : kFalse;
}

bool16 ZeploIconButtonEH::GetKeyFocus() {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->GetKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::GiveUpKeyFocus() {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->GiveUpKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::WillingToGiveUpKeyFocus() {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->WillingToGiveUpKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::SuspendKeyFocus() {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->SuspendKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::ResumeKeyFocus() {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->ResumeKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::CanHaveKeyFocus() const {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->CanHaveKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::WantsTabKeyFocus() const {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->WantsTabKeyFocus() : kFalse;
}

bool16 ZeploIconButtonEH::Update(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->Update(e) : kFalse;
}

bool16 ZeploIconButtonEH::PlatformEvent(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->PlatformEvent(e) : kFalse;
}

bool16 ZeploIconButtonEH::CallSysEventHandler(IEvent* e) {
    InterfacePtr<IEventHandler> wrapped(QueryWrapped());
    return wrapped ? wrapped->CallSysEventHandler(e) : kFalse;
}
