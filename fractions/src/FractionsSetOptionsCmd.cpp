/*
 * Copies the option values held on the command's own data interface onto the session's options,
 * one setter per field, and gives the command a fixed name.
 */
#include "FractionsSetOptionsCmd.h"

#include "IFractionsOptionsData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void FractionsSetOptionsCmd::Do() {
    InterfacePtr<IFractionsOptionsData> data(this, UseDefaultIID());
    InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
    // If either interface is missing, the command ends without changing anything, and Do reports
    // no error in that case.
    if (!data || !options) return;
    // Each value is read from the command data and written straight to the session, with no range
    // check; a caller's value reaches the session as given.
    options->SetUseOpenTypeFractions(data->GetUseOpenTypeFractions());
    options->SetUseSuperSubscriptDigits(data->GetUseSuperSubscriptDigits());
    options->SetUsePrecomposedFractions(data->GetUsePrecomposedFractions());
    options->SetNumeratorHorizontalScale(data->GetNumeratorHorizontalScale());
    options->SetNumeratorVerticalScale(data->GetNumeratorVerticalScale());
    options->SetNumeratorBaselineShift(data->GetNumeratorBaselineShift());
    options->SetNumeratorTracking(data->GetNumeratorTracking());
    options->SetSlashTracking(data->GetSlashTracking());
    options->SetDenominatorHorizontalScale(data->GetDenominatorHorizontalScale());
    options->SetDenominatorVerticalScale(data->GetDenominatorVerticalScale());
    options->SetDenominatorBaselineShift(data->GetDenominatorBaselineShift());
    options->SetDenominatorTracking(data->GetDenominatorTracking());
}

// Builds a new string on each call, marked not to be translated, so the name shows exactly as
// written.
PMString* FractionsSetOptionsCmd::CreateName() { return new PMString("SetOptions", PMString::kNoTranslate); }
