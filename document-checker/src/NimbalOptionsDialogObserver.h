#pragma once
#include "CWidgetObserver.h"

/// The options dialog's buttons: OK applies and closes, Cancel closes; nothing of its own.
class NimbalOptionsDialogObserver : public CDialogObserver {
public:
    explicit NimbalOptionsDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
};
