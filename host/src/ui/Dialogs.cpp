// The dialog boss's IDialog and IWindow, the dialog manager and dialog list on the application,
// the default dialog controller and observer, and pressing a dialog's OK or Cancel.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/DialogEngine.h"

#include "object/FactoryEntry.h"
#include "ui/CDialogController.h"
#include "ui/CWidgetObserver.h"
#include "ui/DialogAnswers.h"
#include "ui/IDialogMgr.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "types/TextSupport.h"
#include "ui/IWindow.h"
#include "ui/RsrcSpec.h"
#include "ui/UIIDs.h"
#include "ui/WidgetTree.h"
#include "object/ImplementationAs.h"

namespace pagehost::ui {

// Registers the dialog boss's IDialog and IWindow, the dialog manager, the dialog list and the
// default controller and observer, which draw on the run's UIEngine. CreateNewDialog builds a
// widget tree from a view resource and hands it to the engine as created; the list answers from
// the engine's open dialogs in opening order, the front one last. PressDialogButton clicks OK or
// Cancel and falls back to the controller, RefusedFieldText describes the field validation
// refused, and CollectClosedDialogs releases closed dialogs once no modal steps run. With no
// engine the lookups answer null, zero or empty.
CREATE_PMINTERFACE(DialogImpl, kDialogImpl);

// Returns at once for a closed or modeless dialog; a modal one is run through AnswerModalDialog.
void DialogImpl::WaitForDialog(bool16) {
    if (!open_ || type_ == kModeless) return;
    AnswerModalDialog(this);
    // A runner that left the dialog open would leave the caller waiting forever on screen.
    if (open_) Close();
}

namespace {

class WindowImpl : public CPMUnknown<IWindow> {
public:
    explicit WindowImpl(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
    // The title is the boss's text data: setting it invalidates but sends no notification.
    void SetTitle(const PMString& title) override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        if (text) text->SetString(title, kTrue, kFalse);
    }
    PMString GetTitle() const override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        return text ? text->GetString() : PMString();
    }
};
CREATE_PMINTERFACE(WindowImpl, kWindowImpl);

class DialogMgr : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgr(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}
    // The two bool16 flags are not used. Null when there is no engine, no such view resource, or
    // the built tree has no IDialog.
    IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type, bool16, bool16) override {
        UIEngine* engine = UIEngine::Get();
        std::string error;
        const res::View* view =
            engine ? FindView(engine->Run(), spec.GetPluginID(), spec.GetRsrcID(), error) : nullptr;
        if (!view) return nullptr;
        // The reference from the build is given up at return, so the one Created adds is what
        // keeps the boss alive, and the returned IDialog carries none for the caller.
        InterfacePtr<IPMUnknown> boss(BuildWidgetTree(spec.GetPluginID(), view->root, false, error));
        InterfacePtr<IDialog> dialog(boss, IID_IDIALOG);
        if (!dialog) return nullptr;
        ImplementationAs<DialogImpl>(dialog)->SetType(type);
        // The plug-in and view recorded here are what Open compares to refuse a second copy of the
        // same modal dialog.
        ImplementationAs<DialogImpl>(dialog)->SetView(spec.GetPluginID(), spec.GetRsrcID());
        engine->Created(boss);
        return dialog.get();
    }
};
CREATE_PMINTERFACE(DialogMgr, kDialogMgrImpl);

IDialog* DialogOf(IPMUnknown* boss) {
    InterfacePtr<IDialog> dialog(boss, IID_IDIALOG);
    return dialog.get();  // the engine holds open dialogs
}

class DialogList : public CPMUnknown<IDialogList> {
public:
    explicit DialogList(IPMUnknown* boss) : CPMUnknown<IDialogList>(boss) {}
    int32 GetNumDialogs() const override {
        UIEngine* engine = UIEngine::Get();
        return engine ? static_cast<int32>(engine->Open().size()) : 0;
    }
    IDialog* GetNthDialog(int32 n) const override {
        UIEngine* engine = UIEngine::Get();
        // n counts from 0 in opening order; anything outside the open list gives null.
        if (!engine || n < 0 || n >= static_cast<int32>(engine->Open().size())) return nullptr;
        return DialogOf(engine->Open()[static_cast<size_t>(n)]);
    }
    IDialog* GetFrontDialog() const override {
        UIEngine* engine = UIEngine::Get();
        return engine && !engine->Open().empty() ? DialogOf(engine->Open().back()) : nullptr;
    }
    IDialog* FindDialog(const ClassID& dialogBoss) const override {
        UIEngine* engine = UIEngine::Get();
        if (!engine) return nullptr;
        for (IPMUnknown* boss : engine->Open()) {
            WidgetInfo info;
            // Matches by the boss class DescribeWidget reports; the earliest opened match wins.
            if (DescribeWidget(boss, info) && info.bossClass == dialogBoss) return DialogOf(boss);
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(DialogList, kDialogListImpl);

class DefaultDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;
};
CREATE_PMINTERFACE(DefaultDialogController, kDefaultDialogControllerImpl);

class DefaultDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
};
CREATE_PMINTERFACE(DefaultDialogObserver, kDefaultDialogObserverImpl);

}  // namespace

// Clicks the real button, so the dialog's observers and validation run as for a person; with no
// button, or a failed click, the controller's ApplyAndClose or CancelDialog is called, and with no
// controller the dialog just closes. Returns whether the dialog ended closed, so a refused OK
// gives false.
bool PressDialogButton(IDialog* dialog, bool ok) {
    if (!dialog || !dialog->IsOpen()) return false;
    // Holds a reference for the whole press, so the final IsOpen call still reaches a live dialog.
    InterfacePtr<IPMUnknown> keep(dialog, IID_IUNKNOWN);
    IPMUnknown* button = FindWidgetBoss(BossOf(dialog), ok ? kOKButtonWidgetID : kCancelButtonWidgetID);
    std::string error;
    if (!button || !ClickWidget(button, error)) {
        InterfacePtr<IDialogController> controller(dialog, IID_IDIALOGCONTROLLER);
        if (controller && ok) controller->ApplyAndClose(CurrentContext(), kOKButtonWidgetID);
        if (controller && !ok) controller->CancelDialog();
        if (!controller) dialog->Close();
    }
    return !dialog->IsOpen();
}

namespace {

// A number as a person types it: no trailing zeros, no exponent for the ranges fields have.
std::string PlainNumber(double value) {
    char text[64];
    // Ten significant digits: 72.0 prints as 72, 0.5 as 0.5, one third as 0.3333333333.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

// Describes the widget a refused ApplyAndClose left as focus widget: its label, hex ID, kind, text
// and, for a numeric field, whether the text is no number or out of range and the range allowed.
// Empty with no focus widget; only the hex ID when the widget is not in the tree.
std::string RefusedFieldText(IDialog* dialog) {
    if (!dialog || !dialog->GetFocusWidget().IsValid()) return std::string();
    const WidgetID refused = dialog->GetFocusWidget();
    IPMUnknown* field = FindWidgetBoss(BossOf(dialog), refused);
    // Bounds in the window's coordinates come with a walk of the tree.
    const std::vector<WidgetInfo> tree = CollectWidgetTree(BossOf(dialog));
    const auto at =
        std::find_if(tree.begin(), tree.end(), [&](const WidgetInfo& w) { return w.boss == field; });
    if (!field || at == tree.end()) return "#" + textsupport::HexID(refused.Get());
    const WidgetInfo& info = *at;
    // Its label: the nearest static text ending left of the field whose middle lies on the
    // field's row.
    std::string label;
    // Starts below any coordinate, so the first label on the row is taken and a later one only if
    // it ends further right, nearer the field: with the field's left at 100, labels ending at 60
    // and 95 give the one at 95.
    double labelRight = -1e300;
    for (const WidgetInfo& w : tree) {
        if (w.kind != "static-text" || w.text.empty()) continue;
        const double middle = (ToDouble(w.bounds.Top()) + ToDouble(w.bounds.Bottom())) / 2;
        const double right = ToDouble(w.bounds.Right());
        if (middle >= ToDouble(info.bounds.Top()) && middle <= ToDouble(info.bounds.Bottom()) &&
            right <= ToDouble(info.bounds.Left()) + 0.5 && right > labelRight) {
            label = w.text;
            labelRight = right;
        }
    }
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    std::string text = label.empty() ? std::string() : textsupport::Quoted(label) + " ";
    text += "#" + textsupport::HexID(refused.Get()) + " " + info.kind;
    InterfacePtr<ITextControlData> shown(field, IID_ITEXTCONTROLDATA);
    if (shown) text += " holds " + textsupport::Quoted(shown->GetString().GetUTF8String());
    InterfacePtr<ITextValue> number(field, IID_ITEXTVALUE);
    if (number) {
        bool16 notANumber = kFalse;
        bool16 outOfRange = kFalse;
        // Only the two flags are used; the value read is not.
        number->GetTextAsValue(&notANumber, &outOfRange);
        text += std::string(notANumber   ? ", no number"
                            : outOfRange ? ", out of range"
                                         : "") +
                "; it takes a number from " + PlainNumber(ToDouble(number->GetMinimum())) + " to " +
                PlainNumber(ToDouble(number->GetMaximum()));
    }
    return text;
}

void CollectClosedDialogs() {
    // A plug-in still waits in WaitForDialog below the script's steps, and may read the dialog
    // it closed when it returns: collect once it has.
    if (ModalStepsRunning()) return;
    // Collect releases the engine's references to dialogs closed since the last collect; open
    // dialogs are kept.
    if (UIEngine* engine = UIEngine::Get()) engine->Collect();
}

// Hands over the reason and leaves it empty, so each refusal is reported once.
std::string TakeRefusedDialogOpen() {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return {};
    std::string refused;
    refused.swap(engine->RefusedOpen());
    return refused;
}

// The boss of the last dialog opened, with no reference added for the caller.
IPMUnknown* FrontDialog() {
    UIEngine* engine = UIEngine::Get();
    return engine && !engine->Open().empty() ? engine->Open().back() : nullptr;
}

}  // namespace pagehost::ui
