// Paragraph and character styles: their information and attributes, the managers on every
// workspace, the text defaults, the text-style utilities 0xCA15, the defaults commands, and the
// standard styles every workspace gets.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "command/CmdUtils.h"
#include "command/RecordedLists.h"
#include "command/Command.h"
#include "database/DataInterfaces.h"
#include "database/IDataBase.h"
#include "document/ISwatchUtils.h"
#include "document/IStyleInfo.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "prefs/ILanguageList.h"
#include "prefs/Languages.h"
#include "stream/IPMStream.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleIDs.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchEdit.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/WorkspaceSetup.h"
#include "swatch/XferList.h"
#include "text/IStyleGroupManager.h"
#include "text/ITextAttributes.h"
#include "text/ITextStyleUtils.h"
#include "text/TextCmdData.h"
#include "text/TextEdit.h"
#include "text/TextPrivate.h"

namespace pagehost::text {
namespace {

using swatch::ProcessEdit;

constexpr ImplementationID kTextStyleInfoImpl{0x3A050};
constexpr ImplementationID kTextAttrHolderImpl{0x3A051};
constexpr ImplementationID kParaStyleManagerImpl{0x3A052};
constexpr ImplementationID kCharStyleManagerImpl{0x3A053};
constexpr ImplementationID kTextDefaultsImpl{0x3A054};
constexpr ImplementationID kTextStyleUtilsImpl{0x3A055};
constexpr ImplementationID kSetTextDefaultsCmdImpl{0x3A056};
constexpr ImplementationID kApplyStyleDefaultsCmdImpl{0x3A057};
constexpr ImplementationID kStyleDefaultsDataImpl{0x3A058};
constexpr ImplementationID kTextStyleServiceImpl{0x3A059};
constexpr ImplementationID kTextStyleResponderImpl{0x3A05A};
constexpr ImplementationID kTextStyleStartupImpl{0x3A05B};
constexpr ImplementationID kFirstOtherStyleManagerImpl{0x3A05C};
constexpr ImplementationID kSecondOtherStyleManagerImpl{0x3A05D};

template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid, PMIID iid) {
    return InterfacePtr<I>(db && uid != kInvalidUID ? InstantiateAs<I>(db, uid, iid) : nullptr);
}

// Changes of objects in no database (a command's data) are no one's undo step.
template <class I>
class TextData : public CPMUnknown<I> {
public:
    // Changes reach PreDirty only when the object sits in a database. A command's data object has
    // none, so its setters record nothing and start no undo step.
    explicit TextData(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    void Dirty() {
        if (::GetDataBase(this)) this->PreDirty();
    }
};

// A style's name, based-on style, next style and keyboard shortcut. Each setter returns early when
// the value is unchanged, so a no-op set neither dirties the style nor adds to an undo step.
class TextStyleInfo : public TextData<IStyleInfo> {
public:
    using TextData::TextData;
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        // Two names that compare equal but differ in translatability still count as a change, so
        // switching only that flag is stored.
        if (name == name_ && name.IsTranslatable() == name_.IsTranslatable()) return;
        Dirty();
        name_ = name;
    }
    UID GetBasedOn() const override { return basedOn_; }
    UID GetNextStyle() const override { return next_; }
    // Table and cell styles keep their information here too, as styles of another kind.
    StyleType GetStyleType() const override {
        // The kind is not stored; it is read from the boss class the info sits on, so only the
        // paragraph and character style bosses give a text kind.
        const ClassID cls = ::GetClass(this);
        return cls == kParaStyleBoss   ? kParagraphStyle
               : cls == kCharStyleBoss ? kCharacterStyle
                                       : kOtherStyle;
    }
    void GetKeyboardShortcut(int32& key, int32& modifiers) const override {
        key = key_;
        modifiers = modifiers_;
    }
    void SetBasedOn(UID basedOn) override {
        if (basedOn == basedOn_) return;
        Dirty();
        basedOn_ = basedOn;
        // Of the setters, only a new based-on style calls StylesChanged; a new name, next style or
        // shortcut does not.
        StylesChanged();
    }
    void SetNextStyle(UID next) override {
        if (next == next_) return;
        Dirty();
        next_ = next;
    }
    void SetKeyboardShortcut(int32 key, int32 modifiers) override {
        if (key == key_ && modifiers == modifiers_) return;
        Dirty();
        key_ = key;
        modifiers_ = modifiers;
    }
    // Reading and writing share this one order: name, based-on, next, key, modifiers. Reordering
    // the calls would misread streams written in the old order.
    void ReadWrite(IPMStream* s, ImplementationID) {
        name_.ReadWrite(s);
        s->XferID(basedOn_);
        s->XferID(next_);
        s->XferInt32(key_);
        s->XferInt32(modifiers_);
        // Values read from a stream bypass the setters, so StylesChanged is called here in their
        // place.
        if (s->IsReading()) StylesChanged();
    }

private:
    PMString name_;
    UID basedOn_, next_;
    int32 key_ = 0, modifiers_ = 0;
};
CREATE_PERSIST_PMINTERFACE(TextStyleInfo, kTextStyleInfoImpl);

// A style's own attributes, or a workspace's text defaults, in the order they were applied.
class TextAttrHolder : public TextData<ITextAttributes> {
public:
    using TextData::TextData;
    // The list is rebuilt lazily from values_ whenever stale_ is set. A value for which
    // NewTextAttribute yields nothing is left out. list_ and stale_ are mutable so that this const
    // getter can keep its cache.
    const AttributeBossList* GetBossList() const override {
        if (stale_) {
            list_.ClearAllOverrides();
            for (const TextAttrValue& v : values_) {
                InterfacePtr<IPMUnknown> attr(NewTextAttribute(v));
                if (attr) list_.ApplyAttribute(attr.get());
            }
            stale_ = false;
        }
        return &list_;
    }
    // Counts the stored values without rebuilding the list. If some value could not be made into
    // an attribute, this count is larger than the list's.
    int32 CountBosses() const override { return static_cast<int32>(values_.size()); }
    IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const override {
        return GetBossList()->QueryByClassID(cls, iid);
    }
    // A null attribute is ignored and records no change.
    void ApplyAttribute(const IPMUnknown* attribute) override {
        if (!attribute) return;
        Put(ValueOfAttribute(attribute));
    }
    // A null list applies nothing. Each entry goes through Put, so an entry replaces a stored
    // value of the same class instead of adding a second one.
    void ApplyAttributes(const AttributeBossList* list) override {
        for (int32 i = 0; list && i < list->CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> attr(list->QueryBossN(i, IID_IUNKNOWN));
            ApplyAttribute(attr.get());
        }
    }
    // Put keeps at most one value per class, so erasing the first match removes the class
    // completely. A class that is not stored records no change.
    void ClearOverride(ClassID cls) override {
        auto it = std::find_if(values_.begin(), values_.end(),
                               [&](const TextAttrValue& v) { return v.cls == cls; });
        if (it == values_.end()) return;
        Changing();
        values_.erase(it);
    }
    // Clearing an already empty holder records no change.
    void ClearAllOverrides() override {
        if (values_.empty()) return;
        Changing();
        values_.clear();
    }
    // XferSet carries values_ in applied order. On read, the cached list is marked stale and both
    // notifications fire, as an edit would make them fire.
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferSet(s, values_);
        if (s->IsReading()) {
            stale_ = true;
            StylesChanged();
            UsesChanging();
        }
    }

private:
    // Keeps one value per class. A new class is appended, a changed value replaces the old one in
    // its place, and an identical value changes nothing. Example: from [colour black, size 12],
    // putting size 12 does nothing; putting size 14 gives [colour black, size 14]; putting a font
    // gives [colour black, size 14, font].
    void Put(const TextAttrValue& value) {
        auto it = std::find_if(values_.begin(), values_.end(),
                               [&](const TextAttrValue& v) { return v.cls == value.cls; });
        if (it != values_.end() && *it == value) return;
        Changing();
        if (it != values_.end())
            *it = value;
        else
            values_.push_back(value);
    }
    // Each caller runs this before it touches values_. It dirties the holder, drops the cached
    // list and sends both notifications.
    void Changing() {
        Dirty();
        stale_ = true;
        StylesChanged();
        UsesChanging();
    }
    // The swatch-use index reads the colours again before it next answers.
    void UsesChanging() {
        // Registers a reader that the swatch-use index calls with a database and UID. The
        // dynamic_cast makes any ITextAttributes implementation other than this class report no
        // named swatches.
        swatch::NoteSwatchUsesChanging(
            this, swatch::SwatchUseSource::kTextAttributes, [](IDataBase* db, UID uid) {
                std::vector<UID> named;
                InterfacePtr<ITextAttributes> attributes = InstantiateAs<ITextAttributes>(db, uid);
                if (const auto* holder = dynamic_cast<const TextAttrHolder*>(attributes.get()))
                    AppendNamedSwatches(holder->values_, named);
                return named;
            });
    }

    // Insertion order is the order GetBossList applies the values in.
    AttrSet values_;  // in the order applied (not sorted)
    mutable AttributeBossList list_;
    mutable bool stale_ = true;
};
CREATE_PERSIST_PMINTERFACE(TextAttrHolder, kTextAttrHolderImpl);

// The names of a manager's styles: the styles hanging in its tree.
bool StyleNameOf(const IPMUnknown* impl, UID uid, std::string& name) {
    const auto* manager = static_cast<const IStyleGroupManager*>(impl);
    IDataBase* db = ::GetDataBase(impl);
    if (!db || uid == kInvalidUID || !db->IsValidUID(uid)) return false;
    auto info = Get<IStyleInfo>(db, uid, IID_ISTYLEINFO);
    if (!info) return false;
    const UID root = manager->GetRootHierarchyUID();
    UID at = uid;
    for (int32 steps = 0; at != kInvalidUID && at != root && steps <= db->CountUIDs(); ++steps)
        at = ParentGroup(db, at);
    // This covers both a chain that ran out and a walk that hit the step cap without reaching the
    // root.
    if (at == kInvalidUID || at != root) return false;
    name = info->GetName().GetUTF8String();
    return true;
}

// Every style under the manager's root group, with its UTF-8 name. Styles whose info cannot be
// made are skipped.
std::vector<std::pair<UID, std::string>> EachStyleName(const IPMUnknown* impl) {
    const auto* manager = static_cast<const IStyleGroupManager*>(impl);
    IDataBase* db = ::GetDataBase(impl);
    std::vector<std::pair<UID, std::string>> names;
    for (const UID uid : ManagedStyles(db, manager)) {
        if (auto info = Get<IStyleInfo>(db, uid, IID_ISTYLEINFO))
            names.emplace_back(uid, info->GetName().GetUTF8String());
    }
    return names;
}

// What every style manager keeps besides its standard styles: the index of its styles' names.
class NamedStyles {
public:
    virtual ~NamedStyles() = default;
    /// `style` was made, renamed or goes in the open step.
    virtual void NoteStyle(UID style) = 0;

protected:
    // Recovers the name index from any implementation that is also NamedStyles, and returns null
    // for any other. Each manager hands this to the index so the index can reach itself again.
    static cmd::NameIndex* IndexOf(IPMUnknown* impl) {
        auto* named = dynamic_cast<NamedStyles*>(impl);
        return named ? &named->index_ : nullptr;
    }
    cmd::NameIndex index_;
};

// `Iid`: the interface the manager is reached through on its workspace.
template <bool Paragraph, uint32_t Iid>
class StyleManager : public TextData<IStyleGroupManager>, public NamedStyles {
public:
    using TextData<IStyleGroupManager>::TextData;
    UID GetRootStyleUID() const override { return rootStyle_; }
    UID GetRootHierarchyUID() const override { return rootGroup_; }
    // Passes the index both the single-UID namer and the full listing above to find the name with.
    UID FindByName(const PMString& name) const override {
        return index_.Find(name.GetUTF8String(), this, &StyleNameOf, &EachStyleName);
    }
    UID GetDefaultStyleUID() const override { return default_; }
    bool16 IsParagraphStyleManager() const override { return Paragraph ? kTrue : kFalse; }
    // Always dirties, even if nothing changed. The index is invalidated because which styles count
    // as the manager's depends on the root group.
    void SetStandardStyles(UID rootGroup, UID rootStyle, UID defaultStyle) override {
        this->Dirty();
        rootGroup_ = rootGroup;
        rootStyle_ = rootStyle;
        default_ = defaultStyle;
        index_.Invalidate();
    }
    // Dirtying here puts the manager into the undo step, so undo reads it back through ReadWrite,
    // which invalidates the index again.
    void StylesChanged() override {
        // Recorded, so that undo reads the manager back and so reindexes it as well.
        this->Dirty();
        index_.Invalidate();
        text::StylesChanged();
    }
    // Updates the index for one style instead of invalidating it. The index gets the boss, this
    // manager, the interface it is reached through, and IndexOf.
    void NoteStyle(UID style) override {
        index_.Note(style, {this->GetBoss(), this, PMIID(Iid), &IndexOf});
        text::StylesChanged();
    }
    // The three UIDs go in a fixed order. The index is invalidated on write as well as read, which
    // costs only a rebuild.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(rootGroup_);
        s->XferID(rootStyle_);
        s->XferID(default_);
        index_.Invalidate();
    }

private:
    UID rootGroup_, rootStyle_, default_;
};
// The same template serves both text managers; only the Paragraph flag and the interface ID
// differ.
class ParaStyleManager : public StyleManager<true, IID_IPARASTYLEGROUPMANAGER.Get()> {
    using StyleManager::StyleManager;
};
class CharStyleManager : public StyleManager<false, IID_ICHARSTYLEGROUPMANAGER.Get()> {
    using StyleManager::StyleManager;
};
// The table-style area keeps its table (0xB668) and cell (0xB669) styles with managers of the
// same kind.
class FirstOtherStyleManager : public StyleManager<false, 0xB668> {
    using StyleManager::StyleManager;
};
class SecondOtherStyleManager : public StyleManager<false, 0xB669> {
    using StyleManager::StyleManager;
};
// The four managers persist, each under its own implementation ID.
CREATE_PERSIST_PMINTERFACE(ParaStyleManager, kParaStyleManagerImpl);
CREATE_PERSIST_PMINTERFACE(CharStyleManager, kCharStyleManagerImpl);
CREATE_PERSIST_PMINTERFACE(FirstOtherStyleManager, kFirstOtherStyleManagerImpl);
CREATE_PERSIST_PMINTERFACE(SecondOtherStyleManager, kSecondOtherStyleManagerImpl);

// Keeps the workspace's default paragraph and character styles. The default attribute list lives
// on the same boss's ITextAttributes, reached through Own.
class TextDefaults : public TextData<ITextDefaults> {
public:
    using TextData::TextData;
    // The value comes from TextDefault for the workspace database. An attribute is returned only
    // when the class is a known text attribute class or appears in the boss's own list.
    IPMUnknown* QueryDefault(ClassID cls, PMIID iid) const override {
        const TextAttrValue v = TextDefault(::GetDataBase(this), cls);
        if (!FindTextAttrClass(cls) && !Own()->ContainsClass(cls)) return nullptr;
        InterfacePtr<IPMUnknown> attr(NewTextAttribute(v));
        return attr ? attr->QueryInterface(iid) : nullptr;
    }
    // Never null: without an ITextAttributes on the boss, this returns a static empty list.
    const AttributeBossList* GetDefaults() const override { return Own(); }
    UID GetParagraphStyle() const override { return para_; }
    UID GetCharacterStyle() const override { return char_; }
    // Only the two style UIDs persist here; the attribute defaults persist with the
    // ITextAttributes holder.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(para_);
        s->XferID(char_);
    }
    // Both styles are always written together and always dirty the object. Callers that change one
    // pass the current other style back.
    void SetStyles(UID para, UID chars) {
        Dirty();
        para_ = para;
        char_ = chars;
    }

private:
    const AttributeBossList* Own() const {
        InterfacePtr<ITextAttributes> own(this, UseDefaultIID());
        static const AttributeBossList kNone;
        return own ? own->GetBossList() : &kNone;
    }
    UID para_, char_;
};
CREATE_PERSIST_PMINTERFACE(TextDefaults, kTextDefaultsImpl);

// Null when the database has no workspace, the workspace has no ITextDefaults, or that interface
// is not implemented by TextDefaults.
TextDefaults* DefaultsOf(IDataBase* db) {
    InterfacePtr<ITextDefaults> defaults(
        InstantiateAs<ITextDefaults>(swatch::WorkspaceOf(db), IID_ITEXTDEFAULTS));
    // The workspace's database holds it, so it outlives this reference.
    return dynamic_cast<TextDefaults*>(defaults.get());
}

InterfacePtr<ITextAttributes> WorkspaceAttributes(IDataBase* db) {
    return InstantiateAs<ITextAttributes>(swatch::WorkspaceOf(db), IID_ITEXTATTRIBUTES);
}

// Checks only the boss class. A UID of the other text kind, or of any other class, is false.
bool IsStyle(IDataBase* db, UID uid, bool paragraph) {
    return db && uid != kInvalidUID && db->GetClass(uid) == (paragraph ? kParaStyleBoss : kCharStyleBoss);
}

const char* Noun(bool paragraph) { return paragraph ? "paragraph style" : "character style"; }

// Makes a style inside a command.
UID MakeStyle(IDataBase* db, bool paragraph, const PMString& name, UID basedOn, UID group,
              const AttributeBossList* attributes, const AttrSet* values, std::string& error) {
    // MakeManagedStyle does the checks and fills error. A style with no ITextAttributes yields
    // kInvalidUID. The list is applied before the values, so a value wins over a list entry of the
    // same class.
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
    const ManagedStyleKind kind{paragraph ? kParaStyleBoss : kCharStyleBoss, kTextStyleGroupBoss,
                                Noun(paragraph)};
    const UID uid = MakeManagedStyle(db, manager.get(), kind, name, basedOn, group, error);
    auto attrs = Get<ITextAttributes>(db, uid, IID_ITEXTATTRIBUTES);
    if (!attrs) return kInvalidUID;
    if (paragraph) {
        // A new paragraph style is followed by itself until told otherwise.
        if (auto info = Get<IStyleInfo>(db, uid, IID_ISTYLEINFO)) info->SetNextStyle(uid);
    }
    attrs->ApplyAttributes(attributes);
    if (values) {
        AttributeBossList list;
        FillList(*values, list);
        attrs->ApplyAttributes(&list);
    }
    return uid;
}

// The group goes under parent, or under the root group when parent is kInvalidUID.
UID MakeGroup(IDataBase* db, bool paragraph, const PMString& name, UID parent, std::string& error) {
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
    return MakeManagedGroup(db, manager.get(), kTextStyleGroupBoss, name, parent, error);
}

// A null workspace gives a null database, which the callees treat as failure.
IDataBase* DataBaseOf(IPMUnknown* workspace) { return workspace ? ::GetDataBase(workspace) : nullptr; }

class TextStyleUtils : public CPMUnknown<ITextStyleUtils> {
public:
    explicit TextStyleUtils(IPMUnknown* boss) : CPMUnknown<ITextStyleUtils>(boss) {}
    ErrorCode CreateCharStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                              const PMString& name, UID basedOn, UID parent, UID* made) const override {
        return Create(false, attributes, workspace, name, basedOn, parent, made);
    }
    ErrorCode CreateParaStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                              const PMString& name, UID basedOn, UID parent, UID* made) const override {
        return Create(true, attributes, workspace, name, basedOn, parent, made);
    }
    // The trailing int32 is not used. All checks and changes run inside one ProcessEdit, and the
    // lambda refuses with a reason in why.
    ErrorCode RedefineStyle(IPMUnknown* workspace, UID style, const AttributeBossList* attributes,
                            const IStyleInfo* from, int32) const override {
        IDataBase* db = DataBaseOf(workspace);
        std::string error;
        const bool ok = ProcessEdit(
            db, PMString("Redefine Style", PMString::kNoTranslate),
            [&](std::string& why) {
                // Paragraph or not is decided by the style's class. A style that is not a
                // paragraph style must then pass the character check in the condition below.
                const bool paragraph = IsStyle(db, style, true);
                auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
                auto attrs = Get<ITextAttributes>(db, style, IID_ITEXTATTRIBUTES);
                InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
                if (!info || !attrs || !manager || (!paragraph && !IsStyle(db, style, false))) {
                    why = "no such text style";
                    return false;
                }
                if (style == manager->GetRootStyleUID()) {
                    why = "a root style is not redefined";
                    return false;
                }
                // A new based-on style must be of the same kind and must not close a cycle. A new
                // name may not be empty or used by another style, but keeping the style's own name
                // is allowed.
                if (from) {
                    if (!IsStyle(db, from->GetBasedOn(), paragraph) ||
                        MakesStyleCycle(db, style, from->GetBasedOn())) {
                        why = "a style cannot be based on itself or on a style based on it";
                        return false;
                    }
                    const UID same = manager->FindByName(from->GetName());
                    if (from->GetName().IsEmpty() || (same != kInvalidUID && same != style)) {
                        why = "the name is empty or taken";
                        return false;
                    }
                }
                // A redefinition that leaves the style as it was changes nothing stored (and so
                // leaves no undo step).
                const bool sameInfo = !from || (from->GetName() == info->GetName() &&
                                                from->GetBasedOn() == info->GetBasedOn() &&
                                                (!paragraph || from->GetNextStyle() == kInvalidUID ||
                                                 from->GetNextStyle() == info->GetNextStyle()));
                // A next style of kInvalidUID in from means "keep the current one". With the same
                // info and an equal attribute set, the edit returns true and changes nothing.
                if (sameInfo && SetOfList(attributes) == SetOfList(attrs->GetBossList())) return true;
                if (from) {
                    info->SetName(from->GetName());
                    info->SetBasedOn(from->GetBasedOn());
                    if (paragraph && from->GetNextStyle() != kInvalidUID)
                        info->SetNextStyle(from->GetNextStyle());
                }
                // Clearing before applying drops every attribute the new list does not name.
                // SetStyleAttributes instead merges into what is there.
                attrs->ClearAllOverrides();
                attrs->ApplyAttributes(attributes);
                // Tells the manager the style changed, so its name index picks up a rename.
                NoteManagedStyle(manager.get(), style);
                return true;
            },
            error);
        return ok ? kSuccess : kFailure;
    }
    // Only checks that both managers are reachable; nothing is changed. The int32 is ignored.
    ErrorCode SynchronizeStyles(IPMUnknown* workspace, int32) const override {
        IDataBase* db = DataBaseOf(workspace);
        InterfacePtr<IStyleGroupManager> para(QueryStyleManager(db, true));
        InterfacePtr<IStyleGroupManager> chars(QueryStyleManager(db, false));
        return para && chars ? kSuccess : kFailure;
    }

private:
    // *made is reset first, so a failed call leaves kInvalidUID there.
    static ErrorCode Create(bool paragraph, const AttributeBossList* attributes, IPMUnknown* workspace,
                            const PMString& name, UID basedOn, UID parent, UID* made) {
        if (made) *made = kInvalidUID;
        IDataBase* db = DataBaseOf(workspace);
        UID uid;
        std::string error;
        const bool ok = ProcessEdit(
            db, PMString(paragraph ? "New Paragraph Style" : "New Character Style", PMString::kNoTranslate),
            [&](std::string& why) {
                uid = MakeStyle(db, paragraph, name, basedOn, parent, attributes, nullptr, why);
                return uid != kInvalidUID;
            },
            error);
        if (!ok) return kFailure;
        if (made) *made = uid;
        return kSuccess;
    }
};
CREATE_PMINTERFACE(TextStyleUtils, kTextStyleUtilsImpl);

// 0x1BC8: the item list's workspace takes the attributes of the command's data as defaults: the
// driver's parameters (0x3A101) when they hold a list, else the list on the command's own
// ITextAttributes (0x21B), which is how plug-ins hand it over.
class SetTextDefaultsCmd : public Command {
public:
    // Only the first UID of the item list is used. A missing list or missing target sets the
    // global error code and changes nothing.
    explicit SetTextDefaultsCmd(IPMUnknown* boss) : Command(boss) {}
    PMString* CreateName() override { return new PMString("Set Text Defaults", PMString::kNoTranslate); }
    void Do() override {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        InterfacePtr<ITextAttributes> given(this, IID_ITEXTATTRIBUTES);
        const AttributeBossList* list = data && data->Params().attributes   ? data->Params().attributes.get()
                                        : given && given->CountBosses() > 0 ? given->GetBossList()
                                                                            : nullptr;
        const UIDList* items = GetItemList();
        auto attrs = items ? Get<ITextAttributes>(items->GetDataBase(), items->First(), IID_ITEXTATTRIBUTES)
                           : InterfacePtr<ITextAttributes>();
        if (!attrs || !list) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // This merges: attribute classes the list does not name keep their current defaults.
        attrs->ApplyAttributes(list);
    }
};
CREATE_PMINTERFACE(SetTextDefaultsCmd, kSetTextDefaultsCmdImpl);

// Only the strand and the style are kept; the attribute list passed to Set is dropped.
class StyleDefaultsData : public CPMUnknown<IApplyStyleDefaultsData> {
public:
    explicit StyleDefaultsData(IPMUnknown* boss) : CPMUnknown<IApplyStyleDefaultsData>(boss) {}
    void Set(ClassID strand, UID style, const AttributeBossList*) override {
        strand_ = strand;
        style_ = style;
    }
    ClassID GetStrand() const override { return strand_; }
    UID GetStyle() const override { return style_; }

private:
    ClassID strand_;
    UID style_;
};
CREATE_PMINTERFACE(StyleDefaultsData, kStyleDefaultsDataImpl);

// 0x225: the item list's workspace takes a style as the default of new text.
class ApplyStyleDefaultsCmd : public Command {
public:
    explicit ApplyStyleDefaultsCmd(IPMUnknown* boss) : Command(boss) {}
    PMString* CreateName() override { return new PMString("Set Default Style", PMString::kNoTranslate); }
    // The strand is mapped by StrandKind. Kind 1 is taken as the paragraph strand and any other
    // non-negative kind as the character strand. The style must be of the matching kind, and the
    // other default style is kept as it is.
    void Do() override {
        InterfacePtr<IApplyStyleDefaultsData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        TextDefaults* defaults = DefaultsOf(db);
        const int32 kind = data ? StrandKind(data->GetStrand()) : -1;
        if (!defaults || kind < 0 || !IsStyle(db, data->GetStyle(), kind == 1)) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        if (kind == 1)
            defaults->SetStyles(data->GetStyle(), defaults->GetCharacterStyle());
        else
            defaults->SetStyles(defaults->GetParagraphStyle(), data->GetStyle());
    }
};
CREATE_PMINTERFACE(ApplyStyleDefaultsCmd, kApplyStyleDefaultsCmdImpl);

// These three classes hand workspace setup to the swatch templates. The responder and the startup
// both run MakeStandardTextStyles.
class TextStyleService : public swatch::WorkspaceSetupProvider {
    using WorkspaceSetupProvider::WorkspaceSetupProvider;
};
CREATE_PMINTERFACE(TextStyleService, kTextStyleServiceImpl);

class TextStyleResponder : public swatch::WorkspaceSetupResponder<&MakeStandardTextStyles> {
    using WorkspaceSetupResponder::WorkspaceSetupResponder;
};
CREATE_PMINTERFACE(TextStyleResponder, kTextStyleResponderImpl);

class TextStyleStartup : public swatch::WorkspaceSetupStartup<&MakeStandardTextStyles> {
    using WorkspaceSetupStartup::WorkspaceSetupStartup;
};
CREATE_PMINTERFACE(TextStyleStartup, kTextStyleStartupImpl);

}  // namespace

// Walks the based-on chain upward from basedOn and reports a cycle when style turns up. The walk
// stops with false at a chain end or at a link without info. Hitting the step cap also counts as a
// cycle. Example: B is based on A and A on the root; making A based on B walks B, then A, which is
// style, so the result is true.
bool MakesStyleCycle(IDataBase* db, UID style, UID basedOn) {
    for (int32 steps = 0; db && basedOn != kInvalidUID && steps <= db->CountUIDs(); ++steps) {
        if (basedOn == style) return true;
        auto info = Get<IStyleInfo>(db, basedOn, IID_ISTYLEINFO);
        if (!info) return false;
        basedOn = info->GetBasedOn();
    }
    return basedOn != kInvalidUID;
}

// Sets both sides of the parent link. Either side is skipped if its hierarchy interface is
// missing.
void AttachToGroup(IDataBase* db, UID group, UID child) {
    if (auto parent = Get<IStyleGroupHierarchy>(db, group, IID_ISTYLEHIERARCHY)) parent->AddChild(child);
    if (auto own = Get<IStyleGroupHierarchy>(db, child, IID_ISTYLEHIERARCHY)) own->SetParentUID(group);
}

// A group must be of groupClass and must reach the manager's root group by parents, within a
// capped number of steps.
bool IsGroupOf(IDataBase* db, const IStyleGroupManager* manager, ClassID groupClass, UID group) {
    if (!db || !manager || group == kInvalidUID || db->GetClass(group) != groupClass) return false;
    // Managers may share a group class: a group is the manager's when it hangs in its tree.
    UID at = group;
    for (int32 steps = 0; at != kInvalidUID && steps <= db->CountUIDs(); ++steps) {
        if (at == manager->GetRootHierarchyUID()) return true;
        at = ParentGroup(db, at);
    }
    return false;
}

// The checks run in order: managers, name, unique name within this manager, based-on, group. The
// first failure sets error and returns kInvalidUID. A missing based-on style falls back to the
// root style, and a missing group to the root group.
UID MakeManagedStyle(IDataBase* db, IStyleGroupManager* manager, const ManagedStyleKind& kind,
                     const PMString& name, UID basedOn, UID group, std::string& error) {
    const std::string noun = kind.noun;
    if (!db || !manager) {
        error = "no " + noun + "s";
        return kInvalidUID;
    }
    if (name.IsEmpty()) {
        error = "a " + noun + " needs a name";
        return kInvalidUID;
    }
    if (manager->FindByName(name) != kInvalidUID) {
        error = "there is already a " + noun + " named " + name.GetUTF8String();
        return kInvalidUID;
    }
    if (basedOn == kInvalidUID) basedOn = manager->GetRootStyleUID();
    if (basedOn == kInvalidUID || db->GetClass(basedOn) != kind.styleClass) {
        error = "the based-on style is no " + noun + " of this document";
        return kInvalidUID;
    }
    if (group == kInvalidUID) group = manager->GetRootHierarchyUID();
    if (!IsGroupOf(db, manager, kind.groupClass, group)) {
        error = "no such style group";
        return kInvalidUID;
    }
    const UID uid = db->NewUID(kind.styleClass);
    auto info = Get<IStyleInfo>(db, uid, IID_ISTYLEINFO);
    if (!info) {
        error = "cannot make a " + noun;
        return kInvalidUID;
    }
    // The style is named, based and attached before the manager is told, so the index sees a
    // complete style.
    info->SetName(name);
    info->SetBasedOn(basedOn);
    AttachToGroup(db, group, uid);
    NoteManagedStyle(manager, uid);
    return uid;
}

// A missing parent falls back to the root group. Group names are not checked against other groups.
UID MakeManagedGroup(IDataBase* db, IStyleGroupManager* manager, ClassID groupClass, const PMString& name,
                     UID parent, std::string& error) {
    if (!db || !manager) {
        error = "no styles";
        return kInvalidUID;
    }
    if (parent == kInvalidUID) parent = manager->GetRootHierarchyUID();
    if (name.IsEmpty() || !IsGroupOf(db, manager, groupClass, parent)) {
        error = name.IsEmpty() ? "a style group needs a name" : "no such style group";
        return kInvalidUID;
    }
    const UID uid = db->NewUID(groupClass);
    if (auto info = Get<IStyleGroupInfo>(db, uid, IID_ISTYLEGROUPINFO)) info->SetName(name);
    AttachToGroup(db, parent, uid);
    return uid;
}

// A manager with a name index gets the single style noted. Any other manager is just told that
// styles changed.
void NoteManagedStyle(IStyleGroupManager* manager, UID style) {
    if (auto* named = dynamic_cast<NamedStyles*>(manager))
        named->NoteStyle(style);
    else if (manager)
        manager->StylesChanged();
}

// The caller owns the returned reference; callers here wrap it in InterfacePtr. Null when the
// database has no workspace.
IStyleGroupManager* QueryStyleManager(IDataBase* db, bool paragraph) {
    const UIDRef ws = swatch::WorkspaceOf(db);
    return ws.GetDataBase() ? InstantiateAs<IStyleGroupManager>(
                                  ws, paragraph ? IID_IPARASTYLEGROUPMANAGER : IID_ICHARSTYLEGROUPMANAGER)
                                  .forget()
                            : nullptr;
}

// Needs both managers, the defaults and the standard swatches, and makes the standard languages on
// every call. An existing paragraph root style means the styles were made before, so a repeated
// call returns true without duplicating them.
bool MakeStandardTextStyles(IDataBase* db) {
    InterfacePtr<IStyleGroupManager> para(QueryStyleManager(db, true));
    InterfacePtr<IStyleGroupManager> chars(QueryStyleManager(db, false));
    TextDefaults* defaults = DefaultsOf(db);
    if (!para || !chars || !defaults || !swatch::MakeStandardSwatches(db)) return false;
    prefs::MakeStandardLanguages(db);
    if (para->GetRootStyleUID() != kInvalidUID) return true;
    return swatch::ProcessSetup(db, PMString("Standard Text Styles", PMString::kNoTranslate), [&] {
        std::string why;
        // Makes a root group with its root style. A paragraph root is followed by itself.
        auto root = [&](bool paragraph, const char* name) {
            const UID group = db->NewUID(kTextStyleGroupBoss);
            const UID style = db->NewUID(paragraph ? kParaStyleBoss : kCharStyleBoss);
            auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
            if (!info) return std::make_pair(kInvalidUID, kInvalidUID);
            info->SetName(PMString(name));
            if (paragraph) info->SetNextStyle(style);
            AttachToGroup(db, group, style);
            return std::make_pair(group, style);
        };
        const auto [paraGroup, paraRoot] = root(true, "$ID/[No paragraph style]");
        const auto [charGroup, charRoot] = root(false, "$ID/[No character style]");
        if (paraRoot == kInvalidUID || charRoot == kInvalidUID) return false;
        // The roots must be set before MakeStyle runs, since MakeManagedStyle checks the group
        // against the manager's root group and bases the style on the root.
        para->SetStandardStyles(paraGroup, paraRoot, kInvalidUID);
        // The character manager's default style is its root style.
        chars->SetStandardStyles(charGroup, charRoot, charRoot);
        const UID basic = MakeStyle(db, true, PMString("$ID/NormalParagraphStyle"), paraRoot, paraGroup,
                                    nullptr, nullptr, why);
        if (basic == kInvalidUID) return false;
        para->SetStandardStyles(paraGroup, paraRoot, basic);
        // New text starts in the basic paragraph style and the character root.
        defaults->SetStyles(basic, charRoot);
        // Text is black and in the workspace's first real language unless told otherwise.
        AttrSet values;
        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        TextAttrValue color = DefaultTextValue(kTextAttrColorBoss);
        // Without the swatch utilities, the colour keeps DefaultTextValue's UID.
        if (swatches) color.uid = swatches->GetBlackSwatchUID(db);
        values.push_back(color);
        InterfacePtr<ILanguageList> languages(
            InstantiateAs<ILanguageList>(swatch::WorkspaceOf(db), IID_ILANGUAGELIST));
        // Takes the first language whose IsValid holds; the break stops after one.
        for (int32 i = 0; languages && i < languages->CountLanguages(); ++i) {
            if (!languages->GetNthLanguage(i)->IsValid()) continue;
            TextAttrValue language = DefaultTextValue(kTextAttrLanguageBoss);
            language.uid = languages->GetNthLanguageUID(i);
            values.push_back(language);
            break;
        }
        AttributeBossList list;
        FillList(values, list);
        // Applied to the workspace's ITextAttributes. If it has none, the defaults are skipped and
        // setup still reports success.
        if (auto attrs = WorkspaceAttributes(db)) attrs->ApplyAttributes(&list);
        return true;
    });
}

// Lists whatever the root group's GetDescendants reports for IID_ISTYLEINFO, in that order. A
// manager or root without a hierarchy gives an empty list.
std::vector<UID> ManagedStyles(IDataBase* db, const IStyleGroupManager* manager) {
    std::vector<UID> styles;
    auto root = Get<IStyleGroupHierarchy>(db, manager ? manager->GetRootHierarchyUID() : kInvalidUID,
                                          IID_ISTYLEHIERARCHY);
    if (!root) return styles;
    UIDList list(db);
    root->GetDescendants(list, IID_ISTYLEINFO);
    for (int32 i = 0; i < list.Length(); ++i) styles.push_back(list.At(i));
    return styles;
}

std::vector<UID> TextStyles(IDataBase* db, bool paragraph) {
    InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
    return ManagedStyles(db, manager.get());
}

// On refusal, error carries the reason and the result is kInvalidUID. The attributes are merged in
// after the style is made.
UID NewTextStyle(IDataBase* db, bool paragraph, const PMString& name, UID basedOn, UID group,
                 const AttrSet& attributes, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString(paragraph ? "New Paragraph Style" : "New Character Style", PMString::kNoTranslate),
        [&](std::string& why) {
            made = MakeStyle(db, paragraph, name, basedOn, group, nullptr, &attributes, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

UID NewTextStyleGroup(IDataBase* db, bool paragraph, const PMString& name, UID parentGroup,
                      std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString("New Style Group", PMString::kNoTranslate),
        [&](std::string& why) {
            made = MakeGroup(db, paragraph, name, parentGroup, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

// Both styles must be of one kind. The root style keeps no based-on style, and a change that would
// close a chain back to style is refused.
bool SetTextStyleBasedOn(IDataBase* db, UID style, UID basedOn, std::string& error) {
    return ProcessEdit(
        db, PMString("Style Based On", PMString::kNoTranslate),
        [&](std::string& why) {
            const bool paragraph = IsStyle(db, style, true);
            InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
            auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
            if (!manager || !info || !IsStyle(db, basedOn, paragraph)) {
                why = "no such text style, or styles of two kinds";
                return false;
            }
            if (style == manager->GetRootStyleUID()) {
                why = "the root style is based on no style";
                return false;
            }
            if (MakesStyleCycle(db, style, basedOn)) {
                why = "a style cannot be based on itself or on a style based on it";
                return false;
            }
            info->SetBasedOn(basedOn);
            NoteManagedStyle(manager.get(), style);
            return true;
        },
        error);
}

// Both UIDs must be paragraph styles; a style may be its own next style. The manager's index is
// not told, since names do not change.
bool SetNextStyle(IDataBase* db, UID style, UID next, std::string& error) {
    return ProcessEdit(
        db, PMString("Next Style", PMString::kNoTranslate),
        [&](std::string& why) {
            auto info = Get<IStyleInfo>(db, style, IID_ISTYLEINFO);
            if (!info || !IsStyle(db, style, true) || !IsStyle(db, next, true)) {
                why = "next styles join paragraph styles";
                return false;
            }
            info->SetNextStyle(next);
            return true;
        },
        error);
}

// Merges into the workspace's text defaults: classes not in values keep their current values.
bool SetTextDefaults(IDataBase* db, const AttrSet& values, std::string& error) {
    return ProcessEdit(
        db, PMString("Set Text Defaults", PMString::kNoTranslate),
        [&](std::string& why) {
            auto attrs = WorkspaceAttributes(db);
            if (!attrs) {
                why = "no text defaults";
                return false;
            }
            AttributeBossList list;
            FillList(values, list);
            attrs->ApplyAttributes(&list);
            return true;
        },
        error);
}

// Merges values into the style's own attributes, unlike RedefineStyle, which replaces them.
bool SetStyleAttributes(IDataBase* db, UID style, const AttrSet& values, std::string& error) {
    return ProcessEdit(
        db, PMString("Edit Style", PMString::kNoTranslate),
        [&](std::string& why) {
            const bool paragraph = IsStyle(db, style, true);
            auto attrs = Get<ITextAttributes>(db, style, IID_ITEXTATTRIBUTES);
            InterfacePtr<IStyleGroupManager> manager(QueryStyleManager(db, paragraph));
            if (!attrs || !manager || (!paragraph && !IsStyle(db, style, false))) {
                why = "no such text style";
                return false;
            }
            AttributeBossList list;
            FillList(values, list);
            attrs->ApplyAttributes(&list);
            NoteManagedStyle(manager.get(), style);
            return true;
        },
        error);
}

// Goes through the apply-style-to-defaults command, with the workspace as its item list. The
// checks of style and kind happen in that command's Do, and the command is handed over by forget.
bool SetDefaultStyle(IDataBase* db, bool paragraph, UID style, std::string& error) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyStyleToDefaultsCmdBoss));
    InterfacePtr<IApplyStyleDefaultsData> data(cmd.get(), UseDefaultIID());
    const UIDRef ws = swatch::WorkspaceOf(db);
    if (!cmd || !data || !ws.GetDataBase()) {
        error = "no text defaults";
        return false;
    }
    cmd->SetItemList(UIDList(ws));
    data->Set(paragraph ? kParaAttrStrandBoss : kCharAttrStrandBoss, style, nullptr);
    return ProcessText(cmd.forget(), error);
}

// Reads the values back from the built boss list, so a value that could not be made into an
// attribute is missing here.
AttrSet OwnAttributes(IDataBase* db, UID style) {
    auto attrs = Get<ITextAttributes>(db, style, IID_ITEXTATTRIBUTES);
    AttrSet values;
    const AttributeBossList* list = attrs ? attrs->GetBossList() : nullptr;
    for (int32 i = 0; list && i < list->CountBosses(); ++i) {
        InterfacePtr<IPMUnknown> attr(list->QueryBossN(i, IID_IUNKNOWN));
        if (attr) values.push_back(ValueOfAttribute(attr.get()));
    }
    return values;
}

// kInvalidUID when the UID has no hierarchy, which ends the upward walks above.
UID ParentGroup(IDataBase* db, UID uid) {
    auto h = Get<IStyleGroupHierarchy>(db, uid, IID_ISTYLEHIERARCHY);
    return h ? h->GetParentUID() : kInvalidUID;
}

}  // namespace pagehost::text
