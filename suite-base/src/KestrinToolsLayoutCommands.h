#pragma once
// The Display, Layout and Objects submenus and the two style editors: composition highlights,
// layout adjustment, corner effects, and the cases the selection suite carries out.
#include "IDs.h"
#include "PMTypes.h"

class IActiveContext;
class ICompositionPrefs;
class UIDList;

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

private:
    static void ToggleHighlight(IActiveContext* context, uint32 action);
    static void ToggleLayoutAdjustment(IActiveContext* context);
};
