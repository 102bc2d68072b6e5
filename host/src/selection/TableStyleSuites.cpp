// The host's table-style (0x20300) and cell-style (0x20200) suites. One implementation of each
// serves both the table suite boss (0xB616), where it applies a style to the selected table or
// cells through the table's modifier, and the integrator boss, where it calls the concrete
// suites of the selection that carry it, last to first.
#include "database/IDataBase.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "selection/IIntegratorTarget.h"
#include "selection/IStyleSuites.h"
#include "selection/SelectionIDs.h"
#include "selection/ITableTarget.h"
#include "table/ITableAttrModifier.h"
#include "table/ITableModel.h"
#include "tablestyle/TableStyleEdit.h"

namespace pagehost::selection {
namespace {

constexpr ImplementationID kTableStyleSuiteImpl{0x20318};
constexpr ImplementationID kCellStyleSuiteImpl{0x20319};

// The style, when it is one of `kind` in the database of the selected table.
bool StyleFits(const UIDRef& style, const UIDRef& model, tablestyle::StyleKind kind) {
    return model.GetDataBase() && style.GetDataBase() == model.GetDataBase() &&
           tablestyle::IsStyle(style.GetDataBase(), style.GetUID(), kind);
}

// Calls `apply` on every concrete suite of the selection that carries `Suite` when `boss` is
// the integrator, last to first, stopping at the first failure; on a concrete suite boss, on
// its own table target. kFailure when nothing was applied.
template <class Apply>
ErrorCode Walk(const IPMUnknown* boss, PMIID iid, const Apply& apply) {
    InterfacePtr<IIntegratorTarget> integrator(boss, UseDefaultIID());
    if (!integrator) {
        InterfacePtr<ITableTarget> target(boss, UseDefaultIID());
        return target ? apply(target.get()) : kFailure;
    }
    const auto suites = integrator->GetTarget(iid);
    ErrorCode result = kFailure;
    for (int32 i = suites->size() - 1; i >= 0; --i) {
        InterfacePtr<ITableTarget> target((*suites)[i], UseDefaultIID());
        if (!target) continue;
        result = apply(target.get());
        if (result != kSuccess) return result;
    }
    return result;
}

class TableStyleSuite : public CPMUnknown<ITableStyleSuite> {
public:
    explicit TableStyleSuite(IPMUnknown* boss) : CPMUnknown<ITableStyleSuite>(boss) {}
    ErrorCode ApplyTableStyle(const UIDRef& style, int32 clearOverrides, int32) override {
        return Walk(this, IID_ITABLESTYLESUITE, [&](ITableTarget* target) {
            InterfacePtr<ITableModel> model(target->QueryModel());
            InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
            if (!modifier || !StyleFits(style, target->GetModel(), tablestyle::StyleKind::kTable))
                return kFailure;
            return modifier->ApplyTableStyle(style.GetUID(), clearOverrides ? kTrue : kFalse);
        });
    }
};
CREATE_PMINTERFACE(TableStyleSuite, kTableStyleSuiteImpl);

class CellStyleSuite : public CPMUnknown<ICellStyleSuite> {
public:
    explicit CellStyleSuite(IPMUnknown* boss) : CPMUnknown<ICellStyleSuite>(boss) {}
    ErrorCode ApplyCellStyle(const UIDRef& style, int32 clearOverrides) override {
        return Walk(this, IID_ICELLSTYLESUITE, [&](ITableTarget* target) {
            InterfacePtr<ITableModel> model(target->QueryModel());
            InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
            if (!modifier || !StyleFits(style, target->GetModel(), tablestyle::StyleKind::kCell))
                return kFailure;
            return modifier->ApplyCellStyle(target->GetRange(), style.GetUID(),
                                            clearOverrides ? kTrue : kFalse);
        });
    }
};
CREATE_PMINTERFACE(CellStyleSuite, kCellStyleSuiteImpl);

}  // namespace
}  // namespace pagehost::selection
