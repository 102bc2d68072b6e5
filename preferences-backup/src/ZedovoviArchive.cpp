#include "ZedovoviArchive.h"

#include <unistd.h>

#include <algorithm>
#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "FileUtils.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "TextSupport.h"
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

bool IsBlank(char16_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsBidiControl(char16_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// Characters a name shows nothing of, or shows as a plain space: zero-width spaces and joiners,
// the direction marks, the word joiner and invisible operators, the byte-order mark, and the
// no-break spaces. A name holding one reads as another name.
bool IsHiddenInName(char16_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF || c == 0x061C ||
           c == 0x180E || c == 0xA0 || c == 0x2007 || c == 0x202F;
}

bool HasLoneSurrogate(const std::u16string& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] < 0xD800 || units[i] >= 0xE000) continue;
        if (units[i] >= 0xDC00 || i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000)
            return true;
        ++i;  // a whole pair
    }
    return false;
}

// Whether a folder entry's name is a plain file name: one that stays inside its folder and
// reads as what it is. Not plain: empty or blank, "." or "..", a path separator or a drive
// colon, a control character (U+0000..U+001F, U+007F), a bidirectional control (U+202A..U+202E,
// U+2066..U+2069), a character that shows nothing or a plain space (IsHiddenInName), a blank at
// its end, or a lone surrogate half.
bool IsPlainFileName(const PMString& name) {
    const std::u16string& units = name.GetUTF16();
    if (units == u"." || units == u".." || HasLoneSurrogate(units)) return false;
    if (std::all_of(units.begin(), units.end(), IsBlank) || IsBlank(units.back())) return false;
    return std::none_of(units.begin(), units.end(), [](char16_t c) {
        return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || IsBidiControl(c) ||
               IsHiddenInName(c);
    });
}

// A name as the list of entries left out shows it: quoted, control characters escaped, and a
// bidirectional control, a character that shows nothing or a plain space, or a lone surrogate
// half shown as U+FFFD, so that the name cannot turn the text around it or hide what it holds.
std::string ShownName(const PMString& name) {
    std::u16string units = name.GetUTF16();
    for (char16_t& c : units)
        if (IsBidiControl(c) || IsHiddenInName(c)) c = 0xFFFD;
    return textsupport::Quoted(PMString(units).GetUTF8String());
}

// The longest file name, in bytes, the file system of `folder` (or of the nearest folder above
// it that exists) allows.
size_t LongestName(const IDFile& folder) {
    std::string path = folder.GetPath();
    while (!path.empty()) {
        const long longest = ::pathconf(path.c_str(), _PC_NAME_MAX);
        if (longest > 0) return static_cast<size_t>(longest);
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || slash == 0) break;
        path.resize(slash);
    }
    return NAME_MAX;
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

    bool RestoredRecentDocuments() const { return restoredRecentDocuments_; }
    const std::vector<ZedovoviArchive::Skipped>& Skipped() const { return skipped_; }

private:
    bool SectionRecords(const Section& section, bool write) {
        wroteFile_ = false;
        if (section.where == Where::kRoamingFolder)
            return FolderRecord(section.names[0], Locate(section.where, section.names[0]), write);
        for (const char* name : section.names) {
            // A single file that was missing at export is a size-0 record: the target stays.
            if (name && !FileRecord(Locate(section.where, name), write, false, {name, std::string()}))
                return false;
        }
        return true;
    }

    bool FolderRecord(const char* folderName, const IDFile& folder, bool write) {
        int32 count = 0;
        stream_->XferInt32(count);
        if (!Good(stream_) || count < 0) return false;
        for (int32 n = 0; n < count; ++n) {
            PMString name;
            name.ReadWrite(stream_);
            if (!Good(stream_)) return false;
            ZedovoviArchive::Skipped entry{folderName, write ? ShownName(name) : std::string()};
            bool keep = write;
            if (write && !IsPlainFileName(name)) {
                entry.reason = ZedovoviArchive::Skipped::kNotPlainName;
                keep = false;
            } else if (write && name.GetUTF8String().size() > LongestName(folder)) {
                entry.reason = ZedovoviArchive::Skipped::kNameTooLong;
                keep = false;
            }
            if (write && !keep) skipped_.push_back(entry);
            IDFile target = folder;
            if (keep) FileUtils::AppendPath(&target, name);
            if (!FileRecord(target, keep, true, entry)) return false;
        }
        return true;
    }

    // Answers false only when the archive itself is damaged; a file that is not written is
    // noted as `entry` and the reading goes on after its bytes.
    bool FileRecord(const IDFile& target, bool write, bool emptyIsAFile, ZedovoviArchive::Skipped entry) {
        int32 size = 0;
        stream_->XferInt32(size);
        if (!Good(stream_) || size < 0 || stream_->Tell() + size > length_) return false;
        const bool tooLarge = static_cast<uint32>(size) > ZedovoviArchive::kMaxRecordSize;
        if (write && tooLarge) {
            entry.reason = ZedovoviArchive::Skipped::kTooLarge;
            skipped_.push_back(entry);
        }
        if (!write || tooLarge || (size == 0 && !emptyIsAFile)) return stream_->Seek(size, kSeekFromCurrent);

        entry.reason = ZedovoviArchive::Skipped::kNotWritten;
        const IDFile beside = ZedovoviFiles::Beside(target);
        InterfacePtr<IPMStream> out;
        if (FileUtils::CreateFolderIfNeeded(target, kTrue)) out.reset(ZedovoviFiles::CreateWrite(beside));
        if (!out) {
            skipped_.push_back(entry);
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
        skipped_.push_back(entry);
        return stream_->Seek(start + size, kSeekFromStart);
    }

    IPMStream* stream_;
    int64 length_;
    bool restore_;
    bool wroteFile_ = false;
    bool restoredRecentDocuments_ = false;
    std::vector<ZedovoviArchive::Skipped> skipped_;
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
                                                        const ZedovoviSectionValues& options,
                                                        std::vector<Skipped>* skipped) {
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
    if (skipped) *skipped = restore.Skipped();
    if (!sound) return Outcome::kFailed;
    return restore.Skipped().empty() ? Outcome::kDone : Outcome::kPartly;
}

std::string ZedovoviArchive::Skipped::Describe() const {
    std::string text = folder;
    if (!name.empty()) text += ", " + name;
    switch (reason) {
        case kNotPlainName:
            return text + ": its name is not a plain file name";
        case kNameTooLong:
            return text + ": its name is longer than the file system allows";
        case kTooLarge:
            return text + ": it is larger than 19,999,999 bytes";
        case kNotWritten:
            break;
    }
    return text + ": the file could not be written";
}
