// Making and changing table and cell styles: the standard styles every workspace gets, new
// styles and groups, the edit commands 0x20302 and 0x10461, the table-style utilities 0x20301
// and pagehost's own calls (TableStyleEdit.h). The styles' information and their managers are
// the text styles' implementations (a style of another kind, a manager of no paragraphs); their
// attributes are the table area's holder.
#include "tablestyle/TableStyleEdit.h"

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "database/DataInterfaces.h"
#include "document/IStyleInfo.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleIDs.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchEdit.h"
#include "swatch/WorkspaceSetup.h"
#include "table/TableIDs.h"
#include "tablestyle/ITableStyleUtils.h"
#include "tablestyle/TableStyleIDs.h"
#include "tablestyle/TableStylePrivate.h"
#include "text/IStyleGroupManager.h"
#include "text/TextEdit.h"
#include "object/ImplementationAs.h"

namespace pagehost::tablestyle {
namespace {

using swatch::ProcessEdit;

// Yields an empty pointer for a null database or kInvalidUID instead of instantiating, so callers
// test only the result.
template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid, PMIID iid) {
    return InterfacePtr<I>(db && uid != kInvalidUID ? InstantiateAs<I>(db, uid, iid) : nullptr);
}

// Any kind other than kTable counts as a cell style, here and in Noun.
ClassID ClassOf(StyleKind kind) { return kind == StyleKind::kTable ? kTableStyleBoss : kCellStyleBoss; }

const char* Noun(StyleKind kind) { return kind == StyleKind::kTable ? "table style" : "cell style"; }

// Sets kind only when uid's class is one of the two style bosses; on false kind is left as it was,
// so callers must not read it. A null database or kInvalidUID gives kInvalidClass and so false.
bool KindOf(IDataBase* db, UID uid, StyleKind& kind) {
    const ClassID cls = db && uid != kInvalidUID ? db->GetClass(uid) : kInvalidClass;
    if (cls != kTableStyleBoss && cls != kCellStyleBoss) return false;
    kind = cls == kTableStyleBoss ? StyleKind::kTable : StyleKind::kCell;
    return true;
}

// Both kinds share the group class kTableStyleGroupBoss; only the style class and the noun used in
// messages differ.
text::ManagedStyleKind KindInfo(StyleKind kind) { return {ClassOf(kind), kTableStyleGroupBoss, Noun(kind)}; }

// Makes a style inside a command.
UID MakeStyle(IDataBase* db, StyleKind kind, const PMString& name, UID basedOn, UID group,
              const AttributeBossList* attributes, std::string& error) {
    // Runs inside a command already opened by the caller (NewStyle's edit or the standard-style
    // setup), so it opens none of its own.
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, kind));
    const UID uid = text::MakeManagedStyle(db, manager.get(), KindInfo(kind), name, basedOn, group, error);
    // A failure from MakeManagedStyle passes through with the error it set; with no list or an
    // empty one the new style keeps no attributes of its own.
    if (uid == kInvalidUID || !attributes || attributes->CountBosses() == 0) return uid;
    InterfacePtr<IPMUnknown> style(db->Instantiate(uid, IID_IUNKNOWN));
    // Writing the list needs the new style's table attribute holder; without one the call reports
    // kInvalidUID with this message.
    if (SetHolderAttributes(style.get(), *attributes)) return uid;
    error = std::string("the ") + Noun(kind) + " keeps no attributes";
    return kInvalidUID;
}

// The root style and root group of a kind, made once per workspace.
UID MakeRoot(IDataBase* db, StyleKind kind, const char* name, UID& group) {
    // The group and style UIDs are made first; if the style has no IStyleInfo the call returns
    // kInvalidUID while group still holds the new group's UID. The root gets a name and a group
    // but no based-on style.
    group = db->NewUID(kTableStyleGroupBoss);
    const UID style = db->NewUID(ClassOf(kind));
    auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
    if (!info) return kInvalidUID;
    info->SetName(PMString(name));
    text::AttachToGroup(db, group, style);
    return style;
}

// Null-safe lookup of a workspace's database, so TableStyleUtils can pass a null workspace through
// to NewStyle.
IDataBase* DataBaseOf(IPMUnknown* workspace) { return workspace ? ::GetDataBase(workspace) : nullptr; }

// 0x20302 and 0x10461: the target style takes the settings and attributes the command carries.
// The class tells which kind of style the command edits.
class EditTableStyleCmd : public Command {
public:
    explicit EditTableStyleCmd(IPMUnknown* boss) : Command(boss) {}
    // The undo name follows the command's class, as Kind does.
    PMString* CreateName() override {
        return new PMString(Kind() == StyleKind::kTable ? "Edit Table Style" : "Edit Cell Style",
                            PMString::kNoTranslate);
    }
    // On failure the reason stays in error_, where EditStyle reads it back through Error() after
    // resetting the global error code.
    void Do() override {
        if (!Edit(error_)) ErrorUtils::PMSetGlobalErrorCode(kFailure);
    }
    const std::string& Error() const { return error_; }

private:
    // Both command bosses share this implementation; any class other than kEditTableStyleCmdBoss
    // edits cell styles.
    StyleKind Kind() const {
        return ::GetClass(this) == kEditTableStyleCmdBoss ? StyleKind::kTable : StyleKind::kCell;
    }

    // The database is that of the item list, which EditStyle sets to the workspace; the target
    // style is named by the command's IUIDData and the new settings by its IStyleInfo.
    bool Edit(std::string& why) {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        InterfacePtr<IUIDData> target(this, IID_IUIDDATA);
        InterfacePtr<IStyleInfo> settings(this, IID_ISTYLEINFO);
        const StyleKind kind = Kind();
        InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, kind));
        // A target in another database than the item list's counts as no style at all.
        const UID style = target && target->GetItemDataBase() == db ? target->GetItem() : kInvalidUID;
        auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
        if (!manager || !settings || !info || !IsStyle(db, style, kind)) {
            why = std::string("no such ") + Noun(kind);
            return false;
        }
        // The root style stays as made by MakeStandardTableStyles; editing it is refused.
        if (style == manager->GetRootStyleUID()) {
            why = std::string("the root ") + Noun(kind) + " is not edited";
            return false;
        }
        // An unset based-on in the settings means the root style: settings based on kInvalidUID
        // leave the style based on the manager's root.
        const UID basedOn =
            settings->GetBasedOn() == kInvalidUID ? manager->GetRootStyleUID() : settings->GetBasedOn();
        // The based-on must be a style of the same kind, and MakesStyleCycle refuses, for example,
        // basing A on B while B is based on A.
        if (!IsStyle(db, basedOn, kind) || text::MakesStyleCycle(db, style, basedOn)) {
            why = "a style cannot be based on itself or on a style based on it";
            return false;
        }
        // FindByName may return the target itself, so keeping a style's own name passes; only
        // another style of this kind with the name, or an empty name, is refused.
        const UID same = manager->FindByName(settings->GetName());
        if (settings->GetName().IsEmpty() || (same != kInvalidUID && same != style)) {
            why = "the name is empty or taken";
            return false;
        }
        // Every check on target, based-on and name comes before the first change to the style.
        int32 key = 0, modifiers = 0;
        settings->GetKeyboardShortcut(key, modifiers);
        info->SetName(settings->GetName());
        info->SetBasedOn(basedOn);
        info->SetKeyboardShortcut(key, modifiers);
        InterfacePtr<IPMUnknown> styleBoss(db->Instantiate(style, IID_IUNKNOWN));
        // Attributes are replaced only when the command boss has a table attribute holder; then
        // its whole list replaces the style's own, and an equal list leaves the style untouched.
        InterfacePtr<IPMUnknown> given(this, IID_ITABLEATTRIBUTES);
        if (given && !SetHolderAttributes(styleBoss.get(), HolderAttributes(GetBoss()))) {
            why = std::string("the ") + Noun(kind) + " keeps no attributes";
            return false;
        }
        // The manager is told of the changed style after name, based-on and attributes are all
        // set.
        text::NoteManagedStyle(manager.get(), style);
        return true;
    }

    std::string error_;
};
CREATE_PMINTERFACE(EditTableStyleCmd, kEditTableStyleCmdImpl);

// The table-style utilities: making styles through NewStyle, reading own or inherited attributes,
// and telling the two kinds apart.
class TableStyleUtils : public CPMUnknown<ITableStyleUtils> {
public:
    explicit TableStyleUtils(IPMUnknown* boss) : CPMUnknown<ITableStyleUtils>(boss) {}
    ErrorCode CreateTableStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                               const PMString& name, UID basedOn, UID parent, UID* made) const override {
        return Create(StyleKind::kTable, attributes, workspace, name, basedOn, parent, made);
    }
    ErrorCode CreateCellStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                              const PMString& name, UID basedOn, UID parent, UID* made) const override {
        return Create(StyleKind::kCell, attributes, workspace, name, basedOn, parent, made);
    }
    // out is cleared first, so a uid that is no table or cell style yields an empty list with
    // kFailure; on success it holds only the style's own attributes, nothing inherited.
    ErrorCode GetStyleAttributes(const UIDRef& style, AttributeBossList& out) const override {
        out.ClearAllOverrides();
        StyleKind kind;
        if (!KindOf(style.GetDataBase(), style.GetUID(), kind)) return kFailure;
        out = OwnAttributes(style.GetDataBase(), style.GetUID());
        return kSuccess;
    }
    // Gathers the chain from the style up through its based-on styles, then applies the lists from
    // the farthest ancestor down so nearer styles win: for S based on P based on the root, the
    // root's list goes in first, then P's, then S's, and an attribute both P and S set takes S's
    // value.
    ErrorCode GetEffectiveStyleAttributes(const UIDRef& style, AttributeBossList& out) const override {
        out.ClearAllOverrides();
        IDataBase* db = style.GetDataBase();
        StyleKind kind;
        if (!KindOf(db, style.GetUID(), kind)) return kFailure;
        std::vector<UID> chain;
        // The chain length is capped at the database's UID count, so a based-on cycle still ends.
        for (UID at = style.GetUID();
             at != kInvalidUID && static_cast<int32>(chain.size()) <= db->CountUIDs();) {
            chain.push_back(at);
            auto info = Get<IStyleInfo>(db, at, IID_ISTYLEINFO);
            at = info ? info->GetBasedOn() : kInvalidUID;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const AttributeBossList own = OwnAttributes(db, *it);
            out.ApplyAttributes(&own);
        }
        return kSuccess;
    }
    bool16 IsTableStyle(const UIDRef& style) const override {
        return IsStyle(style.GetDataBase(), style.GetUID(), StyleKind::kTable) ? kTrue : kFalse;
    }
    bool16 IsCellStyle(const UIDRef& style) const override {
        return IsStyle(style.GetDataBase(), style.GetUID(), StyleKind::kCell) ? kTrue : kFalse;
    }

private:
    // *made is set to kInvalidUID before anything else, so callers see it on every failure; the
    // error text from NewStyle is dropped and only kFailure is returned.
    static ErrorCode Create(StyleKind kind, const AttributeBossList* attributes, IPMUnknown* workspace,
                            const PMString& name, UID basedOn, UID parent, UID* made) {
        if (made) *made = kInvalidUID;
        std::string error;
        const UID uid = NewStyle(DataBaseOf(workspace), kind, name, basedOn, parent, attributes, error);
        if (uid == kInvalidUID) return kFailure;
        if (made) *made = uid;
        return kSuccess;
    }
};
CREATE_PMINTERFACE(TableStyleUtils, kTableStyleUtilsImpl);

// The service, responder and startup below all hook MakeStandardTableStyles into the workspace
// setup of the swatch area.
class TableStyleService : public swatch::WorkspaceSetupProvider {
    using WorkspaceSetupProvider::WorkspaceSetupProvider;
};
CREATE_PMINTERFACE(TableStyleService, kTableStyleServiceImpl);

class TableStyleResponder : public swatch::WorkspaceSetupResponder<&MakeStandardTableStyles> {
    using WorkspaceSetupResponder::WorkspaceSetupResponder;
};
CREATE_PMINTERFACE(TableStyleResponder, kTableStyleResponderImpl);

class TableStyleStartup : public swatch::WorkspaceSetupStartup<&MakeStandardTableStyles> {
    using WorkspaceSetupStartup::WorkspaceSetupStartup;
};
CREATE_PMINTERFACE(TableStyleStartup, kTableStyleStartupImpl);

}  // namespace

// The managers live on the workspace object of db; the caller owns the returned reference, which
// forget hands over from the InterfacePtr. Null when db has no workspace.
IStyleGroupManager* QueryStyleManager(IDataBase* db, StyleKind kind) {
    const UIDRef ws = swatch::WorkspaceOf(db);
    return ws.GetDataBase()
               ? InstantiateAs<IStyleGroupManager>(
                     ws, kind == StyleKind::kTable ? IID_ITABLESTYLEGROUPMANAGER : IID_ICELLSTYLEGROUPMANAGER)
                     .forget()
               : nullptr;
}

// Only the table manager's root style is tested: once it is set, the call returns true without
// making anything.
bool MakeStandardTableStyles(IDataBase* db) {
    InterfacePtr<IStyleGroupManager> tables(QueryStyleManager(db, StyleKind::kTable));
    InterfacePtr<IStyleGroupManager> cells(QueryStyleManager(db, StyleKind::kCell));
    if (!tables || !cells) return false;
    if (tables->GetRootStyleUID() != kInvalidUID) return true;
    // All standard styles are made in one setup step: both roots and groups, the cell manager's
    // default set to the cell root, and the table manager's default first left kInvalidUID, then
    // set to [Basic Table], which is based on the table root and sits in its group.
    return swatch::ProcessSetup(db, PMString("Standard Table Styles", PMString::kNoTranslate), [&] {
        UID tableGroup, cellGroup;
        const UID tableRoot = MakeRoot(db, StyleKind::kTable, "$ID/[No table style]", tableGroup);
        const UID cellRoot = MakeRoot(db, StyleKind::kCell, "$ID/[None]", cellGroup);
        if (tableRoot == kInvalidUID || cellRoot == kInvalidUID) return false;
        tables->SetStandardStyles(tableGroup, tableRoot, kInvalidUID);
        cells->SetStandardStyles(cellGroup, cellRoot, cellRoot);
        std::string why;
        const UID basic = MakeStyle(db, StyleKind::kTable, PMString("$ID/[Basic Table]"), tableRoot,
                                    tableGroup, nullptr, why);
        if (basic == kInvalidUID) return false;
        tables->SetStandardStyles(tableGroup, tableRoot, basic);
        return true;
    });
}

// False for a null database, kInvalidUID or a UID of any other class.
bool IsStyle(IDataBase* db, UID uid, StyleKind kind) {
    StyleKind found;
    return KindOf(db, uid, found) && found == kind;
}

// The styles the manager of that kind keeps, as the text area's ManagedStyles lists them for it.
std::vector<UID> Styles(IDataBase* db, StyleKind kind) {
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, kind));
    return text::ManagedStyles(db, manager.get());
}

// The name the style's group hierarchy gives for kTrue; empty when uid has no hierarchy.
PMString ShownName(IDataBase* db, UID uid) {
    auto h = Get<IStyleGroupHierarchy>(db, uid, IID_ISTYLEGROUPHIERARCHY);
    return h ? h->GetName(kTrue) : PMString();
}

// The manager's name index is tried first; only when it finds nothing are the styles scanned,
// comparing shown names byte for byte in UTF-8, so the first match in Styles order wins.
UID FindStyle(IDataBase* db, StyleKind kind, const PMString& name) {
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, kind));
    const UID stored = manager ? manager->FindByName(name) : kInvalidUID;
    if (stored != kInvalidUID) return stored;
    for (UID uid : Styles(db, kind)) {
        if (ShownName(db, uid).GetUTF8String() == name.GetUTF8String()) return uid;
    }
    return kInvalidUID;
}

// MakeStyle runs as one edit step named by kind; on failure error holds the reason and kInvalidUID
// is returned.
UID NewStyle(IDataBase* db, StyleKind kind, const PMString& name, UID basedOn, UID group,
             const AttributeBossList* attributes, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db,
        PMString(kind == StyleKind::kTable ? "New Table Style" : "New Cell Style", PMString::kNoTranslate),
        [&](std::string& why) {
            made = MakeStyle(db, kind, name, basedOn, group, attributes, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

// Both kinds make groups of kTableStyleGroupBoss; kind only picks the manager the group is
// registered with.
UID NewStyleGroup(IDataBase* db, StyleKind kind, const PMString& name, UID parentGroup, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString("New Style Group", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, kind));
            made = text::MakeManagedGroup(db, manager.get(), kTableStyleGroupBoss, name, parentGroup, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

// The style must be a table or cell style with style information; its kind picks the edit
// command's class and so the rules Edit applies.
bool EditStyle(IDataBase* db, UID style, const StyleEdit& edit, std::string& error) {
    StyleKind kind;
    auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
    if (!KindOf(db, style, kind) || !info) {
        error = "no such table or cell style";
        return false;
    }
    InterfacePtr<ICommand> cmd(
        CmdUtils::CreateCommand(kind == StyleKind::kTable ? kEditTableStyleCmdBoss : kEditCellStyleCmdBoss));
    InterfacePtr<IUIDData> target(cmd.get(), IID_IUIDDATA);
    InterfacePtr<IStyleInfo> settings(cmd.get(), IID_ISTYLEINFO);
    if (!cmd || !target || !settings) {
        error = "the host cannot make its edit command";
        return false;
    }
    // As plug-ins set it up: the settings copied from the style, then the changes; the style's
    // attributes, then the new ones over them.
    cmd->SetItemList(UIDList(swatch::WorkspaceOf(db)));
    target->Set(UIDRef(db, style));
    int32 key = 0, modifiers = 0;
    info->GetKeyboardShortcut(key, modifiers);
    // A missing name keeps the current one and kInvalidUID keeps the current based-on; the next
    // style and shortcut are copied unchanged.
    settings->SetName(edit.name ? *edit.name : info->GetName());
    settings->SetBasedOn(edit.basedOn != kInvalidUID ? edit.basedOn : info->GetBasedOn());
    settings->SetNextStyle(info->GetNextStyle());
    settings->SetKeyboardShortcut(key, modifiers);
    // The command carries the style's own attributes with the edit's over them, so unlisted
    // attributes survive: own A=1, B=2 with an edit of B=3 gives A=1, B=3, which then replaces the
    // style's list whole.
    AttributeBossList attributes = OwnAttributes(db, style);
    attributes.ApplyAttributes(edit.attributes);
    SetHolderAttributes(cmd.get(), attributes);
    if (CmdUtils::ProcessCommand(cmd.get()) == kSuccess) return true;
    // Do set the global error code on failure; it is reset here so the failure ends with this
    // call.
    ErrorUtils::PMResetGlobalErrorCode();
    const auto* run = ImplementationAs<const EditTableStyleCmd>(cmd);
    // The reason comes from the command's own implementation; without one a generic message is
    // given.
    error = run->Error().empty() ? std::string("the command failed") : run->Error();
    return false;
}

// An empty list for a null database, kInvalidUID or a style without a table attribute holder.
AttributeBossList OwnAttributes(IDataBase* db, UID style) {
    InterfacePtr<IPMUnknown> boss(db && style != kInvalidUID ? db->Instantiate(style, IID_IUNKNOWN)
                                                             : nullptr);
    return HolderAttributes(boss.get());
}

}  // namespace pagehost::tablestyle
