#pragma once
// The running host's actions, menus and shortcut sets. One engine per runtime, made on first
// use; it goes when the application does (DropActionServices, through the session's hooks).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "action/ActionDefs.h"
#include "action/ActionServices.h"
#include "object/IPMUnknown.h"
#include "object/RunContext.h"
#include "types/PMString.h"
#include "action/MenuModel.h"
#include "action/ShortcutSets.h"

namespace pagehost::action {

struct ActionRecord {
    ActionID id;
    ClassID component;
    PMString name;
    PMString area;
    int32 type = 0;
    uint32 enabling = 0;
    PMIID selectability;
    bool userEditable = true;
    PMString role;  // what its definition says the action does ("apply slot"); empty for none
};

class ActionEngine final : public PluginListener {
public:
    /// The engine of the running host, which learns of each plug-in as it loads; null when no
    /// host runs (or it is shutting down).
    static ActionEngine* Get();
    /// Called when the run's application goes: releases the bosses and forgets the engine.
    static void Drop();

    // Actions.
    const ActionRecord* Find(ActionID id) const;
    const std::vector<ActionRecord>& Actions() const { return actions_; }
    bool AddAction(ActionRecord record);
    void RemoveAction(ActionID id, bool removeShortcuts, ClassID component);
    void SetActionName(ActionID id, const PMString& name);
    void Perform(IActiveContext* ac, ActionID id, GSysPoint point, IPMUnknown* widget);

    // Menus.
    MenuModel& Menus() { return menus_; }
    bool AddMenuEntry(const std::string& path, ActionID id, double position, uint32 flags);
    std::vector<ShownEntry> Show(const std::vector<std::string>& levels, IPMUnknown* widget, bool recursive);
    int16 StateOf(ActionID id, IPMUnknown* widget);

    // Shortcuts.
    ShortcutSets& Sets();

    /// The component boss instance of `cls`, made on first use (no new reference); null when
    /// the class cannot be made. A component boss that carries IPMPersist is an object of the
    /// session workspace, so its persistent data is saved and read with the defaults.
    IPMUnknown* Component(ClassID cls);
    /// An interface of the managers' boss, with one reference.
    IPMUnknown* QueryManagers(PMIID iid);

    std::vector<std::string> Problems() const;
    /// The run whose actions these are.
    RunContext& Run() const { return *runtime_; }

private:
    explicit ActionEngine(RunContext* runtime);
    ~ActionEngine() override;
    void PluginLoaded(PluginID plugin) override { Ingest(plugin.Get()); }
    void Ingest(uint32_t pluginID);
    void ReleaseBosses();
    /// The workspace object of `cls` (found, else made), with one reference; null when the
    /// class carries no IPMPersist or no workspace is open.
    IPMUnknown* PersistentComponent(ClassID cls);
    /// Rebuilds the dynamic entries directly below `levels`.
    void RebuildDynamic(const std::vector<std::string>& levels, IPMUnknown* widget);
    /// Pre-fills and asks components for the states and titles of `actions`.
    void States(const std::vector<ActionID>& actions, IPMUnknown* widget, std::map<uint32_t, int16>& states,
                std::map<uint32_t, PMString>& titles);

    RunContext* runtime_;
    std::vector<ActionRecord> actions_;
    std::map<uint32_t, size_t> index_;
    std::set<uint32_t> ingested_;
    MenuModel menus_;
    ShortcutSets sets_;
    std::map<uint32_t, IPMUnknown*> components_;
    std::set<uint32_t> unmakeable_;
    IPMUnknown* managers_ = nullptr;
    std::vector<std::string> problems_;
};

/// A menu's key or literal name as shown: translated; '&' marks a mnemonic, and is removed
/// ("&&" stays one "&"), only in the host's own texts (literal names in menu paths, which name
/// the host's menus, and its string tables): a plug-in's text is shown as it stands.
std::string MenuTitle(const std::string& key);
/// An action title (PMString with its flags) as shown, UTF-8: a key translated (mnemonic markers
/// removed from the host's own texts only, as above), any other title as it stands.
std::string ShownTitle(PMString title);

}  // namespace pagehost::action
