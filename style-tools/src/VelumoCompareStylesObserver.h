#pragma once
#include "CObserver.h"

/// Redraws the comparison grid when one of its scroll bars moves.
class VelumoCompareStylesObserver : public CObserver {
public:
    explicit VelumoCompareStylesObserver(IPMUnknown* boss) : CObserver(boss) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

private:
    void AttachToBars(bool attach);

    // The scroll positions last acted on; none until the first change.
    bool havePositions_ = false;
    int32 lastVertical_ = 0;
    int32 lastHorizontal_ = 0;
};
