#pragma once
// The tree data of the plug-in's four check-box trees and the node that names their rows.
#include <vector>

#include "CPMUnknown.h"
#include "IVelumoOverrideTreeViewData.h"
#include "NodeID.h"

class IDataBase;
class IPMStream;

/// A row of any of the plug-in's trees: a node's index, or in the report's style tree its key.
class VelumoOverrideNodeID : public NodeIDClass {
public:
    enum { kNodeType = kVelumoOverrideNodeType };
    explicit VelumoOverrideNodeID(int32 value) : value_(value) {}
    static NodeID Create(int32 value) { return NodeID(new VelumoOverrideNodeID(value)); }
    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new VelumoOverrideNodeID(value_); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override { return PMString(); }
    int32 Get() const { return value_; }

private:
    int32 value_;
};

namespace velumo {

/// The fixed tables: the character overrides (59 nodes) and the paragraph overrides (138).
std::vector<VelumoTreeNode> CharacterTable();
std::vector<VelumoTreeNode> ParagraphTable();

/// The report mode of a report tree: its boolean data (true: paragraph styles); false when it
/// has none, with `found` telling which.
bool ReportMode(const IPMUnknown* tree, bool* found = nullptr);

/// The UID of the root group of the report mode's styles in the session's active workspace.
UID ReportStyleRoot(bool paragraphStyles);

}  // namespace velumo

/// Trees whose nodes are addressed by index: the override trees and the report's attribute tree.
class VelumoIndexTreeViewData : public CPMUnknown<IVelumoOverrideTreeViewData> {
public:
    explicit VelumoIndexTreeViewData(IPMUnknown* boss) : CPMUnknown<IVelumoOverrideTreeViewData>(boss) {}

    int32 CountNodes() const override { return static_cast<int32>(nodes_.size()); }
    int32 GetParent(int32 node) const override;
    int32 CountChildren(int32) const override { return -1; }
    int32 GetNthChild(int32, int32) const override { return -1; }
    int32 GetChildIndex(int32, int32) const override { return -1; }
    void GetCheckedNodes(std::vector<VelumoTreeNode>&) const override {}
    ClassID GetAttributeClass(int32 node) const override;
    PMString GetNodeName(int32 node) const override;
    bool16 IsShown(int32 node) const override;
    void SetShown(int32 node, bool16 shown) override;
    int32 GetCheckState(int32 node) const override;
    void SetCheckState(int32 node, int32 state) override;

    /// The trees keep nothing between dialogs: nothing is streamed.
    void ReadWrite(IPMStream*, ImplementationID) {}

protected:
    bool InRange(int32 node) const { return node >= 0 && node < CountNodes(); }
    /// Appends a name node under the font style node for each font name of the front document.
    void AddFontNameNodes();

    std::vector<VelumoTreeNode> nodes_;

private:
    void SetSubtree(int32 node, int32 state);
};

class VelumoCharOverrideTreeViewData : public VelumoIndexTreeViewData {
public:
    explicit VelumoCharOverrideTreeViewData(IPMUnknown* boss);
};

class VelumoParaOverrideTreeViewData : public VelumoIndexTreeViewData {
public:
    explicit VelumoParaOverrideTreeViewData(IPMUnknown* boss);
};

/// The report's attribute tree: the table of its mode, without name nodes.
class VelumoExportStylesAttrTreeViewData : public VelumoIndexTreeViewData {
public:
    explicit VelumoExportStylesAttrTreeViewData(IPMUnknown* boss);
    /// Checked and mixed nodes but the root, in index order.
    void GetCheckedNodes(std::vector<VelumoTreeNode>& out) const override;
};

/// The report's style tree: the styles of the mode in their groups, addressed by key.
class VelumoExportStylesTreeViewData : public CPMUnknown<IVelumoOverrideTreeViewData> {
public:
    explicit VelumoExportStylesTreeViewData(IPMUnknown* boss);

    int32 CountNodes() const override { return static_cast<int32>(nodes_.size()); }
    int32 GetParent(int32 key) const override;
    int32 CountChildren(int32 key) const override;
    int32 GetNthChild(int32 key, int32 n) const override;
    int32 GetChildIndex(int32 parent, int32 child) const override;
    /// Checked styles (and empty groups), in tree order.
    void GetCheckedNodes(std::vector<VelumoTreeNode>& out) const override;
    ClassID GetAttributeClass(int32) const override { return kInvalidClass; }
    PMString GetNodeName(int32 key) const override;
    bool16 IsShown(int32) const override { return kTrue; }
    void SetShown(int32, bool16) override {}
    int32 GetCheckState(int32 key) const override;
    void SetCheckState(int32 key, int32 state) override;

    void ReadWrite(IPMStream*, ImplementationID) {}

private:
    /// The first node with `key`, -1 when none.
    int32 Find(int32 key) const;
    void AddChildren(IDataBase* db, UID group);
    void SetSubtree(int32 key, int32 state);

    std::vector<VelumoTreeNode> nodes_;
};
