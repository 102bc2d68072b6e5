#pragma once
#include "CEventHandler.h"
#include "IPMStream.h"

/// A click on the sort/find toggle swaps its sort bar for its find box or back; back in sort
/// mode the find text is cleared and the dialog filled again.
class SorlinSortFindWidgetEventHandler : public CEventHandler {
public:
    explicit SorlinSortFindWidgetEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    ~SorlinSortFindWidgetEventHandler() override = default;

    bool16 LButtonUp(IEvent* event) override;
    /// The sort bar's ID, then the find box's.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    /// The two widgets the toggle switches; a handler made without stored IDs takes those of
    /// its side of the dialog.
    void TakeDefaultIDs();
    WidgetID sortBar_;
    WidgetID findBox_;
};
