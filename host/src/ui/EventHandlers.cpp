// The event handlers of the host's text boxes and buttons.
#include "ui/CEditBoxEventHandler.h"

#include "graphics/EventDelivery.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "ui/IBooleanControlData.h"
#include "ui/IControlView.h"
#include "ui/ITextControlData.h"
#include "ui/UIIDs.h"
#include "ui/UIInternal.h"

bool16 CEditBoxEventHandler::KeyDown(IEvent* e) {
    if (!e || e->GetVirtualKey() != kVirtualBackspaceKey) return kFalse;
    InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
    if (!data) return kFalse;
    PMString text = data->GetString();
    if (!text.IsEmpty()) {
        text.Truncate(1);
        data->SetString(text, kTrue, kTrue);
    }
    return kTrue;
}

bool16 CEditBoxEventHandler::KeyCmd(IEvent* e) {
    const UTF16TextChar typed =
        e ? pagehost::graphics::TypedCharacter(e->GetVirtualKey(), e->GetModifiers()) : UTF16TextChar(0);
    InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
    if (typed == 0 || !data) return kFalse;
    PMString text = data->GetString();
    text.Append(typed);
    data->SetString(text, kTrue, kTrue);
    return kTrue;
}

namespace pagehost::ui {
namespace {

class EditBoxEventHandler : public WEditBoxEventHandler {
public:
    using WEditBoxEventHandler::WEditBoxEventHandler;
};
CREATE_PMINTERFACE(EditBoxEventHandler, kEditBoxEventHandlerImpl);

// Buttons press when the left button goes down and up over them: the press (0x768, then 0x767)
// is sent on the release, as `click` sends it. Bound under any interface ID: a plug-in's
// icon button may bind it under an ID of its own and wrap it.
class ButtonEventHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 LButtonDn(IEvent*) override {
        down_ = IsReachable(GetBoss());
        return down_ ? kTrue : kFalse;
    }
    bool16 LButtonUp(IEvent*) override {
        if (!down_) return kFalse;
        down_ = false;
        InterfacePtr<IBooleanControlData> button(this, IID_IBOOLEANCONTROLDATA);
        if (!button || !IsReachable(GetBoss())) return kTrue;
        // A keep-alive: a press may close the dialog that holds the button.
        InterfacePtr<IPMUnknown> keep(this, IID_IUNKNOWN);
        button->Select();
        button->Deselect();
        return kTrue;
    }

private:
    bool down_ = false;
};
CREATE_PMINTERFACE(ButtonEventHandler, kButtonEventHandlerImpl);

}  // namespace
}  // namespace pagehost::ui
