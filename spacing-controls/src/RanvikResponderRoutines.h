#pragma once
// Routines of the spacing controls' document responder that the fractions plug-in compiles in
// from here as well: nothing of them crosses between the two at run time.
#include "IDs.h"

class ITextAttributes;

namespace RanvikResponderRoutines {

/// Makes sure `attributes` (an object's text attribute list, 0x21B) holds an attribute of class
/// `cls`: one already there is left as it is; a missing one is created by class, with the value
/// its class starts with, and added.
void FindOrCreateAttribute(ITextAttributes* attributes, ClassID cls);

}  // namespace RanvikResponderRoutines
