// How the value types of the types area stream themselves. They live with the streams so that
// the value types need nothing above them; their headers only name IPMStream.
#include "stream/IPMStream.h"
#include "types/IDFile.h"
#include "types/PMString.h"

void PMString::ReadWrite(IPMStream* stream) {
    if (stream == nullptr) return;
    if (stream->IsWriting()) {
        int32 count = CharCount();
        stream->XferInt32(count);
        std::u16string units = text_;
        stream->XferUTF16(units.data(), count);
        return;
    }
    int32 count = 0;
    stream->XferInt32(count);
    if (stream->GetStreamState() != kStreamStateGood) return;
    if (count < 0) {
        stream->SetStreamState(kStreamStateFailure);
        return;
    }
    // Read in slices so that a corrupt count fails at the end of the data instead of asking for
    // a giant buffer up front.
    constexpr int32 kSlice = 64 * 1024;
    std::u16string units;
    for (int32 left = count; left > 0;) {
        const int32 n = left < kSlice ? left : kSlice;
        const size_t at = units.size();
        units.resize(at + static_cast<size_t>(n));
        stream->XferUTF16(&units[at], n);
        if (stream->GetStreamState() != kStreamStateGood) {
            stream->SetStreamState(kStreamStateFailure);
            return;
        }
        left -= n;
    }
    text_ = std::move(units);
    translatable_ = true;
    translated_ = false;
}

void IDFile::ReadWrite(IPMStream* stream) {
    if (stream == nullptr) return;
    PMString path(path_);
    path.ReadWrite(stream);
    if (stream->IsReading() && stream->GetStreamState() == kStreamStateGood) path_ = path.GetUTF8String();
}
