/*
 * Refreshes the error list of the selected text's story, reached from the text target through its
 * text model.
 */
#include "NimbalTextCSB.h"

#include "INimbalErrorList.h"
#include "ITextModel.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"

bool16 NimbalTextCSB::CanRefreshErrors() const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    return target ? kTrue : kFalse;
}

ErrorCode NimbalTextCSB::RefreshErrors() {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    InterfacePtr<ITextModel> model(target ? target->QueryTextModel() : nullptr);
    // A missing target, model or list ends in kFailure, with nothing refreshed.
    InterfacePtr<INimbalErrorList> list(model, UseDefaultIID());
    if (!list) return kFailure;
    list->Refresh();
    return kSuccess;
}
