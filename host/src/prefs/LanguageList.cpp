// The language list of a workspace: language objects of its database, in list order. Every
// workspace starts with the host's short list (made by the preferences service); the copy command
// adds a language of another list.
#include <vector>

#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/FactoryEntry.h"
#include "prefs/ILanguageList.h"
#include "stream/IPMStream.h"
#include "object/InterfacePtr.h"
#include "prefs/PrefsInternal.h"
#include "swatch/XferList.h"

namespace pagehost::prefs {
namespace {

constexpr ImplementationID kLanguageListImpl{0x30114};
constexpr ImplementationID kLanguageImpl{0x34001};
constexpr ImplementationID kCopyLanguageCmdImpl{0x34002};

class Language : public CPMUnknown<ILanguage> {
public:
    explicit Language(IPMUnknown* boss) : CPMUnknown<ILanguage>(boss) {}
    const PMString& GetName() const override { return name_; }
    bool16 IsValid() const override { return valid_; }
    void Set(const PMString& name, bool16 valid) override {
        // Only a language that lives in a database marks itself dirty before it changes. An object
        // with no database just takes the new values.
        if (::GetDataBase(this)) PreDirty();
        name_ = name;
        valid_ = valid;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        name_.ReadWrite(s);
        s->XferBool(valid_);
    }

private:
    PMString name_;
    bool16 valid_ = kTrue;
};
CREATE_PERSIST_PMINTERFACE(Language, kLanguageImpl);

class LanguageList : public CPMUnknown<ILanguageList> {
public:
    explicit LanguageList(IPMUnknown* boss) : CPMUnknown<ILanguageList>(boss) {}
    // The count comes from the stored UIDs, not from the cached entries, so it never needs a
    // rebuild.
    int32 CountLanguages() const override { return static_cast<int32>(uids_.size()); }
    const LanguageEntry* GetNthLanguage(int32 index) const override {
        if (index < 0 || index >= CountLanguages()) return nullptr;
        // The pointer points into the cached entries. It holds only until the cache is rebuilt
        // after the next AddLanguage or ReadWrite.
        return &Entries()[static_cast<size_t>(index)];
    }
    const LanguageEntry* FindLanguage(const PMString& name) const override {
        // When names repeat, the first one in list order wins.
        for (const LanguageEntry& language : Entries())
            if (language.GetName() == name) return &language;
        return nullptr;
    }
    UID GetNthLanguageUID(int32 index) const override {
        return index >= 0 && index < CountLanguages() ? uids_[static_cast<size_t>(index)] : kInvalidUID;
    }
    UID FindLanguageUID(const PMString& name) const override {
        const std::vector<LanguageEntry>& entries = Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].GetName() == name) return uids_[i];
        return kInvalidUID;
    }
    void AddLanguage(UID uid) override {
        PreDirty();
        // The cache is marked stale rather than updated. The new language's name is read from its
        // object at the next lookup.
        uids_.push_back(uid);
        stale_ = true;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // Only UIDs are streamed. Names and validity are read back from each language object when
        // they are needed.
        swatch::XferUIDs(s, uids_);
        stale_ = true;
    }

private:
    const std::vector<LanguageEntry>& Entries() const {
        if (!stale_) return entries_;
        entries_.clear();
        IDataBase* db = ::GetDataBase(this);
        for (UID uid : uids_) {
            // A UID that gives no language, or a list with no database, still yields an entry with
            // an empty name that is not valid. This keeps every index matching uids_.
            InterfacePtr<ILanguage> language(db ? InstantiateAs<ILanguage>(db, uid, IID_ILANGUAGE) : nullptr);
            entries_.emplace_back(language ? language->GetName() : PMString(),
                                  language ? language->IsValid() : kFalse);
        }
        stale_ = false;
        return entries_;
    }

    std::vector<UID> uids_;
    // entries_ and stale_ are mutable so that const lookups can rebuild the cache lazily.
    mutable std::vector<LanguageEntry> entries_;
    mutable bool stale_ = true;
};
CREATE_PERSIST_PMINTERFACE(LanguageList, kLanguageListImpl);

// Item list: the workspace whose list gets the language; ILanguage: the language.
class CopyLanguageCmd : public Command {
public:
    explicit CopyLanguageCmd(IPMUnknown* boss) : Command(boss) {}
    PMString* CreateName() override { return new PMString("Copy Language", PMString::kNoTranslate); }
    void Do() override {
        InterfacePtr<ILanguage> data(this, IID_ILANGUAGE);
        const UIDList* items = GetItemList();
        IDataBase* db = items->GetDataBase();
        InterfacePtr<ILanguageList> list(
            db ? InstantiateAs<ILanguageList>(db, items->First(), IID_ILANGUAGELIST) : nullptr);
        // The command fails when the data or the list is missing, or when the name is empty.
        if (!data || !list || data->GetName().IsEmpty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // A name already in the list is not an error: the command succeeds and adds nothing.
        if (list->FindLanguageUID(data->GetName()) != kInvalidUID) return;
        AddLanguageTo(db, list, data->GetName(), data->IsValid());
    }
};
CREATE_PMINTERFACE(CopyLanguageCmd, kCopyLanguageCmdImpl);

}  // namespace

UID AddLanguageTo(IDataBase* db, ILanguageList* list, const PMString& name, bool16 valid) {
    const UID uid = db->NewUID(kLanguageBoss);
    InterfacePtr<ILanguage> language(InstantiateAs<ILanguage>(db, uid, IID_ILANGUAGE));
    // When the language interface cannot be instantiated, kInvalidUID is returned and the list is
    // not touched.
    if (!language) return kInvalidUID;
    // The name is set before the list refers to the UID. Set marks the language dirty, since it
    // has a database.
    language->Set(name, valid);
    list->AddLanguage(uid);
    return uid;
}

}  // namespace pagehost::prefs
