/*
 * Holds actions, each with a state and a title, that the IActionStateList methods read and write
 * by position. A position outside 0..Length()-1 reads as a default (kInvalidActionID,
 * kDisabled_Unselected or an empty title), and writes to it are dropped. The object counts its own
 * references, starting at one from Make, and deletes itself on the last Release.
 */
#pragma once
// The action-state list handed to components: a plain reference-counted object, not a boss.
#include <atomic>
#include <vector>

#include "action/IActionStateList.h"

namespace pagehost::action {

class ActionStateList final : public IActionStateList {
public:
    /// Answers a new list with one reference (the caller adopts it).
    static ActionStateList* Make() { return new ActionStateList(); }

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override { ++count_; }
    void Release() const override {
        // A list from Make that is released once, with no AddRef, is deleted here.
        if (--count_ == 0) delete this;
    }

    int32 Length() const override { return static_cast<int32>(entries_.size()); }
    ActionID GetNthAction(int32 n) const override {
        return Valid(n) ? entries_[Index(n)].action : kInvalidActionID;
    }
    int16 GetNthActionState(int32 n) const override {
        return Valid(n) ? entries_[Index(n)].state : kDisabled_Unselected;
    }
    void SetNthActionState(int32 n, int16 state) override {
        if (Valid(n)) entries_[Index(n)].state = state;
    }
    PMString GetNthActionName(int32 n) const override {
        return Valid(n) ? entries_[Index(n)].title : PMString();
    }
    void SetNthActionName(int32 n, const PMString& title) override {
        if (Valid(n)) entries_[Index(n)].title = title;
    }
    // Component side: the title stays empty until SetNthActionName fills it.
    void AddAction(ActionID action, int16 state = kEnabledAction) override {
        entries_.push_back(Entry{action, state, PMString()});
    }
    /// Host side: the pre-filled title.
    void AddAction(ActionID action, int16 state, const PMString& title) {
        entries_.push_back(Entry{action, state, title});
    }

private:
    struct Entry {
        ActionID action;
        int16 state;
        PMString title;
    };
    // Private, so lists exist only on the heap through Make, which the delete this in Release
    // relies on.
    ActionStateList() = default;
    ~ActionStateList() override = default;
    bool Valid(int32 n) const { return n >= 0 && n < Length(); }
    static size_t Index(int32 n) { return static_cast<size_t>(n); }

    // Mutable so the const AddRef and Release can change it.
    mutable std::atomic<int> count_{1};
    std::vector<Entry> entries_;
};

}  // namespace pagehost::action
