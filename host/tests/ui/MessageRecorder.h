/*
 * A test observer that appends each Update's change and protocol IDs, as plain numbers, to
 * messages in arrival order. Its reference counting, interface queries and attach hooks do
 * nothing, so it can live on a test's stack, and the test attaches and detaches it itself.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "IObserver.h"
#include "ISubject.h"

namespace ui_test {

using Message = std::pair<uint32_t, uint32_t>;  // change, protocol

// Watches one widget under several protocols and keeps what arrives, in order.
class Recorder : public IObserver {
public:
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void AutoAttach() override {}
    void AutoDetach() override {}
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        // Only the two IDs are kept; the subject and the data pointer are ignored.
        messages.emplace_back(change.Get(), protocol.Get());
    }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() const override { return kTrue; }
    PMIID GetAttachIID() const override { return IID_IOBSERVER; }
    std::vector<Message> messages;
};

}  // namespace ui_test
