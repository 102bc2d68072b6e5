#pragma once
#include "CResponder.h"

/// Attaches the document observer when a document is created or opened and detaches it before
/// the document closes.
class DrevanResponder : public CResponder {
public:
    explicit DrevanResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override;
};
