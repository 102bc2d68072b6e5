#pragma once
#include "CEventHandler.h"
#include "IDs.h"
#include "K2Vector.h"

class IPanelControlData;
class IPMStream;

/// A row switch's clicks: it shows the widgets of one group and hides the other's (group A the
/// row's value field, group B its nudge-step box), then gives the keyboard focus to the last
/// widget shown. The two groups are the switch's persistent data.
class RanvikSwitchPNGIconEventHandler : public CEventHandler {
public:
    explicit RanvikSwitchPNGIconEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    ~RanvikSwitchPNGIconEventHandler() override = default;
    bool16 MouseMove(IEvent* e) override;
    bool16 LButtonDn(IEvent* e) override;
    /// Flips the row; the panel also calls it with no event.
    bool16 LButtonUp(IEvent* e) override;

    /// A 32-bit count and the widget IDs of group A, then of group B. A count that is negative
    /// or larger than the stream can hold leaves both groups empty.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

    const K2Vector<WidgetID>& GroupA() const { return groupA_; }
    const K2Vector<WidgetID>& GroupB() const { return groupB_; }

private:
    /// Shows group A and hides group B in `panel`, or the other way round.
    void ShowGroups(IPanelControlData* panel, bool showA);

    K2Vector<WidgetID> groupA_;
    K2Vector<WidgetID> groupB_;
};
