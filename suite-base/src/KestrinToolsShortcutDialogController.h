#pragma once
#include "ActionDefs.h"
#include "CDialogController.h"

class IActionManager;
class IDropDownListController;
class IShortcutManager;
class IShortcutSetList;
class IStringListControlData;

/// Controller of the "Assign Keyboard Shortcut" dialog. The caller sets the action into the
/// dialog's IActionIDData (0x171) before opening it and reads the outcome from its IIntData
/// (0x1002) afterwards: 0 cancelled, 1 not applied, 2 applied. The dialog changes the host's
/// current shortcut set while it is open.
class KestrinToolsShortcutDialogController : public CDialogController {
public:
    explicit KestrinToolsShortcutDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    /// Shows the action's name and present shortcut, lists the sets (the current one selected)
    /// and the contexts ("DefaultContext" selected).
    void InitializeDialogFields(IActiveContext* context) override;
    /// Makes the chosen set current. A built-in set cannot take a shortcut: the person is asked
    /// to copy it into a user set through the "New Set" dialog; the fields stay invalid (the set
    /// list focused) unless a user set is current afterwards.
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    /// Moves the typed shortcut to the action in the chosen context, taking it from whichever
    /// action held it, and records outcome 2. Without the host's managers nothing changes.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

    /// The shortcut manager beside it, with one reference; null when missing.
    static IShortcutManager* QueryShortcutManager();
    /// The set chosen in the dialog's set list, as the New Set dialog reads its own; false when
    /// nothing or the "-" entry is selected.
    static bool SelectedSetEntry(IShortcutSetList* sets, IStringListControlData* entries,
                                 IDropDownListController* selection, PMString& name, int32& kind);
    /// Opens the "New Set" dialog modally and waits for it to close.
    static void RunNewSetDialog();
};
