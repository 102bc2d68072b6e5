#include "database/SessionWorkspace.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "database/ConversionProvider.h"
#include "object/CreateObject.h"
#include "object/HostIDs.h"
#include "object/RunContext.h"
#include "object/InterfacePtr.h"
#include "stream/StreamFactory.h"
#include "types/SafeFile.h"
#include "database/DataBaseInternal.h"
#include "database/DefaultsRecords.h"
#include "database/RecordFile.h"
#include "object/ObjectModel.h"
#include "run/RunParts.h"
#include "types/TextSupport.h"

namespace pagehost::db {
namespace {

struct WorkspacePart : RunPart {
    const RunContext* run = nullptr;  // whose plug-ins own the records
    IDataBase* workspace = nullptr;
    // Records read from the defaults file for plug-ins that are not loaded: written back as read.
    std::vector<PersistentRecord> kept;
    // The panels' widget records as read, or as the user interface gave them at quit.
    std::vector<PanelWidgetRecord> widgets;
    // The defaults file as read: a copy of it is set aside when a record of it cannot be read.
    std::string path;
    // Set when the defaults file was there but could not be read: SaveDefaults leaves it alone.
    bool leaveFileAlone = false;

    void StopPart() override { Close(); }
    ~WorkspacePart() override { Close(); }
    void Close() {
        IDataBase* db = workspace;
        workspace = nullptr;
        kept.clear();
        widgets.clear();
        path.clear();
        leaveFileAlone = false;
        if (db) CloseDataBase(db);
    }
};

WorkspacePart& Part() { return RunParts::Current().Get<WorkspacePart>(); }

// The plug-in of the run that owns `impl`'s data and the version its data has now.
bool Owner(const RunContext* run, ImplementationID impl, PluginID& plugin, res::Version& version) {
    ObjectModel* model = ObjectModel::Current();
    const FactoryEntry* entry = model ? model->FindFactory(impl) : nullptr;
    if (!entry) return false;
    plugin = model->FactoryOwner(entry->id).value_or(kHostPluginID);
    version = res::Version{};
    if (const res::ResourceSet* set = run ? run->Resources(plugin) : nullptr) {
        if (set->version) version = set->version->version;
    }
    return true;
}

// The record file's first bytes for a defaults file.
constexpr RecordFileMagic kMagic = {'P', 'H', 'D', 'E', 'F', 'L', 'T', '1'};

bool Older(uint16 aMajor, uint16 aMinor, const res::Version& b) {
    return aMajor != b.major ? aMajor < b.major : aMinor < b.minor;
}

// Moves (or copies) the file to the first free "<path>.corrupt-N"; answers that name, or an
// empty string when it could not be done.
std::string SetAside(const std::string& path, bool copy) {
    for (int n = 1;; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        if (copy)
            std::filesystem::copy_file(path, aside, ec);
        else
            std::filesystem::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
}

// False, with `why` set, when the records make objects that do not belong in the workspace: a
// document, the session's own single objects, a second workspace. The session itself is in the
// workspace (its persistent add-ins are saved with it): its records are read back into it, at the
// UID it holds there, and a session record under any other UID is refused.
bool SessionObjectsOnly(IDataBase* workspace, const std::vector<PersistentRecord>& records,
                        std::string& why) {
    for (size_t i = 0; i < records.size(); ++i) {
        const ClassID cls = records[i].cls;
        const bool secondWorkspace = cls == kSessionWorkspaceBoss && records[i].uid != UID(1);
        const bool theSession = cls == kSessionBoss && workspace && workspace->IsValidUID(records[i].uid) &&
                                workspace->GetClass(records[i].uid) == kSessionBoss;
        if (secondWorkspace || (cls == kSessionBoss && !theSession) || cls == kUtilsBoss || cls == kDocBoss) {
            why = "record " + std::to_string(i + 1) + " makes an object of class " +
                  textsupport::HexID(cls.Get()) + ", which cannot be in the defaults file";
            return false;
        }
    }
    return true;
}

}  // namespace

void AddWorkspacePart(RunParts& parts, const RunContext& run) { parts.Get<WorkspacePart>().run = &run; }

bool StartSessionWorkspace(IPMUnknown* session) {
    WorkspacePart& part = Part();
    if (part.workspace) return false;
    part.workspace = NewDataBase(kSessionWorkspaceBoss, "session workspace");
    if (!part.workspace) return false;
    if (session) AdoptObject(part.workspace, session);
    part.workspace->SetModified(kFalse);
    return true;
}

void StopSessionWorkspace() { Part().Close(); }

IDataBase* GetWorkspaceDataBase() { return Part().workspace; }

IPMUnknown* QuerySessionWorkspace() {
    IDataBase* workspace = Part().workspace;
    return workspace ? workspace->Instantiate(workspace->GetRootUID(), IID_IUNKNOWN) : nullptr;
}

std::vector<PersistentRecord> ImplementationRecords(const IPMUnknown* boss) {
    std::vector<PersistentRecord> records;
    for (const PersistentBinding& binding : PersistentBindings(boss)) {
        PersistentRecord r;
        r.cls = ClassOfBoss(boss);
        r.impl = binding.impl;
        res::Version version;
        if (!Owner(Part().run, binding.impl, r.plugin, version)) continue;
        r.major = version.major;
        r.minor = version.minor;
        if (!WriteImplementation(boss, binding, r.bytes)) continue;
        records.push_back(std::move(r));
    }
    return records;
}

namespace {

// As ReadRecordInto, for a record whose implementation `plugin` owns at version `current`.
RecordRead ReadOwnedRecordInto(const IPMUnknown* boss, const PersistentRecord& r, PluginID plugin,
                               const res::Version& current, std::string& problem) {
    PersistentBinding binding{};
    if (!FindBinding(boss, r.impl, binding)) return RecordRead::kUnknown;
    // The record's bytes are read as they stand unless they need converting first.
    const std::vector<uint8>* data = &r.bytes;
    std::vector<uint8> converted;
    if (r.major != current.major || r.minor != current.minor) {
        converted = r.bytes;
        std::string failure;
        if (!Older(r.major, r.minor, current) ||
            !ConvertData(Part().run, plugin, r.impl, res::Version{r.major, r.minor}, current, converted,
                         failure)) {
            problem = "Saved data of implementation " + textsupport::HexID(r.impl.Get()) + " (version " +
                      std::to_string(r.major) + "." + std::to_string(r.minor) +
                      ") cannot be read by this version; it starts from its defaults" +
                      (failure.empty() ? "." : " (" + failure + ").");
            return RecordRead::kLost;
        }
        data = &converted;
    }
    std::vector<uint8> defaults;
    WriteImplementation(boss, binding, defaults);
    if (!ReadImplementation(boss, binding, *data)) {
        ReadImplementation(boss, binding, defaults);
        problem = "Saved data of implementation " + textsupport::HexID(r.impl.Get()) +
                  " is damaged; it starts from its defaults.";
        return RecordRead::kLost;
    }
    return RecordRead::kRead;
}

}  // namespace

RecordRead ReadRecordInto(const IPMUnknown* boss, const PersistentRecord& r, std::string& problem) {
    PluginID plugin;
    res::Version current;
    if (!Owner(Part().run, r.impl, plugin, current)) return RecordRead::kUnknown;
    return ReadOwnedRecordInto(boss, r, plugin, current, problem);
}

void ReportLostRecords(std::vector<std::string> lost, std::vector<std::string>& messages) {
    if (lost.empty()) return;
    const std::string& path = Part().path;
    const std::string aside = path.empty() ? std::string() : SetAside(path, true);
    for (std::string& message : lost) {
        if (!aside.empty()) message += " The file as read was kept as \"" + aside + "\".";
        messages.push_back(std::move(message));
    }
}

const std::vector<PanelWidgetRecord>& PanelWidgetRecords() { return Part().widgets; }

void SetPanelWidgetRecords(std::vector<PanelWidgetRecord> records) { Part().widgets = std::move(records); }

std::vector<PersistentRecord> CollectWorkspaceRecords() {
    WorkspacePart& part = Part();
    std::vector<PersistentRecord> records;
    if (!part.workspace) return records;
    std::set<std::pair<UID, ImplementationID>> written;
    std::unique_ptr<UIDIterator> it(part.workspace->NewUIDIterator());
    for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) {
        InterfacePtr<IPMUnknown> boss(part.workspace->Instantiate(uid, IID_IUNKNOWN));
        if (!boss) continue;
        for (PersistentRecord& r : ImplementationRecords(boss.get())) {
            r.uid = uid;
            r.cls = part.workspace->GetClass(uid);
            written.insert({uid, r.impl});
            records.push_back(std::move(r));
        }
    }
    for (const PersistentRecord& kept : part.kept) {
        if (!written.count({kept.uid, kept.impl})) records.push_back(kept);
    }
    return records;
}

bool SaveDefaults(const std::string& path, std::string& error) {
    WorkspacePart& part = Part();
    // Said when it was read: the file that could not be read stays as it is.
    if (part.leaveFileAlone) return true;
    const std::vector<PersistentRecord> records = CollectWorkspaceRecords();
    const std::vector<uint8> bytes = WriteRecordFile(kMagic, records, &part.widgets);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!ReplaceFileWith(path, bytes, error)) return false;
    if (part.workspace) part.workspace->SetModified(kFalse);
    return true;
}

bool LoadDefaults(const std::string& path, std::vector<std::string>& messages) {
    WorkspacePart& part = Part();
    if (!part.workspace) return true;
    std::vector<uint8> bytes;
    std::string why;
    switch (file::ReadWholeFile(path, file::kMaxDefaultsBytes, bytes, why)) {
        case file::ReadResult::kMissing:
            return true;
        case file::ReadResult::kFailed:
            // Not the person's settings lost: a file that cannot be read now (no permission, a
            // link loop, a FIFO) may be readable later, so nothing replaces it at quit.
            part.leaveFileAlone = true;
            messages.push_back(why +
                               "; starting from the defaults. The defaults file is left as it is and is not "
                               "saved over at quit.");
            return false;
        case file::ReadResult::kRead:
            break;
    }
    std::vector<PersistentRecord> records;
    std::vector<PanelWidgetRecord> widgets;
    if (!ParseRecordFile(bytes, kMagic, "defaults file", records, why, &widgets) ||
        !SessionObjectsOnly(part.workspace, records, why)) {
        const std::string aside = SetAside(path, false);
        messages.push_back(
            "The defaults file \"" + path + "\" is damaged (" + why + "); starting from the defaults" +
            (aside.empty() ? std::string(".") : "; the damaged file was kept as \"" + aside + "\"."));
        return false;
    }
    part.kept.clear();
    part.path = path;
    part.widgets = std::move(widgets);
    // Records left at their defaults: the next save overwrites their data, so the file as read
    // is copied aside first and the messages say where.
    std::vector<std::string> lost;
    for (PersistentRecord& r : records) {
        PluginID plugin;
        res::Version current;
        ObjectModel* model = ObjectModel::Current();
        const bool classKnown = model && model->HasClass(r.cls);
        if (!Owner(part.run, r.impl, plugin, current) || !classKnown ||
            (!part.workspace->IsValidUID(r.uid) && !NewUIDWithID(part.workspace, r.uid, r.cls))) {
            r.installed = false;
            part.kept.push_back(std::move(r));
            continue;
        }
        InterfacePtr<IPMUnknown> boss(part.workspace->Instantiate(r.uid, IID_IUNKNOWN));
        std::string problem;
        // The class no longer carries this implementation (the plug-in that added it was removed
        // or changed): keep the data for a later run that has it again.
        const RecordRead read = boss && part.workspace->GetClass(r.uid) == r.cls
                                    ? ReadOwnedRecordInto(boss.get(), r, plugin, current, problem)
                                    : RecordRead::kUnknown;
        if (read == RecordRead::kUnknown) {
            r.installed = false;
            part.kept.push_back(std::move(r));
        } else if (read == RecordRead::kLost) {
            lost.push_back(std::move(problem));
        }
    }
    ReportLostRecords(std::move(lost), messages);
    part.workspace->SetModified(kFalse);
    return true;
}

}  // namespace pagehost::db
