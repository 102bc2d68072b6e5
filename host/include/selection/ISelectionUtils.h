#pragma once
// Selection utilities on the utilities boss (0x16103): the active selection and what callers do
// with it most often.
#include "object/IPMUnknown.h"
#include "selection/ISelectionManager.h"
#include "table/ITableModel.h"
#include "text/TextRange.h"
#include "types/UIDList.h"

class ISelectionUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16103 };

    /// Whether `selection` is the active context's selection manager.
    virtual bool16 IsActiveSelection(const ISelectionManager* selection) const = 0;
    /// The abstract suite `suite` of `selection` (null: the active selection) as a new reference,
    /// under the rule of ISelectionManager::QueryIntegratorSuite; null without a selection.
    virtual IPMUnknown* QuerySuite(const PMIID& suite, ISelectionManager* selection = nullptr) const = 0;
    /// The active context's selection manager (no new reference); null before the session
    /// started and after it stopped.
    virtual ISelectionManager* GetActiveSelection() const = 0;
    /// Deselects everything in the active selection.
    virtual void DeselectAll() const = 0;
    /// Makes `items` the active selection (they must be page items of one document).
    virtual void SelectPageItems(const UIDList& items) const = 0;
    /// Makes `range` (a story's range, or a caret when empty) the active selection; false,
    /// changing nothing, for a range outside its story's text.
    virtual bool16 SelectTextRange(const TextRange& range) const = 0;
    /// Makes every cell of `model`'s table the active selection; false for no model.
    virtual bool16 SelectTable(const ITableModel* model) const = 0;
    /// Makes the cells of `model` that `area` touches the active selection; false, changing
    /// nothing, for an empty area or one that leaves the grid.
    virtual bool16 SelectTableCells(const ITableModel* model, const GridArea& area) const = 0;
};
