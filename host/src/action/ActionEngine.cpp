/*
 * Keeps one action engine per run in the run's parts and answers the host's action, menu and
 * shortcut-set queries through it. The engine is made by ActionEngine::Get once a session exists,
 * and it listens for plug-in loads. Each loaded plug-in is ingested once: its actions, its panels'
 * show actions and its menu definitions go into the record vector, its ID index and the menu
 * model. Show turns one menu level into shown entries: it rebuilds dynamic items, pre-fills
 * states, lets components override them, then translates titles. Hooks set by the layers above
 * supply the active context, panel showing and selection support. Drop saves the shortcut sets,
 * releases every boss and forgets the engine.
 */
#include "action/ActionEngine.h"
#include "action/ActionServices.h"
#include "run/RunParts.h"

#include <algorithm>
#include <memory>

#include "object/CreateObject.h"
#include "file/HostFolders.h"
#include "object/RunContext.h"
#include "action/IActionComponent.h"
#include "database/IDataBase.h"
#include "session/IApplication.h"
#include "action/IDynamicMenu.h"
#include "database/IPMPersist.h"
#include "object/ISession.h"
#include "session/LocaleSetting.h"
#include "object/InterfacePtr.h"
#include "database/SessionWorkspace.h"
#include "resource/StringTranslation.h"
#include "action/ActionAnchor.h"
#include "action/ActionStateList.h"
#include "object/ObjectModel.h"
#include "types/TextSupport.h"

namespace pagehost::action {
namespace {

// The run's engine (made on first use once the session is up) and the hooks the layers above
// set for the run.
struct ActionPart : RunPart {
    // Set by AddActionPart; while it is null, Get answers null and no engine is made.
    RunContext* run = nullptr;  // the run whose parts these are; none outside a run
    ActionEngine* engine = nullptr;
    // True only inside Drop, from just after the listener is removed until the engine pointer is
    // cleared, so nothing can make a second engine in that window.
    bool dying = false;  // while the engine goes: lookups answer null
    ActionHooks hooks;
};

// Each call looks the part up again in the current run's parts, so every run has its own engine
// and hooks.
ActionPart& Part() { return RunParts::Current().Get<ActionPart>(); }

ActionHooks& Hooks() { return Part().hooks; }

// The folder of one kind of shortcut set files. The one place that knows where they lie.
std::string SetsFolder(int32 kind) {
    // User sets lie under the roaming data folder and every other kind under the presets folder;
    // the subfolder name depends on the user-interface locale.
    const std::string base = kind == kUserShortcutSet ? file::RoamingDataFolder() : file::PresetsFolder();
    return file::JoinPath(base, ShortcutSetsFolderName(LocaleSetting::GetLocale().GetUserInterfaceId()));
}

// Null when the layers above set no active-context hook.
IActiveContext* ActiveContext() { return Hooks().activeContext ? Hooks().activeContext() : nullptr; }

// The panel whose show action `id` is, when no component owns the action (the host made it from
// the plug-in's panel list); kInvalidWidgetID otherwise.
WidgetID PanelOfShowAction(const ActionRecord& record) {
    // An action with a valid component belongs to that component; without the hook no panel can be
    // known, so both cases answer invalid.
    if (record.component.IsValid() || !Hooks().panelOfShowAction) return kInvalidWidgetID;
    return Hooks().panelOfShowAction(record.id);
}

}  // namespace

// Until this runs for a run, Get answers null in that run.
void AddActionPart(RunParts& parts, RunContext& run) { parts.Get<ActionPart>().run = &run; }

void DropActionServices() { ActionEngine::Drop(); }

IPMUnknown* ActionComponent(ClassID cls) {
    ActionEngine* engine = ActionEngine::Get();
    // Null with no engine, so callers must handle a missing component.
    return engine ? engine->Component(cls) : nullptr;
}

std::vector<MenuPlace> MenuItems(const std::vector<std::string>& levels) {
    std::vector<MenuPlace> items;
    ActionEngine* engine = ActionEngine::Get();
    if (!engine) return items;
    // Children lists only the entries directly below the given levels; submenus are skipped, so
    // items and separators are returned with their positions.
    for (const MenuEntry& entry : engine->Menus().Children(levels)) {
        if (entry.kind != MenuEntryKind::Submenu)
            items.push_back(MenuPlace{ActionID(entry.action), entry.position});
    }
    return items;
}

std::vector<std::string> MenusHolding(ActionID action) {
    ActionEngine* engine = ActionEngine::Get();
    // Empty when no engine runs.
    return engine ? engine->Menus().MenusHolding(action.Get()) : std::vector<std::string>();
}

void RestoreShortcutSet(const std::string& name, int32 kind) {
    ActionEngine* engine = ActionEngine::Get();
    if (!engine) return;
    // Reads the set files first, so that the name can be matched against the sets on disk;
    // MakeCurrent's result is ignored.
    if (!engine->Sets().HasRead()) engine->Sets().Read();
    engine->Sets().MakeCurrent(name, kind);
}

bool CurrentShortcutSet(std::string& name, int32& kind) {
    ActionEngine* engine = ActionEngine::Get();
    // HasRead is checked before Sets() is called, because Sets() would read the files; this query
    // never starts a read.
    if (!engine || !engine->Sets().HasRead()) return false;
    const ShortcutSet* current = engine->Sets().Current();
    if (!current) return false;
    name = current->name;
    kind = current->kind;
    return true;
}

// Replaces every hook at once; the hooks live in the run part, so they go with the run.
void SetActionHooks(ActionHooks hooks) { Hooks() = std::move(hooks); }
const ActionHooks& GetActionHooks() { return Hooks(); }

namespace {

// '&' marks a mnemonic in the host's own strings only: its menus as plug-ins' paths name them
// ("&Edit", "&File") and its own string tables, where "&&" stands for one '&'. A plug-in's text
// is shown as it stands ("Highlight H&J Violations").
std::string WithoutMnemonics(const std::string& text) {
    // Example: "A&&B&C" becomes "A&BC": the pair gives one '&', the lone '&' before C is dropped,
    // and so is a trailing lone '&'.
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

// A key's text as shown: the host's own loses its mnemonic markers, a plug-in's stands. False
// when no table holds the key.
bool ShownKey(const std::string& key, std::string& shown) {
    // TranslateKey also reports which plug-in's table held the key; only the host's own texts lose
    // their markers.
    uint32_t owner = 0;
    if (!res::TranslateKey(key, shown, owner)) return false;
    if (owner == kHostPluginID.Get()) shown = WithoutMnemonics(shown);
    return true;
}

}  // namespace

std::string MenuTitle(const std::string& key) {
    std::string shown;
    // A key that no table holds falls through and is treated as a literal name.
    if (res::IsTranslationKey(key) && ShownKey(key, shown)) return shown;
    // A literal name in a menu path names one of the host's menus.
    return WithoutMnemonics(key);
}

std::string ShownTitle(PMString title) {
    std::string shown;
    // Only a translatable title that has not been translated yet is looked up; a key that no table
    // holds is shown as its raw UTF-8 text.
    if (title.IsTranslatable() && !title.IsTranslated() && ShownKey(title.GetUTF8String(), shown))
        return shown;
    // A title given as it stands (or translated by its plug-in) is shown as it stands.
    return title.GetUTF8String();
}

// The shortcut sets get SetsFolder, so they read and write each kind's files where SetsFolder puts
// them.
ActionEngine::ActionEngine(RunContext* runtime) : runtime_(runtime), sets_(&SetsFolder) {}

ActionEngine::~ActionEngine() = default;

ActionEngine* ActionEngine::Get() {
    RunContext* runtime = Part().run;
    // Null with no run, no session, or while Drop is running.
    if (!runtime || !runtime->Session() || Part().dying) return nullptr;
    ActionEngine*& engine = Part().engine;
    // The application drops the engine when it goes, before the host checks for leaks.
    if (!engine) {
        // Registered as a plug-in listener right after it is made, so each later plug-in load
        // reaches Ingest.
        engine = new ActionEngine(runtime);
        runtime->AddPluginListener(engine);
    }
    return engine;
}

void ActionEngine::Drop() {
    ActionPart& part = Part();
    ActionEngine* engine = part.engine;
    if (!engine) return;
    // The listener is removed first so that no ingest runs while the engine is taken apart.
    engine->runtime_->RemovePluginListener(engine);
    // From here until the pointer is cleared, Get answers null to the components as they save and
    // release.
    part.dying = true;
    std::string ignored;
    // Errors from saving are discarded.
    engine->sets_.Save(ignored);
    engine->ReleaseBosses();
    part.engine = nullptr;
    // Cleared before the delete so that a later Get in the same run can make a fresh engine.
    part.dying = false;
    delete engine;
}

void ActionEngine::ReleaseBosses() {
    // Components may reach for the action manager while they go; it answers null by now.
    std::map<uint32_t, IPMUnknown*> components;
    // Swapping empties components_ before any release, so each boss is released exactly once and
    // the cache never shows a boss that is going.
    components.swap(components_);
    for (auto& [cls, boss] : components) boss->Release();
    if (managers_) managers_->Release();
    managers_ = nullptr;
}

void ActionEngine::Ingest(uint32_t pluginID) {
    const res::ResourceSet* set = runtime_->Resources(PluginID(pluginID));
    // A plug-in without resources is not marked as ingested, so a later load can still ingest it;
    // one that was already ingested is skipped.
    if (!set || ingested_.count(pluginID)) return;
    ingested_.insert(pluginID);
    // The name used in problem messages: the plug-in's version name, or its ID in hex.
    const std::string who = set->version ? set->version->name : textsupport::HexID(pluginID);
    for (const res::ActionDef& def : set->actions) {
        ActionRecord record;
        record.id = ActionID(def.actionID);
        record.component = ClassID(def.componentBoss);
        record.name = PMString(def.name);
        record.area = PMString(def.area);
        record.type = static_cast<int32>(def.type);
        record.enabling = def.enabling;
        record.selectability = PMIID(def.selectability);
        record.userEditable = def.userEditable;
        record.role = PMString(def.role);
        // When AddAction refuses a record, the first record with that ID is kept and a problem is
        // recorded.
        if (!AddAction(std::move(record)))
            problems_.push_back(who + ": action " + textsupport::HexID(def.actionID) +
                                " is already defined; the first one stays");
    }
    for (const res::PanelDef& panel : set->panels) {
        // A panel that has no show action, or whose show action is already registered, is skipped.
        if (!panel.showActionID || Find(ActionID(panel.showActionID))) continue;
        // A panel's show action lives in the Window menu's area; the panels' own code performs it.
        ActionRecord record;
        record.id = ActionID(panel.showActionID);
        record.name = PMString(panel.name);
        record.area = PMString(kWindowMenuActionAreaKey);
        record.enabling = kAlwaysEnabled;
        AddAction(std::move(record));
        // A menu entry is added only when the panel gives a path; its flags are 0.
        if (!panel.menuPath.empty())
            AddMenuEntry(panel.menuPath, ActionID(panel.showActionID), panel.menuPosition, 0);
    }
    for (const res::MenuDef& def : set->menus) {
        std::string error;
        // The menu model writes the failure reason into error, and the plug-in's name is put in
        // front of it.
        if (!menus_.Add(def.path, def.actionID, def.position, def.flags, error))
            problems_.push_back(who + ": " + error);
    }
}

const ActionRecord* ActionEngine::Find(ActionID id) const {
    const auto it = index_.find(id.Get());
    // index_ maps an action ID to its slot in actions_.
    return it == index_.end() ? nullptr : &actions_[it->second];
}

bool ActionEngine::AddAction(ActionRecord record) {
    if (!record.id.IsValid()) return false;
    // emplace adds the index entry only when the ID is new; its value, actions_.size(), is the
    // slot the record is about to take.
    if (!index_.emplace(record.id.Get(), actions_.size()).second) return false;
    actions_.push_back(std::move(record));
    return true;
}

void ActionEngine::RemoveAction(ActionID id, bool removeShortcuts, ClassID component) {
    const ActionRecord* record = Find(id);
    // A valid component must own the action; an invalid one removes the action whatever owns it.
    if (!record || (component.IsValid() && record->component != component)) return;
    // Erasing shifts every later record down one slot, so the whole index is rebuilt. For actions
    // [A,B,C], removing B moves C from slot 2 to slot 1.
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(index_[id.Get()]));
    index_.clear();
    for (size_t i = 0; i < actions_.size(); ++i) index_[actions_[i].id.Get()] = i;
    // The action's menu entries always go; its shortcuts go only when asked.
    menus_.RemoveAction(id.Get());
    if (removeShortcuts) Sets().RemoveAllOf(id.Get());
}

void ActionEngine::SetActionName(ActionID id, const PMString& name) {
    const auto it = index_.find(id.Get());
    if (it != index_.end()) actions_[it->second].name = name;
}

// Bosses are cached by class and held until ReleaseBosses. A failed make is not cached, so the
// next call tries again.
IPMUnknown* ActionEngine::Component(ClassID cls) {
    if (!cls.IsValid()) return nullptr;
    const auto it = components_.find(cls.Get());
    if (it != components_.end()) return it->second;
    IPMUnknown* boss = PersistentComponent(cls);
    // Used when the class has no persistent form or no workspace is open.
    if (!boss) boss = ::CreateObject(cls, IID_IUNKNOWN);
    if (boss) components_[cls.Get()] = boss;
    return boss;
}

IPMUnknown* ActionEngine::PersistentComponent(ClassID cls) {
    ObjectModel* model = ObjectModel::Current();
    IDataBase* db = db::GetWorkspaceDataBase();
    if (!model || !db || !model->Binds(cls, IID_IPMPERSIST)) return nullptr;
    // The defaults file may have brought the component back already: then that object is the one.
    UID found = kInvalidUID;
    std::unique_ptr<UIDIterator> uids(db->NewUIDIterator());
    // A linear scan over every UID in the workspace database; it stops at the first object of the
    // class.
    for (UID uid = uids->First(); uid != kInvalidUID && found == kInvalidUID; uid = uids->Next()) {
        if (db->GetClass(uid) == cls) found = uid;
    }
    // Only when no object of the class exists yet is a new one made.
    if (found == kInvalidUID) found = db->NewUID(cls);
    return found == kInvalidUID ? nullptr : db->Instantiate(found, IID_IUNKNOWN);
}

IPMUnknown* ActionEngine::QueryManagers(PMIID iid) {
    // The managers' boss is made once and kept until ReleaseBosses; QueryInterface gives the
    // caller a reference of its own.
    if (!managers_) managers_ = ::CreateObject(kActionManagerBoss, IID_IUNKNOWN);
    return managers_ ? managers_->QueryInterface(iid) : nullptr;
}

void ActionEngine::Perform(IActiveContext* ac, ActionID id, GSysPoint point, IPMUnknown* widget) {
    const ActionRecord* record = Find(id);
    // An unknown ID does nothing.
    if (!record) return;
    const WidgetID panel = PanelOfShowAction(*record);
    if (panel.IsValid()) {
        // A panel's show action is handled by the hook and never reaches a component.
        if (Hooks().showPanel) Hooks().showPanel(panel);
        return;
    }
    InterfacePtr<IActionComponent> component(Component(record->component), UseDefaultIID());
    // Nothing happens when the component cannot be made or lacks IActionComponent.
    if (component) component->DoAction(ac, id, point, widget);
}

bool ActionEngine::AddMenuEntry(const std::string& path, ActionID id, double position, uint32 flags) {
    std::string error;
    if (menus_.Add(path, id.Get(), position, flags, error)) return true;
    // Failures are recorded without a plug-in name, since the caller may not be a plug-in load.
    problems_.push_back(error);
    return false;
}

ShortcutSets& ActionEngine::Sets() {
    // The set files are read on first use.
    if (!sets_.HasRead()) sets_.Read();
    return sets_;
}

void ActionEngine::RebuildDynamic(const std::vector<std::string>& levels, IPMUnknown* widget) {
    for (const MenuEntry& entry : menus_.Children(levels)) {
        // Only items flagged dynamic directly below `levels` are asked to rebuild.
        if (entry.kind != MenuEntryKind::Item || !(entry.flags & kMenuDynamicEntry)) continue;
        const ActionRecord* record = Find(ActionID(entry.action));
        if (!record) continue;
        InterfacePtr<IDynamicMenu> dynamic(Component(record->component), UseDefaultIID());
        if (dynamic) dynamic->RebuildMenu(record->id, widget);
    }
}

void ActionEngine::States(const std::vector<ActionID>& actions, IPMUnknown* widget,
                          std::map<uint32_t, int16>& states, std::map<uint32_t, PMString>& titles) {
    // Pre-fill: enabled with the action's name, except where the selection decides.
    std::map<uint32_t, std::vector<ActionID>> byComponent;
    // Pre-fill order: enabled; checked if its panel is shown; then selection enabling overrides
    // both, so a shown panel whose selection is unsupported ends up disabled.
    for (const ActionID id : actions) {
        const ActionRecord* record = Find(id);
        if (!record) continue;
        int16 state = kEnabledAction;
        // A Window-menu panel item is checked while its panel is shown.
        const WidgetID panel = PanelOfShowAction(*record);
        if (panel.IsValid() && Hooks().panelShown && Hooks().panelShown(panel)) state = kEnabledAndChecked;
        if (record->enabling & kSelectionEnabling) {
            const bool supported =
                Hooks().selectionSupports && Hooks().selectionSupports(record->selectability);
            state = supported ? kEnabledAction : kDisabled_Unselected;
        }
        states[id.Get()] = state;
        titles[id.Get()] = record->name;
        // Custom-enabling actions are grouped by component so each component is asked once for all
        // of its actions; a duplicate ID is added only once.
        if (record->enabling & kCustomEnabling) {
            auto& list = byComponent[record->component.Get()];
            if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        }
    }
    for (const auto& [cls, ids] : byComponent) {
        InterfacePtr<IActionComponent> component(Component(ClassID(cls)), UseDefaultIID());
        if (!component) continue;
        InterfacePtr<ActionStateList> list(ActionStateList::Make());
        for (const ActionID id : ids) list->AddAction(id, states[id.Get()], titles[id.Get()]);
        // The component sees the pre-filled states and titles and may change them; it gets the
        // active context from the hook and no mouse point.
        component->UpdateActionStates(ActiveContext(), list.get(), kInvalidMousePoint, widget);
        for (int32 n = 0; n < list->Length(); ++n) {
            const uint32_t id = list->GetNthAction(n).Get();
            // Entries the component adds for actions that were not asked about are ignored.
            if (!states.count(id)) continue;
            states[id] = list->GetNthActionState(n);
            titles[id] = list->GetNthActionName(n);
        }
    }
}

int16 ActionEngine::StateOf(ActionID id, IPMUnknown* widget) {
    std::map<uint32_t, int16> states;
    std::map<uint32_t, PMString> titles;
    States({id}, widget, states, titles);
    const auto it = states.find(id.Get());
    // An unknown action gets no entry from States and reads as kDisabled_Unselected.
    return it == states.end() ? kDisabled_Unselected : it->second;
}

std::vector<ShownEntry> ActionEngine::Show(const std::vector<std::string>& levels, IPMUnknown* widget,
                                           bool recursive) {
    // Runs before Children is read so that the entries just rebuilt are the ones listed.
    RebuildDynamic(levels, widget);
    const std::vector<MenuEntry> children = menus_.Children(levels);
    std::vector<ActionID> items;
    // States are gathered only for registered, non-dynamic items.
    for (const MenuEntry& entry : children) {
        if (entry.kind == MenuEntryKind::Item && !(entry.flags & kMenuDynamicEntry) &&
            Find(ActionID(entry.action)))
            items.push_back(ActionID(entry.action));
    }
    std::map<uint32_t, int16> states;
    std::map<uint32_t, PMString> titles;
    States(items, widget, states, titles);

    std::vector<ShownEntry> shown;
    for (const MenuEntry& entry : children) {
        ShownEntry out;
        out.position = entry.position;
        out.action = ActionID(entry.action);
        switch (entry.kind) {
            case MenuEntryKind::Item:
                // Dynamic entries stand for their items; items of unregistered actions are not shown.
                if ((entry.flags & kMenuDynamicEntry) || !states.count(entry.action)) continue;
                out.kind = ShownEntry::Kind::Item;
                out.state = states[entry.action];
                out.title = ShownTitle(titles[entry.action]);
                break;
            case MenuEntryKind::Separator:
                out.kind = ShownEntry::Kind::Separator;
                break;
            case MenuEntryKind::Submenu:
                out.kind = ShownEntry::Kind::Submenu;
                out.title = MenuTitle(entry.name);
                // A submenu's levels are the parent's levels plus its own name, ready to be passed
                // back to Show.
                out.levels = levels;
                out.levels.push_back(entry.name);
                if (recursive) out.children = Show(out.levels, widget, true);
                break;
        }
        shown.push_back(std::move(out));
    }
    return shown;
}

std::vector<std::string> ActionEngine::Problems() const {
    std::vector<std::string> all = problems_;
    // Problems from the shortcut sets get a prefix to tell them apart.
    for (const std::string& p : sets_.Problems()) all.push_back("shortcut set " + p);
    return all;
}

// ---- ActionServices.h

bool ShowMenu(const std::vector<std::string>& levels, IPMUnknown* widget, bool recursive,
              std::vector<ShownEntry>& entries, std::string& error) {
    ActionEngine* engine = ActionEngine::Get();
    if (!engine) {
        error = "no host runs";
        return false;
    }
    if (!engine->Menus().Exists(levels)) {
        std::string path;
        // Example: levels {"Main","Edit"} gives "Main:Edit:" in the message.
        for (const std::string& level : levels) path += level + ":";
        error = "no menu \"" + path + "\"";
        return false;
    }
    entries = engine->Show(levels, widget, recursive);
    return true;
}

bool FindMenu(const std::vector<std::string>& titles, IPMUnknown* widget, std::vector<std::string>& levels,
              std::string& error) {
    ActionEngine* engine = ActionEngine::Get();
    if (!engine) {
        error = "no host runs";
        return false;
    }
    size_t first = 0;
    // Paths start at "Main" unless the first title names another top-level menu; a leading "Main"
    // is skipped. Empty titles answer {"Main"}.
    levels = {"Main"};
    const std::vector<std::string> names = engine->Menus().MenuNames();
    if (!titles.empty() && titles[0] != "Main" &&
        std::find(names.begin(), names.end(), titles[0]) != names.end()) {
        levels = {titles[0]};
        first = 1;
    } else if (!titles.empty() && titles[0] == "Main") {
        first = 1;
    }
    for (size_t i = first; i < titles.size(); ++i) {
        // Each later title must equal a submenu's shown title (translated, without mnemonic
        // markers) at the current level, and that submenu's levels become the next level to
        // search.
        const std::vector<ShownEntry> entries = engine->Show(levels, widget, false);
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const ShownEntry& e) {
            return e.kind == ShownEntry::Kind::Submenu && e.title == titles[i];
        });
        if (found == entries.end()) {
            error = "no submenu \"" + titles[i] + "\"";
            return false;
        }
        levels = found->levels;
    }
    return true;
}

bool FindMenuItem(const std::vector<std::string>& titles, IPMUnknown* widget, ActionID& action, int16& state,
                  std::string& error) {
    if (titles.empty()) {
        error = "no menu item named";
        return false;
    }
    std::vector<std::string> levels;
    // Every title but the last names the menu; the last is the item's shown title, and the first
    // item with that title wins.
    if (!FindMenu(std::vector<std::string>(titles.begin(), titles.end() - 1), widget, levels, error))
        return false;
    // FindMenu has already succeeded, which needs an engine, so this is not null.
    ActionEngine* engine = ActionEngine::Get();
    for (const ShownEntry& entry : engine->Show(levels, widget, false)) {
        if (entry.kind == ShownEntry::Kind::Item && entry.title == titles.back()) {
            action = entry.action;
            state = entry.state;
            return true;
        }
    }
    error = "no menu item \"" + titles.back() + "\"";
    return false;
}

int16 ActionState(ActionID action, IPMUnknown* widget) {
    ActionEngine* engine = ActionEngine::Get();
    // kDisabled_Unselected when no engine runs.
    return engine ? engine->StateOf(action, widget) : kDisabled_Unselected;
}

std::vector<std::string> Problems() {
    ActionEngine* engine = ActionEngine::Get();
    // Empty when no engine runs.
    return engine ? engine->Problems() : std::vector<std::string>();
}

}  // namespace pagehost::action
