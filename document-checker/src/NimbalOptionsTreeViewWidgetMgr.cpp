/*
 * Builds the options tree's rows from view resources chosen by the integer node's parity. Odd
 * nodes get the short row; other nodes, the root included, get the tall one.
 */
#include "NimbalOptionsTreeViewWidgetMgr.h"

#include "IApplication.h"
#include "IControlView.h"
#include "ISession.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NimbalID.h"
#include "PlugIn.h"
#include "RsrcSpec.h"

namespace {

// The root (-1) counts as even, as nodes of another type do.
bool IsOdd(const NodeID& node) {
    TreeNodePtr<IntNodeID> number(node);
    // The root is excluded by name because in C++ -1 % 2 is -1, which would count it odd. For
    // example, node 3 is odd, while 4 and -1 are even.
    return number && number->Get() != -1 && number->Get() % 2 != 0;
}

}  // namespace

RsrcID NimbalOptionsTreeViewWidgetMgr::GetRowRsrcID(const NodeID& node) {
    return IsOdd(node) ? kNimbalOptionsOddRowRsrcID : kNimbalOptionsEvenRowRsrcID;
}

PMReal NimbalOptionsTreeViewWidgetMgr::GetRowHeight(const NodeID& node) { return IsOdd(node) ? 20.0 : 50.0; }

IControlView* NimbalOptionsTreeViewWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    if (!app) return nullptr;
    const RsrcSpec spec(app->GetUILocale(), kNimbalPluginID, kViewRsrcType, GetRowRsrcID(node));
    return AdoptAs<IControlView>(CreateObject(nullptr, spec, IID_ICONTROLVIEW)).forget();
}
