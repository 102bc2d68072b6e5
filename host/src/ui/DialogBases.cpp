// The dialog controller and dialog observer bases, exported for plug-ins.
#include "ui/CDialogController.h"
#include "ui/CWidgetObserver.h"
#include "ui/DialogEngine.h"
#include "graphics/IEventHandler.h"
#include "ui/IKeyboardFocus.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextValue.h"
#include "ui/WidgetTree.h"
#include "subject/ISubject.h"
#include "object/ImplementationAs.h"

using pagehost::ui::BossOf;
using pagehost::ui::CurrentContext;

// Gives plug-in dialog controllers and observers helpers that reach a dialog's widgets by widget
// ID and read or set their text, check state and numeric value, answering empty, kFalse or 0 when
// a widget or its interface is missing. ApplyAndClose is the OK path: ValidateDialogFields runs
// first, a refused field takes the focus and the dialog stays open, otherwise the fields are
// applied, the closing widget recorded and the dialog closed; CancelDialog records the Cancel
// button and closes. CWidgetObserver looks widgets up in a given panel or, with none, its own.
// CDialogObserver watches the OK and Cancel buttons and calls those two through the dialog's
// controller.
IPanelControlData* CDialogController::GetPanel() const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel.get();
}

// Returns kFalse with the dialog still open when validation names a widget, and kTrue once the
// fields are applied and Close was asked.
bool16 CDialogController::ApplyAndClose(IActiveContext* context, const WidgetID& widgetID) {
    InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
    const WidgetID refused = ValidateDialogFields(context);
    if (refused.IsValid()) {
        // The person is taken to the field to mend: it gets the keyboard focus, as in any host
        // dialog. A widget that takes no keys is still noted as the dialog's focus widget.
        if (dialog) dialog->SetFocusWidget(refused);
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        // Key focus goes to the refused widget's event handler; with no panel, widget or handler
        // only the dialog's focus widget is set.
        InterfacePtr<IEventHandler> handler(panel ? panel->FindWidget(refused) : nullptr, UseDefaultIID());
        InterfacePtr<IKeyboardFocus> focus(this, IID_IWINDOWFOCUS);
        if (handler && focus) focus->SetKeyFocus(handler, kTrue);
        return kFalse;
    }
    // The closing widget is set before Close, and Open is what resets it, so GetClosingWidget
    // tells a waiting caller which button ended the dialog.
    ApplyDialogFields(context, widgetID);
    if (dialog) {
        ImplementationAs<pagehost::ui::DialogImpl>(dialog)->SetClosingWidget(widgetID);
        dialog->Close();
    }
    return kTrue;
}

// Records the Cancel button as the closing widget and closes without applying any field; a boss
// with no IDialog is left alone.
void CDialogController::CancelDialog() {
    InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
    if (!dialog) return;
    ImplementationAs<pagehost::ui::DialogImpl>(dialog)->SetClosingWidget(kCancelButtonWidgetID);
    dialog->Close();
}

namespace {
// Controller helpers search the tree of their own boss, not a panel; a widget found without the
// needed interface is treated like a missing one.
IPMUnknown* Field(const IPMUnknown* owner, const WidgetID& widget) {
    return pagehost::ui::FindWidgetBoss(BossOf(owner), widget);
}
}  // namespace

void CDialogController::SetTextControlData(const WidgetID& widget, const PMString& text, bool16 invalidate,
                                           bool16 notify) {
    InterfacePtr<ITextControlData> data(Field(this, widget), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, invalidate, notify);
}

PMString CDialogController::GetTextControlData(const WidgetID& widget) const {
    InterfacePtr<ITextControlData> data(Field(this, widget), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

void CDialogController::SetTriStateControlData(const WidgetID& widget, bool16 selected, bool16 invalidate,
                                               bool16 notify) {
    InterfacePtr<ITriStateControlData> data(Field(this, widget), IID_ITRISTATECONTROLDATA);
    if (!data) return;
    if (selected)
        data->Select(invalidate, notify);
    else
        data->Deselect(invalidate, notify);
}

bool16 CDialogController::GetTriStateControlData(const WidgetID& widget) const {
    InterfacePtr<ITriStateControlData> data(Field(this, widget), IID_ITRISTATECONTROLDATA);
    return data && data->IsSelected() ? kTrue : kFalse;
}

void CDialogController::SetTextValue(const WidgetID& widget, const PMReal& value, bool16 invalidate,
                                     bool16 notify) {
    InterfacePtr<ITextValue> data(Field(this, widget), IID_ITEXTVALUE);
    if (data) data->SetTextFromValue(value, invalidate, notify);
}

// A missing widget reads as not a number with value 0; notANumber may be null when the caller does
// not want the flag.
PMReal CDialogController::GetTextValue(const WidgetID& widget, bool16* notANumber) const {
    InterfacePtr<ITextValue> data(Field(this, widget), IID_ITEXTVALUE);
    if (!data) {
        if (notANumber) *notANumber = kTrue;
        return 0.0;
    }
    return data->GetTextAsValue(notANumber);
}

IPanelControlData* CWidgetObserver::OwnPanel() const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel.get();
}

namespace {
// The search goes down to 9999 levels, so widgets in nested panels are found; no panel gives null.
IPMUnknown* WidgetIn(IPanelControlData* panel, const WidgetID& widget) {
    if (!panel) return nullptr;
    return BossOf(panel->FindWidget(widget, 9999));
}
}  // namespace

void CWidgetObserver::AttachToWidget(const WidgetID& widget, const PMIID& protocol,
                                     IPanelControlData* panel) {
    // The IsAttached check lets AutoAttach run again without attaching the same observer twice.
    InterfacePtr<ISubject> subject(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ISUBJECT);
    if (subject && !subject->IsAttached(this, protocol, GetAttachIID()))
        subject->AttachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::DetachFromWidget(const WidgetID& widget, const PMIID& protocol,
                                       IPanelControlData* panel) {
    InterfacePtr<ISubject> subject(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ISUBJECT);
    if (subject) subject->DetachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::SetTextControlData(const WidgetID& widget, const PMString& text,
                                         IPanelControlData* panel, bool16 invalidate, bool16 notify) {
    InterfacePtr<ITextControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, invalidate, notify);
}

PMString CWidgetObserver::GetTextControlData(const WidgetID& widget, IPanelControlData* panel) const {
    InterfacePtr<ITextControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

ITriStateControlData::TriState CWidgetObserver::GetTriStateControlData(const WidgetID& widget,
                                                                       IPanelControlData* panel) const {
    InterfacePtr<ITriStateControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget),
                                            IID_ITRISTATECONTROLDATA);
    // A missing widget reads as kUnselected.
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

// Only OK and Cancel are watched, on the boolean-data protocol, in the observer's own panel.
void CDialogObserver::AutoAttach() {
    AttachToWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    AttachToWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void CDialogObserver::AutoDetach() {
    DetachFromWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    DetachFromWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

// Only a true-state message on the boolean protocol acts, and the button is told by the subject's
// widget ID. OK goes through ApplyAndClose, so a refused field keeps the dialog open; Cancel
// closes without applying.
void CDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) {
    if (change != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!view || !controller) return;
    if (view->GetWidgetID() == kOKButtonWidgetID)
        controller->ApplyAndClose(CurrentContext(), kOKButtonWidgetID);
    if (view->GetWidgetID() == kCancelButtonWidgetID) controller->CancelDialog();
}
