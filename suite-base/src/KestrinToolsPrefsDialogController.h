#pragma once
#include "CDialogController.h"

/// A preference page controller that no boss of the plug-in carries: registered, with the host's defaults.
class KestrinToolsPrefsDialogController : public CDialogController {
public:
    explicit KestrinToolsPrefsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};
