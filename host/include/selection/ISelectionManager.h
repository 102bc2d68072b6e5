#pragma once
// The selection manager of an active context (IActiveContext::GetContextSelection). It is the
// context's integrator suite boss (0x1A4): abstract suites, the host's and plug-ins', sit on it,
// and the concrete suites of what is selected sit on the layout, text and table suite bosses.
//
// Asking the manager for a suite, with QueryIntegratorSuite or with a plain query of the
// manager's own interface pointer (InterfacePtr<ISuite>(manager, UseDefaultIID())), answers the
// abstract suite only while at least one concrete suite of the selection carries that interface:
// nothing otherwise, and nothing for an empty selection. The exceptions are the host's suites
// that make a selection: the layer suite (0x4805), the layout selection suite (0x180), the text
// selection suite (0x1D30F) and the table selection suite (0x1052E) are there whenever the
// context has a front document.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "selection/SelectionIDs.h"
#include "table/TableTypes.h"
#include "types/RangeData.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

class ISelectionManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0x182 };

    /// How a selecting call treats what was selected before.
    enum SelectionAction {
        /// The new items replace the selection (a text selection included).
        kReplaceSelection = 1,
        /// The new items join the page items selected, a text range joins them; what is of the
        /// other kind stays (a selection of items and text is served by both concrete suites).
        kAddToSelection = 2,
    };

    /// The document the selection lies in; null while nothing is selected.
    virtual IDataBase* GetDataBase() const = 0;
    /// Whether anything is selected.
    virtual bool16 SelectionExists() const = 0;
    /// Whether a concrete suite of the selection carries `suite`.
    virtual bool16 IsSuiteSupported(const PMIID& suite) const = 0;
    /// The abstract suite `suite` (a new reference), when IsSuiteSupported; null otherwise.
    /// `clientID` is accepted and not used.
    virtual IPMUnknown* QueryIntegratorSuite(const PMIID& suite, int32 clientID = 0) const = 0;
    /// Selects page items of one document (spreads, pages and spread layers are left out, as are
    /// UIDs that are no page item). Items of another document than the selection's replace the
    /// selection whatever `action` says. An empty list with kReplaceSelection deselects all.
    virtual void SelectPageItems(const UIDList& items, SelectionAction action = kReplaceSelection) = 0;
    /// The selected page items, in the order they were selected; empty for none.
    virtual UIDList GetSelectedItems() const = 0;
    /// Selects the text of `story` from `start` to `end` (an empty range is the caret at `start`):
    /// `story` must be a story (class 0x201) and the range lie within its text. A story of
    /// another document than the selection's replaces the selection. False, changing nothing,
    /// for anything else.
    virtual bool16 SelectTextRange(const UIDRef& story, const RangeData& range,
                                   SelectionAction action = kReplaceSelection) = 0;
    /// The selected story and range; false (outputs untouched) without a text selection.
    virtual bool16 GetTextSelection(UIDRef& story, RangeData& range) const = 0;
    /// Selects the cells of table `table` (a table model) that `area` touches, widened to whole
    /// merged cells; a table selection replaces whatever was selected. False, changing nothing,
    /// for no table, an empty area or one that leaves the grid.
    virtual bool16 SelectTableCells(const UIDRef& table, const GridArea& area) = 0;
    /// The selected table and cell area; false (outputs untouched) without a table selection.
    virtual bool16 GetTableSelection(UIDRef& table, GridArea& area) const = 0;
    /// Deselects everything; `except` is accepted for the host's call form and not used.
    virtual void DeselectAll(IPMUnknown* except = nullptr) = 0;
};
