/*
 * Stores the nine finder options and streams them through SorlinBoolRecord.
 */
#include "SorlinPrefs.h"

#include "SorlinBoolRecord.h"

void SorlinPrefsValues::SetOptions(bool16 redefineStyle, bool16 replaceInTints, bool16 replaceInGradients,
                                   bool16 replaceInStroke, bool16 replaceInFill, bool16 replaceInGap,
                                   bool16 replaceInText, bool16 replaceInTables, bool16 replaceInEffects) {
    // BeforeChange runs while the old values are still held, so SorlinPrefs calls PreDirty before
    // values_ is overwritten.
    BeforeChange();
    values_ = {redefineStyle, replaceInTints, replaceInGradients, replaceInStroke, replaceInFill,
               replaceInGap,  replaceInText,  replaceInTables,    replaceInEffects};
}

void SorlinPrefs::ReadWrite(IPMStream* stream, ImplementationID) {
    SorlinBoolRecord::ReadWrite(stream, values_);
}
