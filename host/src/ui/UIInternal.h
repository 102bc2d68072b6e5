#pragma once
// What the user-interface area shares between its source files: the host-private node that
// holds a widget's place in its tree, notification helpers, view lookup and tree building.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"
#include "object/RunContext.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "resource/ResourceSet.h"
#include "ui/NodeID.h"
#include "ui/UIIDs.h"

class IControlView;
class IDialog;
class IKeyboardFocus;

namespace pagehost::ui {

/// A widget's place in its tree and what its view resource said about it.
class IWidgetNode : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7A82 };
    /// The parent widget's boss, no reference (parents hold their children, not the reverse).
    virtual IPMUnknown* GetParentBoss() const = 0;
    virtual void SetParentBoss(IPMUnknown* parent) = 0;
    /// The children's bosses; the node holds one reference on each.
    virtual std::vector<IPMUnknown*>& Children() = 0;
    virtual const std::string& Kind() const = 0;
    virtual void SetKind(const std::string& kind) = 0;
    virtual std::map<std::string, std::string>& Props() = 0;
    virtual int32 Invalidations() const = 0;
    virtual void NoteInvalidated() = 0;
    /// The plug-in whose view made the widget (for its resources: pictures, rows).
    virtual PluginID GetPlugin() const = 0;
    virtual void SetPlugin(PluginID plugin) = 0;
};

/// Sends `change` under `protocol` to the widget's subject; nothing when it has none.
void Notify(const IPMUnknown* widget, ClassID change, PMIID protocol, void* data = nullptr);
/// Counts a redraw request on the widget.
void NoteInvalidate(const IPMUnknown* widget);
/// The boss (IID_IUNKNOWN) of any interface, no reference.
IPMUnknown* BossOf(const IPMUnknown* any);

/// A property of the widget's view resource, or `fallback`.
std::string Prop(const IPMUnknown* widget, const std::string& name, const std::string& fallback = "");

/// For a scroll bar tied to a text (view property `text`): answers true and sets `lines` to the
/// number of the text's wrapped lines that its frame cannot show. False for any other widget.
bool TiedTextOverflow(const IPMUnknown* scrollBar, int32& lines);

/// Translates `text` when it is a translatable key.
PMString Shown(const PMString& text);

/// The view `id` of `plugin` loaded in `run` (a view ID, or a "view" locale index resolved for
/// the current locale, then English); null with a reason in `error` when there is none.
const res::View* FindView(const RunContext& run, PluginID plugin, RsrcID id, std::string& error);

/// The run whose user interface this is (the one the runtime gave the area's part); null
/// outside a run.
const RunContext* UserInterfaceRun();

/// Builds the widget tree of `root` (made by `plugin`'s view) and answers the root's boss with
/// one reference; null when a boss cannot be made (nothing is left behind then).
IPMUnknown* BuildWidgetTree(PluginID plugin, const res::Widget& root, bool visible, std::string& error);

/// Adds `child` (a boss) as the last child of `parent`; the parent takes a reference.
void AppendChild(IPMUnknown* parent, IPMUnknown* child);
/// Releases every child of `parent`.
void RemoveChildren(IPMUnknown* parent);

/// Moves and stretches the children of `parent` by their frame bindings after the parent's
/// size changed by `dw`, `dh` (each child passes its own change on).
void FollowParentResize(const IPMUnknown* parent, PMReal dw, PMReal dh, bool16 invalidate);
/// A `bind` property ("left|top|right|bottom", "all", "none") as IControlView::FrameBinding bits;
/// unknown words are ignored.
int32 ParseFrameBinding(const std::string& text);

/// A panel's boss by its widget ID, no reference; null when no loaded plug-in (or the host) has
/// it. Unlike FindPanel, it leaves the host panels' rows as they are.
IPMUnknown* PanelBossByWidgetID(WidgetID panelWidget);

/// Whether `panel` is a list view over a data source (the host's content panels), whose
/// widgets are only the rows in view.
bool IsListPanel(IPMUnknown* panel);
/// The row of a list panel that `spec` names in the whole list, not only the rows in view:
/// `ROWID@N` the row at index N (a layer's name cell by its own ID likewise), a text the
/// N-th row bearing it (`TEXT@N`; its named widget). The row is scrolled into view first; no
/// reference. Null when `panel` is no list panel or names no such row.
IPMUnknown* FindListPanelRow(IPMUnknown* panel, const std::string& spec);
/// Prints every row of a list panel's data source at `depth`, as PrintWidgetTree prints rows
/// in view.
void PrintListPanelRows(IPMUnknown* panel, int depth, std::ostream& out);

/// Whether `widget` is a tree view of the host's own manager: a list view over its shown nodes
/// whose widgets are only the rows in view (rows count from 0 over every shown node).
bool IsLazyTreeView(IPMUnknown* widget);
/// The node of row `index`; an invalid node past the end or for another widget.
NodeID TreeViewNodeAt(IPMUnknown* tree, int32 index);
/// Makes row `first` (kept within the list) the first in view and answers it; -1 for another
/// widget.
int32 ScrollTreeView(IPMUnknown* tree, int32 first);
/// Scrolls row `index` into view (as little as it takes) and answers its widget, no reference;
/// null when there is no such row.
IPMUnknown* RevealTreeViewRow(IPMUnknown* tree, int32 index);
/// A widget showing row `index` as its own row widget does, no reference, valid until the next
/// call: the row's widget when in view, else a scratch row of the tree that is none of its
/// children (its parent is the tree, so it reads its selection). Null when there is no such row.
IPMUnknown* DescribeTreeViewRow(IPMUnknown* tree, int32 index);

/// The text a person reads for `widget` (WidgetInfo::shownText): its own text, a tree row's
/// shown static texts, a check box's label beside it. Empty when none.
std::string ShownTextOf(IPMUnknown* widget);
/// The index of the row of a tree view (host manager) that shows `node`; -1 when no shown row
/// does or for another widget.
int32 TreeViewRowOf(IPMUnknown* tree, const NodeID& node);

/// Makes the rows of the styles panels that are trees (Object Styles) match the front
/// document's styles and groups; rows already matching are kept.
void RefreshStyleTreePanels();
/// Whether `panel` is one of the styles panels that are trees.
bool IsStyleTreePanel(IPMUnknown* panel);
/// The tree view of a styles tree panel, no reference; null for another panel.
IPMUnknown* StyleTreeOf(IPMUnknown* panel);
/// Makes the rows of one styles tree panel match the front document; nothing for another panel.
void RefreshStyleTreePanel(IPMUnknown* panel);
/// Makes the rows of one host content panel (a list or a styles tree) match the front document;
/// nothing for any other panel.
void RefreshHostPanel(IPMUnknown* panel);

/// Whether a modal dialog's scripted steps are running (its plug-in waits below them).
bool ModalStepsRunning();

/// The application's keyboard focus, with one reference; null when no application runs.
IKeyboardFocus* QueryApplicationFocus();

/// The behaviour of a person's click on a widget (button press, check box toggle, radio choice,
/// tree row selection). False with a reason when the widget cannot be clicked.
bool ClickWidget(IPMUnknown* widget, std::string& error);
/// Whether the widget and all its ancestors are shown and enabled.
bool IsReachable(IPMUnknown* widget);
/// Whether a person could act on `widget` now: there is one, and it is reachable; `error` says
/// why not.
bool CanActOn(IPMUnknown* widget, std::string& error);

}  // namespace pagehost::ui
