#pragma once
// What sits around the tree data of the plug-in's four trees: the adapters that walk them, the
// widget managers that fill a row's check box and text, and the check boxes' observers.
#include "CObserver.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewWidgetMgr.h"
#include "VelumoID.h"

/// Walks the index trees: only shown nodes, in table order.
class VelumoOverrideTreeViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit VelumoOverrideTreeViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override;
};

/// Walks the report's style tree by key.
class VelumoExportStylesTreeViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit VelumoExportStylesTreeViewHierarchyAdapter(IPMUnknown* boss)
        : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override;
};

/// Fills a row from the tree data: the check box without telling its observers, then the name.
class VelumoTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    VelumoTreeViewWidgetMgr(IPMUnknown* boss, int32 rowStyle, RsrcID row, WidgetID checkBox, WidgetID text)
        : CTreeViewWidgetMgr(boss, 1), rowStyle_(rowStyle), row_(row), checkBox_(checkBox), text_(text) {}
    void RegisterStyles() override;
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32 message) const override;

private:
    int32 rowStyle_;
    RsrcID row_;
    WidgetID checkBox_, text_;
};

class VelumoOverrideTreeViewWidgetMgr : public VelumoTreeViewWidgetMgr {
public:
    explicit VelumoOverrideTreeViewWidgetMgr(IPMUnknown* boss)
        : VelumoTreeViewWidgetMgr(boss, kVelumoOverrideTreeStyle, kVelumoOverrideNodeRsrcID,
                                  kVelumoOverrideNodeCheckBoxWidgetID, kVelumoOverrideNodeTextWidgetID) {}
};

class VelumoExportStylesTreeViewWidgetMgr : public VelumoTreeViewWidgetMgr {
public:
    explicit VelumoExportStylesTreeViewWidgetMgr(IPMUnknown* boss)
        : VelumoTreeViewWidgetMgr(boss, kVelumoReportTreeStyle, kVelumoReportNodeRsrcID,
                                  kVelumoReportNodeCheckBoxWidgetID, kVelumoReportNodeTextWidgetID) {}
};

/// A click on a row's check box sets the node's state in the tree data and redraws the tree.
class VelumoCheckBoxObserver : public CObserver {
public:
    explicit VelumoCheckBoxObserver(IPMUnknown* boss) : CObserver(boss) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};

class VelumoOverrideCheckBoxObserver : public VelumoCheckBoxObserver {
public:
    using VelumoCheckBoxObserver::VelumoCheckBoxObserver;
};

class VelumoExportStylesCheckBoxObserver : public VelumoCheckBoxObserver {
public:
    using VelumoCheckBoxObserver::VelumoCheckBoxObserver;
};
