/*
 * Handles a click on the sort/find toggle. It flips the visibility of the sort bar and the find
 * box, flips the toggle's mode data, and hides and shows the toggle so its picture matches. The
 * two widget IDs are streamed by ReadWrite or, failing that, taken from the toggle's side of the
 * dialog. When the find box goes hidden, its text is emptied and the dialog fields are initialised
 * again from the active context.
 */
#include "SorlinSortFindWidgetEventHandler.h"

#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IDialogController.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinDrawing.h"
#include "SorlinID.h"

void SorlinSortFindWidgetEventHandler::TakeDefaultIDs() {
    // If either ID was already set, both are kept exactly as they stand, and defaults are taken
    // only when both are invalid.
    if (sortBar_ != kInvalidWidgetID || findBox_ != kInvalidWidgetID) return;
    InterfacePtr<IControlView> toggle(this, UseDefaultIID());
    const bool source = toggle && toggle->GetWidgetID() == kSorlinSourceToggleWidgetID;
    sortBar_ = source ? kSorlinSourceSortBarWidgetID : kSorlinReplacementSortBarWidgetID;
    findBox_ = source ? kSorlinSourceFindBoxWidgetID : kSorlinReplacementFindBoxWidgetID;
}

void SorlinSortFindWidgetEventHandler::ReadWrite(IPMStream* stream, ImplementationID) {
    // Reading and writing share this order, sort bar before find box, so the two calls must stay
    // in step.
    stream->XferID(sortBar_);
    stream->XferID(findBox_);
}

bool16 SorlinSortFindWidgetEventHandler::LButtonUp(IEvent*) {
    TakeDefaultIDs();
    InterfacePtr<IPanelControlData> panel(SorlinDrawing::QueryDialogPanel(this));
    IControlView* bar = panel ? panel->FindWidget(sortBar_) : nullptr;
    IControlView* box = panel ? panel->FindWidget(findBox_) : nullptr;
    if (!bar || !box) return kFalse;
    // Each widget flips on its own, so the pair stays one-shown, one-hidden only if it started
    // that way.
    bar->Show(bar->IsVisible() ? kFalse : kTrue);
    box->Show(box->IsVisible() ? kFalse : kTrue);
    if (!box->IsVisible()) {
        InterfacePtr<ITextControlData> text(box, UseDefaultIID());
        if (text) text->SetString(PMString("", PMString::kNoTranslate), kTrue, kTrue);
        ISession* session = PlugInSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        InterfacePtr<IDialogController> controller(panel, UseDefaultIID());
        if (!context || !controller) return kFalse;
        // The controller is marked uninitialised before InitializeDialogFields fills the fields
        // again.
        controller->SetInitialized(kFalse);
        controller->InitializeDialogFields(context);
    }
    InterfacePtr<IIntData> mode(this, UseDefaultIID());
    InterfacePtr<IControlView> toggle(this, UseDefaultIID());
    if (mode) mode->Set(mode->Get() == 0 ? 1 : 0);
    if (toggle) {
        // Hiding and showing the toggle makes it draw again, now with the picture of its new mode.
        toggle->Hide();
        toggle->Show();
    }
    return kFalse;
}
