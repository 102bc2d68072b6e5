#pragma once
#include "CDialogController.h"

/// Controller of the "New Set" dialog; the host's defaults until the shortcut dialog opens it.
class KestrinToolsNewSetZeploDialogController : public CDialogController {
public:
    explicit KestrinToolsNewSetZeploDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};
