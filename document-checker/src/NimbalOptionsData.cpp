/*
 * Hands the command's stored option values to a checker options interface, skipping a null one.
 */
#include "NimbalOptionsData.h"

#include "INimbalOptions.h"

void NimbalOptionsData::CopyTo(INimbalOptions* options) const {
    if (options) options->SetOptions(values_);
}
