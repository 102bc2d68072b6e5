#pragma once
// Builds a tree view's rows from its adapter (IID 0x66B on the tree-view boss). Rows exist for
// the nodes shown: the root (when the tree's `show-root` property is true) and every node whose
// ancestors are all expanded; nodes start expanded.
#include "object/IPMUnknown.h"
#include "ui/NodeID.h"
#include "ui/UIIDs.h"

class IControlView;

class ITreeViewMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x66B };
    /// Rebuilds every row from the adapter's root. `collapse` collapses every node first.
    virtual void ChangeRoot(bool16 collapse = kFalse) = 0;
    /// Removes every row (the adapter is asked again at the next ChangeRoot).
    virtual void ClearTree(bool16 deleteWidgets = kTrue) = 0;
    /// Fills the row of `node` again (and those of all nodes below it when `recursive`); nodes
    /// without rows are skipped.
    virtual void NodeChanged(const NodeID& node, bool16 recursive = kFalse, bool16 reserved = kFalse) = 0;
    virtual void ExpandNode(const NodeID& node) = 0;
    virtual void CollapseNode(const NodeID& node) = 0;
    virtual bool16 IsNodeExpanded(const NodeID& node) const = 0;
    /// The row widget of `node` (no new reference), null when it has none.
    virtual IControlView* QueryWidgetFromNode(const NodeID& node) const = 0;
    virtual int32 GetNumRows() const = 0;
};

class ITreeNodeIDData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x671 };
    virtual NodeID_rv Get() const = 0;
    virtual void Set(const NodeID& node) = 0;
};
