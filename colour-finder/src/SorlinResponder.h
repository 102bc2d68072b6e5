#pragma once
#include "CResponder.h"

/// Puts the document's selection observer on the active selection when a document is created
/// or opened (once), and takes it off before the document closes.
class SorlinResponder : public CResponder {
public:
    explicit SorlinResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override;
};
