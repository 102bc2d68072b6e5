#include "run/RunParts.h"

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

}  // namespace

RunParts::RunParts() {
    if (Idle() && Idle().get() != this) Idle().reset();
    previous_ = Newest();
    Newest() = this;
}

RunParts::~RunParts() {
    Stop();
    while (!parts_.empty()) parts_.pop_back();
    if (Newest() == this) Newest() = previous_;
    if (!idle_) Idle().reset();
}

RunParts& RunParts::Current() {
    if (Newest()) return *Newest();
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
    for (auto& entry : parts_) entry.second->StartPart();
}

void RunParts::Stop() {
    if (!started_) return;
    started_ = false;
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) it->second->StopPart();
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
