#pragma once
// A map from a 32-bit ID to a value, kept in one array probed in order (open addressing): a
// lookup is a multiplication and a compare or two, with no node to chase and nothing allocated.
// For tables asked at every object of a scan or every comparison of a sort.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pagehost {

// ID 0, the invalid ID of every kind, is never kept.
template <class V>
class FlatIDMap {
public:
    /// The value kept for `key`, or null.
    const V* Find(uint32_t key) const {
        if (key == 0 || slots_.empty()) return nullptr;
        for (size_t at = Home(key);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.key == key) return &slot.value;
            if (slot.key == 0) return nullptr;
        }
    }
    V* Find(uint32_t key) { return const_cast<V*>(static_cast<const FlatIDMap*>(this)->Find(key)); }
    /// Keeps `value` for `key`, which must be valid and not kept yet.
    const V& Insert(uint32_t key, V value) {
        // At most half full, so that a probe ends soon.
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t at = Home(key);
        while (slots_[at].key != 0) at = (at + 1) & mask_;
        slots_[at] = Slot{key, std::move(value)};
        ++count_;
        return slots_[at].value;
    }
    /// Forgets the value kept for `key`; answers whether there was one.
    bool Erase(uint32_t key) {
        if (key == 0 || slots_.empty()) return false;
        size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == 0) return false;
            hole = (hole + 1) & mask_;
        }
        // Each later key of the run moves into the hole when the hole lies on its way from its
        // home, so that every probe still reaches its key before an empty slot.
        for (size_t next = (hole + 1) & mask_; slots_[next].key != 0; next = (next + 1) & mask_) {
            if (((next - Home(slots_[next].key)) & mask_) >= ((next - hole) & mask_)) {
                slots_[hole] = std::move(slots_[next]);
                hole = next;
            }
        }
        slots_[hole] = Slot{};
        --count_;
        return true;
    }
    size_t Size() const { return count_; }
    /// Makes room for `count` keys in all, so that keeping that many moves none.
    void Reserve(size_t count) {
        size_t size = slots_.empty() ? 16 : slots_.size();
        while (count * 2 > size) size *= 2;
        if (size != slots_.size()) Rehash(size);
    }
    /// Forgets every value; the room stays for the next ones.
    void Clear() {
        if (count_ == 0) return;
        for (Slot& slot : slots_) slot = Slot{};
        count_ = 0;
    }

private:
    struct Slot {
        uint32_t key = 0;
        V value{};
    };
    // Fibonacci hashing: the top bits of the product spread IDs that share their high bits (one
    // plug-in's prefix) over the whole table.
    size_t Home(uint32_t key) const { return size_t((uint64_t(key) * 0x9E3779B97F4A7C15ull) >> shift_); }
    void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }
    void Rehash(size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(size);
        mask_ = size - 1;
        shift_ = 64;
        for (size_t s = size; s > 1; s >>= 1) --shift_;
        count_ = 0;
        for (Slot& slot : old) {
            if (slot.key != 0) Insert(slot.key, std::move(slot.value));
        }
    }

    std::vector<Slot> slots_;  // a power of two in size
    size_t count_ = 0;
    size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace pagehost
