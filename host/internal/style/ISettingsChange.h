#pragma once
// What a holder of item settings (style/IObjectSettings.h) is told when its text wrap changes,
// set or read back by undo, redo or a file. Page items answer it (the layout area notes the
// change, so that the text that flows around an item is composed again); object styles do not.
#include "object/IPMUnknown.h"

constexpr PMIID IID_ISETTINGSCHANGE{0x7CB1};

class ISettingsChange : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CB1 };
    virtual void SettingsChanged() = 0;
};
