/*
 * Serializes the stored UTF-8 path through a PMString, replacing it only after a good read.
 */
#include "IDFile.h"

#include "IPMStream.h"
#include "PMString.h"

void IDFile::ReadWrite(IPMStream* stream) {
    if (stream == nullptr) return;
    PMString path(path_);
    path.ReadWrite(stream);
    if (stream->IsReading() && stream->GetStreamState() == kStreamStateGood) path_ = path.GetUTF8String();
}
