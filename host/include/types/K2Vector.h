#pragma once
// The host's vector: a std::vector with the few host-style names plug-in code uses alongside
// the standard ones.
#include <algorithm>
#include <vector>

#include "types/PMTypes.h"

template <typename T>
class K2Vector : public std::vector<T> {
public:
    using std::vector<T>::vector;

    /// Number of elements, as the host's 32-bit count.
    int32 Length() const { return static_cast<int32>(this->size()); }
    bool IsEmpty() const { return this->empty(); }

    /// Index of the first element equal to `value`, or -1 when there is none.
    int32 Location(const T& value) const {
        const auto it = std::find(this->begin(), this->end(), value);
        return it == this->end() ? -1 : static_cast<int32>(it - this->begin());
    }

    /// Removes the element at `index`; an index outside the vector removes nothing.
    void Remove(int32 index) {
        if (index < 0 || index >= Length()) return;
        this->erase(this->begin() + index);
    }
};
