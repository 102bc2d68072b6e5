#pragma once
// How a tree view walks its data: the plug-in's adapter on the tree-view boss (IID 0x673).
#include "object/CPMUnknown.h"
#include "object/IPMUnknown.h"
#include "ui/NodeID.h"
#include "ui/UIIDs.h"

class ITreeViewHierarchyAdapter : public IPMUnknown {
public:
    enum { kDefaultIID = 0x673 };
    virtual NodeID_rv GetRootNode() const = 0;
    /// kInvalidNodeID for the root and for unknown nodes.
    virtual NodeID_rv GetParentNode(const NodeID& node) const = 0;
    virtual int32 GetNumChildren(const NodeID& node) const = 0;
    virtual NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const = 0;
    virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
    virtual NodeID_rv GetGenericNodeID() const = 0;
};

/// An adapter for flat lists: the root's children are the list's elements, which have no
/// children. Subclasses answer the root, the number of elements and the element at an index.
class ListTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit ListTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    virtual int32 GetNumListElements() const = 0;
    virtual NodeID_rv GetListElement(int32 index) const = 0;

    /// The root for every element; kInvalidNodeID for the root itself.
    NodeID_rv GetParentNode(const NodeID& node) const override;
    /// The number of elements for the root, 0 for elements.
    int32 GetNumChildren(const NodeID& node) const override;
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override;
    /// The element's index under the root, -1 when it is not in the list.
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override { return GetRootNode(); }
};
