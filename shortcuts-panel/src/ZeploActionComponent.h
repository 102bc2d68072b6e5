#pragma once
#include "CActionComponent.h"

/// The panel menu's actions: choose, create, delete, load and save shortcut sets, toggle the
/// show-only-assigned filter, export, and the product information.
class ZeploActionComponent : public CActionComponent {
public:
    explicit ZeploActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}
    ~ZeploActionComponent() override = default;

    void UpdateActionStates(IActiveContext* context, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;

    /// Notifies the panel that holds `widget` (the widget itself or a parent with panel data) of
    /// `change` under 0xD201; nothing without such a panel or its panel widget.
    void SendPanelMessage(IPMUnknown* widget, const ClassID& change) const;

private:
    void ChooseSet(int32 kind, int32 index, IPMUnknown* widget) const;
    void NewSet(IPMUnknown* widget) const;
    void DeleteSet(IPMUnknown* widget) const;
    void LoadSet(IPMUnknown* widget) const;
    void SaveSet() const;
    void ShowAbout() const;
    void SendSetChanged(IPMUnknown* widget) const;
};
