#pragma once
#include "CWidgetObserver.h"

/// Observer of the "Assign Keyboard Shortcut" dialog's buttons; the host's OK and Cancel handling for now.
class KestrinToolsShortcutDialogObserver : public CDialogObserver {
public:
    explicit KestrinToolsShortcutDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
};
