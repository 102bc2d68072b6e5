#pragma once
#include "CResponder.h"

/// Prepares every document that is created or opened (its observer, the three marks in its text
/// defaults, the selection observer on each story), watches each new story, and on the save
/// signals marks what asks to be saved and records the plug-in with the document.
class FractionsResponder : public CResponder {
public:
    explicit FractionsResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override;
};
