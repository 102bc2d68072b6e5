#pragma once
// On the integrator suite boss (0x19E): the concrete suites of the current selection.
#include <memory>

#include "object/AnswerCheck.h"
#include "object/IPMUnknown.h"
#include "types/K2Vector.h"

class IIntegratorTarget : public IPMUnknown {
public:
    enum { kDefaultIID = 0x19E };

    /// The concrete suites carrying one interface: each entry is that interface of one concrete
    /// suite boss (take it with SuiteAt<Suite>). The collection holds a reference on each and releases
    /// them when it goes.
    class TargetSuiteCollection {
    public:
        TargetSuiteCollection() = default;
        ~TargetSuiteCollection();
        TargetSuiteCollection(const TargetSuiteCollection&) = delete;
        TargetSuiteCollection& operator=(const TargetSuiteCollection&) = delete;

        int32 size() const { return suites_.Length(); }
        bool empty() const { return suites_.empty(); }
        IPMUnknown* operator[](int32 index) const { return suites_[static_cast<size_t>(index)]; }
        /// Entry `index` as the suite interface the collection was asked for; checked in debug
        /// builds (object/AnswerCheck.h).
        template <class Suite>
        Suite* SuiteAt(int32 index) const {
            IPMUnknown* entry = (*this)[index];
            pagehost::CheckAnswerIs<Suite>(entry);
            return static_cast<Suite*>(entry);
        }
        /// Takes over a reference the caller holds.
        void Adopt(IPMUnknown* suite) { suites_.push_back(suite); }

    private:
        K2Vector<IPMUnknown*> suites_;
    };

    /// The concrete suites of the selection that carry `suite`, in the host's order: layout,
    /// then text, then table. Never null; empty when none carries it or nothing is selected.
    virtual std::unique_ptr<TargetSuiteCollection> GetTarget(const PMIID& suite) const = 0;
};
