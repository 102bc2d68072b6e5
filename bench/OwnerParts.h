#pragma once
// What the owners' bench parts (an owner's bench/ folder, cmake/OutsideParts.cmake) give the
// shared benchmarks: the steps of a plug-in that a benchmark here times over its own document,
// reached through the plug-in's own interfaces in the owner's folder.
#include <cstddef>
#include <memory>

class IDataBase;

namespace bench {

/// The document checker's gathering over one document: `Gather` is the step timed; what it found
/// is read after it.
class ProblemGathering {
public:
    virtual ~ProblemGathering() = default;
    virtual void Gather() = 0;
    /// The number of problems found.
    virtual size_t Found() const = 0;
    /// A fingerprint of the problems in order (each one's kind, code, message, target, page and
    /// range), so that a change that keeps the results keeps the figure.
    virtual double Digest() const = 0;
};

/// The checker's gathering over `db`; null when the checker is not loaded.
std::unique_ptr<ProblemGathering> StartProblemGathering(IDataBase* db);

/// The spacing controls' before-save scan over `db`; its answer.
bool BeforeSaveScan(IDataBase* db);

}  // namespace bench
