#pragma once
#include "CWidgetObserver.h"

/// Steps through the tips, opens links, the product's information and the core plug-in's
/// preference page. Keeps the index of the tip shown for the life of the dialog.
class HintoraTipDialogObserver : public CDialogObserver {
public:
    explicit HintoraTipDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

private:
    /// Shows a tip: `direction` 0 a random one, negative the previous, positive the next.
    void ShowTip(int32 direction);
    void OpenLink(IPMUnknown* widget);
    static void ShowProductInfo();
    static void ShowOptions();

    int32 index_ = 0;
};
