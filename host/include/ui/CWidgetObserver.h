#pragma once
// Observers of a dialog's, page's or panel's widgets. They sit on the dialog (page, panel) boss
// and attach to widgets found by ID in that boss's IPanelControlData.
#include "subject/CObserver.h"
#include "ui/ITriStateControlData.h"
#include "types/PMString.h"

class IPanelControlData;

/// Attaching helpers shared by the widget and dialog observers.
class CWidgetObserver : public CObserver {
public:
    explicit CWidgetObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER)
        : CObserver(boss, attachIID) {}

    /// Attaches this observer to the subject of `widget` (searched at any depth in `panel`, by
    /// default the observer's own boss's panel) for `protocol`. Nothing when the widget is missing.
    void AttachToWidget(const WidgetID& widget, const PMIID& protocol, IPanelControlData* panel = nullptr);
    void DetachFromWidget(const WidgetID& widget, const PMIID& protocol, IPanelControlData* panel = nullptr);

    /// Sets a widget's text (ITextControlData); nothing when missing.
    void SetTextControlData(const WidgetID& widget, const PMString& text, IPanelControlData* panel = nullptr,
                            bool16 invalidate = kTrue, bool16 notify = kFalse);
    PMString GetTextControlData(const WidgetID& widget, IPanelControlData* panel = nullptr) const;
    /// A widget's tri-state; kUnselected when it is missing.
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widget,
                                                          IPanelControlData* panel = nullptr) const;

protected:
    /// The observer's own boss's panel data, no new reference; null when it has none.
    IPanelControlData* OwnPanel() const;
};

/// Base of observers of dialog and preference-page widgets that leave OK and Cancel to the
/// host (preference pages: the Preferences dialog's own buttons).
class AbstractDialogObserver : public CWidgetObserver {
public:
    explicit AbstractDialogObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER)
        : CWidgetObserver(boss, attachIID) {}
};

/// The host's dialog observer: OK (0x602) validates, applies and closes through the dialog's
/// controller; Cancel (0x603) closes. Subclasses call the base's AutoAttach, AutoDetach and
/// Update first.
class CDialogObserver : public AbstractDialogObserver {
public:
    explicit CDialogObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER)
        : AbstractDialogObserver(boss, attachIID) {}

    /// Attaches to the OK and Cancel buttons under IID_IBOOLEANCONTROLDATA.
    void AutoAttach() override;
    void AutoDetach() override;
    /// On kTrueStateMessage from OK: the controller's ApplyAndClose; from Cancel: CancelDialog.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
