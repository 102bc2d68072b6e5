#pragma once
// How an abstract selection suite (on the host's integrator suite boss) reaches the concrete
// suites of the current selection. The abstract operation binds the concrete operation and its
// arguments into one callable taking the concrete suite, outputs by reference to its own
// parameters:
//
//     void MyASB::GetTargetItems(UIDList& items) const {
//         SelectionSuiteDispatch::Process<IMySuite>(
//             this, boost::bind(&IMySuite::GetTargetItems, _1, boost::ref(items)));
//     }
//
// and hands it to one of the walks below, which ask the integrator (host interface 0x19E on the
// abstract suite's own boss) for the concrete suites carrying the suite's interface and call
// them from the last entry of the list to the first: the first concrete suite writes last and
// wins. The list is freed and the integrator released before a walk returns. (`_1` is
// boost::placeholders::_1: a source that binds says `using namespace boost::placeholders;`.)
#include <boost/bind/bind.hpp>
#include <boost/function.hpp>

#include "CmdUtils.h"
#include "IIntegratorTarget.h"
#include "InterfacePtr.h"

namespace SelectionSuiteDispatch {

/// The concrete suites of the selection that carry `Suite`'s interface; empty without an
/// integrator on `abstractSuite`'s boss.
template <class Suite>
std::unique_ptr<IIntegratorTarget::TargetSuiteCollection> ConcreteSuites(const IPMUnknown* abstractSuite) {
    InterfacePtr<IIntegratorTarget> integrator(abstractSuite, UseDefaultIID());
    if (!integrator) return std::make_unique<IIntegratorTarget::TargetSuiteCollection>();
    return integrator->GetTarget(PMIID(static_cast<uint32_t>(Suite::kDefaultIID)));
}

/// Calls `call` on every concrete suite, last to first; nothing for an empty list.
template <class Suite>
void Process(const IPMUnknown* abstractSuite, const boost::function<void(Suite*)>& call) {
    const auto suites = ConcreteSuites<Suite>(abstractSuite);
    for (int32 i = suites->size() - 1; i >= 0; --i) call(suites->template SuiteAt<Suite>(i));
}

/// The answer of the only concrete suite; `none` when there is none or more than one.
template <class Suite, class Answer>
Answer AnswerOfOnlyOne(const IPMUnknown* abstractSuite, const boost::function<Answer(Suite*)>& query,
                       Answer none) {
    const auto suites = ConcreteSuites<Suite>(abstractSuite);
    return suites->size() == 1 ? query(suites->template SuiteAt<Suite>(0)) : none;
}

/// A yes/no query answered only when exactly one concrete suite serves; false otherwise.
template <class Suite>
bool16 OnlyOneAnswers(const IPMUnknown* abstractSuite, const boost::function<bool16(Suite*)>& query) {
    return AnswerOfOnlyOne<Suite, bool16>(abstractSuite, query, kFalse);
}

/// True as soon as one concrete suite answers true, asked last to first; false when none does
/// or the list is empty.
template <class Suite>
bool16 AnyAnswers(const IPMUnknown* abstractSuite, const boost::function<bool16(Suite*)>& query) {
    const auto suites = ConcreteSuites<Suite>(abstractSuite);
    for (int32 i = suites->size() - 1; i >= 0; --i) {
        if (query(suites->template SuiteAt<Suite>(i))) return kTrue;
    }
    return kFalse;
}

/// With a non-empty list: one unnamed command sequence in which the concrete suites are called
/// last to first while they answer kSuccess, each answer set as the host's global error code;
/// the walk stops at the first failure, and that answer (else kSuccess) is returned. With an
/// empty list: kSuccess, nothing called.
template <class Suite>
ErrorCode ProcessUntilError(const IPMUnknown* abstractSuite, const boost::function<ErrorCode(Suite*)>& call) {
    const auto suites = ConcreteSuites<Suite>(abstractSuite);
    if (suites->empty()) return kSuccess;
    ErrorCode result = kSuccess;
    CmdUtils::SequenceContext sequence;
    for (int32 i = suites->size() - 1; i >= 0 && result == kSuccess; --i) {
        result = call(suites->template SuiteAt<Suite>(i));
        ErrorUtils::PMSetGlobalErrorCode(result);
    }
    return result;
}

}  // namespace SelectionSuiteDispatch
