// Nudge buttons (their press data and the host's nudge handler), the list refill switch, the
// application's keyboard focus and the event handler of the widgets that can take it.
#include <cstdlib>

#include "graphics/CEventHandler.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "session/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "graphics/IEventHandler.h"
#include "ui/IKeyboardFocus.h"
#include "ui/IListRefill.h"
#include "ui/INudgeButtonData.h"
#include "ui/INudgeData.h"
#include "ui/INudgeHandler.h"
#include "object/ISession.h"
#include "ui/ITextValue.h"
#include "ui/IWidgetParent.h"
#include "object/InterfacePtr.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {
namespace {

class NudgeButtonData : public CPMUnknown<INudgeButtonData> {
public:
    explicit NudgeButtonData(IPMUnknown* boss) : CPMUnknown<INudgeButtonData>(boss) {}
    bool16 IsLargeStep() const override { return large_; }
    bool16 IsUpDirection() const override { return up_; }
    void SetPress(bool16 up, bool16 largeStep) override {
        up_ = up ? kTrue : kFalse;
        large_ = largeStep ? kTrue : kFalse;
    }

private:
    // Until SetPress is called, a press means a small step up.
    bool16 up_ = kTrue;
    bool16 large_ = kFalse;
};
CREATE_PMINTERFACE(NudgeButtonData, kNudgeButtonDataImpl);

class NudgeHandler : public CPMUnknown<INudgeHandler> {
public:
    explicit NudgeHandler(IPMUnknown* boss) : CPMUnknown<INudgeHandler>(boss) {}

    // Returns a view carrying a reference the caller must release; Nudge wraps it in an
    // InterfacePtr. A "field" property names the target by widget ID, otherwise the nearest
    // earlier sibling with a text value is used.
    IControlView* QueryTargetView() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* parent = node ? node->GetParentBoss() : nullptr;
        InterfacePtr<IWidgetNode> parentNode(parent, UseDefaultIID());
        if (!parentNode) return nullptr;
        const std::string named = Prop(this, "field");
        if (!named.empty()) {
            // strtoul with base 0 accepts decimal, hex and octal forms, so "0x10" and "16" name
            // the same ID; text that is not a number parses as 0.
            const WidgetID id(static_cast<uint32_t>(std::strtoul(named.c_str(), nullptr, 0)));
            // The field may sit anywhere in the button's window, not only beside it.
            IPMUnknown* root = parent;
            // Climbs until a node has no parent, so the search covers the whole window.
            for (InterfacePtr<IWidgetNode> up(root, UseDefaultIID()); up && up->GetParentBoss();
                 up = InterfacePtr<IWidgetNode>(root, UseDefaultIID()))
                root = up->GetParentBoss();
            IPMUnknown* field = FindFirst(root, id);
            return QueryAs<IControlView>(field).forget();
        }
        // Keeps the last text-value sibling before the button: children [field A, field B, button]
        // give field B. A text field after the button is never used.
        IPMUnknown* previous = nullptr;
        for (IPMUnknown* sibling : parentNode->Children()) {
            if (sibling == GetBoss()) break;
            InterfacePtr<ITextValue> value(sibling, IID_ITEXTVALUE);
            if (value) previous = sibling;
        }
        return QueryAs<IControlView>(previous).forget();
    }
    bool16 IsUpDirection() const override {
        InterfacePtr<INudgeButtonData> press(this, IID_INUDGEBUTTONDATA);
        // Without press data the direction defaults to up, while IsLargeStep defaults to small.
        return !press || press->IsUpDirection() ? kTrue : kFalse;
    }
    bool16 IsLargeStep() const override {
        InterfacePtr<INudgeButtonData> press(this, IID_INUDGEBUTTONDATA);
        return press && press->IsLargeStep() ? kTrue : kFalse;
    }
    // A value whose text is not a number is left untouched. The step is 1.0 without INudgeData: a
    // value of 10 with a small amount of 0.5, pressed down, becomes 9.5.
    void Nudge() override {
        InterfacePtr<IControlView> target(QueryTargetView());
        InterfacePtr<ITextValue> value(target, IID_ITEXTVALUE);
        if (!value) return;
        bool16 notANumber = kFalse;
        const PMReal current = value->GetTextAsValue(&notANumber);
        if (notANumber) return;
        InterfacePtr<INudgeData> amounts(target, IID_INUDGEDATA);
        PMReal step = amounts
                          ? (IsLargeStep() ? amounts->GetLargeNudgeAmount() : amounts->GetSmallNudgeAmount())
                          : PMReal(1.0);
        if (!IsUpDirection()) step = -step;
        value->SetTextFromValue(current + step, kTrue, kTrue);
    }

private:
    // Depth-first in child order, returning the first match; the starting node itself is never
    // checked.
    static IPMUnknown* FindFirst(IPMUnknown* at, WidgetID id) {
        InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
        if (!node) return nullptr;
        for (IPMUnknown* child : node->Children()) {
            InterfacePtr<IControlView> view(child, IID_ICONTROLVIEW);
            if (view && view->GetWidgetID() == id) return child;
            if (IPMUnknown* found = FindFirst(child, id)) return found;
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(NudgeHandler, kNudgeHandlerImpl);

class ListRefill : public CPMUnknown<IListRefill> {
public:
    explicit ListRefill(IPMUnknown* boss) : CPMUnknown<IListRefill>(boss) {}
    void Set(bool16 refilling) override {
        // Redraw happens only on the change from refilling to not refilling, so setting false
        // twice redraws once.
        const bool was = refilling_;
        refilling_ = refilling != kFalse;
        if (was && !refilling_) NoteInvalidate(this);
    }
    bool16 IsRefilling() const override { return refilling_ ? kTrue : kFalse; }

private:
    bool refilling_ = false;
};
CREATE_PMINTERFACE(ListRefill, kListRefillImpl);

// Text boxes and lists take the keyboard focus; everything else they leave to the host.
class WidgetEventHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    // Every widget with this handler accepts the keyboard focus.
    bool16 CanHaveKeyFocus() const override { return kTrue; }
};
CREATE_PMINTERFACE(WidgetEventHandler, kWidgetEventHandlerImpl);

class ApplicationFocus : public CPMUnknown<IKeyboardFocus> {
public:
    explicit ApplicationFocus(IPMUnknown* boss) : CPMUnknown<IKeyboardFocus>(boss) {}
    // Releases the single reference held on the focused widget.
    ~ApplicationFocus() override {
        if (focus_) focus_->Release();
    }
    void SetKeyFocus(IEventHandler* handler, bool16) override {
        // A handler that will not take the focus leaves it where it was.
        if (handler && !handler->GetKeyFocus()) return;
        InterfacePtr<IEventHandler> previous(focus_, IID_IEVENTHANDLER);
        // The old handler gives up the focus only when it is a different one, so refocusing the
        // same handler does not call GiveUpKeyFocus.
        if (previous && previous.get() != handler) previous->GiveUpKeyFocus();
        IPMUnknown* widget = BossOf(handler);
        // The new widget is referenced before the old one is released, so refocusing the same
        // widget never drops its last reference in between.
        if (widget) widget->AddRef();
        if (focus_) focus_->Release();
        focus_ = widget;
    }
    IPMUnknown* GetKeyFocusWidget() const override { return focus_; }

private:
    IPMUnknown* focus_ = nullptr;  // one reference
};
CREATE_PMINTERFACE(ApplicationFocus, kApplicationFocusImpl);

// Windows pass the focus on to the application, and dialogs note the widget as their own focus.
class WindowFocus : public CPMUnknown<IKeyboardFocus> {
public:
    explicit WindowFocus(IPMUnknown* boss) : CPMUnknown<IKeyboardFocus>(boss) {}
    // The window keeps no focus of its own: the application holds it, and a dialog records the
    // widget's ID, or kInvalidWidgetID when the handler has no control view.
    void SetKeyFocus(IEventHandler* handler, bool16 selectAll) override {
        InterfacePtr<IKeyboardFocus> app(QueryApplicationFocus());
        if (app) app->SetKeyFocus(handler, selectAll);
        InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
        InterfacePtr<IControlView> view(handler, IID_ICONTROLVIEW);
        if (dialog) dialog->SetFocusWidget(view ? view->GetWidgetID() : kInvalidWidgetID);
    }
    IPMUnknown* GetKeyFocusWidget() const override {
        InterfacePtr<IKeyboardFocus> app(QueryApplicationFocus());
        return app ? app->GetKeyFocusWidget() : nullptr;
    }
};
CREATE_PMINTERFACE(WindowFocus, kWindowFocusImpl);

}  // namespace

// Returns a referenced interface the caller must release, or null when there is no session or
// application.
IKeyboardFocus* QueryApplicationFocus() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    return QueryAs<IKeyboardFocus>(app).forget();
}

bool PressNudgeButton(IPMUnknown* widget, bool up, bool large, std::string& error) {
    InterfacePtr<INudgeButtonData> press(widget, IID_INUDGEBUTTONDATA);
    if (!press) {
        error = "the widget is no nudge button";
        return false;
    }
    // The press data is checked before CanActOn, so a widget without it reports only that it is no
    // nudge button.
    if (!CanActOn(widget, error)) return false;
    // Keeps the widget alive while observers and the handler run.
    InterfacePtr<IPMUnknown> keep(widget, IID_IUNKNOWN);
    press->SetPress(up ? kTrue : kFalse, large ? kTrue : kFalse);
    // Observers hear of the press before the field changes (so they can ready the field) and
    // again after it changed.
    Notify(widget, kNudgeWillChangeMessage, IID_INUDGEBUTTONDATA);
    InterfacePtr<INudgeHandler> handler(widget, IID_INUDGEHANDLER);
    if (handler) handler->Nudge();
    Notify(widget, kNudgeChangedMessage, IID_INUDGEBUTTONDATA);
    // Reports success even when the widget has no nudge handler and nothing changed.
    return true;
}

// The widget is returned without an extra reference; ApplicationFocus keeps the one it holds.
IPMUnknown* KeyFocusWidget() {
    InterfacePtr<IKeyboardFocus> focus(QueryApplicationFocus());
    return focus ? focus->GetKeyFocusWidget() : nullptr;
}

}  // namespace pagehost::ui
