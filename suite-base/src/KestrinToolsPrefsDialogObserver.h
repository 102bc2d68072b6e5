#pragma once
#include "CWidgetObserver.h"

/// A preference page observer that no boss of the plug-in carries: registered, with the host's defaults.
class KestrinToolsPrefsDialogObserver : public AbstractDialogObserver {
public:
    explicit KestrinToolsPrefsDialogObserver(IPMUnknown* boss) : AbstractDialogObserver(boss) {}
};
