#pragma once
// The host commands and look-ups the fraction engine and the fraction commands make on a story:
// one place for how the plug-in applies attributes, replaces text and reads its marks.
#include <memory>

#include "AttributeBossList.h"
#include "ICommand.h"
#include "PMTypes.h"
#include "WideString.h"

class IComposeScanner;
class IPMFont;
class ITextModel;

namespace FractionsTextCommands {

/// How an apply command is made: `tagged` gives it the plug-in's creator ID (automatic
/// fractions passes over such changes); `regularUndo` sets its undoability to the host's 0.
struct ApplyHow {
    bool tagged = true;
    bool regularUndo = true;
    /// The command's name (a translation key); null: the host's.
    const char* name = nullptr;
};

/// Applies `attributes` over [start, start + length) on the character strand at once, with the
/// command's boolean data set; answers the command's error code (kFailure without one).
ErrorCode Apply(ITextModel* text, int32 start, int32 length,
                const std::shared_ptr<AttributeBossList>& attributes, ApplyHow how = ApplyHow());
/// Applies one attribute of class `cls` with the 16-bit value `value` (a mark, OpenType fraction).
ErrorCode ApplyFlag(ITextModel* text, int32 start, int32 length, ClassID cls, bool16 value,
                    ApplyHow how = ApplyHow());
/// Replaces [start, start + length) by `replacement` with the plug-in's creator ID.
ErrorCode Replace(ITextModel* text, int32 start, int32 length, const WideString& replacement);
/// Replaces the precomposed fraction at `position` by its digits and "/" (the text grows by 2).
ErrorCode ExpandPrecomposed(ITextModel* text, int32 position);

/// The 16-bit value of attribute `cls` for the one character at `position`; false when the
/// attribute or its value cannot be read.
bool ReadFlag(IComposeScanner* scanner, int32 position, ClassID cls, bool16& value);
/// True when `font` has a real glyph for `c`.
bool IsAvailable(const IPMFont* font, UTF32TextChar c);

}  // namespace FractionsTextCommands
