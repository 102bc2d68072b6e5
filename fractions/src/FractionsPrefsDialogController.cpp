/*
 * Fills the plug-in's Preferences page from the session's fractions options and writes the page
 * back through FractionsOptionsFields. Once the fields apply, and only when the session's
 * automatic-fractions flag is set, documents are processed at once with a progress display.
 */
#include "FractionsPrefsDialogController.h"

#include "DataInterfaces.h"
#include "FractionsActionComponent.h"
#include "FractionsID.h"
#include "FractionsOptionsFields.h"
#include "IFractionsOptionsData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void FractionsPrefsDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
    FractionsOptionsFields::Show(GetPanel(), options.get());
}

void FractionsPrefsDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID& widget) {
    CDialogController::ApplyDialogFields(context, widget);
    if (FractionsOptionsFields::Apply(GetPanel()) != kSuccess) return;
    ISession* session = PlugInSession();
    InterfacePtr<IBoolData> automatic(QueryAs<IBoolData>(session, IID_IFRACTIONSAUTOMATICDATA));
    // A missing flag counts as off.
    if (!automatic || !automatic->Get()) return;
    FractionsActionComponent::ProcessAllDocumentsShowingProgress();
}
