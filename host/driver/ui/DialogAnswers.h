#pragma once
// How modal dialogs are answered headless. WaitForDialog runs the dialog until it closes: it
// takes the next answer queued for dialogs (pagehost's `answer dialog WIDGET=VALUE ... BUTTON`),
// sets the fields as a person would and presses the button. With nothing queued it presses the
// default button (OK) and says so; a dialog that refuses and has no further answer queued is
// cancelled, saying so. Every answer is printed on the dialog output (when one is set).
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "types/IDs.h"
#include "types/PMPoint.h"
#include "types/UIDRef.h"

class IDataBase;
class IDialog;
class IPMUnknown;

namespace pagehost {
class RunContext;
class RunParts;
}  // namespace pagehost
namespace pagehost::ui {

struct QueuedDialogAnswer {
    std::vector<std::pair<std::string, std::string>> fields;  // widget (ID or text), value
    std::string button = "ok";  // "ok", "cancel", or a button's widget ID or text
    bool show = false;          // print the dialog's widget tree before answering
    /// Leave the dialog open for the driver's next steps (the step runner, below) instead of
    /// pressing `button`: the steps run until one of them closes the dialog.
    bool stay = false;
};

void QueueDialogAnswer(QueuedDialogAnswer answer);
const std::deque<QueuedDialogAnswer>& PendingDialogAnswers();
void ClearDialogAnswers();

/// Where answered dialogs are printed; null (the default) prints nothing.
void SetDialogOutput(std::ostream* out);

/// Replaces how modal dialogs are run (tests drive dialogs themselves); an empty function
/// goes back to the queue. The runner must leave the dialog closed.
using ModalRunner = std::function<void(IDialog* dialog)>;
void SetModalRunner(ModalRunner runner);

/// Runs the driver's next step (pagehost: the script's next line) while a dialog answered with
/// `stay` is open; false when there is none left or it failed, and the dialog is then cancelled.
using DialogStepRunner = std::function<bool()>;
/// Sets the step runner (none by default) and answers the one it replaces.
DialogStepRunner SetDialogStepRunner(DialogStepRunner runner);
/// With `stay` set, a dialog with no queued answer stays open for the step runner, as one
/// answered `stay` does, instead of taking its default (a person at a terminal acts in it).
/// Queued answers are taken first as always; without a step runner the default is taken.
void SetUnansweredDialogsStay(bool stay);
/// Whether `dialog` is kept open for the step runner now: such a dialog says it closed when its
/// steps end (`dialog "TITLE" closed`).
bool DialogStepsRunning(const IDialog* dialog);

/// Runs the steps of a dialog that a command opened and left open, modal or modeless (its
/// plug-in does not wait for it: the colour finder's "Sorlins", the tips, the Preferences of
/// `prefs-dialog`), as for a dialog answered `stay`: `dialog "TITLE" open`, the driver's next
/// steps until one closes it, `dialog "TITLE" closed`; so that what the command did is told once
/// its dialog has closed, as for a dialog its plug-in waits for. The command's dialog is the
/// front one when it is not `frontBefore` (the front dialog before the command ran), which is
/// still open. Nothing without a step runner, or for a dialog whose steps run already.
void RunDialogLeftOpen(IPMUnknown* frontBefore);
/// Why the last modal dialog did not open: the same dialog (made from the same view) was open
/// already, and a dialog is not opened over itself. Emptied; empty when none was refused.
std::string TakeRefusedDialogOpen();
/// Whether a modal dialog is open that was opened while `db` was the active document, with its
/// title: a modal dialog takes all input and may hold that document's objects until it closes,
/// so a command that would close or replace the document is refused meanwhile.
bool ModalDialogOpenOn(const IDataBase* db, std::string& title);

/// Sets a widget as a person would (check boxes on/off/mixed, lists by index or entry text, tree
/// views by the text a row shows or its index, text and number fields by their text, scroll bars
/// by value), notifying the observers. A text shown by several rows of a tree view is refused.
bool SetWidgetValue(IPMUnknown* widget, const std::string& value, std::string& error);
/// Clicks a widget as a person would (buttons press and release, check boxes toggle, radio
/// buttons select, tree rows select, nudge buttons nudge up). Refuses hidden or disabled widgets.
bool ClickWidget(IPMUnknown* widget, std::string& error);
/// The key held during a click: the one that extends a tree's selection from its anchor (shift)
/// or the one that adds a row to it or takes it away (control, command on a Mac).
enum class ClickKeys { kNone, kExtend, kToggle };
/// As above, with `keys` held; only tree rows tell the keys apart (ClickSelection's toggle and
/// extend), every other widget is clicked as without them.
bool ClickWidgetHolding(IPMUnknown* widget, ClickKeys keys, std::string& error);
/// Expands (`expand` true) or collapses the tree node of the row that holds `widget` (the row
/// itself or any widget in it): the tree view makes rows again for the nodes now shown. False
/// with a reason when the widget is in no tree row.
bool ExpandRow(IPMUnknown* widget, bool expand, std::string& error);
/// Presses an up/down nudge button as a person would (`up` the upper half, `large` with the
/// shift key): its INudgeButtonData takes the press, observers get kNudgeWillChangeMessage, the
/// nudge handler nudges, observers get kNudgeChangedMessage (both under IID_INUDGEBUTTONDATA).
bool PressNudgeButton(IPMUnknown* widget, bool up, bool large, std::string& error);
/// The boss of the widget with the keyboard focus, no reference; null when none.
IPMUnknown* KeyFocusWidget();
/// Types `text` into a text, number or combo field (replacing its text).
bool TypeIntoWidget(IPMUnknown* widget, const std::string& text, std::string& error);
/// Presses OK (`ok` true) or Cancel of `dialog`: its 0x602/0x603 button when it has one, else
/// the controller directly. False when the dialog stayed open.
bool PressDialogButton(IDialog* dialog, bool ok);
/// Why `dialog` stayed open on OK, for a person: the field its controller refused (the dialog's
/// focus widget) by its label and ID, what it holds and, for a number field, what it takes:
/// `"Threshold" #0x11B06E holds "abc"; it takes a number from 0 to 1000`. The label is the
/// static text left of the field on its row. Empty when the dialog names no field.
std::string RefusedFieldText(IDialog* dialog);

/// The widget named `name` (an ID, or the text a person reads on it, case-insensitive: its own
/// text, a tree row's shown texts, a check box's label) at or below `root`, depth first (a row
/// before the widgets in it); "NAME@N" names the N-th such widget from 0 (tree rows repeat their
/// widgets). Null when none, or when the text is shown by several rows (of one tree view or of
/// several): `error` then lists them (`row N of #LISTID`); it stays empty when none is found.
IPMUnknown* FindWidgetByName(IPMUnknown* root, const std::string& name, std::string& error);
/// As above, without the reason.
IPMUnknown* FindWidgetByName(IPMUnknown* root, const std::string& name);
/// The row of a tree view `list` named by the text it shows (as above) or by its number (from 0,
/// over every shown row), scrolled into view; no reference. Null with the reason in `error` when
/// there is no such row, when several rows show the text, or when `list` is no tree view.
IPMUnknown* FindRow(IPMUnknown* list, const std::string& name, std::string& error);

/// Releases dialogs closed since the last call. Closing never destroys a dialog at once,
/// since its observers may still be running; pagehost calls this after every command.
void CollectClosedDialogs();

/// Opens the host's Preferences dialog at the page whose widget ID is `page` (the first page
/// when invalid or unknown). With `wait` it is run modally (see above) before returning.
/// Answers the dialog (no reference; null when it cannot be made).
IDialog* OpenPreferencesDialog(WidgetID page, bool wait);
/// Opens the host's style options dialog on a character or paragraph style, as plug-ins open it
/// (view 1300 or 1250 of the host's text-styles plug-in, mode kEditExistingStyle, the style as
/// its UID data, the style kind's panel in front). With `wait` it is run modally before
/// returning. Answers the dialog (no reference; null for no text style).
IDialog* OpenStyleOptionsDialog(const UIDRef& style, bool wait);
/// The preference pages' widget IDs and titles, in plug-in load order.
std::vector<std::pair<WidgetID, std::string>> PreferencePages();

/// Shows or hides the panel `panelWidget` (observers attach while it is shown). False when
/// there is none.
bool ShowPanel(WidgetID panelWidget, bool show);

/// Resizes a panel as a person dragging its corner would: the panel's view constrains the
/// proposed size (IControlView::ConstrainDimensions), the panel takes it and its widgets follow
/// their frame bindings. Answers the size taken; false when `panel` is no widget.
bool ResizePanel(IPMUnknown* panel, const PMPoint& proposed, PMPoint& taken);

/// The name of the panel's fly-out menu (its view's `menu` property, usually a translation
/// key; the menu's entries name it as the first component of their path). Empty when none.
std::string PanelMenuName(IPMUnknown* panel);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddDialogAnswersPart(RunParts& parts);
/// Adds the user interface's engine part to the parts of `run`: its dialogs, panels and
/// preference pages, made when the run's session first asks.
void AddEnginePart(RunParts& parts, RunContext& run);

}  // namespace pagehost::ui
