// The data of object styles, style groups and the working object, and the manager on every
// workspace.
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "command/RecordedLists.h"
#include "object/CPMUnknown.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "style/IObjectStyleAttrList.h"
#include "style/IObjectStyleCategories.h"
#include "style/IObjectStyleGroupManager.h"
#include "document/IObjectStyleInfo.h"
#include "document/IStyleInfo.h"
#include "stream/IPMStream.h"
#include "style/IStyleGroupHierarchy.h"
#include "object/InterfacePtr.h"
#include "style/ObjectStyleIDs.h"
#include "style/ObjectStyleNames.h"
#include "swatch/GraphicAttrCatalog.h"
#include "swatch/XferList.h"
#include "object/ImplementationAs.h"

namespace pagehost::style {
namespace {

using swatch::XferList;
using swatch::XferUIDs;

// The IDs skipped here (0x33008, 0x33009) and 0x3300B to 0x3300D are registered in
// ObjectStyleEdit.cpp, so each implementation keeps an ID of its own.
constexpr ImplementationID kObjectStyleInfoImpl{0x33000};
constexpr ImplementationID kObjectStyleCategoriesImpl{0x33001};
constexpr ImplementationID kGraphicListImpl{0x33002};
constexpr ImplementationID kEffectListImpl{0x33003};
constexpr ImplementationID kStrokeListImpl{0x33004};
constexpr ImplementationID kStyleGroupHierarchyImpl{0x33005};
constexpr ImplementationID kStyleGroupInfoImpl{0x33006};
constexpr ImplementationID kObjectStyleManagerImpl{0x33007};
constexpr ImplementationID kPersistUIDDataImpl{0x3300A};

// The working object lies in no database: its changes are no one's undo step.
template <class I>
class StyleData : public CPMUnknown<I> {
public:
    explicit StyleData(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    // Setters call this after their no-change test and before assigning, so a set that changes
    // nothing records nothing; an object outside any database skips PreDirty altogether.
    void Dirty() {
        if (::GetDataBase(this)) this->PreDirty();
    }
};

// Holds a style's name and the UID of the style it is based on, both written and read by
// ReadWrite.
class ObjectStyleInfo : public StyleData<IObjectStyleInfo> {
public:
    using StyleData::StyleData;
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        if (name == name_) return;
        Dirty();
        name_ = name;
    }
    UID GetBasedOn() const override { return basedOn_; }
    void SetBasedOn(UID uid) override {
        if (uid == basedOn_) return;
        Dirty();
        basedOn_ = uid;
    }
    // The same routine reads and writes, so this order is the stored format: the name first, then
    // the based-on UID. Swapping them makes existing streams read back into the wrong fields.
    void ReadWrite(IPMStream* s, ImplementationID) {
        name_.ReadWrite(s);
        s->XferID(basedOn_);
    }

private:
    PMString name_;
    UID basedOn_;
};
CREATE_PERSIST_PMINTERFACE(ObjectStyleInfo, kObjectStyleInfoImpl);

// Stores the categories switched off rather than those switched on, so a fresh object with an
// empty list applies every category.
class ObjectStyleCategories : public StyleData<IObjectStyleCategories> {
public:
    using StyleData::StyleData;
    // A class that is not an object-style category is never reported as applied, whatever the list
    // holds.
    bool16 IsCategoryApplied(ClassID category) const override {
        return IsObjectStyleCategory(category) &&
               std::find(off_.begin(), off_.end(), category.Get()) == off_.end();
    }
    void SetCategoryApplied(ClassID category, bool16 applied) override {
        // Unknown classes, and requests that match the current state, return before Dirty. This
        // also keeps each ID in off_ at most once: turning a category off twice pushes it once,
        // and turning it on again erases that single entry.
        if (!IsObjectStyleCategory(category) || IsCategoryApplied(category) == (applied != 0)) return;
        Dirty();
        if (applied)
            off_.erase(std::remove(off_.begin(), off_.end(), category.Get()), off_.end());
        else
            off_.push_back(category.Get());
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferList(s, off_, [](IPMStream* stream, uint32& id) { stream->XferInt32(id); });
    }

private:
    std::vector<uint32> off_;  // the categories not applied
};
CREATE_PERSIST_PMINTERFACE(ObjectStyleCategories, kObjectStyleCategoriesImpl);

enum class Part { kGraphic, kEffect, kStroke };

// Sorts an attribute class into one of three lists: transparency classes go to effects, IDs 0x6E7C
// through 0x6E81 inclusive go to strokes, and all others go to graphics. Example: 0x6E80 gives
// kStroke and 0x6E82 gives kGraphic.
Part PartOf(ClassID cls) {
    if (swatch::IsTransparencyClass(cls)) return Part::kEffect;
    const uint32 id = cls.Get();
    return id >= 0x6E7C && id <= 0x6E81 ? Part::kStroke : Part::kGraphic;
}

// One template serves all three attribute lists; P picks which share of the boss's graphic style
// descriptor the list shows and accepts.
template <Part P>
class StyleAttrList : public CPMUnknown<IObjectStyleAttrList> {
public:
    explicit StyleAttrList(IPMUnknown* boss) : CPMUnknown<IObjectStyleAttrList>(boss) {}
    // Rebuilt on every call from the descriptor, keeping only values of part P. The returned
    // pointer is to a member whose contents the next call replaces. With no descriptor the list
    // comes back empty.
    const AttributeBossList* GetList() const override {
        list_.ClearAllOverrides();
        InterfacePtr<IGraphicStyleDescriptor> d(GetBoss(), IID_IGRAPHICSTYLEDESCRIPTOR);
        for (int32 i = 0; d && i < d->CountAttributes(); ++i) {
            const GraphicAttrValue* v = d->GetNthValue(i);
            if (PartOf(v->cls) != P) continue;
            InterfacePtr<IPMUnknown> attr(swatch::NewAttribute(*v, IID_IUNKNOWN));
            list_.ApplyAttribute(attr.get());
        }
        return &list_;
    }
    bool16 AcceptsClass(ClassID cls) const override { return swatch::FindAttrClass(cls) ? kTrue : kFalse; }
    // Writes through to the descriptor rather than to list_, so the value shows in the next
    // GetList. Fails when the attribute has no graphic value, the boss has no descriptor, the
    // catalog lacks the class, or the class belongs to another part.
    bool16 AddAttribute(const IPMUnknown* attribute) override {
        InterfacePtr<IGraphicAttrValue> value(attribute, IID_IGRAPHICATTRVALUE);
        InterfacePtr<IGraphicStyleDescriptor> d(GetBoss(), IID_IGRAPHICSTYLEDESCRIPTOR);
        if (!value || !d || !AcceptsClass(value->Get().cls) || PartOf(value->Get().cls) != P) return kFalse;
        d->SetValue(value->Get());
        return kTrue;
    }

private:
    // Mutable because the const GetList refills it.
    mutable AttributeBossList list_;
};
class GraphicList : public StyleAttrList<Part::kGraphic> {
    using StyleAttrList::StyleAttrList;
};
class EffectList : public StyleAttrList<Part::kEffect> {
    using StyleAttrList::StyleAttrList;
};
class StrokeList : public StyleAttrList<Part::kStroke> {
    using StyleAttrList::StyleAttrList;
};
CREATE_PMINTERFACE(GraphicList, kGraphicListImpl);
CREATE_PMINTERFACE(EffectList, kEffectListImpl);
CREATE_PMINTERFACE(StrokeList, kStrokeListImpl);

// The group tree: a parent UID plus an ordered child list, carried by style groups and by the
// styles that hang in them.
class StyleGroupHierarchy : public StyleData<IStyleGroupHierarchy> {
public:
    using StyleData::StyleData;
    UID GetParentUID() const override { return parent_; }
    int32 GetChildCount() const override { return children_.Count(); }
    UID GetChildUID(int32 index) const override { return children_.At(index); }
    int32 GetChildIndex(UID child) const override { return children_.IndexOf(child); }
    // Takes the name from whichever info interface the boss carries, checking text-style info,
    // then object-style info, then group info. A boss with none of them gives an empty name.
    PMString GetName(bool16 translate) const override {
        PMString name;
        if (InterfacePtr<IStyleInfo> text(this, IID_ISTYLEINFO); text)
            name = text->GetName();
        else if (InterfacePtr<IObjectStyleInfo> object(this, IID_IOBJECTSTYLEINFO); object)
            name = object->GetName();
        else if (InterfacePtr<IStyleGroupInfo> group(this, IID_ISTYLEGROUPINFO); group)
            name = group->GetName();
        if (translate && name.IsTranslatable() && !name.IsTranslated()) name.Translate();
        // A key that no string table holds (a package's "$ID/Listen") shows without its prefix.
        return translate ? ShownNameOf(name) : name;
    }
    // Depth first and in child order: a child is appended when it carries iid, and then its own
    // children follow it. A group that lacks iid still passes its contents through.
    void GetDescendants(UIDList& out, PMIID iid) const override {
        IDataBase* db = ::GetDataBase(this);
        for (UID child : children_.UIDs()) {
            InterfacePtr<IPMUnknown> carries(db ? db->Instantiate(child, iid) : nullptr);
            if (carries) out.Append(child);
            InterfacePtr<IStyleGroupHierarchy> below(
                db ? InstantiateAs<IStyleGroupHierarchy>(db, child, IID_ISTYLEGROUPHIERARCHY) : nullptr);
            // Damaged data must not walk in circles.
            if (below && out.Length() < db->CountUIDs()) below->GetDescendants(out, iid);
        }
    }
    void SetParentUID(UID parent) override {
        if (parent == parent_) return;
        Dirty();
        parent_ = parent;
    }
    // A group may hold thousands of styles: a child added or removed is recorded as that, not as
    // the whole list.
    void AddChild(UID child, int32 position) override { children_.Insert(child, position, Holder()); }
    void RemoveChild(UID child) override { children_.Remove(child, Holder()); }
    // The parent UID first, then the child UIDs; this order is the stored format.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(parent_);
        XferUIDs(s, children_.Streamed());
    }

private:
    // Lets the recording holder find children_ again from an implementation pointer; any other
    // implementation type gives null.
    static cmd::RecordedUIDList* Children(IPMUnknown* impl) {
        auto* self = dynamic_cast<StyleGroupHierarchy*>(impl);
        return self ? &self->children_ : nullptr;
    }
    // Bundles the boss, this implementation, its interface ID and the accessor above. AddChild and
    // RemoveChild pass it so that each insertion or removal is recorded on its own.
    cmd::Holder<cmd::RecordedUIDList> Holder() {
        return {GetBoss(), this, IID_ISTYLEGROUPHIERARCHY, &Children};
    }

    UID parent_;
    cmd::RecordedUIDList children_;
};
CREATE_PERSIST_PMINTERFACE(StyleGroupHierarchy, kStyleGroupHierarchyImpl);

// A style group's name, persisted on its own.
class StyleGroupInfo : public StyleData<IStyleGroupInfo> {
public:
    using StyleData::StyleData;
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        Dirty();
        name_ = name;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { name_.ReadWrite(s); }

private:
    PMString name_;
};
CREATE_PERSIST_PMINTERFACE(StyleGroupInfo, kStyleGroupInfoImpl);

// Per-workspace record of the root group, the root style and the two default styles, plus a name
// index over the styles in that tree.
class ObjectStyleManager : public StyleData<IObjectStyleGroupManager> {
public:
    using StyleData::StyleData;
    // The root style is the none_ UID, the style that MakeStandardObjectStyles names "[None]".
    UID GetRootStyleUID() const override { return none_; }
    UID GetRootHierarchyUID() const override { return root_; }
    // Hands the index two callbacks: NameOf, which checks a single UID and yields its name, and
    // Each, which lists every style under the root.
    UID FindByName(const PMString& name) const override {
        return index_.Find(name.GetUTF8String(), this, &NameOf, &Each);
    }
    UID GetDefaultGraphicStyleUID() const override { return graphic_; }
    UID GetDefaultTextStyleUID() const override { return text_; }
    // A new root changes which styles count as this manager's, so the index is invalidated.
    void SetStandardStyles(UID rootGroup, UID none, UID graphic, UID text) override {
        Dirty();
        root_ = rootGroup;
        none_ = none;
        graphic_ = graphic;
        text_ = text;
        index_.Invalidate();
    }
    void NamesChanged() override {
        // Recorded, so that undo reads the manager back and so reindexes it as well.
        Dirty();
        index_.Invalidate();
    }
    // Passes the index a holder built like StyleGroupHierarchy::Holder, with Index as the
    // accessor; NoteObjectStyle calls this for managers of this type.
    void NoteStyle(UID style) { index_.Note(style, {GetBoss(), this, IID_IOBJECTSTYLEGROUPMANAGER, &Index}); }
    // Four UIDs in fixed order. After a read the index may no longer match the fields, so every
    // transfer invalidates it.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(root_);
        s->XferID(none_);
        s->XferID(graphic_);
        s->XferID(text_);
        index_.Invalidate();
    }

private:
    static cmd::NameIndex* Index(IPMUnknown* impl) {
        auto* self = dynamic_cast<ObjectStyleManager*>(impl);
        return self ? &self->index_ : nullptr;
    }
    // A style of this manager: an object style hanging in its tree.
    static bool NameOf(const IPMUnknown* impl, UID uid, std::string& name) {
        const auto* self = ImplementationAs<const ObjectStyleManager>(impl);
        IDataBase* db = ::GetDataBase(self);
        // Anything that is not a valid object-style boss with style info is refused before the
        // walk.
        if (!db || !db->IsValidUID(uid) || db->GetClass(uid) != kObjectStyleBoss) return false;
        InterfacePtr<IObjectStyleInfo> info(InstantiateAs<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO));
        if (!info) return false;
        UID at = uid;
        // Climbs parents, at most CountUIDs()+1 steps, until it reaches root_ or leaves the tree.
        // Example: style 50 in group 30 under root 10 goes 50, 30, 10 and is accepted. A style
        // whose group has no parent ends on kInvalidUID and is refused.
        for (int32 steps = 0; at != kInvalidUID && at != self->root_ && steps <= db->CountUIDs(); ++steps) {
            InterfacePtr<IStyleGroupHierarchy> h(
                InstantiateAs<IStyleGroupHierarchy>(db, at, IID_ISTYLEGROUPHIERARCHY));
            at = h ? h->GetParentUID() : kInvalidUID;
        }
        // When root_ itself is kInvalidUID, every style fails here.
        if (at != self->root_ || at == kInvalidUID) return false;
        name = info->GetName().GetUTF8String();
        return true;
    }
    // Lists every UID under the root that carries object-style info, with its UTF-8 name; a root
    // that cannot be instantiated gives an empty list.
    static std::vector<std::pair<UID, std::string>> Each(const IPMUnknown* impl) {
        const auto* self = ImplementationAs<const ObjectStyleManager>(impl);
        std::vector<std::pair<UID, std::string>> styles;
        IDataBase* db = ::GetDataBase(self);
        InterfacePtr<IStyleGroupHierarchy> root(
            db ? InstantiateAs<IStyleGroupHierarchy>(db, self->root_, IID_ISTYLEGROUPHIERARCHY) : nullptr);
        if (!root) return styles;
        UIDList uids(db);
        root->GetDescendants(uids, IID_IOBJECTSTYLEINFO);
        for (int32 i = 0; i < uids.Length(); ++i) {
            InterfacePtr<IObjectStyleInfo> info(
                InstantiateAs<IObjectStyleInfo>(db, uids.At(i), IID_IOBJECTSTYLEINFO));
            if (info) styles.emplace_back(uids.At(i), info->GetName().GetUTF8String());
        }
        return styles;
    }

    UID root_, none_, graphic_, text_;
    // Names to styles, so that finding by name does not read every style.
    cmd::NameIndex index_;
};
CREATE_PERSIST_PMINTERFACE(ObjectStyleManager, kObjectStyleManagerImpl);

// A UID kept with its holder: the applied style of an item, the paragraph style of a style.
class PersistUIDData : public StyleData<IUIDData> {
public:
    using StyleData::StyleData;
    // Rebuilt on each call against the holder's own database and returned by reference to the
    // mutable member.
    const UIDRef& GetRef() const override {
        ref_ = UIDRef(::GetDataBase(this), uid_);
        return ref_;
    }
    UID GetItem() const override { return uid_; }
    IDataBase* GetItemDataBase() const override { return ::GetDataBase(this); }
    void Set(const UIDRef& ref) override { Set(ref.GetDataBase(), ref.GetUID()); }
    // The database argument is not stored; the UID is always read back against the holder's
    // database.
    void Set(IDataBase*, UID uid) override {
        if (uid == uid_) return;
        Dirty();
        uid_ = uid;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferID(uid_); }

private:
    UID uid_;
    mutable UIDRef ref_;
};
CREATE_PERSIST_PMINTERFACE(PersistUIDData, kPersistUIDDataImpl);

}  // namespace

// A manager of this file gets a single-style index update; any other implementation falls back to
// NamesChanged, which invalidates its whole index. A null manager does nothing.
void NoteObjectStyle(IObjectStyleGroupManager* manager, UID style) {
    if (auto* own = dynamic_cast<ObjectStyleManager*>(manager))
        own->NoteStyle(style);
    else if (manager)
        manager->NamesChanged();
}

}  // namespace pagehost::style
