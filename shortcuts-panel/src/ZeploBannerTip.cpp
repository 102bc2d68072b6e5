/*
 * Builds the banner's tip from the link and tip strings the banner view stored on the boss. Tip T
 * and link L give "T (L)", an empty tip gives L alone, and missing data counts as empty.
 */
#include "ZeploBannerTip.h"

#include "DataInterfaces.h"
#include "InterfacePtr.h"
#include "ZeploHost.h"
#include "ZeploID.h"

PMString ZeploBannerTip::GetTipText(const PMPoint&) {
    InterfacePtr<IStringData> link(this, IID_IZEPLOBANNERLINK);
    InterfacePtr<IStringData> tip(this, IID_IZEPLOBANNERTIP);
    PMString text = tip ? tip->GetString() : PMString();
    const PMString address = link ? link->GetString() : PMString();
    if (text.IsEmpty()) {
        text = address;
    } else {
        text.Append(" (");
        text.Append(address);
        text.Append(")");
    }
    return zeplo::AsTranslated(text);
}
