#pragma once
// The children of a container widget (dialog, panel, group, cluster, tree row, tree view).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IControlView;

class IPanelControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x607 };

    /// The control view of the widget with `id`: this widget's own view when its ID is `id`,
    /// else the first in a depth-first walk below this one (children before later siblings),
    /// looking at most `depth` levels down (1: the direct children only). No new reference: the
    /// tree holds the widget. Null when none.
    virtual IControlView* FindWidget(const WidgetID& id, int32 depth = 9999) const = 0;
    virtual int32 Length() const = 0;
    /// The n-th direct child's control view, no new reference; null out of range.
    virtual IControlView* GetWidget(int32 index) const = 0;
    /// Index of a direct child, -1 when it is not one.
    virtual int32 GetIndex(const IControlView* view) const = 0;
    /// Adds the widget whose view is `view` as the last child (or at `at`); the panel keeps a
    /// reference and becomes the widget's parent.
    virtual void AddWidget(IControlView* view, int32 at = -1, bool16 invalidate = kTrue) = 0;
    /// Removes the child at `index` and releases the panel's reference.
    virtual void RemoveWidget(int32 index, bool16 invalidate = kTrue) = 0;
    virtual void ReleaseAll(bool16 invalidate = kTrue) = 0;
};
