#include "ZedovoviArchive.h"

#include <algorithm>
#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>
#include <string>
#include <utility>
#include <vector>

#include "FileUtils.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ZedovoviFiles.h"
#include "ZedovoviID.h"

namespace {

enum class Where { kRoaming, kZedovovi, kRoamingFolder };

struct Section {
    Where where;
    const char* names[2];  // one or two files, or one folder
};

// Section order is the archive's: flags and records follow it.
const Section kSections[kZedovoviSectionCount] = {
    {Where::kRoaming, {kZedovoviHostDefaultsFile, kZedovoviHostPlugInConfigFile}},
    {Where::kZedovovi, {kZedovoviMRUFile, nullptr}},
    {Where::kRoamingFolder, {"Autocorrect", nullptr}},
    {Where::kRoaming, {kZedovoviHostColorSettingsFile, nullptr}},
    {Where::kRoamingFolder, {"Workspaces", nullptr}},
    {Where::kRoamingFolder, {"Glyph Sets", nullptr}},
    {Where::kRoamingFolder, {"InDesign Shortcut Sets", nullptr}},
    {Where::kRoamingFolder, {"Menu Sets", nullptr}},
};
constexpr int32 kRecentDocumentsSection = 1;

IDFile Locate(Where where, const char* name) {
    switch (where) {
        case Where::kRoaming:
            return ZedovoviFiles::InRoaming(name);
        case Where::kZedovovi:
            return ZedovoviFiles::InFolder(name);
        case Where::kRoamingFolder:
            break;
    }
    return ZedovoviFiles::RoamingSubFolder(name);
}

bool Good(IPMStream* stream) { return stream->GetStreamState() == kStreamStateGood; }

int64 LengthOf(IPMStream* stream) {
    if (!stream->Seek(0, kSeekFromEnd)) return -1;
    const int64 length = stream->Tell();
    return stream->Seek(0, kSeekFromStart) ? length : -1;
}

// Moves `size` bytes from `from` to `to` in chunks; answers whether every byte arrived.
bool CopyBytes(IPMStream* from, IPMStream* to, int64 size) {
    uint8 buffer[ZedovoviArchive::kChunkSize];
    for (int64 left = size; left > 0;) {
        const int32 n = static_cast<int32>(std::min<int64>(left, ZedovoviArchive::kChunkSize));
        if (from->XferByte(buffer, n) != n || to->XferByte(buffer, n) != n) return false;
        left -= n;
    }
    return true;
}

// A folder entry's name must stay inside its folder.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

struct Entry {
    std::string name;
    IDFile file;
};

// The regular files of `folder` that can be read, by name. A missing folder, or an error while
// listing, ends the list there.
std::vector<Entry> ReadableFilesIn(const IDFile& folder) {
    namespace fs = boost::filesystem;
    std::vector<Entry> entries;
    boost::system::error_code error;
    for (fs::directory_iterator it(fs::path(folder.GetPath()), error), end; !error && it != end;
         it.increment(error)) {
        boost::system::error_code statusError;
        if (!fs::is_regular_file(it->status(statusError)) || statusError) continue;
        IDFile file(it->path().string());
        InterfacePtr<IPMStream> probe(ZedovoviFiles::OpenRead(file));
        if (probe) entries.push_back({it->path().filename().string(), file});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace

// Reads an archive, once to check it (nothing written) and once to restore it.
class ZedovoviArchive::Reader {
public:
    Reader(IPMStream* stream, int64 length, bool restore)
        : stream_(stream), length_(length), restore_(restore) {}

    // Answers whether the archive is sound; fills `flags`.
    bool Archive(const ZedovoviSectionValues& options, ZedovoviArchive::Flags& flags) {
        int32 magic = 0, version = 0;
        stream_->XferInt32(magic);
        stream_->XferInt32(version);
        if (!Good(stream_) || magic != kZedovoviMagic || version != kZedovoviVersion) return false;
        for (bool& flag : flags) {
            bool16 value = kFalse;
            stream_->XferBool(value);
            flag = value != kFalse;
        }
        if (!Good(stream_)) return false;
        for (int32 s = 0; s < kZedovoviSectionCount; ++s) {
            if (!flags[s]) continue;
            if (!SectionRecords(kSections[s], restore_ && options[s] == 1)) return false;
            if (s == kRecentDocumentsSection && wroteFile_) restoredRecentDocuments_ = true;
        }
        return stream_->Tell() == length_;
    }

    bool WriteFailed() const { return writeFailed_; }
    bool RestoredRecentDocuments() const { return restoredRecentDocuments_; }

private:
    bool SectionRecords(const Section& section, bool write) {
        wroteFile_ = false;
        if (section.where == Where::kRoamingFolder)
            return FolderRecord(Locate(section.where, section.names[0]), write);
        for (const char* name : section.names) {
            // A single file that was missing at export is a size-0 record: the target stays.
            if (name && !FileRecord(Locate(section.where, name), write, false)) return false;
        }
        return true;
    }

    bool FolderRecord(const IDFile& folder, bool write) {
        int32 count = 0;
        stream_->XferInt32(count);
        if (!Good(stream_) || count < 0) return false;
        for (int32 n = 0; n < count; ++n) {
            PMString name;
            name.ReadWrite(stream_);
            if (!Good(stream_)) return false;
            const std::string plain = name.GetUTF8String();
            const bool keep = write && IsPlainFileName(plain);
            IDFile target = folder;
            if (keep) FileUtils::AppendPath(&target, name);
            if (!FileRecord(target, keep, true)) return false;
        }
        return true;
    }

    // Answers false only when the archive itself is damaged; a file that cannot be written is
    // noted and the reading goes on after its bytes.
    bool FileRecord(const IDFile& target, bool write, bool emptyIsAFile) {
        int32 size = 0;
        stream_->XferInt32(size);
        if (!Good(stream_) || size < 0 || stream_->Tell() + size > length_) return false;
        const bool tooLarge = static_cast<uint32>(size) > ZedovoviArchive::kMaxRecordSize;
        if (!write || tooLarge || (size == 0 && !emptyIsAFile)) return stream_->Seek(size, kSeekFromCurrent);

        const IDFile beside = ZedovoviFiles::Beside(target);
        InterfacePtr<IPMStream> out;
        if (FileUtils::CreateFolderIfNeeded(target, kTrue)) out.reset(ZedovoviFiles::CreateWrite(beside));
        if (!out) {
            writeFailed_ = true;
            return stream_->Seek(size, kSeekFromCurrent);
        }
        const int64 start = stream_->Tell();
        bool copied = CopyBytes(stream_, out.get(), size);
        out->Flush();
        copied = copied && Good(out.get());
        out->Close();
        if (!Good(stream_)) {
            ZedovoviFiles::Delete(beside);
            return false;
        }
        if (copied && ZedovoviFiles::CommitBeside(beside, target)) {
            wroteFile_ = true;
            return true;
        }
        ZedovoviFiles::Delete(beside);
        writeFailed_ = true;
        return stream_->Seek(start + size, kSeekFromStart);
    }

    IPMStream* stream_;
    int64 length_;
    bool restore_;
    bool wroteFile_ = false;
    bool writeFailed_ = false;
    bool restoredRecentDocuments_ = false;
};

bool ZedovoviArchive::WriteFileRecord(const IDFile& file, IPMStream* archive) {
    InterfacePtr<IPMStream> source(ZedovoviFiles::OpenRead(file));
    int64 length = source ? LengthOf(source.get()) : 0;
    // The record's size is an int32: a file that cannot be measured or is too large for it
    // is recorded as missing.
    if (length < 0 || length > 0x7FFFFFFF) length = 0;
    int32 size = static_cast<int32>(length);
    archive->XferInt32(size);
    const bool copied = size == 0 || CopyBytes(source.get(), archive, size);
    if (source) source->Close();
    return copied && Good(archive);
}

bool ZedovoviArchive::WriteFolderRecord(const IDFile& folder, IPMStream* archive) {
    const std::vector<Entry> entries = ReadableFilesIn(folder);
    int32 count = static_cast<int32>(entries.size());
    archive->XferInt32(count);
    for (const Entry& entry : entries) {
        PMString name(FileUtils::GetFileName(entry.file));
        name.ReadWrite(archive);
        if (!WriteFileRecord(entry.file, archive)) return false;
    }
    return Good(archive);
}

ZedovoviArchive::Outcome ZedovoviArchive::ExportArchive(const IDFile& archive,
                                                        const ZedovoviSectionValues& options) {
    const IDFile beside = ZedovoviFiles::Beside(archive);
    InterfacePtr<IPMStream> out(ZedovoviFiles::CreateWrite(beside));
    if (!out) return Outcome::kNotOpened;
    int32 magic = kZedovoviMagic, version = kZedovoviVersion;
    out->XferInt32(magic);
    out->XferInt32(version);
    for (const int32 option : options) {
        bool16 flag = option > 0 ? kTrue : kFalse;
        out->XferBool(flag);
    }
    bool whole = Good(out.get());
    for (int32 s = 0; whole && s < kZedovoviSectionCount; ++s) {
        // Records follow the flag, so a section is written exactly when its flag is set.
        if (options[s] <= 0) continue;
        const Section& section = kSections[s];
        if (section.where == Where::kRoamingFolder) {
            whole = WriteFolderRecord(Locate(section.where, section.names[0]), out.get());
            continue;
        }
        for (const char* name : section.names)
            if (whole && name) whole = WriteFileRecord(Locate(section.where, name), out.get());
    }
    out->Flush();
    whole = whole && Good(out.get());
    out->Close();
    if (whole && ZedovoviFiles::CommitBeside(beside, archive)) return Outcome::kDone;
    ZedovoviFiles::Delete(beside);
    return Outcome::kFailed;
}

ZedovoviArchive::Outcome ZedovoviArchive::CheckArchive(const IDFile& archive, Flags& flags) {
    InterfacePtr<IPMStream> in(ZedovoviFiles::OpenRead(archive));
    if (!in) return Outcome::kNotOpened;
    const int64 length = LengthOf(in.get());
    const ZedovoviSectionValues none{};
    const bool sound = length >= 0 && Reader(in.get(), length, false).Archive(none, flags);
    in->Close();
    return sound ? Outcome::kDone : Outcome::kFailed;
}

ZedovoviArchive::Outcome ZedovoviArchive::ImportArchive(const IDFile& archive,
                                                        const ZedovoviSectionValues& options) {
    InterfacePtr<IPMStream> in(ZedovoviFiles::OpenRead(archive));
    if (!in) return Outcome::kNotOpened;
    const int64 length = LengthOf(in.get());
    Flags flags{};
    if (length < 0 || !Reader(in.get(), length, false).Archive(options, flags) ||
        !in->Seek(0, kSeekFromStart)) {
        in->Close();
        return Outcome::kFailed;
    }
    Reader restore(in.get(), length, true);
    const bool sound = restore.Archive(options, flags);
    in->Close();
    if (restore.RestoredRecentDocuments()) ZedovoviFiles::MakeMarker(kZedovoviMRUImportFile);
    return sound && !restore.WriteFailed() ? Outcome::kDone : Outcome::kFailed;
}
