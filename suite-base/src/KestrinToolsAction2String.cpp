/*
 * Keeps the slot store as a std::map from key to value, so lookups, removals and streaming all run
 * in ascending key order. Each change calls PreDirty before it touches the map. ReadWrite streams
 * the map as a count followed by a key and value per entry.
 */
#include "KestrinToolsAction2String.h"

#include <utility>

#include "CountedRecords.h"
#include "IPMStream.h"

KestrinToolsAction2String::KestrinToolsAction2String(IPMUnknown* boss)
    : CPMUnknown<IKestrinToolsAction2String>(boss) {}

KestrinToolsAction2String::~KestrinToolsAction2String() { slots_.clear(); }

int32 KestrinToolsAction2String::GetCount() const { return static_cast<int32>(slots_.size()); }

PMString KestrinToolsAction2String::Get(int32 key) const {
    const auto it = slots_.find(key);
    return it == slots_.end() ? PMString() : it->second;
}

void KestrinToolsAction2String::RemoveByValue(const PMString& value) {
    // Ascending key order makes the first match the lowest key, and returning right after erase
    // leaves the invalidated iterator unused.
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if (it->second == value) {
            PreDirty(kInvalidImpl);
            slots_.erase(it);
            return;
        }
    }
}

void KestrinToolsAction2String::Remove(int32 key) {
    const auto it = slots_.find(key);
    // An absent key returns before PreDirty, so nothing is marked.
    if (it == slots_.end()) return;
    PreDirty(kInvalidImpl);
    slots_.erase(it);
}

void KestrinToolsAction2String::Set(int32 key, const PMString& value) {
    // Marked even when the key is taken: writers always remove the key first, and a Set that
    // changes nothing costs no more than an empty undo record.
    PreDirty(kInvalidImpl);
    // std::map::emplace leaves a present key's value untouched, which is why writers remove first.
    slots_.emplace(key, value);
}

void KestrinToolsAction2String::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    if (stream->IsReading()) {
        slots_.clear();
        ReadCountedRecords<std::pair<int32, PMString>>(
            stream,
            [](IPMStream* in, std::pair<int32, PMString>& slot) {
                // Reads in the order the writing branch below writes, key first and then value.
                in->XferInt32(slot.first);
                slot.second.ReadWrite(in);
            },
            [this](std::pair<int32, PMString>&& slot) { slots_.emplace(std::move(slot)); });
        return;
    }
    int32 count = GetCount();
    stream->XferInt32(count);
    for (auto& [key, value] : slots_) {
        // A copy is needed because XferInt32 takes a writable reference and map keys are const.
        int32 k = key;
        stream->XferInt32(k);
        value.ReadWrite(stream);
    }
}
