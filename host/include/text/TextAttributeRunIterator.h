#pragma once
// Walks a range of a story in runs over which none of a set of attribute classes changes its
// value, each run with its range and the attributes of those classes in force over it.
#include <memory>
#include <vector>

#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/TextIDs.h"
#include "types/RangeData.h"

class ITextModel;

class TextAttributeRunIterator {
public:
    /// Over [start, end) of `text` (clipped to the story; -1 end: the story's end), for the
    /// classes `classes`. The iterator stands on the first run; an empty range or a story
    /// without a compose scanner gives no run at all.
    TextAttributeRunIterator(const ITextModel* text, TextIndex start, TextIndex end,
                             const std::vector<ClassID>& classes);

    /// False once the walk has passed the range's end.
    bool IsValid() const { return range_.Length() > 0; }
    /// The current run.
    RangeData GetRange() const { return range_; }
    /// The attributes of the given classes in force over the current run, one per class the
    /// story resolves (a class nobody sets is missing); read only, good until the next step.
    const AttributeBossList& GetAttributes() const { return *attributes_; }
    /// The attribute of class `cls` over the current run as `iid` (adopt it); null when the
    /// run's list lacks it.
    IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const { return attributes_->QueryByClassID(cls, iid); }
    /// Moves to the next run.
    TextAttributeRunIterator& operator++();

private:
    void Read(TextIndex position);

    const ITextModel* text_;
    TextIndex end_;
    std::vector<ClassID> classes_;
    RangeData range_;
    std::unique_ptr<AttributeBossList> attributes_;
};
