#pragma once
// Reading and changing text attributes of whatever is current: the selected text or text frames
// (through the spacing suite) or, when nothing of that kind is selected, the session workspace's
// text defaults. Also the menu names of the nudge actions and what fills the spacing panel's
// fields and switches. Nothing here keeps state.
#include "IDs.h"
#include "PMReal.h"
#include "PMString.h"
#include "UIDRef.h"

class IPMUnknown;
class IPanelControlData;
class IRanvikSelectionSuite;
class ISelectionOptionSuite;
class IUnitOfMeasure;

namespace RanvikTextAttributeUtils {

/// Tri-states of an on/off property over a selection; the host's tri-state control values.
enum TriState : int32 { kOff = 0, kMixed = 1, kOn = 2 };

// --- The text defaults of the session workspace.
/// The real attribute `attribute` of the defaults; `found` is what the defaults report.
void GetDefaultRealAttribute(ClassID attribute, PMReal& value, bool16& found);
/// The 16-bit attribute `attribute` of the defaults: true when it is 1; `found` is always true.
void GetDefaultBoolAttribute(ClassID attribute, bool16& value, bool16& found);
/// Sets a real (or 16-bit) attribute of the defaults with the set-defaults command.
void ApplyDefaultRealAttribute(ClassID attribute, PMReal value);
void ApplyDefaultIntAttribute(ClassID attribute, int32 value);

// --- The selection, else the defaults.
/// Sets a paragraph attribute of the selection (or of the defaults); false, setting nothing,
/// for a value outside the attribute's range (RanvikSettingRanges).
bool SetRealAttribute(ClassID attribute, PMReal value);
/// The same for a character attribute (point size, leading).
bool SetCharacterAttribute(ClassID attribute, PMReal value);
/// Adds `delta` to the attribute's current value (on a mixed selection: the value the suite
/// reports) and sets the sum, stopped at the attribute's range; nothing when that is the value
/// already.
void AddToRealAttribute(ClassID attribute, PMReal delta);
/// Add `delta`, a fraction (0.01 is 1 %), to the three values of the family (each stopped at the
/// family's range) as one undo step
/// "Apply Text Attributes" (" To Workspace" after it when the defaults change). The host keeps
/// the values in percent (100 is 100 %), so 0.01 adds one percentage point.
void AddToWordSpacing(PMReal delta);
void AddToLetterSpacing(PMReal delta);
void AddToGlyphScaling(PMReal delta);
/// Lock first line position: kOn, kOff, or kMixed over a mixed selection.
int32 GetLockFirstLineState();
void SetLockFirstLine(bool16 on);

// --- Language.
/// The language's name and whether it holds over the whole selection; both unchanged when it
/// cannot be read.
void GetCurrentLanguage(PMString& name, bool16& unique);
/// Applies the language called `name` to the selection, or to the defaults.
void ApplyLanguage(const PMString& name);

// --- Apply leading to entire paragraphs (a composition preference of the workspace).
/// kOn or kOff (never mixed).
int32 GetCompositionFlagState();
void SetCompositionFlag(bool16 on);

// --- The item flag of the selected text frames.
/// kOn, kOff or kMixed over the selected text frames; kOff without any.
int32 GetItemFlagState();
/// Sets the flag of `item` where the host allows it and, with `recurse`, of its children, depth
/// first; a failed command stops the descent below that item.
void SetItemFlag(const UIDRef& item, bool16 on, bool16 recurse);
/// SetItemFlag with `on` for each selected text frame, from its root page item down.
void SetItemFlagOfSelectedFrames(bool16 on);

// --- Menu names.
/// The key translated, then `value` (in `unit`'s measure) as the unit writes it; plain digits
/// without a unit. Not translatable.
PMString MakeMeasureMenuName(const PMString& key, const IUnitOfMeasure* unit, PMReal value);
/// The key translated, then `value` and "%". Not translatable.
PMString MakePercentMenuName(const PMString& key, PMReal value);
/// Names the nudge and word-spacing actions from the current steps and tells the shortcuts
/// panel that the actions changed.
void RefreshNudgeMenuNames();

// --- The spacing panel's fields and switches (`suite` null: the defaults).
void RefreshPointSizeField(IPanelControlData* panel, IRanvikSelectionSuite* suite);
void RefreshLeadingField(IPanelControlData* panel, IRanvikSelectionSuite* suite);
void RefreshRealField(IPanelControlData* panel, WidgetID field, ClassID attribute,
                      IRanvikSelectionSuite* suite);
void SetWidgetTriState(WidgetID widget, int32 state, IPanelControlData* panel, bool16 invalidate,
                       bool16 notify);
void EnablePanelWidget(IPanelControlData* panel, WidgetID widget, bool16 enable, bool16 invalidate);
void RefreshLockFirstLineSwitch(IPanelControlData* panel);
void RefreshItemFlagSwitch(IPanelControlData* panel);
void RefreshSuiteOptionSwitch(IPanelControlData* panel);
/// Gives the field's nudge buttons `step` (points) as an amount in unit class `unit`.
void SetFieldNudgeAmounts(IPanelControlData* panel, WidgetID field, ClassID unit, PMReal step);
/// The same in the user's unit: type size, or the horizontal or vertical distance unit.
void ApplyNudgeStepToField(IPanelControlData* panel, WidgetID field, PMReal step, bool16 isDistance,
                           bool16 isHorizontal);
/// The unit a person measures a field's value in (adopt it): the active context's type-size unit
/// when `isDistance` is false, else its horizontal or vertical unit; null when it cannot be had.
IUnitOfMeasure* QueryFieldUnit(bool16 isDistance, bool16 isHorizontal);
/// The length typed into the field `view`, in points: a plain number in the field's unit
/// (QueryFieldUnit), a number with a unit in that unit. False when the text is no length, or
/// (when the field carries a range) the length lies outside the field's range in points.
bool ReadLengthField(const IPMUnknown* view, bool16 isDistance, bool16 isHorizontal, PMReal& points);

/// The current selection's spacing suite (adopt it); null without a document or selection the
/// suite serves.
IRanvikSelectionSuite* QueryCurrentSuite();
/// The host's option suite of the current selection (adopt it); null without one.
ISelectionOptionSuite* QueryOptionSuite();
/// The spacing panel's widgets (adopt them); null when the panel is not there.
IPanelControlData* QueryPanel();

}  // namespace RanvikTextAttributeUtils
