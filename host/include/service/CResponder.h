#pragma once
// Base of responder implementations: ignores every signal.
#include "object/CPMUnknown.h"
#include "service/IResponder.h"

class CResponder : public CPMUnknown<IResponder> {
public:
    explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
    void Respond(ISignalMgr*) override {}
};
