#pragma once
#include "CWidgetObserver.h"

/// The preference page's observer: the page's OK and Cancel are the Preferences dialog's, so
/// it acts on nothing.
class FractionsPrefsDialogObserver : public AbstractDialogObserver {
public:
    explicit FractionsPrefsDialogObserver(IPMUnknown* boss) : AbstractDialogObserver(boss) {}
};
