/*
 * Answers the widget's stored address, marked untranslatable, as its tip text, or an empty string
 * without one; the point is ignored.
 */
#include "HintoraUrlTip.h"

#include "DataInterfaces.h"
#include "HintoraID.h"
#include "InterfacePtr.h"

PMString HintoraUrlTip::GetTipText(const PMPoint&) {
    InterfacePtr<IStringData> url(this, IID_IHINTORAURLDATA);
    PMString tip = url ? url->GetString() : PMString();
    tip.SetTranslatable(kFalse);
    return tip;
}
