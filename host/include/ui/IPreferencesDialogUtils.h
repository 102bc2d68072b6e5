#pragma once
// The host's Preferences dialog, as a plug-in opens it at one of its pages: on the utilities
// boss (UtilsBoss::QueryUtils(IID_IPREFERENCESDIALOGUTILS)).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IPREFERENCESDIALOGUTILS{0x30122};

class IPreferencesDialogUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30122 };

    /// Whether `page` is the widget ID of one of the dialog's pages (a plug-in's preference page).
    virtual bool16 IsPreferencePage(WidgetID page) const = 0;
    /// Opens the dialog at `page` (the first page for one it does not have) and runs it modally
    /// until it closes. kFailure when the dialog cannot be made.
    virtual ErrorCode ShowPreferences(WidgetID page) = 0;
};
