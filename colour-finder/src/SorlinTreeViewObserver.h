#pragma once
#include "CObserver.h"

/// Shows a change of a swatch tree's selection in the dialog: the side's chips, description and
/// usage text, and the buttons; a new source selection starts the find again.
class SorlinTreeViewObserver : public CObserver {
public:
    explicit SorlinTreeViewObserver(IPMUnknown* boss) : CObserver(boss) {}
    ~SorlinTreeViewObserver() override = default;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
