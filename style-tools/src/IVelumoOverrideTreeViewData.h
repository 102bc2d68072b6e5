#pragma once
// The check-box trees of the override and report dialogs keep their nodes and check states here:
// a flat table of nodes, each naming its parent. The override trees and the report's attribute
// tree address nodes by index, the report's style tree by key (a style's or group's UID).
#include <vector>

#include "IPMUnknown.h"
#include "PMString.h"
#include "VelumoID.h"

/// One node of a tree. Check states: 0 unchecked, 1 mixed, 2 checked.
struct VelumoTreeNode {
    int32 parent = -1;
    int32 key = 0;
    ClassID attributeClass;
    bool16 isGroup = kFalse;
    PMString name;
    int32 checkState = 2;
    bool16 shown = kTrue;
};

class IVelumoOverrideTreeViewData : public IPMUnknown {
public:
    enum { kDefaultIID = kVelumoPrefix + 0x32 };

    virtual int32 CountNodes() const = 0;
    /// -1 for the root and for a node that is not there.
    virtual int32 GetParent(int32 node) const = 0;
    virtual int32 CountChildren(int32 node) const = 0;
    virtual int32 GetNthChild(int32 node, int32 n) const = 0;
    virtual int32 GetChildIndex(int32 parent, int32 child) const = 0;
    /// The checked nodes the report writes (the override trees add nothing).
    virtual void GetCheckedNodes(std::vector<VelumoTreeNode>& out) const = 0;
    virtual ClassID GetAttributeClass(int32 node) const = 0;
    /// The name shown: an attribute's English name, else the stored name.
    virtual PMString GetNodeName(int32 node) const = 0;
    virtual bool16 IsShown(int32 node) const = 0;
    /// Shows or hides a node; its ancestors are shown exactly when a child of theirs is.
    virtual void SetShown(int32 node, bool16 shown) = 0;
    /// 1 (mixed) for a node that is not there.
    virtual int32 GetCheckState(int32 node) const = 0;
    /// Sets the state of the node and its whole subtree, and recomputes its ancestors.
    virtual void SetCheckState(int32 node, int32 state) = 0;
};
