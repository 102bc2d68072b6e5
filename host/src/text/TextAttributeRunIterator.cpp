/*
 * Steps through a span of a text model in runs over which each of a chosen set of attribute
 * classes keeps one value. Each step asks the model's compose scanner for every class at the run's
 * start, collects what it finds in a fresh list, and ends the run at the nearest change or the
 * span's end.
 */
#include "text/TextAttributeRunIterator.h"

#include <algorithm>

#include "object/InterfacePtr.h"
#include "text/IComposeScanner.h"
#include "text/ITextModel.h"

TextAttributeRunIterator::TextAttributeRunIterator(const ITextModel* text, TextIndex start, TextIndex end,
                                                   const std::vector<ClassID>& classes)
    : text_(text),
      end_(end),
      classes_(classes),
      range_(0, 0),
      attributes_(std::make_unique<AttributeBossList>()) {
    if (!text_) return;
    const TextIndex total = text_->TotalLength();
    // A negative end or one past the text means the whole text's end; a negative start is taken as
    // 0.
    if (end_ < 0 || end_ > total) end_ = total;
    Read(std::max<TextIndex>(start, 0));
}

TextAttributeRunIterator& TextAttributeRunIterator::operator++() {
    if (IsValid()) Read(range_.End());
    return *this;
}

void TextAttributeRunIterator::Read(TextIndex position) {
    attributes_ = std::make_unique<AttributeBossList>();
    range_ = RangeData(position, position);
    if (!text_ || position >= end_) return;
    InterfacePtr<IComposeScanner> scanner(text_, UseDefaultIID());
    if (!scanner) return;
    // The run ends where the first of the classes changes; a class nobody sets never does.
    int32 length = end_ - position;
    for (const ClassID cls : classes_) {
        int32 held = 0;
        InterfacePtr<IPMUnknown> attribute(
            scanner->QueryAttributeAt(position, end_, cls, &held, IID_IUNKNOWN));
        if (!attribute) continue;
        attributes_->ApplyAttribute(attribute.get());
        // A positive held count caps the run: classes holding 10 and 4 characters from 20 give the
        // run 20 to 24, and the run is always at least one character long so that stepping always
        // moves on.
        if (held > 0) length = std::min(length, held);
    }
    range_ = RangeData(position, position + std::max<int32>(length, 1));
}
