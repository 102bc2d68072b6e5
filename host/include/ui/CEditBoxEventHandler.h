#pragma once
// The edit box's event handler, public so that a plug-in can derive its own from it (a search
// field that reacts to certain keys first). As on desktop platforms a key stroke reaches the
// handler twice: KeyDown with the key, and then, whatever KeyDown answered, a character event
// (KeyCmd) with the typed character; combinations with Ctrl or Alt type no character.
#include "graphics/CEventHandler.h"

class CEditBoxEventHandler : public CEventHandler {
public:
    explicit CEditBoxEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    ~CEditBoxEventHandler() override = default;

    /// The editing keys: Backspace removes the last character of the text (its observers hear
    /// 0x78B under 0x603) and answers kTrue; every other key answers kFalse.
    bool16 KeyDown(IEvent* e) override;
    /// The character event: appends the typed character (lower case unless Shift is held) to
    /// the text, with 0x78B under 0x603, and answers kTrue; kFalse for an event that types none.
    bool16 KeyCmd(IEvent* e) override;
    bool16 CanHaveKeyFocus() const override { return kTrue; }
};

/// The platform's edit-box handler: the host's edit box uses it, a plug-in may derive from it.
class WEditBoxEventHandler : public CEditBoxEventHandler {
public:
    explicit WEditBoxEventHandler(IPMUnknown* boss) : CEditBoxEventHandler(boss) {}
    ~WEditBoxEventHandler() override = default;
};
