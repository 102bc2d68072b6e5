#include "RanvikTextCSB.h"

#include "ITextModel.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "RanvikTextAccess.h"

ITextModel* RanvikTextCSB::QueryText(RangeData& range) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return nullptr;
    ITextModel* text = target->QueryTextModel();
    range = RanvikTextAccess::Clipped(text, target->GetRange());
    return text;
}

void RanvikTextCSB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadInt16(text, range, attribute, value, unique);
}

void RanvikTextCSB::SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ApplyInt16(text, range, attribute, value ? 1 : 0, strand);
}

void RanvikTextCSB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadReal(text, range, attribute, value, unique);
}

void RanvikTextCSB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ApplyReal(text, range, attribute, value, strand);
}
