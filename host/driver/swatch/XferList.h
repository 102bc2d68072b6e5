#pragma once
// Lists in persistent data: a 32-bit count, then each element as `item` transfers it. Reading
// stops at the first element the stream could not give, so damaged data never makes a list
// longer than the bytes that are there.
#include <vector>

#include "stream/IPMStream.h"
#include "types/IDs.h"

namespace pagehost::swatch {

template <class T, class Item>
void XferList(IPMStream* s, std::vector<T>& list, Item item) {
    int32 count = static_cast<int32>(list.size());
    s->XferInt32(count);
    if (!s->IsReading()) {
        for (T& element : list) item(s, element);
        return;
    }
    list.clear();
    for (int32 i = 0; i < count && s->GetStreamState() == kStreamStateGood; ++i) {
        T element{};
        item(s, element);
        if (s->GetStreamState() == kStreamStateGood) list.push_back(element);
    }
}

inline void XferUIDs(IPMStream* s, std::vector<UID>& uids) {
    XferList(s, uids, [](IPMStream* stream, UID& uid) { stream->XferID(uid); });
}

}  // namespace pagehost::swatch
