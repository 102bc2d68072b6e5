/*
 * Keeps the workspace's checker options, marking them dirty before each replacement and streaming
 * them whole.
 */
#include "NimbalOptions.h"

void NimbalOptions::SetOptions(const NimbalOptionValues& values) {
    PreDirty();
    values_ = values;
}

void NimbalOptions::ReadWrite(IPMStream* stream, ImplementationID) { values_.ReadWrite(stream); }
