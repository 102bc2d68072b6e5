/*
 * Converts saved banner lists to four-string records. Index 0, the 1.0 to 1.1 conversion
 * registered first, reads three strings a banner; index 1, from 1.1 to 1.2, reads four. Every
 * record is read before anything is written, and output is written only when the whole input read
 * cleanly.
 */
#include "ZeploConversionProvider.h"

#include <vector>

#include "CountedRecords.h"
#include "PMString.h"
#include "ZeploID.h"

ZeploConversionProvider::ZeploConversionProvider(IPMUnknown* boss) : CConversionProvider(boss) {
    SetPluginID(kZeploPluginID);
    AddConversion({1, 0}, {1, 1});
    AddConversion({1, 1}, {1, 2});
    AddImplementation(kZeploBannerListImpl);
}

bool16 ZeploConversionProvider::ConvertImplementation(int32 index, ImplementationID, IPMStream* in,
                                                      IPMStream* out) {
    if (!in || !out) return kFalse;
    const bool fromThree = index == 0;
    std::vector<std::vector<PMString>> records;
    ReadCountedRecords<std::vector<PMString>>(
        in,
        [fromThree](IPMStream* stream, std::vector<PMString>& record) {
            // The record's strings are read in order, so with index 0 it holds picture, link and
            // tip before the copy is inserted at position 1: {P, L, T} becomes {P, P, L, T}.
            record.resize(fromThree ? 3 : 4);
            for (PMString& text : record) text.ReadWrite(stream);
            // Format 1.0 had no rollover picture: the picture stands for both.
            if (fromThree) record.insert(record.begin() + 1, record[0]);
        },
        [&records](std::vector<PMString>&& record) { records.push_back(std::move(record)); });
    // Nothing is written when the input failed, so a partial list is never passed on.
    if (in->GetStreamState() != kStreamStateGood) return kFalse;
    int32 count = static_cast<int32>(records.size());
    out->XferInt32(count);
    for (std::vector<PMString>& record : records) {
        for (PMString& text : record) text.ReadWrite(out);
    }
    return out->GetStreamState() == kStreamStateGood ? kTrue : kFalse;
}
