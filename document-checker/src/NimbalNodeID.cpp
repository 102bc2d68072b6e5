/*
 * Orders error-tree nodes by their errors' addresses, with std::less giving a total order, and
 * describes a node by its error's message, empty for the root.
 */
#include "NimbalNodeID.h"

#include <functional>

int32 NimbalNodeID::Compare(const NodeIDClass* other) const {
    const INimbalError* theirs = static_cast<const NimbalNodeID*>(other)->error_;
    if (error_ == theirs) return 0;
    return std::less<const INimbalError*>()(error_, theirs) ? -1 : 1;
}

PMString NimbalNodeID::GetDescription() const { return error_ ? error_->GetMessage() : PMString(); }
