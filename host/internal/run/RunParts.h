#pragma once
// The state of one run, kept in parts: each area that keeps state for a run (alert answers,
// the clock, host settings, documents, the engines, ...) defines its part privately and
// reaches it through RunParts::Current(). A run's parts are made in the order its runtime adds
// them (lowest area first), started in that order, stopped in reverse, and destroyed in
// reverse, so that a second run in one process starts from clean state.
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
        // A part found once answers from its type's slot: areas reach their part on every
        // change of an object's state, and a scan of a document makes hundreds of thousands.
        const size_t slot = SlotOf<T>();
        if (slot < bySlot_.size() && bySlot_[slot]) return *static_cast<T*>(bySlot_[slot]);
        RunPart* found = Find(typeid(T));
        if (!found) {
            auto made = std::make_unique<T>();
            found = made.get();
            Add(typeid(T), std::move(made));
        }
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = found;
        return *static_cast<T*>(found);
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
    /// A number of the process for each type of part, given on its first use; only an index
    /// into bySlot_, which Find fills from the parts themselves.
    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    RunPart* Find(std::type_index type) const;
    void Add(std::type_index type, std::unique_ptr<RunPart> part);

    std::vector<std::pair<std::type_index, std::unique_ptr<RunPart>>> parts_;
    // The parts found so far by their type's slot (null: not looked up yet).
    std::vector<RunPart*> bySlot_;
    RunParts* previous_ = nullptr;
    bool started_ = false;
    bool idle_ = false;
};

}  // namespace pagehost
