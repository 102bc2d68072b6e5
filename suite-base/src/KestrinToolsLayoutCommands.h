#pragma once
// The Display, Layout and Objects submenus and the two style editors: composition highlights,
// layout adjustment, corner effects, and the cases the selection suite carries out.
#include "IDs.h"
#include "PMTypes.h"

class IActiveContext;
class ICompositionPrefs;
class UIDList;
class UIDRef;

class KestrinToolsLayoutCommands {
public:
    /// Performs one of the actions 0x11AD9A to 0x11AD9D, 0x11ADA9 to 0x11ADB2, 0x11ADB9 and
    /// 0x11ADBA; a missing document, preference object or suite does nothing.
    static void Perform(IActiveContext* context, ActionID action);

    /// Gives `items` the rounded corner effect, or none, at the workspace's corner size, in one
    /// undo step; nothing when the corner preferences say corners are not applied.
    static void SetCorners(IActiveContext* context, const UIDList& items, bool rounded);
    /// Whether the composition highlight of `action` (0x11AD9A to 0x11AD9D) is on.
    static bool HighlightOn(const ICompositionPrefs* prefs, uint32 action);

    /// Adds a horizontal (or vertical) ruler guide through the mouse point of the front view, on
    /// the spread it shows, for the active layer; nothing without a view.
    static void AddGuide(IActiveContext* context, bool horizontal);
    /// Gives the images of `items` (each item's first child, when an image) a clipping path from
    /// their first embedded path, through the host's clipping-path suite.
    static void ClipToFirstPath(const UIDList& items);
    /// Takes the clipping paths of the images of `items` away, in one undo step; a failing
    /// command ends the walk.
    static void RemoveClippingPaths(const UIDRef& document, const UIDList& items);

private:
    /// The images that are the first children of `items`, in the items' order.
    static UIDList Images(const UIDList& items);
    static void ToggleHighlight(uint32 action);
    static void ToggleLayoutAdjustment(IActiveContext* context);
};
