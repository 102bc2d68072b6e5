#include "run/RunParts.h"

#include <atomic>

namespace pagehost {
namespace {

RunParts*& Newest() {
    static RunParts* newest = nullptr;
    return newest;
}

// The parts used outside any run; made afresh whenever a run is made or goes.
std::unique_ptr<RunParts>& Idle() {
    static std::unique_ptr<RunParts> idle;
    return idle;
}

// Idle parts being destroyed: what their parts let go of while they go still finds them.
RunParts*& DyingIdle() {
    static RunParts* dying = nullptr;
    return dying;
}

void DropIdle() {
    std::unique_ptr<RunParts> idle = std::move(Idle());
    if (!idle) return;
    DyingIdle() = idle.get();
    idle.reset();
    DyingIdle() = nullptr;
}

}  // namespace

RunParts::RunParts() {
    if (Idle() && Idle().get() != this) DropIdle();
    previous_ = Newest();
    Newest() = this;
}

RunParts::~RunParts() {
    Stop();
    // A part may reach another while it goes (releasing what it held): take each out of the
    // list before destroying it, so that the list is never changed under its own feet.
    while (!parts_.empty()) {
        std::unique_ptr<RunPart> part = std::move(parts_.back().second);
        parts_.pop_back();
        bySlot_.clear();
        part.reset();
    }
    if (Newest() == this) Newest() = previous_;
    if (!idle_) DropIdle();
}

RunParts& RunParts::Current() {
    if (Newest()) return *Newest();
    if (DyingIdle()) return *DyingIdle();
    if (!Idle()) {
        Idle().reset(new RunParts);
        Idle()->idle_ = true;
        // The idle parts are no run: code outside a run must not find them as the newest.
        Newest() = Idle()->previous_;
    }
    return *Idle();
}

void RunParts::Start() {
    if (started_) return;
    started_ = true;
    // By index: a starting part may add one, which starts as it is added.
    const size_t count = parts_.size();
    for (size_t i = 0; i < count; ++i) parts_[i].second->StartPart();
}

void RunParts::Stop() {
    if (!started_) return;
    started_ = false;
    // By index: a stopping part may add one (made on first use), which then needs no stop.
    for (size_t i = parts_.size(); i > 0; --i) parts_[i - 1].second->StopPart();
}

size_t RunParts::NewSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

RunPart* RunParts::Find(std::type_index type) const {
    for (const auto& entry : parts_) {
        if (entry.first == type) return entry.second.get();
    }
    return nullptr;
}

void RunParts::Add(std::type_index type, std::unique_ptr<RunPart> part) {
    parts_.emplace_back(type, std::move(part));
    if (started_) parts_.back().second->StartPart();
}

}  // namespace pagehost
