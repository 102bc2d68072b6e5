#pragma once
// Makes and fills a tree view's rows (IID 0x672 on the tree-view boss). Rows are widgets of a
// "tree-row" view registered per tree style; each row carries ITreeNodeIDData (0x671).
#include "object/CPMUnknown.h"
#include "object/IPMUnknown.h"
#include "ui/ITreeViewMgr.h"
#include "ui/NodeID.h"
#include "types/PMString.h"
#include "ui/UIIDs.h"

class IControlView;
class IPanelControlData;

class ITreeViewWidgetMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x672 };
    /// Registers the row views of the tree's styles (RegisterStyleWidget); run once per tree.
    virtual void RegisterStyles() = 0;
    /// A new row widget for `node` (its control view, with one reference); null when none.
    virtual IControlView* CreateWidgetForNode(const NodeID& node) const = 0;
    /// Fills `widget`, a row made by CreateWidgetForNode, from `node`.
    virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const = 0;
    /// The tree style the manager was made with (a tree's `style` property wins).
    virtual int32 GetStyle() const = 0;
    /// The row view registered for `style`, kInvalidRsrcID when none.
    virtual RsrcID GetStyleRsrcID(int32 style, PluginID* plugin = nullptr) const = 0;
};

class CTreeViewWidgetMgr : public CPMUnknown<ITreeViewWidgetMgr> {
public:
    CTreeViewWidgetMgr(IPMUnknown* boss, int32 style = 0)
        : CPMUnknown<ITreeViewWidgetMgr>(boss), style_(style) {}

    void RegisterStyles() override {}
    /// A row from the view registered for the tree's style; null when none is registered.
    IControlView* CreateWidgetForNode(const NodeID& node) const override;
    /// Calls ApplyDataToWidget with the row's panel data.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
    int32 GetStyle() const override { return style_; }
    RsrcID GetStyleRsrcID(int32 style, PluginID* plugin = nullptr) const override;

    /// Fills a row; subclasses override. Answers true.
    virtual bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32 message) const;

protected:
    /// Registers row view `rsrcID` of `plugin` (a view ID or a view locale index) for `style`.
    void RegisterStyleWidget(int32 style, RsrcID rsrcID, PluginID plugin);
    /// Sets the text of the row's widget `textWidget` (any depth) to `name`, not translated.
    void SetNodeName(IPanelControlData* widgetList, const WidgetID& textWidget, const PMString& name) const;
    /// Tells what the row stands for in a document (ITreeNodeTargetData): `target`, and for a
    /// story the text position in it. Rows start each fill without one.
    void SetNodeTarget(IPanelControlData* widgetList, const UIDRef& target,
                       int32 textPosition = ITreeNodeTargetData::kNoTextPosition) const;

private:
    struct Registration {
        int32 style;
        RsrcID rsrcID;
        PluginID plugin;
    };
    int32 style_;
    K2Vector<Registration> registrations_;
};
