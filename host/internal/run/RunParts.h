#pragma once
// The state of one run, kept in parts: each area that keeps state for a run (alert answers,
// the clock, host settings, documents, the engines, ...) defines its part privately and
// reaches it through RunParts::Current(). A run's parts are made in the order its runtime adds
// them (lowest area first), started in that order, stopped in reverse, and destroyed in
// reverse, so that a second run in one process starts from clean state.
#include <array>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace pagehost {

/// One area's state for a run.
class RunPart {
public:
    virtual ~RunPart() = default;
    /// The run starts: every part added before this one has started.
    virtual void StartPart() {}
    /// The run quits: every part added after this one has stopped.
    virtual void StopPart() {}
};

/// The parts of one run. The newest alive RunParts is the current one (runs nest in tests).
/// Code that runs outside any run (a unit test of one area, the shell before its runtime is
/// made) works on parts of their own, which are dropped when a run is made, so nothing done
/// between runs reaches one.
class RunParts {
public:
    RunParts();
    ~RunParts();  // destroys the parts in reverse order
    RunParts(const RunParts&) = delete;
    RunParts& operator=(const RunParts&) = delete;

    /// The current run's parts (see above); never null.
    static RunParts& Current();

    /// The part of type T, made (default-constructed) and added last when it is not there yet.
    template <class T>
    T& Get() {
        // The parts found lately answer first, here where the type's name is a constant.
        const char* name = typeid(T).name();
        for (const auto& [recentName, part] : recent_) {
            if (recentName == name) return *static_cast<T*>(part);
        }
        if (RunPart* found = Find(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_unique<T>();
        T& part = *made;
        Add(typeid(T), std::move(made));
        return part;
    }
    /// Adds the part of type T now, so that it takes its place in the order.
    template <class T>
    void Make() {
        Get<T>();
    }

    /// Starts every part in the order added; a part added later starts when it is added.
    void Start();
    /// Stops every started part in reverse order.
    void Stop();

private:
    RunPart* Find(std::type_index type) const;
    void Add(std::type_index type, std::unique_ptr<RunPart> part);

    std::vector<std::pair<std::type_index, std::unique_ptr<RunPart>>> parts_;
    // Parts found lately, by their type's name (its address): areas reach their part on every
    // change of an object's state, and a run has many parts to look through.
    mutable std::array<std::pair<const char*, RunPart*>, 8> recent_{};
    mutable size_t nextRecent_ = 0;  // the entry the next part found takes
    RunParts* previous_ = nullptr;
    bool started_ = false;
    bool idle_ = false;
};

}  // namespace pagehost
