#pragma once
// The host's layout selection suite (0x180) on the selection manager: selects page items, as
// the document checker does to show the item an error is about.
#include "object/IPMUnknown.h"
#include "selection/ISelectionManager.h"
#include "types/UIDList.h"

class ILayoutSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x180 };

    /// Whether selecting scrolls the items into view.
    enum ScrollChoice {
        kDontScrollSelection = 1,
        /// The front layout view of the items' document shows the first item's spread.
        kScrollIntoView = 2,
    };

    /// Selects `items` as ISelectionManager::SelectPageItems does (`action` 1 replaces the
    /// selection, 2 adds to it); with kScrollIntoView the front layout window of their document
    /// then shows the spread of the first item selected. There whenever a document is in front,
    /// selected or not.
    virtual void SelectPageItems(const UIDList& items, ISelectionManager::SelectionAction action,
                                 ScrollChoice scroll) = 0;
};
