#pragma once
// What the dialog, panel and preference-page sources of the user-interface area share: the
// per-run engine that holds the run's dialogs, panels and preference pages, and the dialog
// boss's IDialog.
#include <algorithm>
#include <functional>
#include "run/RunParts.h"
#include <map>
#include <set>
#include <string>
#include <vector>

#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/HostIDs.h"
#include "object/ISession.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/RunContext.h"
#include "resource/ResourceSet.h"
#include "ui/CPanelCreator.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDialogController.h"
#include "ui/ITextControlData.h"
#include "ui/UIInternal.h"
#include "resource/WidgetKinds.h"

class IActiveContext;
class IDataBase;

namespace pagehost::ui {

constexpr PMIID IID_IUIANCHOR{0x7A84};

/// The session's active context, or null when no session runs.
IActiveContext* CurrentContext();
/// Visits `widget` and then the widgets of its tree, depth first, children in order, each with its
/// node (null for a widget outside a tree, whose children are not visited). The rows of tree
/// views are left out: their tree makes them from its data, and they come and go.
void ForEachWidget(IPMUnknown* widget, const std::function<void(IPMUnknown*, IWidgetNode*)>& visit);
/// Attaches (or detaches) the observers of `widget` and of its tree, as the tree comes alive
/// (dialog opened, panel shown) or goes.
void ForEachObserver(IPMUnknown* widget, bool attach);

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

class UIEngine final : public PluginListener {
public:
    static UIEngine* Get() {
        RunContext* runtime = Part().run;
        if (!runtime || !runtime->Session() || Part().dying) return nullptr;
        UIEngine*& engine = Part().engine;
        if (!engine) {
            engine = new UIEngine(runtime);
            // The anchor goes with the session: that is when dialogs and panels are let go,
            // before the host checks for leaks.
            if (IPMUnknown* anchor = runtime->Session()->QueryInterface(IID_IUIANCHOR)) anchor->Release();
            // The host's own panels come first, as its actions and menus do.
            runtime->AddPluginListener(engine);
        }
        return engine;
    }

    static void Drop() {
        EnginePart& part = Part();
        UIEngine* engine = part.engine;
        if (!engine) return;
        part.dying = true;
        engine->runtime_->RemovePluginListener(engine);
        engine->ReleaseAll();
        part.engine = nullptr;
        part.dying = false;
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
    /// Why the last modal dialog refused to open (the same dialog was open); empty when none.
    std::string& RefusedOpen() { return refusedOpen_; }
    std::vector<PanelRecord>& PanelList() { return panels_; }
    /// The preference pages of the plug-ins learnt of so far, in their order. Looked for when
    /// first asked: only the preferences dialog needs them, and finding them asks every class.
    std::vector<PageRecord>& Pages() {
        for (; pagesFound_ < ingested_.size(); ++pagesFound_) FindPages(ingested_[pagesFound_]);
        return pages_;
    }
    const std::vector<std::string>& Problems() const { return problems_; }
    /// The run whose dialogs and panels these are.
    const RunContext& Run() const { return *runtime_; }

private:
    explicit UIEngine(RunContext* runtime) : runtime_(runtime) {}

    // The run's engine, made on first use once the session is up.
    struct EnginePart : RunPart {
        RunContext* run = nullptr;  // the run whose parts these are; none outside a run
        UIEngine* engine = nullptr;
        bool dying = false;  // while the engine goes: lookups answer null
    };
    static EnginePart& Part() { return RunParts::Current().Get<EnginePart>(); }

public:
    static void AddPart(RunParts& parts, RunContext& run) { parts.Get<EnginePart>().run = &run; }
    /// The run of the current parts, without making the engine; null outside a run.
    static const RunContext* PartRun() { return Part().run; }

private:
    void PluginLoaded(PluginID plugin) override {
        if (synced_.insert(plugin.Get()).second) Ingest(plugin);
    }

    void Ingest(PluginID plugin) {
        const res::ResourceSet* set = runtime_->Resources(plugin);
        if (!set) return;
        for (const res::PanelDef& def : set->panels) {
            std::string error;
            const res::View* view = FindView(*runtime_, plugin, RsrcID(def.viewID), error);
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
        ingested_.push_back(plugin);
    }

    // Preference pages: bosses of the plug-in's classes that carry a panel creator.
    void FindPages(PluginID plugin) {
        const res::ResourceSet* set = runtime_->Resources(plugin);
        if (!set) return;
        ObjectModel* model = ObjectModel::Current();
        for (const res::ClassDescription& cls : set->classes) {
            if (cls.addIn || !model) continue;
            if (!model->Binds(ClassID(cls.classID), IID_IPANELCREATOR)) continue;
            InterfacePtr<IPanelCreator> creator(
                AdoptAs<IPanelCreator>(CreateObject(ClassID(cls.classID), IID_IPANELCREATOR)));
            if (!creator) continue;
            std::string error;
            const res::View* view = FindView(*runtime_, plugin, creator->GetPanelRsrcID(), error);
            if (!view || res::WidgetKindNamed(view->type) != res::WidgetKind::PrefsPage) {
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

    RunContext* runtime_;
    std::set<uint32_t> synced_;
    std::vector<PluginID> ingested_;  // in the order learnt of
    size_t pagesFound_ = 0;           // how many of them Pages() looked at
    std::vector<IPMUnknown*> created_;
    std::vector<IPMUnknown*> open_;
    std::vector<IPMUnknown*> closed_;
    std::vector<PanelRecord> panels_;
    std::vector<PageRecord> pages_;
    std::vector<std::string> problems_;
    std::string refusedOpen_;
};

class DialogImpl : public CPMUnknown<IDialog> {
public:
    explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}

    void Open() override {
        if (open_) return;
        UIEngine* engine = UIEngine::Get();
        if (!engine) return;
        // A modal dialog is not opened over itself: the one open stays, this one does not open
        // (a caller waiting for it gets it back at once, as cancelled).
        if (IPMUnknown* same = OpenWithSameView(*engine)) {
            InterfacePtr<ITextControlData> title(same, IID_ITEXTCONTROLDATA);
            engine->RefusedOpen() = "dialog \"" +
                                    (title ? title->GetString().GetUTF8String() : std::string()) +
                                    "\" is open already: a dialog is not opened over itself";
            return;
        }
        open_ = true;
        closing_ = kInvalidWidgetID;
        document_ = ContextDocument();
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
        document_ = nullptr;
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
    /// The database of the front document when the dialog opened; null when there was none or
    /// the dialog is closed.
    IDataBase* OpenedOn() const { return document_; }

    void SetType(DialogType type) { type_ = type; }
    void SetClosingWidget(WidgetID id) { closing_ = id; }
    /// The view resource the dialog was made from (none for dialogs made otherwise).
    void SetView(PluginID plugin, RsrcID view) {
        plugin_ = plugin;
        view_ = view;
    }

private:
    // The open dialog made from the same view as this modal one; null when none.
    IPMUnknown* OpenWithSameView(UIEngine& engine) const {
        if (type_ == kModeless || view_.Get() == 0) return nullptr;
        for (IPMUnknown* boss : engine.Open()) {
            InterfacePtr<IDialog> other(boss, IID_IDIALOG);
            const auto* same = dynamic_cast<const DialogImpl*>(other.get());
            if (same && same != this && same->plugin_ == plugin_ && same->view_ == view_) return boss;
        }
        return nullptr;
    }

    // The database of the active context's document, or null.
    static IDataBase* ContextDocument();

    PluginID plugin_;
    RsrcID view_;
    IDataBase* document_ = nullptr;
    bool open_ = false;
    DialogType type_ = kMovableModal;
    WidgetID focus_;
    WidgetID closing_;
};

/// Runs the open modal `dialog` until it closes: through the modal runner a driver set, or from
/// the queued dialog answers.
void AnswerModalDialog(IDialog* dialog);

}  // namespace pagehost::ui
