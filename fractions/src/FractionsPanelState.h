#pragma once
// How the fractions panel's buttons follow the selection: the rule that says whether the chosen
// range can be worked on, the labels and states of the two mark buttons, and the Find button's
// label after a selection change. The selection observer and the panel's own observer use it.
#include "PMTypes.h"

class IPanelControlData;
class ISelectionMessage;

namespace FractionsPanelState {

/// The range drop-down's entries: what the process and Find buttons work on.
enum Range { kAllDocuments = 0, kDocument = 1, kStories = 2, kToEndOfStory = 3, kSelection = 4 };

/// The fractions panel's widgets (adopted), or null when the host has no such panel.
IPanelControlData* QueryPanel();
/// Whether the range of drop-down index `index` can be worked on with the current front
/// document and selection.
bool CanWorkOn(int32 index);
/// Enables the mark buttons for a selection of some length and labels the ignore button Enable
/// when every selected character is ignored; false when the panel, a button or what it reads is
/// missing.
bool UpdateMarkButtons();
/// The selection changed: the process, Find and automatic widgets follow the range rule, the
/// mark buttons are disabled where it fails, and (for `message` of the first type) the Find
/// button reads Find Next right after a find and Find otherwise.
void SelectionChanged(const ISelectionMessage* message);

}  // namespace FractionsPanelState
