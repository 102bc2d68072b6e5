#pragma once
#include "CDialogController.h"
#include "PMString.h"

class IDropDownListController;
class IShortcutSetList;
class IStringListControlData;

/// The widgets and alert keys of one deliverable's "New Set" dialog: the controller's source is
/// compiled into every deliverable that has such a dialog, each with its own.
struct NewSetDialogFields {
    WidgetID name;           // the name edit box
    WidgetID basedOn;        // the drop-down of the sets to copy
    const char* noNameKey;   // an empty name or "-"
    const char* existsKey;   // a set of that name exists
    const char* badNameKey;  // a name the host cannot store as a set file's name
};

/// Controller of the "New Set" dialog: creates a user shortcut set as a copy of a chosen set and
/// makes it current. The caller learns what happened from the session's current set.
class KestrinToolsNewSetZeploDialogController : public CDialogController {
public:
    /// Kestrin Tools' own widgets and keys.
    static NewSetDialogFields KestrinFields();

    explicit KestrinToolsNewSetZeploDialogController(IPMUnknown* boss,
                                                     const NewSetDialogFields& fields = KestrinFields())
        : CDialogController(boss), fields_(fields) {}

    /// Proposes a free name after the current set's and lists the sets to copy. Without the
    /// session's set list or the list widget the fields stay empty.
    void InitializeDialogFields(IActiveContext* context) override;
    /// Refuses an empty name, "-", a name holding "/", "\\", a tab or a line break (the host
    /// cannot store it as a set file) or the name of an existing set (built-in or user) with an
    /// alert, focusing the name field.
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    /// Creates the set from the chosen one and makes it current; nothing without the set list.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
    /// Whether the last ApplyDialogFields created the set and made it current.
    bool CreatedSet() const { return created_; }

    /// The session's shortcut-set list with one reference, read again first when it holds no
    /// built-in set; null without a session or list.
    static IShortcutSetList* QuerySetList();
    /// Fills a drop-down with the built-in sets, then "-" and the user sets when there are any,
    /// and selects the current set.
    static void FillSetList(IShortcutSetList* sets, IStringListControlData* entries,
                            IDropDownListController* selection);
    /// The set a list filled by FillSetList has selected: its name and kind (0 built-in,
    /// 1 user). False when nothing is selected.
    static bool SelectedSet(IShortcutSetList* sets, IStringListControlData* entries,
                            IDropDownListController* selection, PMString& name, int32& kind);
    /// The first of "NAME copy", "NAME copy 1", "NAME copy 2", ... that no set is called.
    static PMString ProposeName(IShortcutSetList* sets);
    /// Whether the host can store `name` as a set: no "/", "\\", tab or line break.
    static bool IsStorableName(const PMString& name);

private:
    NewSetDialogFields fields_;
    bool created_ = false;
};
