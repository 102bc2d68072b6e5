// The host implementations of the action area: the managers on kActionManagerBoss, the
// shortcut-set list on the session and the workspace, the shortcut utilities on the utilities
// boss, and the anchor that ties the engine to the session. They hold no state: the engine of
// the running host does.
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "action/IActionManager.h"
#include "action/IMenuManager.h"
#include "action/IShortcutManager.h"
#include "action/IShortcutSetList.h"
#include "action/IShortcutUtils.h"
#include "object/ISession.h"
#include "object/InterfacePtr.h"
#include "resource/StringTranslation.h"
#include "action/ActionAnchor.h"
#include "action/ActionEngine.h"
#include "action/ShortcutText.h"

namespace pagehost::action {
namespace {

// Takes the text by value, so the record keeps its own copy; it is marked translated in every case
// so that it is not translated again when shown.
PMString Translated(PMString text) {
    if (text.IsTranslatable() && !text.IsTranslated()) text.Translate();
    text.SetTranslated(kTrue);
    return text;
}

// Holds no state: every call goes through ActionEngine::Get, so with no engine counts are 0,
// lookups are empty or invalid, and changes do nothing or fail.
class ActionManagerImpl : public CPMUnknown<IActionManager> {
public:
    explicit ActionManagerImpl(IPMUnknown* boss) : CPMUnknown<IActionManager>(boss) {}

    int32 GetNumActions() const override {
        ActionEngine* e = ActionEngine::Get();
        return e ? static_cast<int32>(e->Actions().size()) : 0;
    }
    // n indexes the actions in registration order; RemoveAction shifts the later ones down.
    ActionID GetNthAction(int32 n) const override {
        ActionEngine* e = ActionEngine::Get();
        if (!e || n < 0 || n >= static_cast<int32>(e->Actions().size())) return kInvalidActionID;
        return e->Actions()[static_cast<size_t>(n)].id;
    }
    bool16 IsValidAction(ActionID action) const override { return Record(action) ? kTrue : kFalse; }
    PMString GetActionName(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? r->name : PMString();
    }
    // The record's name stays untranslated; only the returned copy is translated.
    PMString GetTranslatedActionName(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? Translated(r->name) : PMString();
    }
    PMString GetActionArea(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? r->area : PMString();
    }
    PMString GetTranslatedActionArea(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? Translated(r->area) : PMString();
    }
    // An unknown ID is ignored.
    void SetActionName(ActionID action, const PMString& name) override {
        if (ActionEngine* e = ActionEngine::Get()) e->SetActionName(action, name);
    }
    bool16 IsUserEditable(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r && r->userEditable ? kTrue : kFalse;
    }
    ClassID GetActionComponentBoss(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? r->component : kInvalidClass;
    }
    uint32 GetActionEnabling(ActionID action) const override {
        const ActionRecord* r = Record(action);
        return r ? r->enabling : 0;
    }
    // Actions added here have an empty role; an invalid or duplicate ID gives kFailure.
    ErrorCode AddAction(ClassID componentBoss, ActionID action, const PMString& name, const PMString& area,
                        int32 actionType, uint32 enabling, PMIID selectability,
                        bool16 userEditable) override {
        ActionEngine* e = ActionEngine::Get();
        if (!e) return kFailure;
        ActionRecord record;
        record.id = action;
        record.component = componentBoss;
        record.name = name;
        record.area = area;
        record.type = actionType;
        record.enabling = enabling;
        record.selectability = selectability;
        record.userEditable = userEditable != 0;
        return e->AddAction(record) ? kSuccess : kFailure;
    }
    // An invalid componentBoss removes the action whatever component owns it.
    void RemoveAction(ActionID action, bool16 removeShortcuts, ClassID componentBoss) override {
        if (ActionEngine* e = ActionEngine::Get())
            e->RemoveAction(action, removeShortcuts != 0, componentBoss);
    }
    void PerformAction(IActiveContext* ac, ActionID action, GSysPoint mousePoint,
                       IPMUnknown* widget) override {
        if (ActionEngine* e = ActionEngine::Get()) e->Perform(ac, action, mousePoint, widget);
    }

private:
    // Null with no engine or for an unknown ID; every getter above builds its fallback on this.
    static const ActionRecord* Record(ActionID action) {
        ActionEngine* e = ActionEngine::Get();
        return e ? e->Find(action) : nullptr;
    }
};
CREATE_PMINTERFACE(ActionManagerImpl, kActionManagerImpl);

// Paths go to the engine as UTF-8; failed adds end up in the engine's problems.
class MenuManagerImpl : public CPMUnknown<IMenuManager> {
public:
    explicit MenuManagerImpl(IPMUnknown* boss) : CPMUnknown<IMenuManager>(boss) {}

    // The last parameter is not used.
    void AddMenuItem(ActionID action, const PMString& path, PMReal position, uint32 flags, int32) override {
        if (ActionEngine* e = ActionEngine::Get())
            e->AddMenuEntry(path.GetUTF8String(), action, position.ToDouble(), flags);
    }
    void RemoveMenuItem(const PMString& path, ActionID action) override {
        // Goes straight to the menu model, so the action record itself stays.
        if (ActionEngine* e = ActionEngine::Get()) e->Menus().Remove(path.GetUTF8String(), action.Get());
    }
};
CREATE_PMINTERFACE(MenuManagerImpl, kMenuManagerImpl);

class ShortcutManagerImpl : public CPMUnknown<IShortcutManager> {
public:
    explicit ShortcutManagerImpl(IPMUnknown* boss) : CPMUnknown<IShortcutManager>(boss) {}

    // Contexts come from ShortcutContexts and do not need an engine.
    int32 GetNumContexts() const override { return static_cast<int32>(ShortcutContexts().size()); }
    PMString GetNthContextName(int32 n) const override {
        const auto& contexts = ShortcutContexts();
        if (n < 0 || n >= static_cast<int32>(contexts.size())) return PMString();
        return PMString(contexts[static_cast<size_t>(n)]);
    }
    int32 GetNumShortcutsForAction(ActionID action) const override {
        ActionEngine* e = ActionEngine::Get();
        // Sets() reads the set files on first use, so the first shortcut query may touch the disk.
        return e ? static_cast<int32>(e->Sets().ShortcutsOf(action.Get()).size()) : 0;
    }
    bool16 GetNthShortcutForAction(ActionID action, int32 n, PMString* context, VirtualKey* key,
                                   int32* modifiers) const override {
        ActionEngine* e = ActionEngine::Get();
        if (!e) return kFalse;
        const auto shortcuts = e->Sets().ShortcutsOf(action.Get());
        // n follows the order ShortcutsOf gives; output pointers that are null are skipped.
        if (n < 0 || n >= static_cast<int32>(shortcuts.size())) return kFalse;
        const Shortcut& s = *shortcuts[static_cast<size_t>(n)];
        if (context) *context = PMString(s.context);
        if (key) *key = s.key;
        if (modifiers) *modifiers = s.modifiers;
        return kTrue;
    }
    ActionID GetActionFromShortcut(const PMString& context, const VirtualKey& key,
                                   int32 modifiers) const override {
        ActionEngine* e = ActionEngine::Get();
        // Whatever ActionFor answers is wrapped as an ActionID.
        return e ? ActionID(e->Sets().ActionFor(context.GetUTF8String(), key, modifiers)) : kInvalidActionID;
    }
    ErrorCode AddShortcut(ActionID action, const PMString& context, const VirtualKey& key,
                          int32 modifiers) override {
        ActionEngine* e = ActionEngine::Get();
        return e && e->Sets().Add(action.Get(), context.GetUTF8String(), key, modifiers) ? kSuccess
                                                                                         : kFailure;
    }
    ErrorCode RemoveShortcut(const PMString& context, const VirtualKey& key, int32 modifiers) override {
        ActionEngine* e = ActionEngine::Get();
        return e && e->Sets().Remove(context.GetUTF8String(), key, modifiers) ? kSuccess : kFailure;
    }
    void ShortcutsChanged() override {
        std::string error;
        // The save error text is discarded.
        if (ActionEngine* e = ActionEngine::Get()) e->Sets().Save(error);
    }
    bool16 IsCurrentSetModifiable() const override {
        ActionEngine* e = ActionEngine::Get();
        return e && e->Sets().CurrentModifiable() ? kTrue : kFalse;
    }
    void Reload(const PMString&) override {
        // The argument is ignored; all sets are read again.
        if (ActionEngine* e = ActionEngine::Get()) e->Sets().Read();
    }
};
CREATE_PMINTERFACE(ShortcutManagerImpl, kShortcutManagerImpl);

// Answers for the set files through the engine's ShortcutSets; names come back marked not
// translatable.
class ShortcutSetListImpl : public CPMUnknown<IShortcutSetList> {
public:
    explicit ShortcutSetListImpl(IPMUnknown* boss) : CPMUnknown<IShortcutSetList>(boss) {}

    void ReadSets() override {
        if (ActionEngine* e = ActionEngine::Get()) e->Sets().Read();
    }
    int32 GetNumSets(int32 kind) const override {
        ActionEngine* e = ActionEngine::Get();
        // kind picks which list of sets is counted.
        return e ? static_cast<int32>(e->Sets().Sets(kind).size()) : 0;
    }
    PMString GetNthSetName(int32 kind, int32 n) const override {
        ActionEngine* e = ActionEngine::Get();
        if (!e) return PMString();
        const auto& sets = e->Sets().Sets(kind);
        if (n < 0 || n >= static_cast<int32>(sets.size())) return PMString();
        return NotTranslatable(sets[static_cast<size_t>(n)].name);
    }
    int32 GetSetIndex(const PMString& name, int32 kind) const override {
        ActionEngine* e = ActionEngine::Get();
        // -1 when no engine runs; otherwise FindSet's answer.
        return e ? e->Sets().FindSet(name.GetUTF8String(), kind) : -1;
    }
    PMString GetCurrentSetName() const override {
        ActionEngine* e = ActionEngine::Get();
        const ShortcutSet* set = e ? e->Sets().Current() : nullptr;
        return set ? NotTranslatable(set->name) : PMString();
    }
    int32 GetCurrentSetKind() const override {
        ActionEngine* e = ActionEngine::Get();
        const ShortcutSet* set = e ? e->Sets().Current() : nullptr;
        // With no current set, the kind reads as kBuiltInShortcutSet.
        return set ? set->kind : kBuiltInShortcutSet;
    }
    ErrorCode SetCurrentSet(const PMString& name, int32 kind) override {
        ActionEngine* e = ActionEngine::Get();
        return e && e->Sets().MakeCurrent(name.GetUTF8String(), kind) ? kSuccess : kFailure;
    }
    ErrorCode CreateSet(const PMString& basedOnName, int32 basedOnKind, const PMString& newName,
                        bool16 copyShortcuts) override {
        ActionEngine* e = ActionEngine::Get();
        std::string error;
        // Only success or failure reaches the caller; the error text is dropped.
        return e && e->Sets().CreateSet(basedOnName.GetUTF8String(), basedOnKind, newName.GetUTF8String(),
                                        copyShortcuts != 0, error)
                   ? kSuccess
                   : kFailure;
    }
    ErrorCode DeleteSet(const PMString& name) override {
        ActionEngine* e = ActionEngine::Get();
        std::string error;
        return e && e->Sets().DeleteSet(name.GetUTF8String(), error) ? kSuccess : kFailure;
    }
    // Checks the file as a user set and needs no engine; on failure the reader's problem text
    // comes back as a non-translatable reason.
    bool16 CheckSetFile(const IDFile& file, PMString& reason) const override {
        ShortcutSet set;
        std::string problem;
        if (ReadSetFile(file.GetPath(), kUserShortcutSet, set, problem)) return kTrue;
        reason = NotTranslatable(problem);
        return kFalse;
    }

private:
    // Set names are file names, never translation keys.
    static PMString NotTranslatable(const std::string& name) {
        PMString text(name);
        text.SetTranslatable(kFalse);
        return text;
    }
};
CREATE_PMINTERFACE(ShortcutSetListImpl, kShortcutSetListImpl);

class ShortcutUtilsImpl : public CPMUnknown<IShortcutUtils> {
public:
    explicit ShortcutUtilsImpl(IPMUnknown* boss) : CPMUnknown<IShortcutUtils>(boss) {}

    // Only the action's first shortcut is used; an empty text means no engine or no shortcut.
    PMString GetShortcutStringForAction(ActionID action, bool16 withContext) const override {
        ActionEngine* e = ActionEngine::Get();
        if (!e) return PMString();
        const auto shortcuts = e->Sets().ShortcutsOf(action.Get());
        if (shortcuts.empty()) return PMString();
        const Shortcut& s = *shortcuts.front();
        return GetShortcutString(s.key, s.modifiers, withContext, PMString(s.context));
    }
    PMString GetShortcutString(const VirtualKey& key, int32 modifiers, bool16 withContext,
                               const PMString& context) const override {
        // With withContext and context "Text", the result is "Text: " followed by the formatted
        // key; an empty context adds nothing.
        std::string text = FormatShortcut(key, modifiers);
        if (withContext && !context.IsEmpty()) text = context.GetUTF8String() + ": " + text;
        PMString result(text);
        result.SetTranslatable(kFalse);
        return result;
    }
    bool16 ParseShortcutString(const PMString& text, VirtualKey* key, int32* modifiers) const override {
        // The outputs are written even when parsing fails, with the parsed key as it was
        // default-made and modifiers 0.
        VirtualKey parsed;
        int32 mods = 0;
        const bool ok = ParseShortcut(text.GetUTF8String(), parsed, mods);
        if (key) *key = parsed;
        if (modifiers) *modifiers = mods;
        return ok ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(ShortcutUtilsImpl, kShortcutUtilsImpl);

// QueryManagers hands over one reference; AdoptAs takes it over and forget passes it to the
// caller. Null with no engine.
template <class T>
T* QueryManager(PMIID iid) {
    ActionEngine* e = ActionEngine::Get();
    return AdoptAs<T>(e ? e->QueryManagers(iid) : nullptr).forget();
}

}  // namespace

IActionManager* QueryActionManager() { return QueryManager<IActionManager>(IID_IACTIONMANAGER); }
IMenuManager* QueryMenuManager() { return QueryManager<IMenuManager>(IID_IMENUMANAGER); }
IShortcutManager* QueryShortcutManager() { return QueryManager<IShortcutManager>(IID_ISHORTCUTMANAGER); }

IShortcutSetList* QueryShortcutSetList() {
    ActionEngine* engine = ActionEngine::Get();
    // The set list lives on the session, so it needs the engine's run.
    ISession* session = engine ? engine->Run().Session() : nullptr;
    return QueryAs<IShortcutSetList>(session).forget();
}

// Comes from the utilities boss and needs no engine.
IShortcutUtils* QueryShortcutUtils() { return UtilsBoss::QueryUtils<IShortcutUtils>().forget(); }

std::string ActionRole(ActionID action) {
    const ActionEngine* engine = ActionEngine::Get();
    const ActionRecord* record = engine ? engine->Find(action) : nullptr;
    // The role is translated on a copy; empty when no engine runs, the action is unknown, or it
    // has no role.
    return record ? Translated(record->role).GetUTF8String() : std::string();
}

}  // namespace pagehost::action
