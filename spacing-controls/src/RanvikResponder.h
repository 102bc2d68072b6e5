#pragma once
#include "CResponder.h"

/// Prepares every document that is created or opened (its observer, the two paragraph attributes
/// in its text defaults), registers the plug-in with it when it is saved, and lets go of its
/// observer before it closes.
class RanvikResponder : public CResponder {
public:
    explicit RanvikResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override;
};
