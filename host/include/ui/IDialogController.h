#pragma once
// What a dialog (or preference page) does with its fields: initialise, validate, apply.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IActiveContext;

class IDialogController : public IPMUnknown {
public:
    enum { kDefaultIID = 0x62A };

    /// Fills the fields; run by the host when the dialog opens (unless already initialised).
    virtual void InitializeDialogFields(IActiveContext* context) = 0;
    /// kInvalidWidgetID when the fields are valid; otherwise the widget to focus, and the dialog
    /// stays open.
    virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
    /// Applies the fields; `widgetID` is the button that closed the dialog.
    virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;
    /// Validates and, when valid, applies and closes (what OK does). False when refused.
    virtual bool16 ApplyAndClose(IActiveContext* context, const WidgetID& widgetID) = 0;
    virtual void CancelDialog() = 0;
    virtual bool16 IsInitialized() const = 0;
    virtual void SetInitialized(bool16 initialized) = 0;

    // Helpers for fields found by widget ID in the dialog (any depth); missing widgets are
    // ignored (Set) or read as empty / unselected (Get).
    virtual void SetTextControlData(const WidgetID& widget, const PMString& text, bool16 invalidate = kTrue,
                                    bool16 notify = kFalse) = 0;
    virtual PMString GetTextControlData(const WidgetID& widget) const = 0;
    virtual void SetTriStateControlData(const WidgetID& widget, bool16 selected, bool16 invalidate = kTrue,
                                        bool16 notify = kFalse) = 0;
    virtual bool16 GetTriStateControlData(const WidgetID& widget) const = 0;
    virtual void SetTextValue(const WidgetID& widget, const PMReal& value, bool16 invalidate = kTrue,
                              bool16 notify = kFalse) = 0;
    virtual PMReal GetTextValue(const WidgetID& widget, bool16* notANumber = nullptr) const = 0;
};
