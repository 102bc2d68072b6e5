#pragma once
// Chooses which of a dialog's panels is in front (IID 0x62C on a dialog with several panels,
// such as the host's style options dialog).
#include "object/IPMUnknown.h"
#include "types/IDs.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ISELECTABLEDIALOGSWITCHER{0x62C};

class ISelectableDialogSwitcher : public IPMUnknown {
public:
    enum { kDefaultIID = 0x62C };
    /// How the keyboard focus is placed when a panel comes to the front: `focusWidget` a widget
    /// ID of the panel (0: the panel's first field), `selectAll` non-zero to select its text.
    /// Headless nothing more than recorded.
    virtual void SetDialogFocusingAlgorithm(int32 focusWidget, int32 selectAll) = 0;
    /// Brings the panel `panel` to the front and hides the dialog's other panels. `list`,
    /// `holder` and `title` name the widgets a desktop dialog uses to list its panels; they are
    /// recorded. A panel the dialog does not have changes nothing.
    virtual void SwitchDialogPanelByID(const WidgetID& panel, const WidgetID& list, const WidgetID& holder,
                                       const WidgetID& title) = 0;
    /// The panel in front; kInvalidWidgetID before any switch.
    virtual WidgetID GetSelectedPanel() const = 0;
};
