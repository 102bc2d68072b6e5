#pragma once
// Base of responder implementations: ignores every signal.
#include "CPMUnknown.h"
#include "IResponder.h"

class CResponder : public CPMUnknown<IResponder> {
public:
    explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
    void Respond(ISignalMgr*) override {}
};
