// The host's widget implementations: the node that keeps a widget's place in its tree, the
// control view, the widget parent, the panel data and the control-data interfaces. They hold
// plain values; what a person does to them (clicks, typing) is in Interaction.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "CControlView.h"
#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IBooleanControlData.h"
#include "ICounterControlData.h"
#include "IDropDownListController.h"
#include "IListBoxController.h"
#include "IListRefill.h"
#include "INudgeData.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IStringListControlData.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "ITriStateControlData.h"
#include "IUIFontSpec.h"
#include "IWidgetParent.h"
#include "HostIDs.h"
#include "InterfacePtr.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {

void Notify(const IPMUnknown* widget, ClassID change, PMIID protocol, void* data) {
    InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
    if (subject) subject->Change(change, protocol, data);
}

void NoteInvalidate(const IPMUnknown* widget) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (node) node->NoteInvalidated();
}

IPMUnknown* BossOf(const IPMUnknown* any) {
    if (!any) return nullptr;
    IPMUnknown* boss = any->QueryInterface(IID_IUNKNOWN);
    if (boss) boss->Release();  // the boss lives as long as `any` does
    return boss;
}

std::string Prop(const IPMUnknown* widget, const std::string& name, const std::string& fallback) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return fallback;
    const auto it = node->Props().find(name);
    return it == node->Props().end() ? fallback : it->second;
}

PMString Shown(const PMString& text) {
    PMString shown(text);
    shown.Translate();
    return shown;
}

void AppendChild(IPMUnknown* parent, IPMUnknown* child) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
    if (!node || !childNode) return;
    child->AddRef();
    node->Children().push_back(BossOf(child));
    childNode->SetParentBoss(BossOf(parent));
}

void RemoveChildren(IPMUnknown* parent) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    if (!node) return;
    std::vector<IPMUnknown*> children;
    children.swap(node->Children());
    for (IPMUnknown* child : children) {
        InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
        if (childNode) childNode->SetParentBoss(nullptr);
        child->Release();
    }
}

void FollowParentResize(const IPMUnknown* parent, PMReal dw, PMReal dh, bool16 invalidate) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    if (!node) return;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) {
        InterfacePtr<IControlView> view(child, IID_ICONTROLVIEW);
        if (!view) continue;
        const int32 bind = view->GetFrameBinding();
        PMRect frame = view->GetFrame();
        if (bind & IControlView::kBindRight) {
            if (!(bind & IControlView::kBindLeft)) frame.Left(frame.Left() + dw);
            frame.Right(frame.Right() + dw);
        }
        if (bind & IControlView::kBindBottom) {
            if (!(bind & IControlView::kBindTop)) frame.Top(frame.Top() + dh);
            frame.Bottom(frame.Bottom() + dh);
        }
        if (frame != view->GetFrame()) view->SetFrame(frame, invalidate);
    }
}

int32 ParseFrameBinding(const std::string& text) {
    if (text == "all") return IControlView::kBindAll;
    int32 bind = IControlView::kBindNone;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('|', at);
        if (end == std::string::npos) end = text.size();
        const std::string edge = text.substr(at, end - at);
        if (edge == "left") bind |= IControlView::kBindLeft;
        if (edge == "top") bind |= IControlView::kBindTop;
        if (edge == "right") bind |= IControlView::kBindRight;
        if (edge == "bottom") bind |= IControlView::kBindBottom;
        at = end + 1;
    }
    return bind;
}

namespace {

class WidgetNode : public CPMUnknown<IWidgetNode> {
public:
    explicit WidgetNode(IPMUnknown* boss) : CPMUnknown<IWidgetNode>(boss) {}
    ~WidgetNode() override {
        // A child someone else still holds must not keep a pointer to this dying parent.
        for (IPMUnknown* child : children_) {
            InterfacePtr<IWidgetNode> node(child, UseDefaultIID());
            if (node) node->SetParentBoss(nullptr);
            child->Release();
        }
    }
    IPMUnknown* GetParentBoss() const override { return parent_; }
    void SetParentBoss(IPMUnknown* parent) override { parent_ = parent; }
    std::vector<IPMUnknown*>& Children() override { return children_; }
    const std::string& Kind() const override { return kind_; }
    void SetKind(const std::string& kind) override { kind_ = kind; }
    std::map<std::string, std::string>& Props() override { return props_; }
    int32 Invalidations() const override { return invalidations_; }
    void NoteInvalidated() override { ++invalidations_; }
    PluginID GetPlugin() const override { return plugin_; }
    void SetPlugin(PluginID plugin) override { plugin_ = plugin; }

private:
    IPMUnknown* parent_ = nullptr;
    std::vector<IPMUnknown*> children_;
    std::string kind_ = "custom";
    std::map<std::string, std::string> props_;
    int32 invalidations_ = 0;
    PluginID plugin_;
};
CREATE_PMINTERFACE(WidgetNode, kWidgetNodeImpl);

class HostControlView : public CControlView {
public:
    using CControlView::CControlView;
};
CREATE_PERSIST_PMINTERFACE(HostControlView, kControlViewImpl);

class HostDialogView : public CControlView {
public:
    using CControlView::CControlView;
};
CREATE_PERSIST_PMINTERFACE(HostDialogView, kDialogViewImpl);

class WidgetParent : public CPMUnknown<IWidgetParent> {
public:
    explicit WidgetParent(IPMUnknown* boss) : CPMUnknown<IWidgetParent>(boss) {}
    IPMUnknown* GetParent() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* parent = node ? node->GetParentBoss() : nullptr;
        if (parent) parent->AddRef();
        return parent;
    }
    IPMUnknown* QueryParentFor(const PMIID& iid) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* at = node ? node->GetParentBoss() : nullptr;
        while (at) {
            if (IPMUnknown* found = at->QueryInterface(iid)) return found;
            InterfacePtr<IWidgetNode> up(at, UseDefaultIID());
            at = up ? up->GetParentBoss() : nullptr;
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(WidgetParent, kWidgetParentImpl);

IControlView* ViewOf(IPMUnknown* boss) {
    InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);
    return view.get();  // the tree holds the widget
}

class PanelControlData : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlData(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}

    IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
        return Find(GetBoss(), id, depth);
    }
    int32 Length() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        return node ? static_cast<int32>(node->Children().size()) : 0;
    }
    IControlView* GetWidget(int32 index) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node || index < 0 || index >= static_cast<int32>(node->Children().size())) return nullptr;
        return ViewOf(node->Children()[static_cast<size_t>(index)]);
    }
    int32 GetIndex(const IControlView* view) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* boss = BossOf(view);
        if (!node || !boss) return -1;
        const auto& children = node->Children();
        const auto it = std::find(children.begin(), children.end(), boss);
        return it == children.end() ? -1 : static_cast<int32>(it - children.begin());
    }
    void AddWidget(IControlView* view, int32 at, bool16 invalidate) override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        InterfacePtr<IWidgetNode> childNode(view, UseDefaultIID());
        if (!node || !childNode) return;
        IPMUnknown* child = BossOf(view);
        child->AddRef();
        auto& children = node->Children();
        if (at < 0 || at >= static_cast<int32>(children.size()))
            children.push_back(child);
        else
            children.insert(children.begin() + at, child);
        childNode->SetParentBoss(GetBoss());
        if (invalidate) NoteInvalidate(this);
    }
    void RemoveWidget(int32 index, bool16 invalidate) override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node || index < 0 || index >= static_cast<int32>(node->Children().size())) return;
        IPMUnknown* child = node->Children()[static_cast<size_t>(index)];
        node->Children().erase(node->Children().begin() + index);
        InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
        if (childNode) childNode->SetParentBoss(nullptr);
        child->Release();
        if (invalidate) NoteInvalidate(this);
    }
    void ReleaseAll(bool16 invalidate) override {
        RemoveChildren(GetBoss());
        if (invalidate) NoteInvalidate(this);
    }

private:
    static IControlView* Find(IPMUnknown* at, const WidgetID& id, int32 depth) {
        if (depth <= 0) return nullptr;
        InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
        if (!node) return nullptr;
        for (IPMUnknown* child : node->Children()) {
            IControlView* view = ViewOf(child);
            if (view && view->GetWidgetID() == id) return view;
            if (IControlView* found = Find(child, id, depth - 1)) return found;
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(PanelControlData, kPanelControlDataImpl);

class TextControlData : public CPMUnknown<ITextControlData> {
public:
    explicit TextControlData(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
    void SetString(const PMString& text, bool16 invalidate, bool16 notify, bool16) override {
        text_ = Shown(text);
        if (invalidate) NoteInvalidate(this);
        if (notify) Notify(this, kTextChangeStateMessage, IID_ITEXTCONTROLDATA);
    }
    PMString GetString() const override { return text_; }

private:
    PMString text_;
};
CREATE_PMINTERFACE(TextControlData, kTextControlDataImpl);

class TriStateControlData : public CPMUnknown<ITriStateControlData> {
public:
    explicit TriStateControlData(IPMUnknown* boss) : CPMUnknown<ITriStateControlData>(boss) {}
    TriState GetState() const override { return state_; }
    void SetState(TriState state, bool16 invalidate, bool16 notify) override {
        state_ = state;
        if (invalidate) NoteInvalidate(this);
        if (!notify || state == kUnknown) return;
        Notify(this, state == kSelected ? kTrueStateMessage : kFalseStateMessage, IID_ITRISTATECONTROLDATA);
    }
    void Select(bool16 invalidate, bool16 notify) override { SetState(kSelected, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { SetState(kUnselected, invalidate, notify); }
    void SetUnknown(bool16 invalidate, bool16 notify) override { SetState(kUnknown, invalidate, notify); }
    bool16 IsSelected() const override { return state_ == kSelected; }
    bool16 IsDeselected() const override { return state_ == kUnselected; }
    bool16 IsUnknown() const override { return state_ == kUnknown; }

private:
    TriState state_ = kUnselected;
};
CREATE_PMINTERFACE(TriStateControlData, kTriStateControlDataImpl);

class BooleanControlData : public CPMUnknown<IBooleanControlData> {
public:
    explicit BooleanControlData(IPMUnknown* boss) : CPMUnknown<IBooleanControlData>(boss) {}
    void Select(bool16 invalidate, bool16 notify) override { Set(kTrue, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { Set(kFalse, invalidate, notify); }
    bool16 IsSelected() const override { return selected_; }

private:
    void Set(bool16 selected, bool16 invalidate, bool16 notify) {
        selected_ = selected;
        if (invalidate) NoteInvalidate(this);
        if (!notify) return;
        // Buttons are watched under either protocol: the boolean data's or the tri-state's.
        const ClassID change = selected ? kTrueStateMessage : kFalseStateMessage;
        Notify(this, change, IID_IBOOLEANCONTROLDATA);
        Notify(this, change, IID_ITRISTATECONTROLDATA);
    }
    bool16 selected_ = kFalse;
};
CREATE_PMINTERFACE(BooleanControlData, kBooleanControlDataImpl);

class CounterControlData : public CPMUnknown<ICounterControlData> {
public:
    explicit CounterControlData(IPMUnknown* boss) : CPMUnknown<ICounterControlData>(boss) {}
    int32 GetValue() const override { return value_; }
    void SetValue(int32 value, bool16 invalidate, bool16 notify) override {
        value_ = std::max(minimum_, std::min(maximum_, value));
        if (invalidate) NoteInvalidate(this);
        if (notify) Notify(this, kCounterChangedMessage, IID_ICOUNTERCONTROLDATA);
    }
    int32 GetMinimum() const override { return minimum_; }
    int32 GetMaximum() const override { return maximum_; }
    void SetMinimum(int32 minimum, bool16 invalidate, bool16 notify) override {
        minimum_ = minimum;
        if (maximum_ < minimum_) maximum_ = minimum_;
        if (value_ < minimum_) SetValue(minimum_, invalidate, notify);
    }
    void SetMaximum(int32 maximum, bool16 invalidate, bool16 notify) override {
        maximum_ = std::max(maximum, minimum_);
        if (value_ > maximum_) SetValue(maximum_, invalidate, notify);
    }
    int32 GetSmallIncrement() const override { return small_; }
    int32 GetLargeIncrement() const override { return large_; }
    void SetSmallIncrement(int32 step) override { small_ = step; }
    void SetLargeIncrement(int32 step) override { large_ = step; }

private:
    int32 value_ = 0;
    int32 minimum_ = 0;
    int32 maximum_ = 100;
    int32 small_ = 1;
    int32 large_ = 10;
};
CREATE_PMINTERFACE(CounterControlData, kCounterControlDataImpl);

// One list serves the string-list data, the drop-down controller and the list-box controller
// of a widget: they are three views of the same entries and selection.
class ListState : public CPMUnknown<IStringListControlData> {
public:
    // A list being refilled is redrawn once when the refill ends, not per entry.
    bool Refilling() const {
        InterfacePtr<IListRefill> refill(this, IID_ILISTREFILL);
        return refill && refill->IsRefilling();
    }
    explicit ListState(IPMUnknown* boss) : CPMUnknown<IStringListControlData>(boss) {}

    void AddString(const PMString& text, int32 index, bool16 invalidate, bool16) override {
        const PMString shown = Shown(text);
        if (index < 0 || index >= Length()) {
            entries_.push_back(shown);
            disabled_.push_back(false);
        } else {
            entries_.insert(entries_.begin() + index, shown);
            disabled_.insert(disabled_.begin() + index, false);
            std::set<int32> moved;
            for (int32 s : selected_) moved.insert(s >= index ? s + 1 : s);
            selected_ = moved;
        }
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void SetString(int32 index, const PMString& text, bool16 invalidate, bool16) override {
        if (index < 0 || index >= Length()) return;
        entries_[static_cast<size_t>(index)] = Shown(text);
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void RemoveString(int32 index, bool16 invalidate, bool16) override {
        if (index < 0 || index >= Length()) return;
        entries_.erase(entries_.begin() + index);
        disabled_.erase(disabled_.begin() + index);
        std::set<int32> moved;
        for (int32 s : selected_) {
            if (s != index) moved.insert(s > index ? s - 1 : s);
        }
        selected_ = moved;
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void Clear(bool16 invalidate, bool16) override {
        entries_.clear();
        disabled_.clear();
        selected_.clear();
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    int32 Length() const override { return static_cast<int32>(entries_.size()); }
    PMString GetString(int32 index) const override {
        return index >= 0 && index < Length() ? entries_[static_cast<size_t>(index)] : PMString();
    }
    int32 GetIndex(const PMString& text) const override {
        const PMString shown = Shown(text);
        for (int32 i = 0; i < Length(); ++i) {
            if (entries_[static_cast<size_t>(i)] == shown) return i;
        }
        return -1;
    }

    bool Selectable(int32 index) const {
        return index >= 0 && index < Length() && !disabled_[static_cast<size_t>(index)] &&
               entries_[static_cast<size_t>(index)].GetUTF8String() != "-";
    }
    std::vector<PMString> entries_;
    std::vector<bool> disabled_;
    std::set<int32> selected_;
    bool multiple_ = false;
};
CREATE_PMINTERFACE(ListState, kStringListControlDataImpl);

ListState* ListOf(const IPMUnknown* any, InterfacePtr<IStringListControlData>& holder) {
    holder = InterfacePtr<IStringListControlData>(any, IID_ISTRINGLISTCONTROLDATA);
    if (!holder) holder = InterfacePtr<IStringListControlData>(any, IID_ILISTBOXSTRINGLISTDATA);
    return static_cast<ListState*>(holder.get());
}

class DropDownListController : public CPMUnknown<IDropDownListController> {
public:
    explicit DropDownListController(IPMUnknown* boss) : CPMUnknown<IDropDownListController>(boss) {}
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        if (index == kNoSelection) {
            Deselect(invalidate, notify);
            return;
        }
        if (!list->Selectable(index)) return;
        list->selected_ = {index};
        Changed(invalidate, notify);
    }
    void Deselect(bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        list->selected_.clear();
        Changed(invalidate, notify);
    }
    int32 GetSelected() const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        return list && !list->selected_.empty() ? *list->selected_.begin() : kNoSelection;
    }
    void EnableItem(int32 index, bool16 enable) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list || index < 0 || index >= list->Length()) return;
        list->disabled_[static_cast<size_t>(index)] = !enable;
    }
    void DisableItem(int32 index) override { EnableItem(index, kFalse); }
    bool16 IsItemEnabled(int32 index) const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        return list && list->Selectable(index);
    }

private:
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate) NoteInvalidate(this);
        // A combo box shows its choice in its text as well.
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        const int32 at = GetSelected();
        if (text && at != kNoSelection) {
            InterfacePtr<IStringListControlData> holder;
            ListState* list = ListOf(this, holder);
            text->SetString(list->GetString(at), invalidate, kFalse);
        }
        if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
    }
};
CREATE_PMINTERFACE(DropDownListController, kDropDownListControllerImpl);

class ListBoxController : public CPMUnknown<IListBoxController> {
public:
    explicit ListBoxController(IPMUnknown* boss) : CPMUnknown<IListBoxController>(boss) {}
    int32 GetSelected() const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        return list && !list->selected_.empty() ? *list->selected_.begin() : -1;
    }
    void GetSelected(std::vector<int32>& indexes) const override {
        indexes.clear();
        InterfacePtr<IStringListControlData> holder;
        if (ListState* list = ListOf(this, holder))
            indexes.assign(list->selected_.begin(), list->selected_.end());
    }
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list || !list->Selectable(index)) return;
        if (!list->multiple_) list->selected_.clear();
        list->selected_.insert(index);
        Changed(invalidate, notify);
    }
    void Deselect(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list || !list->selected_.erase(index)) return;
        Changed(invalidate, notify);
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        list->selected_.clear();
        Changed(invalidate, notify);
    }
    bool16 IsSelected(int32 index) const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        return list && list->selected_.count(index) ? kTrue : kFalse;
    }
    void SetMultipleSelection(bool16 multiple) override {
        InterfacePtr<IStringListControlData> holder;
        if (ListState* list = ListOf(this, holder)) list->multiple_ = multiple != 0;
    }

private:
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate) NoteInvalidate(this);
        if (notify) Notify(this, kListSelectionChangedMessage, IID_ILISTBOXSTRINGLISTDATA);
    }
};
CREATE_PMINTERFACE(ListBoxController, kListBoxControllerImpl);

std::string FormatNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

class TextValue : public CPMUnknown<ITextValue> {
public:
    explicit TextValue(IPMUnknown* boss) : CPMUnknown<ITextValue>(boss) {}
    void SetTextFromValue(const PMReal& value, bool16 invalidate, bool16 notify) override {
        const double clamped = std::max(minimum_, std::min(maximum_, ToDouble(value)));
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        if (!text) return;
        text->SetString(PMString(FormatNumber(clamped).c_str(), PMString::kNoTranslate), invalidate, kFalse);
        if (notify) Notify(this, kEditBoxChangedMessage, IID_ITEXTCONTROLDATA);
    }
    PMReal GetTextAsValue(bool16* notANumber, bool16* outOfRange) const override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        const std::string s = text ? text->GetString().GetUTF8String() : std::string();
        char* end = nullptr;
        const double value = std::strtod(s.c_str(), &end);
        std::string rest = end ? std::string(end) : std::string();
        rest.erase(0, rest.find_first_not_of(' '));
        // A unit after the number ("12 pt") still reads as that number.
        const bool plain =
            !s.empty() && end != s.c_str() && std::isfinite(value) && (rest.empty() || rest == "pt");
        if (notANumber) *notANumber = plain ? kFalse : kTrue;
        if (outOfRange) *outOfRange = plain && (value < minimum_ || value > maximum_) ? kTrue : kFalse;
        return plain ? PMReal(value) : PMReal(0.0);
    }
    void SetRange(const PMReal& minimum, const PMReal& maximum) override {
        minimum_ = ToDouble(minimum);
        maximum_ = ToDouble(maximum);
    }
    PMReal GetMinimum() const override { return minimum_; }
    PMReal GetMaximum() const override { return maximum_; }

private:
    static double ToDouble(const PMReal& r) { return static_cast<double>(r.GetValue()); }
    double minimum_ = -1e6;
    double maximum_ = 1e6;
};
CREATE_PMINTERFACE(TextValue, kTextValueImpl);

class NudgeData : public CPMUnknown<INudgeData> {
public:
    explicit NudgeData(IPMUnknown* boss) : CPMUnknown<INudgeData>(boss) {}
    void SetSmallNudgeAmount(const PMReal& amount) override { small_ = amount; }
    void SetLargeNudgeAmount(const PMReal& amount) override { large_ = amount; }
    PMReal GetSmallNudgeAmount() const override { return small_; }
    PMReal GetLargeNudgeAmount() const override { return large_; }

private:
    PMReal small_ = 1.0;
    PMReal large_ = 10.0;
};
CREATE_PMINTERFACE(NudgeData, kNudgeDataImpl);

class UIFontSpec : public CPMUnknown<IUIFontSpec> {
public:
    explicit UIFontSpec(IPMUnknown* boss) : CPMUnknown<IUIFontSpec>(boss) {}
    int32 GetFontID() const override { return font_; }
    int32 GetHiliteFontID() const override { return hilite_; }
    void SetFontID(int32 id) override { font_ = id; }
    void SetHiliteFontID(int32 id) override { hilite_ = id; }
    void SetFontIDs(int32 fontID, int32 hiliteFontID) override {
        font_ = fontID;
        hilite_ = hiliteFontID;
    }

private:
    int32 font_ = 0x107;
    int32 hilite_ = 0x107;
};
CREATE_PMINTERFACE(UIFontSpec, kUIFontSpecImpl);

}  // namespace
}  // namespace pagehost::ui

// CControlView: exported for plug-ins' custom views.

CControlView::CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}

void CControlView::Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) {
    widgetID_ = widgetID;
    frame_ = frame;
    rsrcID_ = rsrcID;
}

void CControlView::SetFrame(const PMRect& frame, bool16 invalidate) {
    const PMReal dw = frame.Width() - frame_.Width();
    const PMReal dh = frame.Height() - frame_.Height();
    frame_ = frame;
    if (dw != 0.0 || dh != 0.0) pagehost::ui::FollowParentResize(this, dw, dh, invalidate);
    if (invalidate) Invalidate();
}

void CControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate) {
    frame_.MoveTo(leftTop.X(), leftTop.Y());
    if (invalidate) Invalidate();
}

void CControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PMRect frame = frame_;
    frame.Right(frame.Left() + dimensions.X());
    frame.Bottom(frame.Top() + dimensions.Y());
    SetFrame(frame, invalidate);
}

PMPoint CControlView::ConstrainDimensions(const PMPoint& dimensions) const {
    auto limit = [this](const char* name, PMReal& value, bool atLeast) {
        const std::string text = pagehost::ui::Prop(this, name);
        char* end = nullptr;
        const double bound = std::strtod(text.c_str(), &end);
        if (text.empty() || end == text.c_str()) return;
        if (atLeast ? value < bound : value > bound) value = bound;
    };
    PMReal width = dimensions.X();
    PMReal height = dimensions.Y();
    limit("min-width", width, true);
    limit("max-width", width, false);
    limit("min-height", height, true);
    limit("max-height", height, false);
    return PMPoint(width, height);
}

PMRect CControlView::GetBBox() const {
    PMRect box = frame_;
    InterfacePtr<pagehost::ui::IWidgetNode> node(this, UseDefaultIID());
    IPMUnknown* parent = node ? node->GetParentBoss() : nullptr;
    // The root's own position is where its window is; its children count from its corner.
    if (!parent) {
        box.MoveTo(0.0, 0.0);
        return box;
    }
    while (parent) {
        InterfacePtr<pagehost::ui::IWidgetNode> up(parent, UseDefaultIID());
        IPMUnknown* grand = up ? up->GetParentBoss() : nullptr;
        if (!grand) break;
        InterfacePtr<IControlView> view(parent, IID_ICONTROLVIEW);
        if (view) box.MoveRel(view->GetFrame().Left(), view->GetFrame().Top());
        parent = grand;
    }
    return box;
}

void CControlView::Show(bool16 doShow) {
    const bool16 visible = doShow ? kTrue : kFalse;
    if (visible == visible_) return;
    visible_ = visible;
    Invalidate();
}

void CControlView::Enable(bool16 doEnable, bool16 invalidate) {
    enabled_ = doEnable ? kTrue : kFalse;
    if (invalidate) Invalidate();
}

void CControlView::Invalidate() { pagehost::ui::NoteInvalidate(this); }

void CControlView::ForceRedraw(SysRgn, bool16) { Invalidate(); }

void CControlView::Hilite(bool16 invalidate) {
    hilited_ = kTrue;
    if (invalidate) Invalidate();
}

void CControlView::Unhilite(bool16 invalidate) {
    hilited_ = kFalse;
    if (invalidate) Invalidate();
}

void CControlView::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    uint32 id = widgetID_.Get();
    stream->XferInt32(id);
    widgetID_ = WidgetID(id);
    PMReal edges[4] = {frame_.Left(), frame_.Top(), frame_.Right(), frame_.Bottom()};
    for (PMReal& edge : edges) stream->XferReal(edge);
    frame_ = PMRect(edges[0], edges[1], edges[2], edges[3]);
    stream->XferBool(visible_);
    stream->XferBool(enabled_);
    uint32 rsrc = rsrcID_.Get();
    stream->XferInt32(rsrc);
    rsrcID_ = RsrcID(rsrc);
}
