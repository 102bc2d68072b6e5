#pragma once
// A read-only walk of a widget tree (a dialog, a panel, a tree row or any widget below them)
// for the people and tools that look at it: pagehost's `dialog` and `panel` print it, the
// renderer draws it. Frames come from each widget's control view, texts and values from its
// control data, so the walk shows what the plug-ins set.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "types/IDs.h"
#include "types/PMRect.h"
#include "types/UIDRef.h"

class IPMUnknown;

namespace pagehost::ui {

struct WidgetInfo {
    IPMUnknown* boss = nullptr;  // the widget's boss, no reference taken
    int depth = 0;               // 0 for the widget the walk started at
    WidgetID id;
    std::string kind;  // the kind of the view resource ("button", "check-box", "custom", ...)
    ClassID bossClass;
    PluginID plugin;   // the plug-in whose view made the widget (its strings, tips, rows)
    PMRect frame;      // in the parent's coordinates
    PMRect bounds;     // in the window's coordinates (the root's top-left is 0, 0)
    std::string text;  // UTF-8, translated; empty when the widget shows none
    /// The text a person reads for the widget (printed and matched by name): its own text;
    /// for a tree row without one, the texts of its shown static texts (joined by a space); for
    /// a check box without one, its label (the static text beside it, next among its siblings).
    std::string shownText;
    /// What `dialog` prints after "value=": the check state (on, off, mixed), the selected
    /// entry's text, the counter or number; empty when the kind has no value.
    std::string value;
    bool enabled = true;                       // the widget's own flag
    bool visible = true;                       // the widget's own flag
    bool shown = true;                         // visible, and so are all its ancestors up to the root
    std::vector<std::string> entries;          // list, drop-down and combo-box entries (UTF-8)
    std::vector<int> selected;                 // selected entry indexes (lists, drop-downs)
    int triState = -1;                         // 0, 1 (mixed), 2 for check boxes, radios; -1 otherwise
    bool pressed = false;                      // buttons: the boolean data's state
    int invalidations = 0;                     // redraws asked for since the widget was made
    UIDRef target;                             // tree rows: what the row stands for, when told
    int targetPosition = -1;                   // tree rows: the text position in a story target
    std::map<std::string, std::string> props;  // the view resource's properties
};

/// Describes one widget; false when `widget` is null or no widget (no control view).
bool DescribeWidget(IPMUnknown* widget, WidgetInfo& out);

/// Visits `root` and every widget below it, parents before children, children in order.
/// `visit` answers false to skip the children of the widget it was given.
void WalkWidgetTree(IPMUnknown* root, const std::function<bool(const WidgetInfo&)>& visit);
std::vector<WidgetInfo> CollectWidgetTree(IPMUnknown* root);

/// How the listings name what a tree row stands for (its ITreeNodeTargetData) for a person,
/// without parentheses: "page 2, item 0x2C", "page 1, story 1 at 44". pagehost sets it once for
/// the run; without one a target reads "object 0xUID".
using RowTargetNamer = std::function<std::string(const UIDRef& target, int textPosition)>;
void SetRowTargetNamer(RowTargetNamer namer);

/// What every listing prints after a row that stands for an object: " (NAMED TARGET)"; empty for
/// a widget without a target.
std::string RowTargetNote(const WidgetInfo& info);

/// One widget as the tree prints it, without indent or newline:
/// `#WIDGETID KIND "TEXT" value=VALUE [disabled] [hidden] [(TARGET)]` (TEXT the shown text,
/// TARGET a row's target as RowTargetNote gives it).
std::string WidgetLine(const WidgetInfo& info);

/// Prints the tree as pagehost does: one line a widget, two spaces of indent per level,
/// `#WIDGETID KIND "TEXT" value=VALUE [disabled] [hidden]` (value= only for kinds with a value).
void PrintWidgetTree(IPMUnknown* root, std::ostream& out);

/// Prints the tree's frames: one line a widget, two spaces of indent per level,
/// `#WIDGETID KIND LEFT TOP RIGHT BOTTOM` in the parent's coordinates (points).
void PrintWidgetLayout(IPMUnknown* root, std::ostream& out);

/// The rows of a tree view as a person reads them, every shown row (in view or not) in order:
/// its shown text, whether it is selected and its target note (RowTargetNote). False when
/// `tree` is no tree view.
struct TreeRowLine {
    std::string text;
    bool selected = false;
    std::string target;
};
bool ListTreeViewRows(IPMUnknown* tree, std::vector<TreeRowLine>& rows);

/// The boss of the first widget with `id` at or below `root` (depth first), no reference; null
/// when none.
IPMUnknown* FindWidgetBoss(IPMUnknown* root, WidgetID id);

/// The front (most recently opened, still open) dialog's boss, no reference; null when none.
IPMUnknown* FrontDialog();
/// A panel's boss by its name (translated title, case-insensitive) or its widget ID, no
/// reference; null when no loaded plug-in has such a panel.
IPMUnknown* FindPanel(const std::string& nameOrID);
/// The panels of the loaded plug-ins, in load order (bosses, no references).
std::vector<IPMUnknown*> Panels();

}  // namespace pagehost::ui
