// The document checker's part of the shared benchmarks (bench/OwnerParts.h): its gathering over a
// document, reached through the checker's own gatherer.
#include <memory>

#include "DataInterfaces.h"
#include "IDataBase.h"
#include "INimbalGatherer.h"
#include "InterfacePtr.h"
#include "OwnerParts.h"

namespace bench {
namespace {

// A fingerprint of what the checker found, in order: each error's kind, code, message, target,
// page and range (FNV-1a, 32 bits, so that the counter holds it exactly). A change to the
// checker that keeps its results keeps this figure.
double ErrorsDigest(const NimbalErrorVector& errors) {
    uint32 hash = 2166136261u;
    auto mix = [&hash](int64_t value) {
        for (int k = 0; k < 8; ++k, value >>= 8) hash = (hash ^ static_cast<uint8>(value & 0xFF)) * 16777619u;
    };
    for (const InterfacePtr<INimbalError>& error : errors) {
        if (!error) continue;
        mix(::GetClass(error.get()).Get());
        mix(error->GetCode());
        for (const char c : error->GetMessage().GetUTF8String()) mix(c);
        if (InterfacePtr<IUIDData> target = InterfacePtr<IUIDData>(error, UseDefaultIID()))
            mix(target->GetItem().Get());
        if (InterfacePtr<IUIDData> page = InterfacePtr<IUIDData>(error, PMIID(0x1417)))
            mix(page->GetItem().Get());
        if (InterfacePtr<IRangeData> range = InterfacePtr<IRangeData>(error, UseDefaultIID()))
            mix(range->GetStart()), mix(range->GetEnd());
    }
    return static_cast<double>(hash);
}

class NimbalGathering : public ProblemGathering {
public:
    explicit NimbalGathering(INimbalGatherer* gatherer) : gatherer_(gatherer) {}
    void Gather() override { errors_ = gatherer_->Gather(); }
    size_t Found() const override { return errors_.size(); }
    double Digest() const override { return ErrorsDigest(errors_); }

private:
    InterfacePtr<INimbalGatherer> gatherer_;
    NimbalErrorVector errors_;
};

}  // namespace

std::unique_ptr<ProblemGathering> StartProblemGathering(IDataBase* db) {
    InterfacePtr<INimbalGatherer> gatherer(
        InstantiateAs<INimbalGatherer>(db, db->GetRootUID(), PMIID(INimbalGatherer::kDefaultIID)));
    if (!gatherer) return nullptr;
    return std::make_unique<NimbalGathering>(gatherer.forget());
}

}  // namespace bench
