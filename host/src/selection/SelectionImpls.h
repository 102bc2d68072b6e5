#pragma once
// The selection area's implementation IDs and what its source files share: the selection
// manager's host side and the items of a layout selection.
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "selection/ISelectionManager.h"
#include "selection/Selection.h"
#include "table/TableTypes.h"
#include "types/RangeData.h"
#include "types/UIDList.h"

namespace pagehost::selection {

constexpr ImplementationID kSelectionManagerImpl{0x35001};
constexpr ImplementationID kIntegratorTargetImpl{0x35002};
constexpr ImplementationID kSelectionWatcherImpl{0x35003};
constexpr ImplementationID kLayoutTargetImpl{0x35004};
constexpr ImplementationID kSelectionUtilsImpl{0x35005};
constexpr ImplementationID kLayerSuiteImpl{0x35006};
constexpr ImplementationID kObjectStylesSuiteImpl{0x35007};
constexpr ImplementationID kClippingPathSuiteImpl{0x35008};
constexpr ImplementationID kSelectionOptionSuiteImpl{0x35009};
constexpr ImplementationID kMoveToLayerCmdImpl{0x3500A};
constexpr ImplementationID kSelectionSignalProviderImpl{0x3500B};
constexpr ImplementationID kSelectionSignalResponderImpl{0x3500C};
constexpr ImplementationID kTextTargetImpl{0x3500D};
constexpr ImplementationID kContextSelectionImpl{0x3500E};
constexpr ImplementationID kTextSelectionSuiteImpl{0x3500F};
constexpr ImplementationID kTableTargetImpl{0x35011};
constexpr ImplementationID kTableSelectionSuiteImpl{0x35012};
constexpr ImplementationID kTableTextSelectionImpl{0x35013};
constexpr ImplementationID kLayoutSelectionSuiteImpl{0x35014};
constexpr ImplementationID kTextAttributeSuiteImpl{0x3501A};

/// The interface under which the selection manager's watcher sits on the integrator boss.
constexpr PMIID IID_ISELECTIONWATCHER{0x35003};

/// A text selection: a story and a range in it (no story: none).
struct TextSelection {
    UID story = kInvalidUID;
    RangeData range;
    friend bool operator==(const TextSelection& a, const TextSelection& b) {
        return a.story == b.story && a.range == b.range;
    }
};

/// A table selection: a table model and a cell area of it (no table: none).
struct TableSelection {
    UID table = kInvalidUID;
    GridArea area;
    friend bool operator==(const TableSelection& a, const TableSelection& b) {
        return a.table == b.table && a.area == b.area;
    }
};

/// Whether the cells `area` touches in table `table` of `db` can be selected; widens `area` to
/// whole merged cells.
bool SelectableCells(IDataBase* db, UID table, GridArea& area);

/// The length of a story's text (UTF-16 units, the final return included); -1 for what is no
/// story of `db`.
int32 StoryLength(IDataBase* db, UID story);

/// Whether `range` of `story` in `db` can be selected: a story whose text holds the range.
bool IsSelectableText(IDataBase* db, UID story, const RangeData& range);

/// The page items of the layout selection that `boss` serves: its own layout target on a
/// concrete suite boss, the selection's layout suite on the integrator boss. Empty for none.
UIDList LayoutItemsOf(const IPMUnknown* boss);

/// The selection manager whose suite `boss` is: the integrator boss's own manager, else the
/// active selection (no new reference).
ISelectionManager* ManagerOf(const IPMUnknown* boss);

/// The two-valued option of a selection manager (ISelectionOptionSuite).
int32 GetSelectionOption(const ISelectionManager* selection);
void SetSelectionOption(ISelectionManager* selection, int32 value);

/// Called by the watcher: the selection's document or the undo history changed.
void SelectionDocumentChanged(ISelectionManager* selection, bool tellAttributes);

}  // namespace pagehost::selection
