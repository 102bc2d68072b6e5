// Table and cell styles as objects of a workspace's database: their style information and the
// two managers on every workspace (docs/table-styles.md). Their attributes are the table area's
// attribute holder (0xB615), bound on the style classes; their place in the tree is the style
// area's hierarchy.
#include <string>
#include <unordered_map>

#include "database/IDataBase.h"
#include "document/IStyleInfo.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleIDs.h"
#include "tablestyle/TableStyleIDs.h"
#include "tablestyle/TableStylePrivate.h"
#include "text/IStyleGroupManager.h"

namespace pagehost::tablestyle {
namespace {

// Changes of objects in no database (a command's data) are no one's undo step.
template <class I>
class StyleData : public CPMUnknown<I> {
public:
    explicit StyleData(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    void Dirty() {
        if (::GetDataBase(this)) this->PreDirty();
    }
};

// A table or cell style's name, based-on style and shortcut; also the settings an edit command
// carries (on the command boss, outside any database).
class TableStyleInfo : public StyleData<IStyleInfo> {
public:
    using StyleData::StyleData;
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        Dirty();
        name_ = name;
    }
    UID GetBasedOn() const override { return basedOn_; }
    UID GetNextStyle() const override { return next_; }
    StyleType GetStyleType() const override { return kOtherStyle; }
    void GetKeyboardShortcut(int32& key, int32& modifiers) const override {
        key = key_;
        modifiers = modifiers_;
    }
    void SetBasedOn(UID basedOn) override {
        if (basedOn == basedOn_) return;
        Dirty();
        basedOn_ = basedOn;
    }
    // Table and cell styles have no next style; it is kept only so that copied settings
    // survive a round trip through a command.
    void SetNextStyle(UID next) override {
        if (next == next_) return;
        Dirty();
        next_ = next;
    }
    void SetKeyboardShortcut(int32 key, int32 modifiers) override {
        Dirty();
        key_ = key;
        modifiers_ = modifiers;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        name_.ReadWrite(s);
        s->XferID(basedOn_);
        s->XferID(next_);
        s->XferInt32(key_);
        s->XferInt32(modifiers_);
    }

private:
    PMString name_;
    UID basedOn_, next_;
    int32 key_ = 0, modifiers_ = 0;
};
CREATE_PERSIST_PMINTERFACE(TableStyleInfo, kTableStyleInfoImpl);

// The standard styles and the root group of one kind, with a name index rebuilt after any
// change and after undo or a file read the manager back.
template <StyleKind kKind>
class TableStyleManager : public StyleData<IStyleGroupManager> {
public:
    using StyleData::StyleData;
    UID GetRootStyleUID() const override { return rootStyle_; }
    UID GetRootHierarchyUID() const override { return rootGroup_; }
    UID FindByName(const PMString& name) const override {
        if (stale_) Reindex();
        auto it = index_.find(name.GetUTF8String());
        return it == index_.end() ? kInvalidUID : it->second;
    }
    UID GetDefaultStyleUID() const override { return default_; }
    bool16 IsParagraphStyleManager() const override { return kFalse; }
    void SetStandardStyles(UID rootGroup, UID rootStyle, UID defaultStyle) override {
        Dirty();
        rootGroup_ = rootGroup;
        rootStyle_ = rootStyle;
        default_ = defaultStyle;
        stale_ = true;
    }
    void StylesChanged() override {
        Dirty();
        stale_ = true;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(rootGroup_);
        s->XferID(rootStyle_);
        s->XferID(default_);
        stale_ = true;
    }

private:
    void Reindex() const {
        index_.clear();
        stale_ = false;
        IDataBase* db = ::GetDataBase(this);
        for (UID uid : StylesUnder(db, rootGroup_)) {
            InterfacePtr<IStyleInfo> info(static_cast<IStyleInfo*>(db->Instantiate(uid, IID_ISTYLEINFO)));
            if (info) index_.emplace(info->GetName().GetUTF8String(), uid);
        }
    }

    UID rootGroup_, rootStyle_, default_;
    mutable std::unordered_map<std::string, UID> index_;
    mutable bool stale_ = true;
};
class TableStyleManagerImpl : public TableStyleManager<StyleKind::kTable> {
    using TableStyleManager::TableStyleManager;
};
class CellStyleManagerImpl : public TableStyleManager<StyleKind::kCell> {
    using TableStyleManager::TableStyleManager;
};
CREATE_PERSIST_PMINTERFACE(TableStyleManagerImpl, kTableStyleManagerImpl);
CREATE_PERSIST_PMINTERFACE(CellStyleManagerImpl, kCellStyleManagerImpl);

}  // namespace

std::vector<UID> StylesUnder(IDataBase* db, UID rootGroup) {
    std::vector<UID> styles;
    InterfacePtr<IStyleGroupHierarchy> root(
        db && rootGroup != kInvalidUID
            ? static_cast<IStyleGroupHierarchy*>(db->Instantiate(rootGroup, IID_ISTYLEGROUPHIERARCHY))
            : nullptr);
    if (!root) return styles;
    UIDList list(db);
    root->GetDescendants(list, IID_ISTYLEINFO);
    for (int32 i = 0; i < list.Length(); ++i) styles.push_back(list.At(i));
    return styles;
}

}  // namespace pagehost::tablestyle
