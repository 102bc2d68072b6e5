#include "SessionWorkspace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "CommandProcessor.h"
#include "ConversionProvider.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "HostRuntime.h"
#include "InterfacePtr.h"
#include "StreamFactory.h"
#include "database/DataBaseInternal.h"
#include "object/ObjectModel.h"

namespace pagehost::db {
namespace {

IDataBase* gWorkspace = nullptr;
// Records read from the defaults file for plug-ins that are not loaded: written back as read.
std::vector<PersistentRecord> gKept;

// File layout (docs/file-formats.md): "PHDEFLT1", uint32 format version, uint32 record count,
// then per record: uid, class, implementation, plug-in (uint32 each), major, minor (uint16
// each), uint32 length, bytes. Little-endian throughout.
constexpr char kMagic[8] = {'P', 'H', 'D', 'E', 'F', 'L', 'T', '1'};
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kRecordHeader = 4 * 4 + 2 * 2 + 4;

void Put32(std::vector<uint8>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8>(v >> (8 * i)));
}
void Put16(std::vector<uint8>& out, uint16_t v) {
    out.push_back(static_cast<uint8>(v));
    out.push_back(static_cast<uint8>(v >> 8));
}

class Reader {
public:
    explicit Reader(const std::vector<uint8>& bytes) : bytes_(bytes) {}
    bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::vector<uint8> Bytes(size_t n) {
        std::vector<uint8> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                               bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return out;
    }
    size_t Left() const { return bytes_.size() - pos_; }

private:
    const std::vector<uint8>& bytes_;
    size_t pos_ = 0;
};

// Parses the whole file before anything is applied, so that a bad record changes nothing.
bool Parse(const std::vector<uint8>& bytes, std::vector<PersistentRecord>& records, std::string& why) {
    Reader in(bytes);
    if (!in.Has(sizeof kMagic + 8) || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        why = "not a defaults file";
        return false;
    }
    in.Bytes(sizeof kMagic);
    const uint32_t version = in.U32();
    if (version != kFormatVersion) {
        why = "unknown format version " + std::to_string(version);
        return false;
    }
    const uint32_t count = in.U32();
    for (uint32_t i = 0; i < count; ++i) {
        if (!in.Has(kRecordHeader)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        PersistentRecord r;
        r.uid = UID(in.U32());
        r.cls = ClassID(in.U32());
        r.impl = ImplementationID(in.U32());
        r.plugin = PluginID(in.U32());
        r.major = in.U16();
        r.minor = in.U16();
        const uint32_t length = in.U32();
        if (!in.Has(length)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        r.bytes = in.Bytes(length);
        records.push_back(std::move(r));
    }
    if (in.Left() != 0) {
        why = "unexpected bytes after the last record";
        return false;
    }
    return true;
}

// The plug-in that owns `impl`'s data and the version its data has now.
bool Owner(ImplementationID impl, PluginID& plugin, res::Version& version) {
    ObjectModel* model = ObjectModel::Current();
    const FactoryEntry* entry = model ? model->FindFactory(impl) : nullptr;
    if (!entry) return false;
    plugin = model->FactoryOwner(entry->id).value_or(kHostPluginID);
    version = res::Version{};
    if (HostRuntime* runtime = HostRuntime::Current()) {
        if (const res::ResourceSet* set = runtime->Resources(plugin)) {
            if (set->version) version = set->version->version;
        }
    }
    return true;
}

std::string Hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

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

}  // namespace

bool StartSessionWorkspace(IPMUnknown* session) {
    if (gWorkspace) return false;
    gWorkspace = NewDataBase(kSessionWorkspaceBoss, "session workspace");
    if (!gWorkspace) return false;
    if (session) AdoptObject(gWorkspace, session);
    gWorkspace->SetModified(kFalse);
    return true;
}

void StopSessionWorkspace() {
    IDataBase* db = gWorkspace;
    gWorkspace = nullptr;
    gKept.clear();
    CloseDataBase(db);
}

IDataBase* GetWorkspaceDataBase() { return gWorkspace; }

IPMUnknown* QuerySessionWorkspace() {
    return gWorkspace ? gWorkspace->Instantiate(gWorkspace->GetRootUID(), IID_IUNKNOWN) : nullptr;
}

std::vector<PersistentRecord> CollectWorkspaceRecords() {
    std::vector<PersistentRecord> records;
    if (!gWorkspace) return records;
    std::set<std::pair<UID, ImplementationID>> written;
    std::unique_ptr<UIDIterator> it(gWorkspace->NewUIDIterator());
    for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) {
        InterfacePtr<IPMUnknown> boss(gWorkspace->Instantiate(uid, IID_IUNKNOWN));
        if (!boss) continue;
        for (const PersistentBinding& binding : PersistentBindings(boss.get())) {
            PersistentRecord r;
            r.uid = uid;
            r.cls = gWorkspace->GetClass(uid);
            r.impl = binding.impl;
            res::Version version;
            if (!Owner(binding.impl, r.plugin, version)) continue;
            r.major = version.major;
            r.minor = version.minor;
            if (!WriteImplementation(boss.get(), binding, r.bytes)) continue;
            written.insert({uid, binding.impl});
            records.push_back(std::move(r));
        }
    }
    for (const PersistentRecord& kept : gKept) {
        if (!written.count({kept.uid, kept.impl})) records.push_back(kept);
    }
    return records;
}

bool SaveDefaults(const std::string& path, std::string& error) {
    const std::vector<PersistentRecord> records = CollectWorkspaceRecords();
    std::vector<uint8> bytes(std::begin(kMagic), std::end(kMagic));
    Put32(bytes, kFormatVersion);
    Put32(bytes, static_cast<uint32_t>(records.size()));
    for (const PersistentRecord& r : records) {
        Put32(bytes, r.uid.Get());
        Put32(bytes, r.cls.Get());
        Put32(bytes, r.impl.Get());
        Put32(bytes, r.plugin.Get());
        Put16(bytes, r.major);
        Put16(bytes, r.minor);
        Put32(bytes, static_cast<uint32_t>(r.bytes.size()));
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "\"" + path + "\" is a folder, not a file";
        return false;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    if (gWorkspace) gWorkspace->SetModified(kFalse);
    return true;
}

bool LoadDefaults(const std::string& path, std::vector<std::string>& messages) {
    if (!gWorkspace) return true;
    // A folder opens as a stream on some systems and then fails the first read. The folder may
    // hold the person's own files: it is neither moved aside nor replaced.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        messages.push_back(
            "The defaults file \"" + path +
            "\" is a folder, not a file; starting from the defaults. The folder was left as it is.");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    const std::vector<uint8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::vector<PersistentRecord> records;
    std::string why;
    if (!Parse(bytes, records, why)) {
        const std::string aside = SetAside(path, false);
        messages.push_back(
            "The defaults file \"" + path + "\" is damaged (" + why + "); starting from the defaults" +
            (aside.empty() ? std::string(".") : "; the damaged file was kept as \"" + aside + "\"."));
        return false;
    }
    gKept.clear();
    // Records left at their defaults: the next save overwrites their data, so the file as read
    // is copied aside first and the messages say where.
    std::vector<std::string> lost;
    for (PersistentRecord& r : records) {
        PluginID plugin;
        res::Version current;
        ObjectModel* model = ObjectModel::Current();
        const bool classKnown = model && model->HasClass(r.cls);
        if (!Owner(r.impl, plugin, current) || !classKnown) {
            r.installed = false;
            gKept.push_back(std::move(r));
            continue;
        }
        if (!gWorkspace->IsValidUID(r.uid) && !NewUIDWithID(gWorkspace, r.uid, r.cls)) {
            r.installed = false;
            gKept.push_back(std::move(r));
            continue;
        }
        InterfacePtr<IPMUnknown> boss(gWorkspace->Instantiate(r.uid, IID_IUNKNOWN));
        PersistentBinding binding{};
        if (!boss || gWorkspace->GetClass(r.uid) != r.cls || !FindBinding(boss.get(), r.impl, binding)) {
            // The class no longer carries this implementation (the plug-in that added it was
            // removed or changed): keep the data for a later run that has it again.
            r.installed = false;
            gKept.push_back(std::move(r));
            continue;
        }
        std::vector<uint8> data = r.bytes;
        if (r.major != current.major || r.minor != current.minor) {
            std::string failure;
            if (!Older(r.major, r.minor, current) ||
                !ConvertData(plugin, r.impl, res::Version{r.major, r.minor}, current, data, failure)) {
                lost.push_back("Saved data of implementation " + Hex(r.impl.Get()) + " (version " +
                               std::to_string(r.major) + "." + std::to_string(r.minor) +
                               ") cannot be read by this version; it starts from its defaults" +
                               (failure.empty() ? "." : " (" + failure + ")."));
                continue;
            }
        }
        std::vector<uint8> defaults;
        WriteImplementation(boss.get(), binding, defaults);
        if (!ReadImplementation(boss.get(), binding, data)) {
            ReadImplementation(boss.get(), binding, defaults);
            lost.push_back("Saved data of implementation " + Hex(r.impl.Get()) +
                           " is damaged; it starts from its defaults.");
        }
    }
    if (!lost.empty()) {
        const std::string aside = SetAside(path, true);
        for (std::string& message : lost) {
            if (!aside.empty()) message += " The file as read was kept as \"" + aside + "\".";
            messages.push_back(std::move(message));
        }
    }
    gWorkspace->SetModified(kFalse);
    cmd::ClearUndoHistory();
    return true;
}

}  // namespace pagehost::db
