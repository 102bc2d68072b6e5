/*
 * Builds an icon's tooltip: the translated title alone when there is no selection suite, otherwise
 * the title, ": " and each of its three attribute values with a percent sign.
 */
#include "RanvikPNGIconTip.h"

#include "IRanvikSelectionSuite.h"
#include "InterfacePtr.h"
#include "RanvikTextAttributeUtils.h"

PMString RanvikPNGIconTip::GetTipText(const PMPoint&) {
    PMString text(key_);
    text.Translate();
    InterfacePtr<IRanvikSelectionSuite> suite(RanvikTextAttributeUtils::QueryCurrentSuite());
    // With no suite, the tip is only the translated title, and it stays translatable.
    if (!suite) return text;
    text.Append(PMString(": ", PMString::kNoTranslate));
    for (const ClassID attribute : attributes_) {
        PMReal value = 0.0;
        bool16 unique = kFalse;
        suite->GetRealTextAttribute(attribute, value, unique);
        // The host keeps these values in percent already (80 for 80 %): shown as kept.
        text.AppendNumber(value, 2, kTrue, kTrue);
        text.Append(PMString("% ", PMString::kNoTranslate));
    }
    text.SetTranslatable(kFalse);
    return text;
}
