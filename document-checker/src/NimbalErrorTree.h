#pragma once
// What the checker panel does with its error tree: check the front document again and rebuild
// the tree, step its selection with the previous and next buttons, and lead to the object of
// the error a row shows.
#include "PMTypes.h"

class INimbalError;
class IPMUnknown;

/// Rebuilds the error tree of the panel that `panelWidget` belongs to (the panel boss or any
/// widget on it) from the front document's list, and enables the two buttons when it has rows.
void NimbalRefreshErrorTree(const IPMUnknown* panelWidget);

/// Refreshes the front document's error list; rebuilds the tree when the list changed, or
/// always with `rebuildAnyway`.
void NimbalCheckFrontDocument(const IPMUnknown* panelWidget, bool16 rebuildAnyway);

/// Selects the row before (`forward` false) or after the selected one, wrapping around; with no
/// row or several selected, the last row (previous) or the first (next).
void NimbalStepErrorTree(const IPMUnknown* panelWidget, bool16 forward);

/// Selects the object of `error` in the front document: its text range, its page item, its page
/// (the front layout turns to it), or its style in the host's styles panel.
void NimbalShowError(const INimbalError* error);
