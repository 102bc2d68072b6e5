#pragma once
// How the selection suites read an attribute over a range of a story and apply one: shared by
// the text and the layout suite.
#include "IDs.h"
#include "PMReal.h"
#include "RangeData.h"

class IDataBase;
class ITextModel;

namespace RanvikTextAccess {

/// The story's text range, `range` clipped to it.
RangeData Clipped(ITextModel* text, RangeData range);
/// The 16-bit value of `attribute` at the start of `range` into `value`, and whether it holds over
/// the whole range into `unique`; false (both untouched) when it cannot be read.
bool ReadInt16(ITextModel* text, RangeData range, ClassID attribute, bool16& value, bool16& unique);
/// The same for a real value.
bool ReadReal(ITextModel* text, RangeData range, ClassID attribute, PMReal& value, bool16& unique);
/// Applies `attribute` with a 16-bit (or real) value over `range` on `strand` as one undoable
/// command; does nothing when the attribute cannot be made.
void ApplyInt16(ITextModel* text, RangeData range, ClassID attribute, int16 value, ClassID strand);
void ApplyReal(ITextModel* text, RangeData range, ClassID attribute, PMReal value, ClassID strand);
/// True when the story `story` of `db` runs through one text frame only: its frame list's first
/// and last columns belong to the same frame.
bool HeldByOneFrame(IDataBase* db, UID story);

}  // namespace RanvikTextAccess
