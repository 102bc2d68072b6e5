// The options tree nobody shows: its number nodes, the adapter's root and items, and the widget
// manager's choice of row view and height; and the rows it cannot make without their views.
#include <gtest/gtest.h>

#include <vector>

#include "CreateObject.h"
#include "IControlView.h"
#include "IPMStream.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewWidgetMgr.h"
#include "IntNodeID.h"
#include "NimbalHostTest.h"
#include "NimbalID.h"
#include "NimbalOptionsTreeViewWidgetMgr.h"
#include "StreamFactory.h"

namespace nimbal_test {
namespace {

using OptionsTreeTest = NimbalHostTest;

// Reads the number of an IntNodeID node. When the node is of another type it fails the test and
// returns -100.
int32 ValueOf(const NodeID& node) {
    TreeNodePtr<IntNodeID> number(node);
    EXPECT_TRUE(number);
    return number ? number->Get() : -100;
}

TEST(IntNodeIDTest, ComparesClonesAndStreamsByValue) {
    struct Case {
        int32 a, b, sign;
    };
    // Compare's sign must follow numeric order, including the int32 extremes, where a subtraction
    // of the two values would overflow.
    for (const Case& c : {Case{1, 2, -1}, Case{2, 1, 1}, Case{7, 7, 0}, Case{-1, 0, -1},
                          Case{-2147483647 - 1, 2147483647, -1}}) {
        const IntNodeID a(c.a), b(c.b);
        const int32 compared = a.Compare(&b);
        EXPECT_EQ((compared > 0) - (compared < 0), c.sign) << c.a << " " << c.b;
    }
    const NodeID node = IntNodeID::Create(-5);
    EXPECT_EQ(node.GetNodeType(), NodeType(6));
    // Copying a NodeID clones the node: the copy is a different object that holds the same value.
    const NodeID copy(node);  // clones
    EXPECT_NE(copy.Get(), node.Get());
    EXPECT_EQ(ValueOf(copy), -5);

    InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
    // Write stores the int32 in 4 bytes, and Read restores the same value from them.
    IntNodeID(0x12345678).Write(out.get());
    const std::vector<uint8> bytes = *pagehost::stream::MemoryStreamBytes(out.get());
    EXPECT_EQ(bytes.size(), 4u);
    InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(bytes));
    IntNodeID read(0);
    read.Read(in.get());
    EXPECT_EQ(read.Get(), 0x12345678);
}

TEST_F(OptionsTreeTest, TheAdapterListsFifteenNumbersUnderTheRootMinusOne) {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(
        CreateObject2<ITreeViewHierarchyAdapter>(kNimbalOptionsTreeBoss));
    ASSERT_TRUE(adapter);
    // The root is node -1. Its children are 0 to 14, and each child's index equals its value.
    const NodeID root = adapter->GetRootNode();
    EXPECT_EQ(ValueOf(root), -1);
    ASSERT_EQ(adapter->GetNumChildren(root), 15);
    for (int32 n = 0; n < 15; ++n) {
        const NodeID item = adapter->GetNthChild(root, n);
        EXPECT_EQ(ValueOf(item), n);
        EXPECT_EQ(adapter->GetChildIndex(root, item), n);
    }
}

TEST_F(OptionsTreeTest, OddRowsAreShortAndEvenRowsTallAndNoneIsMadeWithoutItsView) {
    struct Case {
        int32 value;
        uint32 rsrc;
        double height;
    };
    // Values 1 and 13 get resource 3010 and height 20. The values 0, 2 and 14, and the root's -1,
    // get 3011 and height 50.
    for (const Case& c : {Case{-1, 3011, 50}, Case{0, 3011, 50}, Case{1, 3010, 20}, Case{2, 3011, 50},
                          Case{13, 3010, 20}, Case{14, 3011, 50}}) {
        const NodeID node = IntNodeID::Create(c.value);
        EXPECT_EQ(NimbalOptionsTreeViewWidgetMgr::GetRowRsrcID(node), RsrcID(c.rsrc)) << c.value;
        EXPECT_EQ(NimbalOptionsTreeViewWidgetMgr::GetRowHeight(node).GetValue(), c.height) << c.value;
    }
    // In this host no row view is made, so CreateWidgetForNode gives null. ApplyNodeIDToWidget on
    // a null widget still returns true, and the host logs no message.
    InterfacePtr<ITreeViewWidgetMgr> rows(CreateObject2<ITreeViewWidgetMgr>(kNimbalOptionsTreeBoss));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->GetStyle(), 0);
    for (int32 value : {1, 2}) {
        InterfacePtr<IControlView> row(rows->CreateWidgetForNode(IntNodeID::Create(value)));
        EXPECT_FALSE(row) << value;
        EXPECT_TRUE(rows->ApplyNodeIDToWidget(IntNodeID::Create(value), nullptr));
    }
    EXPECT_TRUE(host_->Messages().empty());
}

}  // namespace
}  // namespace nimbal_test
