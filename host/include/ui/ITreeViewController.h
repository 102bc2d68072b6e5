#pragma once
// A tree view's selection (IID 0x66A on the tree-view boss). Changes notify
// kListSelectionChangedMessage under IID_ITREEVIEWCONTROLLER to the tree's subject.
#include "object/CPMUnknown.h"
#include "object/IPMUnknown.h"
#include "ui/NodeID.h"
#include "ui/UIIDs.h"

class ITreeViewController : public IPMUnknown {
public:
    enum { kDefaultIID = 0x66A };
    enum SelectionMode { kNoSelection = 0, kSingleSelection = 1, kMultipleSelection = 2 };

    virtual SelectionMode GetSelectionMode() const = 0;
    virtual void SetSelectionMode(SelectionMode mode) = 0;
    /// Selects `node` (in a single-selection tree the others are deselected first); it becomes
    /// the anchor.
    virtual void Select(const NodeID& node, bool16 notify = kTrue) = 0;
    virtual void Deselect(const NodeID& node, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 notify = kTrue) = 0;
    /// The selected nodes in the order they were selected.
    virtual void GetSelectedItems(NodeIDList& nodes) const = 0;
    virtual bool16 IsSelected(const NodeID& node) const = 0;
    /// The node last selected by Select or a click, kInvalidNodeID when none.
    virtual NodeID_rv GetAnchorNode() const = 0;
    /// Whether a plain click on a selected node leaves the selection alone (true by default).
    virtual bool16 IgnoreIfNodeIsSelected() const = 0;
    /// A person clicked the row of `node`: `toggle` with the add-to-selection key, `extend` with
    /// the extend-selection key. The default: a plain click selects only the node (unless it is
    /// selected and IgnoreIfNodeIsSelected), toggle adds or removes it in a multiple-selection
    /// tree, extend selects from the anchor to it in tree order.
    virtual void ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) = 0;
};

class CTreeViewController : public CPMUnknown<ITreeViewController> {
public:
    explicit CTreeViewController(IPMUnknown* boss) : CPMUnknown<ITreeViewController>(boss) {}

    SelectionMode GetSelectionMode() const override { return mode_; }
    void SetSelectionMode(SelectionMode mode) override { mode_ = mode; }
    void Select(const NodeID& node, bool16 notify = kTrue) override;
    void Deselect(const NodeID& node, bool16 notify = kTrue) override;
    void DeselectAll(bool16 notify = kTrue) override;
    void GetSelectedItems(NodeIDList& nodes) const override { nodes = selected_; }
    bool16 IsSelected(const NodeID& node) const override;
    NodeID_rv GetAnchorNode() const override { return anchor_; }
    bool16 IgnoreIfNodeIsSelected() const override { return kTrue; }
    void ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) override;

private:
    void Notify();
    SelectionMode mode_ = kSingleSelection;
    NodeIDList selected_;
    NodeID anchor_;
};
