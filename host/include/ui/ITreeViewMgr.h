#pragma once
// Builds a tree view's rows from its adapter (IID 0x66B on the tree-view boss). Rows exist for
// the nodes shown: the root (when the tree's `show-root` property is true) and every node whose
// ancestors are all expanded; nodes start expanded.
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"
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

/// What a tree row stands for in a document (IID 0x674 on every tree row): the object a person
/// reaches through the row (a page item, a story, a page, a style) and, for a story, the text
/// position in it, as a tree-view node's data would keep it. The host's listings name it beside
/// the row. The widget manager clears it before every fill (CTreeViewWidgetMgr::
/// ApplyNodeIDToWidget), so a row filled without one has none.
class ITreeNodeTargetData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x674 };
    /// Text position meaning "none".
    static constexpr int32 kNoTextPosition = -1;
    /// UIDRef::gNull when the row has no target.
    virtual const UIDRef& GetTarget() const = 0;
    /// The text position in a story target; kNoTextPosition when none.
    virtual int32 GetTextPosition() const = 0;
    virtual void Set(const UIDRef& target, int32 textPosition = kNoTextPosition) = 0;
    /// The row has no target.
    virtual void Clear() = 0;
};
