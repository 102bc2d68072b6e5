// The check-box trees' data and adapters on their own bosses: check states pushed down and
// recomputed up, shown flags up the chain, the adapter's view of hidden nodes, and the report's
// style tree by key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "ITreeViewHierarchyAdapter.h"
#include "IVelumoOverrideTreeViewData.h"
#include "VelumoID.h"
#include "VelumoTreeData.h"

namespace velumo_test {
namespace {

constexpr const char* kStyles =
    "fonts: [Orvel Pro]\n"
    "paragraphStyles:\n"
    "  - {group: Heads}\n"
    "  - {group: Heads/Sub}\n"
    "  - {group: Empty}\n"
    "  - {name: Body}\n"
    "  - {name: H1, group: Heads}\n"
    "  - {name: H2, group: Heads/Sub}\n"
    "stories:\n"
    "  - text: \"x\"\n";

class VelumoTreeTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("velumo-trees");
        AddSuitePlugins({"Velumo.so"});
        Start();
        ASSERT_NE(OpenFixtureDocument(kStyles, "trees.yaml"), nullptr);
    }

    /// A tree boss of `cls` (its mode set first when it has one) and its data.
    static InterfacePtr<IVelumoOverrideTreeViewData> Tree(ClassID cls, InterfacePtr<IPMUnknown>& boss,
                                                          int mode = -1) {
        boss = InterfacePtr<IPMUnknown>(CreateObject(cls, IID_IUNKNOWN));
        if (mode >= 0) {
            InterfacePtr<IBoolData> paragraphs(boss, IID_IBOOLDATA);
            if (paragraphs) paragraphs->Set(mode == 1);
        }
        return InterfacePtr<IVelumoOverrideTreeViewData>(boss, IID_IVELUMOOVERRIDETREEVIEWDATA);
    }

    static std::vector<int32> States(const IVelumoOverrideTreeViewData* data,
                                     std::initializer_list<int32> nodes) {
        std::vector<int32> states;
        for (int32 n : nodes) states.push_back(data->GetCheckState(n));
        return states;
    }
};

// Indices of the character table: 0 root, 1 "Basic Character Attributes", 3 font style, 13 the
// group's last attribute, 14 "Advanced Character Attributes"; the name nodes follow at 59.
TEST_F(VelumoTreeTest, CheckStatesGoDownTheSubtreeAndUpAsShared) {
    InterfacePtr<IPMUnknown> boss;
    InterfacePtr<IVelumoOverrideTreeViewData> data(Tree(kVelumoCharOverrideTreeBoss, boss));
    ASSERT_TRUE(data);
    // Orvel Pro's four faces follow the table, under the font style node.
    ASSERT_EQ(data->CountNodes(), 59 + 4);
    EXPECT_EQ(std::string(data->GetNodeName(59).GetUTF8String()), "Bold");
    EXPECT_EQ(data->GetParent(59), 3);
    const struct {
        const char* what;
        int32 node, state;
        std::vector<int32> expected;  // root, heading 1, font style, a name node, 13, heading 14
    } steps[] = {
        {"heading unchecked", 1, 0, {1, 0, 0, 0, 0, 2}},
        {"heading checked again", 1, 2, {2, 2, 2, 2, 2, 2}},
        {"one name node unchecked", 60, 0, {1, 1, 1, 2, 2, 2}},
        {"the mixed font style node checked", 3, 2, {2, 2, 2, 2, 2, 2}},
        {"out of range changes nothing", 500, 0, {2, 2, 2, 2, 2, 2}},
    };
    for (const auto& s : steps) {
        data->SetCheckState(s.node, s.state);
        EXPECT_EQ(States(data.get(), {0, 1, 3, 59, 13, 14}), s.expected) << s.what;
    }
    EXPECT_EQ(data->GetCheckState(-1), 1);
    EXPECT_EQ(data->GetParent(0), -1);
    EXPECT_EQ(std::string(data->GetNodeName(2).GetUTF8String()),
              "Font Family");  // never the stored boss name
}

TEST_F(VelumoTreeTest, HiddenNodesLeaveTheAdapterAndHideTheirHeadings) {
    InterfacePtr<IPMUnknown> boss;
    InterfacePtr<IVelumoOverrideTreeViewData> data(Tree(kVelumoParaOverrideTreeBoss, boss));
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(boss, IID_ITREEVIEWHIERARCHYADAPTER);
    ASSERT_TRUE(data && adapter);
    ASSERT_GE(data->CountNodes(), 138);
    const NodeID root = adapter->GetRootNode();
    EXPECT_EQ(adapter->GetNumChildren(root), 13);  // two headings sit under "Paragraph Rules"
    // Hide every node but the paragraph rules' "Rule Below On" (index 50 under heading 49).
    for (int32 i = 1; i < data->CountNodes(); ++i)
        if (data->GetAttributeClass(i) != kInvalidClass || data->GetParent(i) == 3) data->SetShown(i, kFalse);
    data->SetShown(50, kTrue);
    EXPECT_EQ(adapter->GetNumChildren(root), 1);
    const NodeID rules = adapter->GetNthChild(root, 0);
    EXPECT_EQ(
        std::string(
            data->GetNodeName(static_cast<const VelumoOverrideNodeID*>(rules.Get())->Get()).GetUTF8String()),
        "Paragraph Rules");
    EXPECT_EQ(adapter->GetNumChildren(rules), 1);  // "Rule Above" is hidden, "Rule Below" shown
    const NodeID below = adapter->GetNthChild(rules, 0);
    EXPECT_EQ(static_cast<const VelumoOverrideNodeID*>(below.Get())->Get(), 49);
    EXPECT_EQ(adapter->GetChildIndex(rules, below), 0);
    EXPECT_EQ(adapter->GetNumChildren(adapter->GetNthChild(below, 0)), 0);
    EXPECT_TRUE(data->IsShown(0));
    data->SetShown(50, kFalse);
    EXPECT_FALSE(data->IsShown(0));
    EXPECT_EQ(adapter->GetNumChildren(root), 0);
    EXPECT_EQ(adapter->GetNumChildren(UIDNodeID::Create(UID(1))), 0);  // another node type
    EXPECT_FALSE(adapter->GetParentNode(root).IsValid());
}

TEST_F(VelumoTreeTest, TheStyleTreeWalksGroupsByKeyAndReturnsCheckedStyles) {
    InterfacePtr<IPMUnknown> boss;
    InterfacePtr<IVelumoOverrideTreeViewData> data(Tree(kVelumoReportTreeBoss, boss, 1));
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(boss, IID_ITREEVIEWHIERARCHYADAPTER);
    ASSERT_TRUE(data && adapter);
    const NodeID root = adapter->GetRootNode();
    const int32 rootKey = static_cast<const VelumoOverrideNodeID*>(root.Get())->Get();
    EXPECT_EQ(std::string(data->GetNodeName(rootKey).GetUTF8String()), "All Styles");
    std::vector<std::string> names;
    data->SetCheckState(rootKey, 2);
    std::vector<VelumoTreeNode> checked;
    data->GetCheckedNodes(checked);
    for (const VelumoTreeNode& n : checked) names.push_back(n.name.GetUTF8String());
    // Depth first, in the host's order (a group's subgroup made before its style comes first); the empty
    // group counts as a style; groups themselves are left out.
    const std::vector<std::string> expected = {
        "[No Paragraph Style]", "[Basic Paragraph]", "H2", "H1", "Empty", "Body"};
    EXPECT_EQ(names, expected);
    const int32 h2 = checked[2].key;
    data->SetCheckState(h2, 0);
    const int32 sub = data->GetParent(h2);
    const int32 heads = data->GetParent(sub);
    EXPECT_EQ(States(data.get(), {rootKey, heads, sub, h2}), (std::vector<int32>{1, 1, 0, 0}));
    EXPECT_EQ(data->GetChildIndex(heads, sub), 0);
    EXPECT_EQ(data->GetNthChild(heads, 0), sub);
    EXPECT_EQ(data->GetNthChild(heads, 2), -1);
    EXPECT_EQ(adapter->GetNumChildren(root), data->CountChildren(rootKey));
    EXPECT_EQ(data->GetCheckState(-7), 1);
    EXPECT_EQ(data->GetParent(-7), -1);
}

TEST_F(VelumoTreeTest, TheAttributeTreeReturnsCheckedAndMixedNodesButTheRoot) {
    InterfacePtr<IPMUnknown> boss;
    InterfacePtr<IVelumoOverrideTreeViewData> data(Tree(kVelumoReportAttrTreeBoss, boss, 0));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CountNodes(), 59);  // no name nodes
    data->SetCheckState(13, 0);
    std::vector<VelumoTreeNode> checked;
    data->GetCheckedNodes(checked);
    EXPECT_EQ(checked.size(), 57u);
    EXPECT_EQ(checked[0].checkState, 1);  // the heading, mixed
    EXPECT_EQ(checked[0].parent, 0);
}

}  // namespace
}  // namespace velumo_test
