#pragma once
#include "CResponder.h"

/// Prepares every document that is created or opened (its observer, the three marks in its text
/// defaults, the selection observer on each story) and watches each new story.
class FractionsResponder : public CResponder {
public:
    explicit FractionsResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override;
};
