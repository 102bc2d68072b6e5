#pragma once
// The text of a story (0x202 on the story boss 0x201): UTF-16 units that always end in the
// story's final paragraph return, read as UTF-32 characters, and its strands.
#include "object/IPMUnknown.h"
#include "text/TextIDs.h"
#include "types/PMTypes.h"
#include "types/WideString.h"

class ITextModel;

/// Walks a story's characters: a surrogate pair is one character, and the iterator steps back
/// as well as forward. Valid while the text does not change.
class TextIterator {
public:
    TextIterator() = default;
    TextIterator(const ITextModel* model, TextIndex position) : model_(model), position_(position) {}
    /// The character at the position as UTF-32 (0 at or past the end).
    UTF32TextChar operator*() const;
    TextIterator& operator++();
    TextIterator& operator--();
    TextIndex Position() const { return position_; }
    bool IsNull() const { return model_ == nullptr; }
    friend bool operator==(const TextIterator& a, const TextIterator& b) {
        return a.model_ == b.model_ && a.position_ == b.position_;
    }
    friend bool operator!=(const TextIterator& a, const TextIterator& b) { return !(a == b); }

private:
    const ITextModel* model_ = nullptr;
    TextIndex position_ = 0;
};

class ITextModel : public IPMUnknown {
public:
    enum { kDefaultIID = 0x202 };
    /// The number of UTF-16 units, the final paragraph return included (at least 1).
    virtual int32 TotalLength() const = 0;
    /// The span of the story's own thread: the same as TotalLength (tables are not kept here).
    virtual int32 GetPrimaryStoryThreadSpan() const = 0;
    /// The UTF-16 unit at `position`; 0 outside the text.
    virtual UTF16TextChar GetUnit(TextIndex position) const = 0;
    /// The character at `position` as UTF-32: a surrogate pair is read whole (from either of its
    /// units); `units` (optional) gets 1 or 2. 0 outside the text.
    virtual UTF32TextChar GetChar(TextIndex position, int32* units = nullptr) const = 0;
    /// A copy of `length` units from `start`, clipped to the text.
    virtual WideString CopyRange(TextIndex start, int32 length) const = 0;
    /// An iterator at `position` (clipped to the text).
    virtual TextIterator IteratorAt(TextIndex position) const = 0;
    /// A strand of the story by class (kCharAttrStrandBoss, kParaAttrStrandBoss,
    /// kOwnedItemStrandBoss) as `iid` (adopt it); null for another class or interface.
    virtual IPMUnknown* QueryStrand(ClassID strand, PMIID iid) const = 0;
    /// Deletes `length` units from `start` through the delete command (an undo step of its own
    /// unless a sequence is open). The final return is never deleted; a range reaching it is
    /// cut before it. kFailure for an empty or invalid range.
    virtual ErrorCode Delete(TextIndex start, int32 length) = 0;
};
