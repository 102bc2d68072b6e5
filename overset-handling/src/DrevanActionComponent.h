#pragma once
#include "CActionComponent.h"
#include "UIDList.h"

/// Marks and unmarks the selected stories (with a marker on each of their frames) and opens the
/// plug-in's preference page.
class DrevanActionComponent : public CActionComponent {
public:
    explicit DrevanActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;

    /// Marks (`enable`) or unmarks the selected stories of the context's document, adds or removes
    /// their frames' markers in the same undo step and, when marking, schedules the handling of
    /// the first story that oversets.
    static void MarkSelectedStories(IActiveContext* context, bool16 enable);
};
