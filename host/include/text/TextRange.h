#pragma once
// A range of one story's text: the story, its start and length in UTF-16 units.
#include "types/RangeData.h"
#include "types/UIDRef.h"

class TextRange {
public:
    TextRange() = default;
    TextRange(const UIDRef& story, int32 start, int32 length)
        : story_(story), start_(start), length_(length < 0 ? 0 : length) {}

    const UIDRef& GetStoryRef() const { return story_; }
    int32 Start() const { return start_; }
    int32 Length() const { return length_; }
    int32 End() const { return start_ + length_; }
    RangeData GetRange() const { return RangeData(start_, start_ + length_); }
    /// A caret: no characters.
    bool IsEmpty() const { return length_ == 0; }
    /// Names a story and starts at a position (not checked against the story's length).
    bool IsValid() const {
        return story_.GetDataBase() != nullptr && story_.GetUID() != kInvalidUID && start_ >= 0;
    }

    friend bool operator==(const TextRange& a, const TextRange& b) {
        return a.story_ == b.story_ && a.start_ == b.start_ && a.length_ == b.length_;
    }
    friend bool operator!=(const TextRange& a, const TextRange& b) { return !(a == b); }

private:
    UIDRef story_;
    int32 start_ = 0;
    int32 length_ = 0;
};
