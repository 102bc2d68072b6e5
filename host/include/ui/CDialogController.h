#pragma once
// Base of dialog and preference-page controllers. Subclasses override InitializeDialogFields,
// ValidateDialogFields and ApplyDialogFields, calling the base's Initialize/Apply first when
// they want its (empty) behaviour.
#include "object/CPMUnknown.h"
#include "ui/IDialogController.h"

class IPanelControlData;

class CDialogController : public CPMUnknown<IDialogController> {
public:
    explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}

    void InitializeDialogFields(IActiveContext*) override {}
    WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
    /// Validates; when refused focuses the widget and answers false; otherwise applies, closes
    /// the dialog (a preference page: nothing more) and answers true.
    bool16 ApplyAndClose(IActiveContext* context, const WidgetID& widgetID) override;
    /// Closes the dialog without applying.
    void CancelDialog() override;
    bool16 IsInitialized() const override { return initialized_; }
    void SetInitialized(bool16 initialized) override { initialized_ = initialized ? kTrue : kFalse; }

    void SetTextControlData(const WidgetID& widget, const PMString& text, bool16 invalidate = kTrue,
                            bool16 notify = kFalse) override;
    PMString GetTextControlData(const WidgetID& widget) const override;
    void SetTriStateControlData(const WidgetID& widget, bool16 selected, bool16 invalidate = kTrue,
                                bool16 notify = kFalse) override;
    bool16 GetTriStateControlData(const WidgetID& widget) const override;
    void SetTextValue(const WidgetID& widget, const PMReal& value, bool16 invalidate = kTrue,
                      bool16 notify = kFalse) override;
    PMReal GetTextValue(const WidgetID& widget, bool16* notANumber = nullptr) const override;

protected:
    /// The boss's panel data (the dialog's or page's widgets), no new reference; null if none.
    IPanelControlData* GetPanel() const;

private:
    bool16 initialized_ = kFalse;
};
