// Dialogs, panels and preference pages: the per-run engine that holds them, the dialog boss's
// IDialog and IWindow, the dialog manager and dialog list on the application, the panel manager
// and panel utilities, the controller and observer bases, and the modal runner.
#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>

#include "CDialogController.h"
#include "CPanelCreator.h"
#include "CWidgetObserver.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "FactoryEntry.h"
#include "HostRuntime.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "IListBoxController.h"
#include "IStringListControlData.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITextValue.h"
#include "IWindow.h"
#include "HostIDs.h"
#include "HostPanels.h"
#include "InterfacePtr.h"
#include "WidgetTree.h"
#include "object/ObjectModel.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {

constexpr PMIID IID_IUIANCHOR{0x7A84};
constexpr ImplementationID kUIAnchorImpl{0x7A18};
constexpr ImplementationID kPrefsDialogControllerImpl{0x7A19};
constexpr ImplementationID kPrefsDialogObserverImpl{0x7A1A};
constexpr ClassID kPrefsDialogBoss{0x6CE};
constexpr RsrcID kPrefsDialogView{21100};
constexpr WidgetID kPrefsPageListWidgetID{0x7A01};
constexpr WidgetID kPrefsPageAreaWidgetID{0x7A02};

IActiveContext* CurrentContext() {
    ISession* session = GetExecutionContextSession();
    return session ? session->GetActiveContext() : nullptr;
}

// Observers of a tree attach when it comes alive (dialog opened, panel shown) and detach when it
// goes. Rows of tree views are attached by their tree when made.
void ForEachObserver(IPMUnknown* widget, bool attach) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return;
    std::vector<PMIID> iids{IID_IOBSERVER};
    const std::string extra = Prop(widget, "observers");
    size_t at = 0;
    while (at < extra.size()) {
        size_t end = extra.find(',', at);
        if (end == std::string::npos) end = extra.size();
        const std::string word = extra.substr(at, end - at);
        iids.push_back(PMIID(static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 0))));
        at = end + 1;
    }
    for (const PMIID iid : iids) {
        InterfacePtr<IObserver> observer(widget, iid);
        if (!observer) continue;
        if (attach)
            observer->AutoAttach();
        else
            observer->AutoDetach();
    }
    if (node->Kind() == "tree-view") return;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) ForEachObserver(child, attach);
}

namespace {

class UIAnchor;

struct PanelRecord {
    PluginID plugin;
    res::PanelDef def;
    IPMUnknown* boss = nullptr;  // one reference
    std::string title;
};

struct PageRecord {
    PluginID plugin;
    WidgetID widget;
    std::string title;
    const res::View* view = nullptr;
};

class UIEngine {
public:
    static UIEngine* Get() {
        HostRuntime* runtime = HostRuntime::Current();
        if (!runtime || !runtime->Session() || Dying().count(runtime)) return nullptr;
        UIEngine*& engine = Engines()[runtime];
        if (!engine) {
            engine = new UIEngine(runtime);
            // The anchor goes with the session: that is when dialogs and panels are let go,
            // before the host checks for leaks.
            if (IPMUnknown* anchor = runtime->Session()->QueryInterface(IID_IUIANCHOR)) anchor->Release();
        }
        engine->Sync();
        return engine;
    }

    static void Drop(HostRuntime* runtime) {
        auto it = Engines().find(runtime);
        if (it == Engines().end()) return;
        Dying().insert(runtime);
        UIEngine* engine = it->second;
        engine->ReleaseAll();
        Engines().erase(runtime);
        Dying().erase(runtime);
        delete engine;
    }

    void Created(IPMUnknown* dialog) {
        dialog->AddRef();
        created_.push_back(dialog);
    }
    void Opened(IPMUnknown* dialog) {
        auto it = std::find(created_.begin(), created_.end(), dialog);
        if (it != created_.end()) {
            created_.erase(it);
        } else {
            dialog->AddRef();
        }
        open_.push_back(dialog);
    }
    void Closed(IPMUnknown* dialog) {
        auto it = std::find(open_.begin(), open_.end(), dialog);
        if (it == open_.end()) return;
        open_.erase(it);
        closed_.push_back(dialog);
    }
    void Collect() {
        std::vector<IPMUnknown*> closed;
        closed.swap(closed_);
        for (IPMUnknown* dialog : closed) dialog->Release();
    }
    const std::vector<IPMUnknown*>& Open() const { return open_; }
    std::vector<PanelRecord>& PanelList() { return panels_; }
    std::vector<PageRecord>& Pages() { return pages_; }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    explicit UIEngine(HostRuntime* runtime) : runtime_(runtime) {}

    static std::map<HostRuntime*, UIEngine*>& Engines() {
        static std::map<HostRuntime*, UIEngine*> engines;
        return engines;
    }
    static std::set<HostRuntime*>& Dying() {
        static std::set<HostRuntime*> dying;
        return dying;
    }

    void Sync() {
        // The host's own panels come first, as its actions and menus do.
        if (synced_.insert(kHostPluginID.Get()).second) Ingest(kHostPluginID);
        for (const PluginInfo& info : runtime_->Plugins()) {
            if (info.state != PluginState::Loaded || synced_.count(info.id.Get())) continue;
            synced_.insert(info.id.Get());
            Ingest(info.id);
        }
    }

    void Ingest(PluginID plugin) {
        const res::ResourceSet* set = runtime_->Resources(plugin);
        if (!set) return;
        for (const res::PanelDef& def : set->panels) {
            std::string error;
            const res::View* view = FindView(plugin, RsrcID(def.viewID), error);
            IPMUnknown* boss = view ? BuildWidgetTree(plugin, view->root, def.shown, error) : nullptr;
            if (!boss) {
                problems_.push_back("panel " + std::to_string(def.widgetID) + ": " + error);
                continue;
            }
            PanelRecord record{plugin, def, boss, Translate(def.name)};
            InterfacePtr<ITextControlData> title(boss, IID_ITEXTCONTROLDATA);
            if (title && title->GetString().IsEmpty() && !def.name.empty())
                title->SetString(PMString(def.name), kFalse, kFalse);
            panels_.push_back(record);
            if (def.shown) ForEachObserver(boss, true);
        }
        // Preference pages: bosses of the plug-in's classes that carry a panel creator.
        ObjectModel* model = ObjectModel::Current();
        for (const res::ClassDescription& cls : set->classes) {
            if (cls.addIn || !model) continue;
            std::map<PMIID, ImplementationID> bindings;
            if (!model->ResolveBindings(ClassID(cls.classID), bindings) || !bindings.count(IID_IPANELCREATOR))
                continue;
            InterfacePtr<IPanelCreator> creator(
                static_cast<IPanelCreator*>(CreateObject(ClassID(cls.classID), IID_IPANELCREATOR)));
            if (!creator) continue;
            std::string error;
            const res::View* view = FindView(plugin, creator->GetPanelRsrcID(), error);
            if (!view || view->type != "prefs-page") {
                problems_.push_back("preference page of class " + std::to_string(cls.classID) + ": " +
                                    (view ? "view is not a prefs-page" : error));
                continue;
            }
            pages_.push_back(
                PageRecord{plugin, WidgetID(view->root.widgetID), Translate(view->root.text), view});
        }
    }

    static std::string Translate(const std::string& key) {
        PMString text(key);
        text.Translate();
        return text.GetUTF8String();
    }

    void ReleaseAll() {
        // The engine is going: dialogs close without it and are let go here.
        std::vector<IPMUnknown*> open;
        open.swap(open_);
        for (IPMUnknown* dialog : open) {
            InterfacePtr<IDialog> d(dialog, IID_IDIALOG);
            if (d) d->Close();
            closed_.push_back(dialog);
        }
        for (PanelRecord& panel : panels_) {
            InterfacePtr<IControlView> view(panel.boss, IID_ICONTROLVIEW);
            if (view && view->IsVisible()) ForEachObserver(panel.boss, false);
        }
        Collect();
        for (IPMUnknown* dialog : created_) dialog->Release();
        created_.clear();
        for (PanelRecord& panel : panels_) panel.boss->Release();
        panels_.clear();
    }

    HostRuntime* runtime_;
    std::set<uint32_t> synced_;
    std::vector<IPMUnknown*> created_;
    std::vector<IPMUnknown*> open_;
    std::vector<IPMUnknown*> closed_;
    std::vector<PanelRecord> panels_;
    std::vector<PageRecord> pages_;
    std::vector<std::string> problems_;
};

class UIAnchor : public CPMUnknown<IPMUnknown> {
public:
    explicit UIAnchor(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss), runtime_(HostRuntime::Current()) {}
    ~UIAnchor() override { UIEngine::Drop(runtime_); }

private:
    HostRuntime* runtime_;
};
CREATE_PMINTERFACE(UIAnchor, kUIAnchorImpl);

class DialogImpl : public CPMUnknown<IDialog> {
public:
    explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}

    void Open() override {
        if (open_) return;
        UIEngine* engine = UIEngine::Get();
        if (!engine) return;
        open_ = true;
        closing_ = kInvalidWidgetID;
        engine->Opened(GetBoss());
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (view) view->Show();
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (controller && !controller->IsInitialized()) {
            controller->InitializeDialogFields(CurrentContext());
            controller->SetInitialized(kTrue);
        }
        ForEachObserver(GetBoss(), true);
    }
    void Close() override {
        if (!open_) return;
        open_ = false;
        ForEachObserver(GetBoss(), false);
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (controller) controller->SetInitialized(kFalse);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (view) view->Hide();
        if (UIEngine* engine = UIEngine::Get()) engine->Closed(GetBoss());
    }
    void WaitForDialog(bool16) override;
    bool16 IsOpen() const override { return open_; }
    DialogType GetDialogType() const override { return type_; }
    bool16 IsModal() const override { return type_ != kModeless; }
    WidgetID GetFocusWidget() const override { return focus_; }
    void SetFocusWidget(const WidgetID& id) override { focus_ = id; }
    WidgetID GetClosingWidget() const override { return closing_; }

    void SetType(DialogType type) { type_ = type; }
    void SetClosingWidget(WidgetID id) { closing_ = id; }

private:
    bool open_ = false;
    DialogType type_ = kMovableModal;
    WidgetID focus_;
    WidgetID closing_;
};
CREATE_PMINTERFACE(DialogImpl, kDialogImpl);

class WindowImpl : public CPMUnknown<IWindow> {
public:
    explicit WindowImpl(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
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
    IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type, bool16, bool16) override {
        UIEngine* engine = UIEngine::Get();
        std::string error;
        const res::View* view = engine ? FindView(spec.GetPluginID(), spec.GetRsrcID(), error) : nullptr;
        if (!view) return nullptr;
        InterfacePtr<IPMUnknown> boss(BuildWidgetTree(spec.GetPluginID(), view->root, false, error));
        InterfacePtr<IDialog> dialog(boss, IID_IDIALOG);
        if (!dialog) return nullptr;
        static_cast<DialogImpl*>(dialog.get())->SetType(type);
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
            if (DescribeWidget(boss, info) && info.bossClass == dialogBoss) return DialogOf(boss);
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(DialogList, kDialogListImpl);

PanelRecord* FindPanelRecord(WidgetID widget) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    for (PanelRecord& panel : engine->PanelList()) {
        if (panel.def.widgetID == widget.Get()) return &panel;
    }
    return nullptr;
}

class PanelMgr : public CPMUnknown<IPanelMgr> {
public:
    explicit PanelMgr(IPMUnknown* boss) : CPMUnknown<IPanelMgr>(boss) {}
    IControlView* GetPanelFromWidgetID(const WidgetID& panelWidget) const override {
        PanelRecord* panel = FindPanelRecord(panelWidget);
        if (!panel) return nullptr;
        InterfacePtr<IControlView> view(panel->boss, IID_ICONTROLVIEW);
        return view.get();
    }
    void ShowPanelByWidgetID(const WidgetID& panelWidget) override { ShowPanel(panelWidget, true); }
    void HidePanelByWidgetID(const WidgetID& panelWidget) override { ShowPanel(panelWidget, false); }
    bool16 IsPanelWithWidgetIDShown(const WidgetID& panelWidget) const override {
        IControlView* view = GetPanelFromWidgetID(panelWidget);
        return view && view->IsVisible() ? kTrue : kFalse;
    }
    WidgetID GetPanelForAction(const ActionID& action) const override {
        UIEngine* engine = UIEngine::Get();
        if (!engine || !action.IsValid()) return kInvalidWidgetID;
        for (const PanelRecord& panel : engine->PanelList()) {
            if (panel.def.showActionID == action.Get()) return WidgetID(panel.def.widgetID);
        }
        return kInvalidWidgetID;
    }
};
CREATE_PMINTERFACE(PanelMgr, kPanelMgrImpl);

class PanelUtils : public CPMUnknown<IPanelUtils> {
public:
    explicit PanelUtils(IPMUnknown* boss) : CPMUnknown<IPanelUtils>(boss) {}
    IPanelControlData* QueryPanelByWidgetID(const WidgetID& panelWidget) const override {
        PanelRecord* panel = FindPanelRecord(panelWidget);
        return panel ? static_cast<IPanelControlData*>(panel->boss->QueryInterface(IID_IPANELCONTROLDATA))
                     : nullptr;
    }
};
CREATE_PMINTERFACE(PanelUtils, kPanelUtilsImpl);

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

// --- The Preferences dialog: every page below one area, the list choosing the one shown.

IPMUnknown* PageArea(IPMUnknown* dialog) { return FindWidgetBoss(dialog, kPrefsPageAreaWidgetID); }

template <class F>
void ForEachPage(IPMUnknown* dialog, F f) {
    InterfacePtr<IWidgetNode> area(PageArea(dialog), UseDefaultIID());
    if (!area) return;
    const std::vector<IPMUnknown*> pages = area->Children();
    for (IPMUnknown* page : pages) f(page);
}

void ShowPage(IPMUnknown* dialog, int32 index) {
    int32 i = 0;
    ForEachPage(dialog, [&](IPMUnknown* page) {
        InterfacePtr<IControlView> view(page, IID_ICONTROLVIEW);
        if (view) view->Show(i++ == index ? kTrue : kFalse);
    });
}

class PrefsDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;
    void InitializeDialogFields(IActiveContext* context) override {
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (controller) controller->InitializeDialogFields(context);
        });
    }
    WidgetID ValidateDialogFields(IActiveContext* context) override {
        WidgetID refused;
        int32 index = 0;
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (!refused.IsValid() && controller) {
                refused = controller->ValidateDialogFields(context);
                // The page that refused comes to the front, so the person sees the field.
                if (refused.IsValid()) {
                    InterfacePtr<IListBoxController> list(FindWidgetBoss(GetBoss(), kPrefsPageListWidgetID),
                                                          IID_ILISTBOXCONTROLLER);
                    if (list) list->Select(index, kTrue, kFalse);
                    ShowPage(GetBoss(), index);
                }
            }
            ++index;
        });
        return refused;
    }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override {
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (controller) controller->ApplyDialogFields(context, widget);
        });
    }
};
CREATE_PMINTERFACE(PrefsDialogController, kPrefsDialogControllerImpl);

class PrefsDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        AttachToWidget(kPrefsPageListWidgetID, IID_ILISTBOXSTRINGLISTDATA);
    }
    void AutoDetach() override {
        CDialogObserver::AutoDetach();
        DetachFromWidget(kPrefsPageListWidgetID, IID_ILISTBOXSTRINGLISTDATA);
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        if (change != kListSelectionChangedMessage) return;
        InterfacePtr<IListBoxController> list(subject, IID_ILISTBOXCONTROLLER);
        if (list) ShowPage(GetBoss(), list->GetSelected());
    }
};
CREATE_PMINTERFACE(PrefsDialogObserver, kPrefsDialogObserverImpl);

// --- Answers for modal dialogs.

std::deque<QueuedDialogAnswer>& Queue() {
    static std::deque<QueuedDialogAnswer> queue;
    return queue;
}
std::ostream*& Output() {
    static std::ostream* out = nullptr;
    return out;
}
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}

std::string TitleOf(IDialog* dialog) {
    InterfacePtr<ITextControlData> text(dialog, IID_ITEXTCONTROLDATA);
    return text ? text->GetString().GetUTF8String() : std::string();
}

std::string Hex(uint32_t id) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", id);
    return buffer;
}

bool PressNamedButton(IDialog* dialog, const std::string& button) {
    std::string lower = button;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "ok") return PressDialogButton(dialog, true);
    if (lower == "cancel") return PressDialogButton(dialog, false);
    std::string error;
    IPMUnknown* widget = FindWidgetByName(BossOf(dialog), button);
    if (!widget || !ClickWidget(widget, error)) {
        if (Output()) *Output() << "dialog \"" << TitleOf(dialog) << "\": no button " << button << "\n";
        return false;
    }
    return !dialog->IsOpen();
}

void RunFromQueue(IDialog* dialog) {
    InterfacePtr<IPMUnknown> keep(dialog, IID_IUNKNOWN);
    bool first = true;
    while (dialog->IsOpen()) {
        const std::string title = TitleOf(dialog);
        if (Queue().empty()) {
            if (first) {
                if (Output()) *Output() << "dialog \"" << title << "\" answered ok (default)\n";
                if (PressDialogButton(dialog, true)) return;
            }
            if (Output()) *Output() << "dialog \"" << title << "\" still open, cancelled\n";
            PressDialogButton(dialog, false);
            if (dialog->IsOpen()) dialog->Close();
            return;
        }
        first = false;
        const QueuedDialogAnswer answer = Queue().front();
        Queue().pop_front();
        if (answer.show && Output()) PrintWidgetTree(BossOf(dialog), *Output());
        for (const auto& [name, value] : answer.fields) {
            std::string error;
            IPMUnknown* widget = FindWidgetByName(BossOf(dialog), name);
            if (!widget || !SetWidgetValue(widget, value, error)) {
                if (Output())
                    *Output() << "dialog \"" << title << "\": " << name << ": "
                              << (widget ? error : "no such widget") << "\n";
            }
        }
        if (!dialog->IsOpen()) return;
        const bool closed = PressNamedButton(dialog, answer.button);
        if (Output()) {
            *Output() << "dialog \"" << title << "\" answered " << answer.button;
            if (!closed && dialog->IsOpen() && dialog->GetFocusWidget().IsValid())
                *Output() << ", refused: focus #" << Hex(dialog->GetFocusWidget().Get());
            *Output() << "\n";
        }
    }
}

void DialogImpl::WaitForDialog(bool16) {
    if (!open_ || type_ == kModeless) return;
    if (Runner())
        Runner()(this);
    else
        RunFromQueue(this);
    // A runner that left the dialog open would leave the caller waiting forever on screen.
    if (open_) Close();
}

}  // namespace

void QueueDialogAnswer(QueuedDialogAnswer answer) { Queue().push_back(std::move(answer)); }
const std::deque<QueuedDialogAnswer>& PendingDialogAnswers() { return Queue(); }
void ClearDialogAnswers() { Queue().clear(); }
void SetDialogOutput(std::ostream* out) { Output() = out; }
void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

bool PressDialogButton(IDialog* dialog, bool ok) {
    if (!dialog || !dialog->IsOpen()) return false;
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

void CollectClosedDialogs() {
    if (UIEngine* engine = UIEngine::Get()) engine->Collect();
}

IPMUnknown* FrontDialog() {
    UIEngine* engine = UIEngine::Get();
    return engine && !engine->Open().empty() ? engine->Open().back() : nullptr;
}

std::vector<IPMUnknown*> Panels() {
    std::vector<IPMUnknown*> panels;
    if (UIEngine* engine = UIEngine::Get()) {
        for (const PanelRecord& panel : engine->PanelList()) panels.push_back(panel.boss);
    }
    return panels;
}

IPMUnknown* PanelBossByWidgetID(WidgetID panelWidget) {
    PanelRecord* panel = FindPanelRecord(panelWidget);
    return panel ? panel->boss : nullptr;
}

IPMUnknown* FindPanel(const std::string& nameOrID) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    // Whoever looks a panel up is about to show or search it: its rows follow the document.
    RefreshHostPanels();
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    char* end = nullptr;
    const unsigned long id = std::strtoul(nameOrID.c_str(), &end, 0);
    const bool byID = !nameOrID.empty() && *end == '\0';
    for (const PanelRecord& panel : engine->PanelList()) {
        if (byID && panel.def.widgetID == id) return panel.boss;
        if (!byID && lower(panel.title) == lower(nameOrID)) return panel.boss;
    }
    return nullptr;
}

bool ShowPanel(WidgetID panelWidget, bool show) {
    PanelRecord* panel = FindPanelRecord(panelWidget);
    if (!panel) return false;
    InterfacePtr<IControlView> view(panel->boss, IID_ICONTROLVIEW);
    if (!view || (view->IsVisible() != 0) == show) return true;
    if (!show) ForEachObserver(panel->boss, false);
    if (show) RefreshHostPanels();
    view->Show(show ? kTrue : kFalse);
    if (show) ForEachObserver(panel->boss, true);
    return true;
}

bool ResizePanel(IPMUnknown* panel, const PMPoint& proposed, PMPoint& taken) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    if (!view) return false;
    taken = view->ConstrainDimensions(proposed);
    view->Resize(taken, kTrue);
    return true;
}

std::string PanelMenuName(IPMUnknown* panel) { return Prop(panel, "menu"); }

std::vector<std::pair<WidgetID, std::string>> PreferencePages() {
    std::vector<std::pair<WidgetID, std::string>> pages;
    if (UIEngine* engine = UIEngine::Get()) {
        for (const PageRecord& page : engine->Pages()) pages.emplace_back(page.widget, page.title);
    }
    return pages;
}

IDialog* OpenPreferencesDialog(WidgetID page, bool wait) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    std::string error;
    const res::View* view = FindView(kHostPluginID, kPrefsDialogView, error);
    if (!view) return nullptr;
    InterfacePtr<IPMUnknown> boss(BuildWidgetTree(kHostPluginID, view->root, false, error));
    InterfacePtr<IDialog> dialog(boss, IID_IDIALOG);
    InterfacePtr<IStringListControlData> list(FindWidgetBoss(boss, kPrefsPageListWidgetID),
                                              IID_ILISTBOXSTRINGLISTDATA);
    IPMUnknown* area = FindWidgetBoss(boss, kPrefsPageAreaWidgetID);
    if (!dialog || !list || !area) return nullptr;
    static_cast<DialogImpl*>(dialog.get())->SetType(IDialog::kMovableModal);
    int32 shown = 0;
    int32 index = 0;
    for (const PageRecord& record : engine->Pages()) {
        InterfacePtr<IPMUnknown> pageBoss(BuildWidgetTree(record.plugin, record.view->root, false, error));
        if (!pageBoss) continue;
        AppendChild(area, pageBoss);
        list->AddString(PMString(record.title.c_str(), PMString::kNoTranslate), -2, kFalse, kFalse);
        if (record.widget == page) shown = index;
        ++index;
    }
    InterfacePtr<IListBoxController> controller(list, IID_ILISTBOXCONTROLLER);
    if (controller && index > 0) controller->Select(shown, kFalse, kFalse);
    ShowPage(boss, shown);
    engine->Created(boss);
    dialog->Open();
    if (wait) dialog->WaitForDialog();
    return dialog.get();
}

}  // namespace pagehost::ui

// --- Controller and observer bases, exported for plug-ins.

using pagehost::ui::BossOf;
using pagehost::ui::CurrentContext;

IPanelControlData* CDialogController::GetPanel() const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel.get();
}

bool16 CDialogController::ApplyAndClose(IActiveContext* context, const WidgetID& widgetID) {
    InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
    const WidgetID refused = ValidateDialogFields(context);
    if (refused.IsValid()) {
        if (dialog) dialog->SetFocusWidget(refused);
        return kFalse;
    }
    ApplyDialogFields(context, widgetID);
    if (dialog) {
        static_cast<pagehost::ui::DialogImpl*>(dialog.get())->SetClosingWidget(widgetID);
        dialog->Close();
    }
    return kTrue;
}

void CDialogController::CancelDialog() {
    InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
    if (!dialog) return;
    static_cast<pagehost::ui::DialogImpl*>(dialog.get())->SetClosingWidget(kCancelButtonWidgetID);
    dialog->Close();
}

namespace {
IPMUnknown* Field(const IPMUnknown* owner, const WidgetID& widget) {
    return pagehost::ui::FindWidgetBoss(BossOf(owner), widget);
}
}  // namespace

void CDialogController::SetTextControlData(const WidgetID& widget, const PMString& text, bool16 invalidate,
                                           bool16 notify) {
    InterfacePtr<ITextControlData> data(Field(this, widget), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, invalidate, notify);
}

PMString CDialogController::GetTextControlData(const WidgetID& widget) const {
    InterfacePtr<ITextControlData> data(Field(this, widget), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

void CDialogController::SetTriStateControlData(const WidgetID& widget, bool16 selected, bool16 invalidate,
                                               bool16 notify) {
    InterfacePtr<ITriStateControlData> data(Field(this, widget), IID_ITRISTATECONTROLDATA);
    if (!data) return;
    if (selected)
        data->Select(invalidate, notify);
    else
        data->Deselect(invalidate, notify);
}

bool16 CDialogController::GetTriStateControlData(const WidgetID& widget) const {
    InterfacePtr<ITriStateControlData> data(Field(this, widget), IID_ITRISTATECONTROLDATA);
    return data && data->IsSelected() ? kTrue : kFalse;
}

void CDialogController::SetTextValue(const WidgetID& widget, const PMReal& value, bool16 invalidate,
                                     bool16 notify) {
    InterfacePtr<ITextValue> data(Field(this, widget), IID_ITEXTVALUE);
    if (data) data->SetTextFromValue(value, invalidate, notify);
}

PMReal CDialogController::GetTextValue(const WidgetID& widget, bool16* notANumber) const {
    InterfacePtr<ITextValue> data(Field(this, widget), IID_ITEXTVALUE);
    if (!data) {
        if (notANumber) *notANumber = kTrue;
        return 0.0;
    }
    return data->GetTextAsValue(notANumber);
}

IPanelControlData* CWidgetObserver::OwnPanel() const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel.get();
}

namespace {
IPMUnknown* WidgetIn(IPanelControlData* panel, const WidgetID& widget) {
    if (!panel) return nullptr;
    return BossOf(panel->FindWidget(widget, 9999));
}
}  // namespace

void CWidgetObserver::AttachToWidget(const WidgetID& widget, const PMIID& protocol,
                                     IPanelControlData* panel) {
    InterfacePtr<ISubject> subject(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ISUBJECT);
    if (subject && !subject->IsAttached(this, protocol, GetAttachIID()))
        subject->AttachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::DetachFromWidget(const WidgetID& widget, const PMIID& protocol,
                                       IPanelControlData* panel) {
    InterfacePtr<ISubject> subject(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ISUBJECT);
    if (subject) subject->DetachObserver(this, protocol, GetAttachIID());
}

void CWidgetObserver::SetTextControlData(const WidgetID& widget, const PMString& text,
                                         IPanelControlData* panel, bool16 invalidate, bool16 notify) {
    InterfacePtr<ITextControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, invalidate, notify);
}

PMString CWidgetObserver::GetTextControlData(const WidgetID& widget, IPanelControlData* panel) const {
    InterfacePtr<ITextControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

ITriStateControlData::TriState CWidgetObserver::GetTriStateControlData(const WidgetID& widget,
                                                                       IPanelControlData* panel) const {
    InterfacePtr<ITriStateControlData> data(WidgetIn(panel ? panel : OwnPanel(), widget),
                                            IID_ITRISTATECONTROLDATA);
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

void CDialogObserver::AutoAttach() {
    AttachToWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    AttachToWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void CDialogObserver::AutoDetach() {
    DetachFromWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    DetachFromWidget(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void CDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) {
    if (change != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!view || !controller) return;
    if (view->GetWidgetID() == kOKButtonWidgetID)
        controller->ApplyAndClose(CurrentContext(), kOKButtonWidgetID);
    if (view->GetWidgetID() == kCancelButtonWidgetID) controller->CancelDialog();
}
