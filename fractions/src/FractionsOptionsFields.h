#pragma once
// The twelve option widgets the options dialog and the preference page share: which widget
// shows which option, and by what factor its number is shown.
#include "IDs.h"
#include "PMTypes.h"

class IFractionsOptionsData;
class IPanelControlData;

namespace FractionsOptionsFields {

/// Shows `options` in the widgets of `panel`: the boxes checked or not (no notification), the
/// numbers times their factor. Stops at the first widget missing; false then.
bool Show(IPanelControlData* panel, const IFractionsOptionsData* options);
/// Reads the widgets of `panel` into `options` (numbers divided by their factor, as the host
/// parses them). False when a widget is missing.
bool Read(IPanelControlData* panel, IFractionsOptionsData* options);
/// Creates the set-options command, fills it from the widgets of `panel` and processes it; a
/// widget missing leaves it unprocessed (kFailure).
ErrorCode Apply(IPanelControlData* panel);

}  // namespace FractionsOptionsFields
