#pragma once
// How the selection suites read an attribute over a range of a story and apply one: shared by
// the text and the layout suite.
#include "IDs.h"
#include "PMReal.h"
#include "PMString.h"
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
/// The same for a string value.
bool ReadString(ITextModel* text, RangeData range, ClassID attribute, PMString& value, bool16& unique);
/// The name of the language at the start of `range` into `name`, and whether it holds over the
/// whole range into `unique`; false (both untouched) when it cannot be read.
bool ReadLanguage(ITextModel* text, RangeData range, PMString& name, bool16& unique);
/// The language called `name` in the language list of document `db`'s workspace; one only the
/// session's list has is copied into the document's list first. kInvalidUID when neither list
/// has it, or `db` is no document.
UID FindOrCopyLanguage(IDataBase* db, const PMString& name);
/// Applies the language `language` (a language object of the story's database) over `range`.
void ApplyLanguage(ITextModel* text, RangeData range, UID language, ClassID strand);
/// Applies `attribute` with a 16-bit (or real) value over `range` on `strand` as one undoable
/// command; does nothing when the attribute cannot be made.
void ApplyInt16(ITextModel* text, RangeData range, ClassID attribute, int16 value, ClassID strand);
void ApplyReal(ITextModel* text, RangeData range, ClassID attribute, PMReal value, ClassID strand);
/// Takes the overrides off the character run and the paragraph at the range's start, then off
/// those at each following paragraph's start up to the range's end, as one undo step "Clear All
/// Overrides". A caret clears its run and paragraph.
void ClearAllOverrides(ITextModel* text, RangeData range);
/// True when the story `story` of `db` runs through one text frame only: its frame list's first
/// and last columns belong to the same frame.
bool HeldByOneFrame(IDataBase* db, UID story);

}  // namespace RanvikTextAccess
