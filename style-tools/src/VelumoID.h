/*
 * Gathers the constants that the plug-in's code shares: interface, implementation, boss, action,
 * view resource and widget IDs, the tree styles and node type, the widget search depth, and
 * translation keys. The comparison grid's parts meet here. The dialog observer finds the grid by
 * its widget ID, and the grid's widget lookups find the two scroll bars by theirs. The
 * implementation IDs must match the factory list entry for entry.
 */
#pragma once
// Velumo's own IDs: every ID is the prefix 0x11B600 plus an offset. Each kind of ID (class,
// interface, implementation, action, widget) is a name space of its own, so one number may stand
// for several things: 0x11B614 is the compare action and a tree of the report dialog.
#include "IDs.h"
#include "KestrinIDs.h"

// Every ID below derives from this value, so changing it renumbers all of them at once.
constexpr uint32 kVelumoPrefix = 0x11B600;

// The plug-in ID is the prefix itself, at offset 0.
constexpr PluginID kVelumoPluginID{kVelumoPrefix};

// Own interfaces.
constexpr PMIID IID_IVELUMOSELECTIONSUITE{kVelumoPrefix + 0x00};
// Queried on the grid by the view, the event handler and the dialog observer through
// UseDefaultIID.
constexpr PMIID IID_IVELUMOCOMPARESTYLESDATA{kVelumoPrefix + 0x01};
// Queried through the utilities boss by the event handler to compare styles again.
constexpr PMIID IID_IVELUMOSTYLEUTILS{kVelumoPrefix + 0x0A};
constexpr PMIID IID_IVELUMOOVERRIDETREEVIEWDATA{kVelumoPrefix + 0x32};

// Implementations, in the order of the factory list.
constexpr ImplementationID kVelumoActionComponentImpl{kVelumoPrefix + 0x00};
// The offsets are not in numeric order, since they follow the factory list, but no two
// implementations share one.
constexpr ImplementationID kVelumoCompareStylesDialogControllerImpl{kVelumoPrefix + 0x64};
constexpr ImplementationID kVelumoCompareStylesDialogObserverImpl{kVelumoPrefix + 0x65};
constexpr ImplementationID kVelumoExportStylesTreeViewDialogControllerImpl{kVelumoPrefix + 0x68};
constexpr ImplementationID kVelumoRemoveOverridesDialogControllerImpl{kVelumoPrefix + 0x66};
constexpr ImplementationID kVelumoRemoveOverridesDialogObserverImpl{kVelumoPrefix + 0x67};
constexpr ImplementationID kVelumoCharOverrideTreeViewDataImpl{kVelumoPrefix + 0x38};
// The grid's view, data, event handler and observer take consecutive offsets 0x32 to 0x35.
constexpr ImplementationID kVelumoCompareStylesControlViewImpl{kVelumoPrefix + 0x32};
constexpr ImplementationID kVelumoCompareStylesDataImpl{kVelumoPrefix + 0x33};
constexpr ImplementationID kVelumoCompareStylesEventHandlerImpl{kVelumoPrefix + 0x34};
constexpr ImplementationID kVelumoCompareStylesObserverImpl{kVelumoPrefix + 0x35};
constexpr ImplementationID kVelumoExportStylesAttrTreeViewDataImpl{kVelumoPrefix + 0x3F};
constexpr ImplementationID kVelumoExportStylesCheckBoxObserverImpl{kVelumoPrefix + 0x3D};
constexpr ImplementationID kVelumoExportStylesTreeViewDataImpl{kVelumoPrefix + 0x3E};
constexpr ImplementationID kVelumoExportStylesTreeViewHierarchyAdapterImpl{kVelumoPrefix + 0x3C};
constexpr ImplementationID kVelumoExportStylesTreeViewWidgetMgrImpl{kVelumoPrefix + 0x3B};
constexpr ImplementationID kVelumoOverrideCheckBoxObserverImpl{kVelumoPrefix + 0x3A};
constexpr ImplementationID kVelumoOverrideTreeViewHierarchyAdapterImpl{kVelumoPrefix + 0x37};
constexpr ImplementationID kVelumoOverrideTreeViewWidgetMgrImpl{kVelumoPrefix + 0x36};
constexpr ImplementationID kVelumoParaOverrideTreeViewDataImpl{kVelumoPrefix + 0x39};
constexpr ImplementationID kVelumoStyleUtilsImpl{kVelumoPrefix + 0xC8};
constexpr ImplementationID kVelumoASBImpl{kVelumoPrefix + 0x0A};
constexpr ImplementationID kVelumoTextCSBImpl{kVelumoPrefix + 0x0B};

// Own bosses.
constexpr ClassID kVelumoActionComponentBoss{kVelumoPrefix + 0x00};
// The boss offsets run 0x00 to 0x0A without a gap or a repeat.
constexpr ClassID kVelumoCompareStylesDialogBoss{kVelumoPrefix + 0x01};
constexpr ClassID kVelumoCompareStylesWidgetBoss{kVelumoPrefix + 0x02};
constexpr ClassID kVelumoRemoveOverridesDialogBoss{kVelumoPrefix + 0x03};
constexpr ClassID kVelumoStyleReportDialogBoss{kVelumoPrefix + 0x04};
constexpr ClassID kVelumoReportTreeBoss{kVelumoPrefix + 0x05};
constexpr ClassID kVelumoCharOverrideTreeBoss{kVelumoPrefix + 0x06};
constexpr ClassID kVelumoParaOverrideTreeBoss{kVelumoPrefix + 0x07};
constexpr ClassID kVelumoReportAttrTreeBoss{kVelumoPrefix + 0x08};
constexpr ClassID kVelumoOverrideCheckBoxBoss{kVelumoPrefix + 0x09};
constexpr ClassID kVelumoReportCheckBoxBoss{kVelumoPrefix + 0x0A};

// Actions.
constexpr ActionID kVelumoCompareStylesActionID{kVelumoPrefix + 0x14};
// The actions run on from the compare action at 0x14 up to 0x1B, one offset each.
constexpr ActionID kVelumoCreateBasicCharStylesActionID{kVelumoPrefix + 0x15};
constexpr ActionID kVelumoCreateAllCharStylesActionID{kVelumoPrefix + 0x16};
constexpr ActionID kVelumoCreateAllParaStylesActionID{kVelumoPrefix + 0x17};
constexpr ActionID kVelumoCreateAllObjectStylesActionID{kVelumoPrefix + 0x18};
constexpr ActionID kVelumoRemoveOverridesActionID{kVelumoPrefix + 0x19};
constexpr ActionID kVelumoParaStyleReportActionID{kVelumoPrefix + 0x1A};
constexpr ActionID kVelumoCharStyleReportActionID{kVelumoPrefix + 0x1B};
/// The entry Kestrin Tools places in "The Kestrin Suite" (kVelumoSuiteActionID, 0x11B60F).
constexpr ActionID kVelumoSuiteMenuActionID{kVelumoSuiteActionID};

// Views.
constexpr RsrcID kVelumoCompareStylesDialogRsrcID{4001};
// The dialog views are 4001, 4002 and 4004; tree rows use 4005 and 5001 below.
constexpr RsrcID kVelumoRemoveOverridesDialogRsrcID{4002};
constexpr RsrcID kVelumoStyleReportDialogRsrcID{4004};
/// The rows of the report trees and of the override trees, and the tree styles they serve.
constexpr RsrcID kVelumoReportNodeRsrcID{4005};
constexpr RsrcID kVelumoOverrideNodeRsrcID{5001};
// Distinct numbers that tell report trees from override trees.
constexpr int32 kVelumoReportTreeStyle = 1;
constexpr int32 kVelumoOverrideTreeStyle = 2;
/// The node type of every tree of the plug-in.
constexpr int32 kVelumoOverrideNodeType = kVelumoPrefix + 0x17;

// Widgets.
constexpr WidgetID kVelumoCompareStylesWidgetID{kVelumoPrefix + 0x01};
// The dialog observer and the grid code look up these two scroll bars and the report button by
// these IDs.
constexpr WidgetID kVelumoCompareStylesVScrollWidgetID{kVelumoPrefix + 0x02};
constexpr WidgetID kVelumoCompareStylesHScrollWidgetID{kVelumoPrefix + 0x03};
constexpr WidgetID kVelumoCompareStylesReportButtonWidgetID{kVelumoPrefix + 0x04};
// From here on the widget offsets are all distinct, though they are not in order.
constexpr WidgetID kVelumoReportParaTreeWidgetID{kVelumoPrefix + 0x14};
constexpr WidgetID kVelumoReportAttrTreeWidgetID{kVelumoPrefix + 0x16};
constexpr WidgetID kVelumoCharOverrideTreeWidgetID{kVelumoPrefix + 0x0C};
constexpr WidgetID kVelumoCharOverridePlaceholderWidgetID{kVelumoPrefix + 0x0D};
constexpr WidgetID kVelumoParaOverrideTreeWidgetID{kVelumoPrefix + 0x0E};
constexpr WidgetID kVelumoParaOverridePlaceholderWidgetID{kVelumoPrefix + 0x0F};
constexpr WidgetID kVelumoOverrideNodeTextWidgetID{kVelumoPrefix + 0x10};
constexpr WidgetID kVelumoOverrideNodeCheckBoxWidgetID{kVelumoPrefix + 0x11};
constexpr WidgetID kVelumoOverrideShowListWidgetID{kVelumoPrefix + 0x12};
constexpr WidgetID kVelumoOverrideScopeListWidgetID{kVelumoPrefix + 0x13};
constexpr WidgetID kVelumoReportNodeCheckBoxWidgetID{kVelumoPrefix + 0x17};
constexpr WidgetID kVelumoReportNodeTextWidgetID{kVelumoPrefix + 0x18};
constexpr WidgetID kVelumoReportInheritedWidgetID{kVelumoPrefix + 0x19};
constexpr WidgetID kVelumoReportAttrLabelWidgetID{kVelumoPrefix + 0x1B};
constexpr WidgetID kVelumoReportStyleLabelWidgetID{kVelumoPrefix + 0x1C};

/// Depth of every widget search inside a dialog.
constexpr int32 kVelumoWidgetSearchDepth = 9999;

// Translation keys.
#define kVelumoSelectedStylesAreEqualKey "#ZK#11B6kVelumoSelectedStylesAreEqualKey"
// Draw translates this key for the first header cell on every paint.
#define kVelumoStyleKey "#ZK#11B6kVelumoStyleKey"
#define kVelumoCreateBasicCharacterStylesKey "#ZK#11B6kVelumoCreateBasicCharacterStylesKey"
#define kVelumoCreateAllCharacterStylesKey "#ZK#11B6kVelumoCreateAllCharacterStylesKey"
#define kVelumoDifferentCharStyleExistsKey "#ZK#11B6kVelumoDifferentCharStyleExistsKey"
#define kVelumoCreateAllParagraphStylesKey "#ZK#11B6kVelumoCreateAllParagraphStylesKey"
#define kVelumoCreateAllObjectStylesKey "#ZK#11B6kVelumoCreateAllObjectStylesKey"
#define kVelumoCreateStyleReportParaStylesKey "#ZK#11B6kVelumoCreateStyleReportParaStylesKey"
#define kVelumoCreateStyleReportParaAttributesKey "#ZK#11B6kVelumoCreateStyleReportParaAttributesKey"
#define kVelumoCreateStyleReportParaTitleKey "#ZK#11B6kVelumoCreateStyleReportParaTitleKey"
#define kVelumoCreateStyleReportCharStylesKey "#ZK#11B6kVelumoCreateStyleReportCharStylesKey"
#define kVelumoCreateStyleReportCharAttributesKey "#ZK#11B6kVelumoCreateStyleReportCharAttributesKey"
#define kVelumoCreateStyleReportCharTitleKey "#ZK#11B6kVelumoCreateStyleReportCharTitleKey"
#define kVelumoAlertNoStylesSelectedInReportKey "#ZK#11B6kVelumoAlertNoStylesSelectedInReportKey"
// Like every key here, this one is looked up by its full string, so the string must match its
// entry in the translations exactly.
#define kVelumoExportStylesTextFilesKey "#ZK#11B6kVelumoExportStylesTextFilesKey"
#define kVelumoExportStylesToTextFileTitleKey "#ZK#11B6kVelumoExportStylesToTextFileTitleKey"
#define kVelumoOpenTemplateQuestionKey "#ZK#11B6kVelumoOpenTemplateQuestionKey"
