#pragma once
// The Display, Layout and Objects submenus and the two style editors: composition highlights,
// layout adjustment, corner effects, and the cases the selection suite carries out.
#include "IDs.h"
#include "PMTypes.h"

class IActiveContext;
class ICompositionPrefs;

class KestrinToolsLayoutCommands {
public:
    /// Performs one of the actions 0x11AD9A to 0x11AD9D, 0x11ADA9 to 0x11ADB2, 0x11ADB9 and
    /// 0x11ADBA; a missing document, preference object or suite does nothing.
    static void Perform(IActiveContext* context, ActionID action);

    /// Whether the composition highlight of `action` (0x11AD9A to 0x11AD9D) is on.
    static bool HighlightOn(const ICompositionPrefs* prefs, uint32 action);

private:
    static void ToggleHighlight(IActiveContext* context, uint32 action);
    static void ToggleLayoutAdjustment(IActiveContext* context);
    static void SetCorners(IActiveContext* context, bool rounded);
};
