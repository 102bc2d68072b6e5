/*
 * Ensures a text attribute list holds an attribute of one class, creating one with its class's
 * starting value only when none is there yet.
 */
#include "RanvikResponderRoutines.h"

#include "CreateObject.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"

namespace RanvikResponderRoutines {

void FindOrCreateAttribute(ITextAttributes* attributes, ClassID cls) {
    if (!attributes) return;
    InterfacePtr<IPMUnknown> existing(attributes->QueryByClassID(cls, IID_IUNKNOWN));
    if (existing) return;
    InterfacePtr<IPMUnknown> created(CreateObject(cls, IID_IUNKNOWN));
    if (created) attributes->ApplyAttribute(created.get());
}

}  // namespace RanvikResponderRoutines
