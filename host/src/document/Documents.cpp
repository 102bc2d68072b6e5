// Documents: each is a database whose root is a document boss, with a workspace object beside
// it. Their file is the stream of their persistent implementations (docs/file-formats.md).
#include "document/Documents.h"
#include "document/DocumentKinds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/RunContext.h"
#include "document/IDocument.h"
#include "stream/IPMStream.h"
#include "object/InterfacePtr.h"
#include "file/RecentDocuments.h"
#include "service/ServiceIDs.h"
#include "service/ServiceRegistry.h"
#include "document/DocumentContent.h"
#include "types/SafeFile.h"
#include "database/DataBaseInternal.h"
#include "database/RecordFile.h"
#include "object/ObjectModel.h"
#include "run/RunParts.h"
#include "types/TextSupport.h"
#include "object/ImplementationAs.h"

namespace pagehost::document {

constexpr ImplementationID kDocumentImpl{0x3010B};

namespace {

// The record file's first bytes for a document.
constexpr db::RecordFileMagic kMagic = {'P', 'H', 'D', 'O', 'C', 'M', 'T', '1'};

using Record = db::PersistentRecord;

struct OpenDocument {
    std::string file;
    // Records this host could not apply (a plug-in not loaded, another data version, bytes its
    // implementation cannot read): written back unchanged at the next save, so opening and
    // saving loses nothing.
    std::vector<Record> kept;
    // The size of the file when last read or written: the next save sets that much aside.
    size_t size = 0;
    // For a kept record whose object and implementation exist here: that implementation's bytes
    // as they were after opening, and the kept record's place in `kept`. While the bytes are
    // still the same, the kept record is written in their place; once the implementation has
    // changed, the change is written.
    struct KeptOver {
        size_t kept;
        std::vector<uint8> bytes;
    };
    std::map<std::pair<UID, ImplementationID>, KeptOver> keptOver;
};

// The run's open documents. The runtime closes them, with their signals, before the plug-ins
// unload; documents still open when the run stops or goes (a test of the area alone) are
// closed without signals, since nobody may be left to answer them.
struct State : RunPart {
    const RunContext* run = nullptr;  // whose plug-ins own the documents' records
    std::vector<IDataBase*> order;    // oldest first
    // The memory of the last save, filled again by the next: megabytes of fresh memory for
    // every save cost more than writing them.
    std::vector<uint8> saveBuffer;
    std::map<IDataBase*, OpenDocument> docs;
    int untitled = 0;
    std::uint64_t maxBytes = file::kMaxDocumentBytes;  // what an open reads and a save writes

    void StopPart() override { CloseQuietly(); }
    ~State() override { CloseQuietly(); }
    void CloseQuietly() {
        std::vector<IDataBase*> open;
        open.swap(order);
        docs.clear();
        untitled = 0;
        for (auto it = open.rbegin(); it != open.rend(); ++it) db::CloseDataBase(*it);
    }
};
State& GetState() { return RunParts::Current().Get<State>(); }

class DocumentImpl : public CPMUnknown<IDocument> {
public:
    explicit DocumentImpl(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}
    UIDRef GetDocWorkSpace() const override { return UIDRef(::GetDataBase(this), workspace_); }
    void GetName(PMString& name) const override { name = name_; }
    void SetName(const PMString& name) override {
        name_ = name;
        name_.SetTranslatable(kFalse);
    }
    void SetWorkspace(UID uid) {
        PreDirty();
        workspace_ = uid;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        uint32 uid = workspace_.Get();
        s->XferInt32(uid);
        workspace_ = UID(uid);
    }

private:
    UID workspace_;
    PMString name_;
};
CREATE_PERSIST_PMINTERFACE(DocumentImpl, kDocumentImpl);

DocumentImpl* DocumentOf(IDataBase* db) {
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
    return ImplementationAs<DocumentImpl>(doc);
}

// The plug-in of `run` owning `impl` and its version now; false for an implementation nobody
// has.
bool Owner(const RunContext* run, ImplementationID impl, PluginID& plugin, res::Version& version) {
    ObjectModel* model = ObjectModel::Current();
    if (!model || !model->FindFactory(impl)) return false;
    plugin = model->FactoryOwner(impl).value_or(kHostPluginID);
    version = res::Version{};
    if (const res::ResourceSet* set = run ? run->Resources(plugin) : nullptr; set && set->version)
        version = set->version->version;
    return true;
}

// What a save or an open works out once per class and implementation rather than per object:
// the persistent bindings of a class, and the owner of an implementation with its version.
class Lookups {
public:
    explicit Lookups(const RunContext* run) : run_(run) {}
    const std::vector<db::PersistentBinding>& Bindings(ClassID cls, const IPMUnknown* boss) {
        auto found = bindings_.find(cls.Get());
        if (found == bindings_.end())
            found = bindings_.emplace(cls.Get(), db::PersistentBindings(boss)).first;
        return found->second;
    }
    /// The binding of `impl` on `boss` (of class `cls`), or null.
    const db::PersistentBinding* Binding(ClassID cls, const IPMUnknown* boss, ImplementationID impl) {
        for (const db::PersistentBinding& binding : Bindings(cls, boss)) {
            if (binding.impl == impl) return &binding;
        }
        return nullptr;
    }
    bool Owner(ImplementationID impl, PluginID& plugin, res::Version& version) {
        auto found = owners_.find(impl.Get());
        if (found == owners_.end()) {
            Owned o{};
            o.known = document::Owner(run_, impl, o.plugin, o.version);
            found = owners_.emplace(impl.Get(), o).first;
        }
        plugin = found->second.plugin;
        version = found->second.version;
        return found->second.known;
    }

private:
    const RunContext* run_;
    struct Owned {
        bool known;
        PluginID plugin;
        res::Version version;
    };
    std::unordered_map<uint32, std::vector<db::PersistentBinding>> bindings_;  // by class
    std::unordered_map<uint32, Owned> owners_;                                 // by implementation
};

// Writes every object of `db` and its persistent implementations into `out`, then the kept
// records that were not written afresh. Each implementation streams straight into the file's
// buffer, except one that a kept record stands over: that one is compared first.
void Collect(IDataBase* db, const OpenDocument& doc, db::RecordFileWriter& out) {
    const std::vector<Record>& kept = doc.kept;
    // (uid, implementation) of what was written, in the order written: objects come in UID order
    // and each object's records by implementation, so the list is sorted (checked below). Only
    // kept records need it.
    std::vector<std::pair<UID, ImplementationID>> written;
    const bool keeping = !kept.empty();
    const auto wrote = [&written, keeping](UID uid, ImplementationID impl) {
        if (keeping) written.emplace_back(uid, impl);
    };
    Lookups lookups(GetState().run);
    db::ForEachObject(db, [&](UID uid, ClassID cls, const IPMUnknown* boss) {
        // Every object is listed, also one without persistent data, so that it exists again
        // when the file is opened.
        Record r;
        r.uid = uid;
        r.cls = cls;
        out.Add(r);
        wrote(uid, r.impl);
        for (const db::PersistentBinding& binding : lookups.Bindings(cls, boss)) {
            res::Version version;
            if (!lookups.Owner(binding.impl, r.plugin, version)) continue;
            r.impl = binding.impl;
            r.major = version.major;
            r.minor = version.minor;
            if (!doc.keptOver.empty()) {
                const auto over = doc.keptOver.find({uid, binding.impl});
                if (over != doc.keptOver.end()) {
                    Record now = r;
                    if (!db::WriteImplementation(boss, binding, now.bytes)) continue;
                    out.Add(now.bytes == over->second.bytes ? kept[over->second.kept] : now);
                    wrote(uid, binding.impl);
                    continue;
                }
            }
            if (out.AddStreamed(r, [&](IPMStream* s) { return db::WriteImplementation(boss, binding, s); }))
                wrote(uid, binding.impl);
        }
    });
    if (!std::is_sorted(written.begin(), written.end())) std::sort(written.begin(), written.end());
    for (const Record& k : kept) {
        if (!std::binary_search(written.begin(), written.end(), std::make_pair(k.uid, k.impl))) out.Add(k);
    }
}

void Remember(IDataBase* db, const std::string& file) {
    State& s = GetState();
    s.order.push_back(db);
    s.docs[db].file = file;
}

void Forget(IDataBase* db) {
    State& s = GetState();
    s.order.erase(std::remove(s.order.begin(), s.order.end(), db), s.order.end());
    s.docs.erase(db);
}

UIDRef RootOf(IDataBase* db) { return UIDRef(db, db->GetRootUID()); }

// A document holds the document-side classes (the document, its workspace and content, the
// layout, swatches, styles, and plug-ins' own classes) but never one of the session's single
// objects: the application, the session, its utilities and workspace, the action manager.
bool MayLiveInDocument(ClassID cls) {
    return cls != kApplicationBoss && cls != kSessionBoss && cls != kUtilsBoss &&
           cls != kSessionWorkspaceBoss && cls != kActionManagerBoss;
}

// Why the records cannot be a document's objects, or empty when they can: one document object
// (the root), at most one document workspace, and nothing of the session's own.
std::string RefusedObjects(const std::vector<db::RecordView>& records) {
    UID workspace = kInvalidUID;
    for (size_t i = 0; i < records.size(); ++i) {
        const db::RecordView& r = records[i];
        const auto where = [i] { return "record " + std::to_string(i + 1) + " "; };
        if (!MayLiveInDocument(r.cls))
            return where() + "makes an object of class " + textsupport::HexID(r.cls.Get()) +
                   ", which cannot be in a document";
        if (r.cls == kDocBoss && r.uid != UID(1)) return where() + "makes a second document object";
        if (r.cls == kDocWorkspaceBoss) {
            if (workspace != kInvalidUID && workspace != r.uid)
                return where() + "makes a second document workspace";
            workspace = r.uid;
        }
    }
    return {};
}

// Opening a document file takes four steps: its records are parsed, the objects they name are
// made and read, an implementation whose bytes cannot be read goes back to its defaults, and
// every record this host cannot apply is kept to be written back.

// The records of a document file; false with `error` set for a file that is no record file or
// makes objects no document can hold.
bool ParseDocument(const std::string& path, const std::vector<uint8>& bytes,
                   std::vector<db::RecordView>& records, std::string& error) {
    std::string why;
    if (db::ParseRecordFile(bytes, kMagic, "document file", records, why)) why = RefusedObjects(records);
    if (why.empty()) return true;
    error = path + " is damaged (" + why + ")";
    return false;
}

// Reads `bytes` into an implementation. A read that fails part-way leaves part of the data
// read, so the implementation goes back to `defaults` and false is answered.
bool ReadOrRestoreDefaults(IPMUnknown* boss, const db::PersistentBinding& binding, const db::RecordView& r,
                           const std::vector<uint8>& defaults) {
    if (db::ReadImplementation(boss, binding, r.data, r.size)) return true;
    db::ReadImplementation(boss, binding, defaults);
    return false;
}

std::string DamagedWarning(const std::string& path, const db::RecordView& r) {
    return "The saved data of implementation " + textsupport::HexID(r.impl.Get()) + " of object " +
           std::to_string(r.uid.Get()) + " in \"" + textsupport::FileName(path) +
           "\" cannot be read; the object starts from its defaults, and the data is kept as it was and "
           "written back when the document is saved.";
}

enum class Applied {
    kApplied,
    kUnknown,           // no object or implementation here takes it: kept as it was
    kRestoredDefaults,  // its bytes could not be read: the implementation has its defaults, the record is
                        // kept
};

// Makes the objects of a document's records in a new database and reads their implementations.
class Instantiator {
public:
    Instantiator(IDataBase* db, Lookups& lookups)
        : db_(db), model_(ObjectModel::Current()), lookups_(lookups) {}

    Applied Apply(const db::RecordView& r) {
        if (r.impl == kInvalidImpl) return MakeObject(r) ? Applied::kApplied : Applied::kUnknown;
        PluginID plugin;
        res::Version current;
        const bool known = lookups_.Owner(r.impl, plugin, current) && HasClass(r.cls) &&
                           current.major == r.major && current.minor == r.minor;
        if (!known || !MakeObject(r)) return Applied::kUnknown;
        IPMUnknown* boss = object_.boss.get();
        const db::PersistentBinding* binding = boss ? lookups_.Binding(r.cls, boss, r.impl) : nullptr;
        if (!binding) return Applied::kUnknown;
        return ReadOrRestoreDefaults(boss, *binding, r, DefaultsOf(r, boss, *binding))
                   ? Applied::kApplied
                   : Applied::kRestoredDefaults;
    }

    /// Lets go of the object kept at hand, before the database may close.
    void Done() { object_ = Object{}; }

private:
    // The object a record names, made when it does not exist yet; false when it exists with
    // another class or cannot be made. A file holds an object's records one after another, so
    // the object last looked up is kept at hand for the next record.
    bool MakeObject(const db::RecordView& r) {
        if (object_.boss && object_.uid == r.uid) return object_.cls == r.cls;
        object_ = Object{};
        if (db_->IsValidUID(r.uid)) {
            object_.cls = db_->GetClass(r.uid);
            object_.made = made_.count(r.uid.Get()) > 0;
        } else {
            if (!HasClass(r.cls) || !db::NewUIDWithID(db_, r.uid, r.cls)) return false;
            made_.insert(r.uid.Get());
            object_.cls = r.cls;
            object_.made = true;
        }
        object_.uid = r.uid;
        object_.boss = InterfacePtr<IPMUnknown>(db_->Instantiate(r.uid, IID_IUNKNOWN));
        return object_.boss && object_.cls == r.cls;
    }

    bool HasClass(ClassID cls) {
        auto [found, fresh] = classes_.try_emplace(cls.Get(), false);
        if (fresh) found->second = model_ && model_->HasClass(cls);
        return found->second;
    }

    // What the implementation holds before the record is read. A freshly made object's
    // implementation starts from its constructor's state, the same for every object: its bytes
    // are written once per class and implementation, not once per record.
    const std::vector<uint8>& DefaultsOf(const db::RecordView& r, IPMUnknown* boss,
                                         const db::PersistentBinding& binding) {
        if (!object_.made) {
            db::WriteImplementation(boss, binding, defaults_);
            return defaults_;
        }
        auto [cached, fresh] =
            freshDefaults_.try_emplace(static_cast<uint64>(r.cls.Get()) << 32 | r.impl.Get());
        if (fresh) db::WriteImplementation(boss, binding, cached->second);
        return cached->second;
    }

    struct Object {
        UID uid;
        ClassID cls;
        InterfacePtr<IPMUnknown> boss;
        bool made = false;  // in this open
    };

    IDataBase* db_;
    ObjectModel* model_;
    Lookups& lookups_;
    std::vector<uint8> defaults_;
    std::unordered_map<uint64, std::vector<uint8>> freshDefaults_;  // by class and implementation
    std::unordered_set<uint32> made_;
    std::unordered_map<uint32, bool> classes_;  // whether the object model has the class
    Object object_;
};

// For each kept record whose object and implementation exist here: the implementation's bytes
// as opened, so that a save writes the kept record back while they are unchanged.
std::map<std::pair<UID, ImplementationID>, OpenDocument::KeptOver> KeptOver(IDataBase* db,
                                                                            const std::vector<Record>& kept,
                                                                            Lookups& lookups) {
    std::map<std::pair<UID, ImplementationID>, OpenDocument::KeptOver> keptOver;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Record& k = kept[i];
        InterfacePtr<IPMUnknown> boss(k.impl == kInvalidImpl ? nullptr
                                                             : db->Instantiate(k.uid, IID_IUNKNOWN));
        const db::PersistentBinding* binding =
            boss ? lookups.Binding(db->GetClass(k.uid), boss.get(), k.impl) : nullptr;
        OpenDocument::KeptOver over{i, {}};
        if (binding && db::WriteImplementation(boss.get(), *binding, over.bytes))
            keptOver.emplace(std::make_pair(k.uid, k.impl), std::move(over));
    }
    return keptOver;
}

}  // namespace

IDataBase* NewDocument() {
    State& s = GetState();
    const std::string name = "Untitled-" + std::to_string(++s.untitled);
    IDataBase* db = db::NewDataBase(kDocBoss, name);
    if (!db) return nullptr;
    DocumentImpl* doc = DocumentOf(db);
    const UID workspace = db->NewUID(kDocWorkspaceBoss);
    if (!doc || workspace == kInvalidUID) {
        db::CloseDataBase(db);
        return nullptr;
    }
    doc->SetWorkspace(workspace);
    doc->SetName(PMString(name));
    db->SetModified(kFalse);
    Remember(db, std::string());
    service::SendDocumentSignal(kAfterNewDocSignal, RootOf(db));
    return db;
}

IDataBase* OpenDocument(const std::string& path, std::string& error, std::vector<std::string>* warnings) {
    std::vector<uint8> bytes;
    if (file::ReadWholeFile(path, MaxDocumentBytes(), bytes, error) != file::ReadResult::kRead)
        return nullptr;
    return OpenDocumentBytes(path, bytes, error, warnings);
}

IDataBase* OpenDocumentBytes(const std::string& path, const std::vector<uint8>& bytes, std::string& error,
                             std::vector<std::string>* warnings) {
    // The records refer into `bytes`: only those kept are copied.
    std::vector<db::RecordView> records;
    if (!ParseDocument(path, bytes, records, error)) return nullptr;
    IDataBase* db = db::NewDataBase(kDocBoss, textsupport::FileName(path));
    if (!db) {
        error = "cannot make a document";
        return nullptr;
    }
    Lookups lookups(GetState().run);
    Instantiator objects(db, lookups);
    std::vector<Record> kept;
    std::vector<std::string> damaged;
    for (const db::RecordView& r : records) {
        const Applied applied = objects.Apply(r);
        if (applied == Applied::kRestoredDefaults) damaged.push_back(DamagedWarning(path, r));
        if (applied != Applied::kApplied) kept.push_back(r.Owned());
    }
    objects.Done();
    DocumentImpl* doc = DocumentOf(db);
    if (!doc || db->GetClass(doc->GetDocWorkSpace().GetUID()) != kDocWorkspaceBoss) {
        db::CloseDataBase(db);
        error = path + " is damaged (no document or workspace in it)";
        return nullptr;
    }
    doc->SetName(PMString(textsupport::FileName(path)));
    db->SetModified(kFalse);
    Remember(db, path);
    auto& opened = GetState().docs[db];
    opened.keptOver = KeptOver(db, kept, lookups);
    opened.kept = std::move(kept);
    opened.size = bytes.size();
    if (warnings) warnings->insert(warnings->end(), damaged.begin(), damaged.end());
    file::ApplicationRecentDocuments().AddDocument(IDFile(path));
    service::SendDocumentSignal(kAfterOpenDocSignal, RootOf(db));
    return db;
}

IDataBase* OpenBuiltDocument(const std::string& path,
                             const std::function<bool(IDataBase*, std::string&)>& build, std::string& error) {
    IDataBase* db = db::NewDataBase(kDocBoss, textsupport::FileName(path));
    DocumentImpl* doc = db ? DocumentOf(db) : nullptr;
    const UID workspace = doc ? db->NewUID(kDocWorkspaceBoss) : kInvalidUID;
    if (!doc || workspace == kInvalidUID) {
        if (db) db::CloseDataBase(db);
        error = "cannot make a document";
        return nullptr;
    }
    doc->SetWorkspace(workspace);
    doc->SetName(PMString(textsupport::FileName(path)));
    // A built document starts as a new one: the areas give its workspace what every new
    // document has (the standard swatches and styles), which the description may then name.
    service::SendDocumentSignal(kAfterNewDocSignal, RootOf(db));
    if (!build(db, error)) {
        // Those told of the new document hear of its close too, as for any document.
        service::SendDocumentSignal(kBeforeCloseDocSignal, RootOf(db));
        db::CloseDataBase(db);
        return nullptr;
    }
    db->SetModified(kFalse);
    Remember(db, std::string());
    service::SendDocumentSignal(kAfterOpenDocSignal, RootOf(db));
    return db;
}

bool SaveDocument(IDataBase* db, const std::string& pathArg, std::string& error) {
    State& s = GetState();
    auto it = s.docs.find(db);
    if (it == s.docs.end()) {
        error = "no such open document";
        return false;
    }
    const std::string path = pathArg.empty() ? it->second.file : pathArg;
    if (path.empty()) {
        error = "the document has no file yet: use save-as";
        return false;
    }
    const bool sameFile = path == it->second.file;
    service::SendDocumentSignal(kBeforeSaveDocSignal, RootOf(db));

    // A little more than last time, so that a document that grew a bit is not copied over.
    db::RecordFileWriter file(kMagic, std::move(s.saveBuffer), it->second.size + it->second.size / 8);
    Collect(db, it->second, file);
    // Never a file the open would refuse: checked before anything of the old file is touched.
    const bool fits = file.Size() <= s.maxBytes;
    if (!fits)
        error = "cannot write " + path + ": it would take " + std::to_string(file.Size()) +
                " bytes, more than the limit of " + file::SizeText(s.maxBytes) + " that an open reads";
    const bool written = fits && db::ReplaceFileWith(path, file.Data(), file.Size(), error);
    const size_t size = file.Size();
    s.saveBuffer = file.TakeBuffer();
    if (!written) return false;
    it->second.size = size;
    it->second.file = path;
    if (DocumentImpl* doc = DocumentOf(db)) doc->SetName(PMString(textsupport::FileName(path)));
    db->SetModified(kFalse);
    service::SendDocumentSignal(sameFile ? kAfterSaveDocSignal : kAfterSaveAsDocSignal, RootOf(db));
    file::ApplicationRecentDocuments().AddDocument(IDFile(path));
    service::SendDocumentSignal(kAfterRecentDocsChangedSignal, RootOf(db));
    return true;
}

std::uint64_t MaxDocumentBytes() { return GetState().maxBytes; }

void SetMaxDocumentBytes(std::uint64_t bytes) {
    GetState().maxBytes = bytes ? bytes : file::kMaxDocumentBytes;
}

void CloseDocument(IDataBase* db) {
    if (!GetState().docs.count(db)) return;
    service::SendDocumentSignal(kBeforeCloseDocSignal, RootOf(db));
    Forget(db);
    db::CloseDataBase(db);
    // With the last document goes the memory kept for saving.
    if (GetState().order.empty()) std::vector<uint8>().swap(GetState().saveBuffer);
}

bool BringDocumentToFront(IDataBase* db) {
    auto& order = GetState().order;
    auto it = std::find(order.begin(), order.end(), db);
    if (it == order.end()) return false;
    order.erase(it);
    order.push_back(db);
    return true;
}

void AddDocumentsPart(RunParts& parts, const RunContext& run) { parts.Get<State>().run = &run; }

void CloseAllDocuments() {
    State& s = GetState();
    while (!s.order.empty()) CloseDocument(s.order.back());
    // The run ends here; the next one in this process names its documents from "Untitled-1".
    s.untitled = 0;
}

const std::vector<IDataBase*>& OpenDocuments() { return GetState().order; }

IDataBase* FrontDocument() {
    const auto& order = GetState().order;
    return order.empty() ? nullptr : order.back();
}

std::string DocumentFile(IDataBase* db) {
    const auto& docs = GetState().docs;
    auto it = docs.find(db);
    return it == docs.end() ? std::string() : it->second.file;
}

bool IsDocumentFile(const std::string& head) {
    return head.size() >= sizeof kMagic && std::equal(std::begin(kMagic), std::end(kMagic), head.begin());
}

void MakeUntitled(IDataBase* db) {
    State& s = GetState();
    const auto it = s.docs.find(db);
    if (it == s.docs.end()) return;
    it->second.file.clear();
    if (DocumentImpl* doc = DocumentOf(db))
        doc->SetName(PMString("Untitled-" + std::to_string(++s.untitled)));
}

}  // namespace pagehost::document
