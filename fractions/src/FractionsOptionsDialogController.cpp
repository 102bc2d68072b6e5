/*
 * Fills the dialog from the session's options when it opens. On OK it sends the widget values
 * through a set-options command rather than writing the options directly.
 */
#include "FractionsOptionsDialogController.h"

#include "FractionsOptionsFields.h"
#include "IFractionsOptionsData.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void FractionsOptionsDialogController::InitializeDialogFields(IActiveContext*) {
    InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
    FractionsOptionsFields::Show(GetPanel(), options.get());
}

void FractionsOptionsDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    FractionsOptionsFields::Apply(GetPanel());
}
