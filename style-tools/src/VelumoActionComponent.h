#pragma once
#include "CActionComponent.h"

class IDialog;
class ITreeViewController;

/// The entry point of every style tool: compares the styles selected in a styles panel, creates
/// styles from local formatting, and opens the remove-overrides and style-report dialogs.
class VelumoActionComponent : public CActionComponent {
public:
    explicit VelumoActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* ac, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* ac, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;

private:
    /// The controller of the style tree the action was invoked from (adopt it), or null.
    ITreeViewController* FindStyleTreeController(IPMUnknown* widget) const;
    void CompareSelectedStyles(IActiveContext* ac, IPMUnknown* widget) const;
    void OpenReportDialog(bool16 paragraphStyles) const;
};
