#include "NimbalErrorList.h"

#include "DataInterfaces.h"
#include "IDataBase.h"
#include "INimbalGatherer.h"

namespace {

// Same kind, code and message, and (when both carry one) the same range. Targets do not count:
// an error that moved to another object of the same kind is the same row for the person.
bool SameError(const INimbalError* a, const INimbalError* b) {
    if (::GetClass(a) != ::GetClass(b)) return false;
    if (a->GetCode() != b->GetCode()) return false;
    if (a->GetMessage() != b->GetMessage()) return false;
    InterfacePtr<IRangeData> ra(a, UseDefaultIID());
    InterfacePtr<IRangeData> rb(b, UseDefaultIID());
    if (ra && rb) {
        return ra->GetStart() == rb->GetStart() && ra->GetEnd() == rb->GetEnd() &&
               ra->GetExtra() == rb->GetExtra();
    }
    return true;
}

}  // namespace

bool NimbalErrorList::Differ(const NimbalErrorVector& a, const NimbalErrorVector& b) {
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameError(a[i].get(), b[i].get())) return true;
    }
    return false;
}

bool16 NimbalErrorList::Refresh() {
    InterfacePtr<INimbalGatherer> gatherer(this, UseDefaultIID());
    if (!gatherer) return kFalse;
    NimbalErrorVector gathered = gatherer->Gather();
    if (!Differ(errors_, gathered)) return kFalse;
    errors_.swap(gathered);
    return kTrue;
}

INimbalError* NimbalErrorList::QueryNthError(int32 index) const {
    if (static_cast<uint32>(index) >= static_cast<uint32>(errors_.size())) return nullptr;
    INimbalError* error = errors_[static_cast<size_t>(index)].get();
    if (error) error->AddRef();
    return error;
}
