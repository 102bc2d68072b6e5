#pragma once
#include "CEditBoxEventHandler.h"

/// The search field's key handler: while the panel is shown, a combination pressed in the empty
/// field selects the command it triggers (it is consumed), and the down arrow moves the focus
/// to the command list.
class ZeploSearchFieldEH : public WEditBoxEventHandler {
public:
    explicit ZeploSearchFieldEH(IPMUnknown* boss) : WEditBoxEventHandler(boss) {}
    ~ZeploSearchFieldEH() override = default;

    bool16 KeyDown(IEvent* e) override;
};
