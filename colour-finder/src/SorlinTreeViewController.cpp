/*
 * Decides a swatch tree click: single-selection mode or a plain click selects one row, toggle
 * flips the clicked row, and extend selects the rows from the anchor to the clicked one by their
 * child index under the root.
 */
#include "SorlinTreeViewController.h"

#include "ITreeViewHierarchyAdapter.h"
#include "InterfacePtr.h"

void SorlinTreeViewController::ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) {
    const SelectionMode mode = GetSelectionMode();
    if (mode == kNoSelection || !node.IsValid()) return;
    NodeIDList selected;
    GetSelectedItems(selected);
    const bool isSelected = IsSelected(node) != kFalse;

    if (mode == kSingleSelection || (!toggle && !extend)) {
        // Clicking an already selected row leaves the selection as it is when the controller says
        // to ignore such clicks.
        if (isSelected && IgnoreIfNodeIsSelected()) return;
        if (!selected.empty()) DeselectAll(kFalse);
        Select(node);
        return;
    }
    if (toggle) {
        if (isSelected)
            Deselect(node);
        else
            Select(node);
        return;
    }

    // The list is flat: walk it by index from the anchor to the clicked row.
    const NodeID anchor = GetAnchorNode();
    DeselectAll(kFalse);
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
    if (!anchor.IsValid() || !adapter) {
        Select(node);
        return;
    }
    const NodeID root = adapter->GetRootNode();
    const int32 from = adapter->GetChildIndex(root, anchor), to = adapter->GetChildIndex(root, node);
    // When the anchor or the row is not a child of the root, or both are the same row, only the
    // anchor and the row are selected.
    if (from < 0 || to < 0 || from == to) {
        if (anchor != node) Select(anchor, kFalse);
        Select(node);
        return;
    }
    const int32 step = from < to ? 1 : -1;
    // From anchor 2 to row 5 this loop selects children 2, 3 and 4, then row 5 is selected below;
    // from 5 to 2 it steps down through 5, 4 and 3.
    for (int32 n = from; n != to; n += step) Select(adapter->GetNthChild(root, n), kFalse);
    Select(node);
}
