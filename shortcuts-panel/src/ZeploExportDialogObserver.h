#pragma once
#include "CWidgetObserver.h"

/// Switches the export dialog between its two organisations: by product area (the area list
/// on, the command filters) and by context (the context list on, the shortcut filters).
class ZeploExportDialogObserver : public CDialogObserver {
public:
    explicit ZeploExportDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
