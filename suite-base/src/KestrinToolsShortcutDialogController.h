#pragma once
#include "CDialogController.h"

/// Controller of the "Assign Keyboard Shortcut" dialog. Its fields are filled and applied once the slot
/// actions open it; until then it keeps the host's defaults.
class KestrinToolsShortcutDialogController : public CDialogController {
public:
    explicit KestrinToolsShortcutDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};
