#pragma once
#include "IDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "NodeID.h"
#include "PMString.h"
#include "UIDRef.h"

class IPanelControlData;
class ITreeViewController;
class IWidgetParent;

/// What the colour finder's dialogs, trees and widgets share, on the host's utilities boss:
/// the selection of a swatch tree, the refresh of both lists with their chips, descriptions and
/// usage texts, the statistics, the buttons' labels and enabling, and a swatch's description.
/// Stateless. `panel` is always the "Sorlins" dialog's panel.
class ISorlinPanelUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B1C8 };

    /// Appends the tree's selected nodes, depth first in tree order.
    virtual void GetSelectedNodes(ITreeViewController* tree, K2Vector<NodeID>& nodes) const = 0;
    /// Resets the find result, filters and sorts both lists, rebuilds their rows and refreshes
    /// chips, descriptions, usage texts, statistics and "Add Unnamed Colors".
    virtual void RefreshLists(IPanelControlData* panel) const = 0;
    /// Shows a tree's selection in its chips, usage text and info view.
    virtual void ShowSelection(IPanelControlData* panel, const WidgetID& tree, const WidgetID& chips,
                               const WidgetID& usageText, const WidgetID& infoText) const = 0;
    /// "Find First" while the find result is 0, else "Find Next".
    virtual void UpdateFindButton(IPanelControlData* panel) const = 0;
    /// Enables find, "Change", "Change/Find" and "Change All" from the selections, the document,
    /// the find result and "Redefine Style when Changing All".
    virtual void UpdateButtons(IPanelControlData* panel) const = 0;
    /// The "Sorlins" dialog holding the widget whose parent interface this is (no new
    /// reference); null when none does. Widgets are no database objects here, so the dialog is
    /// answered as its boss rather than as a reference.
    virtual IPMUnknown* GetDialogRef(IWidgetParent* widget) const = 0;
    /// The swatch's name, type and mode texts; a text the swatch gives nothing for is left as it
    /// was. Nothing happens for a null database or an invalid UID.
    virtual void GetSwatchDescription(const UIDRef& swatch, PMString* name, PMString* type,
                                      PMString* mode) const = 0;
};
