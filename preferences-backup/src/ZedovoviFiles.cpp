/*
 * Resolves paths in the host's roaming data folder and its Zedovovi sub-folder, and wraps the
 * host's file and stream calls for markers, short text reads and whole-file writes. A new version
 * of a file is written to the path Beside gives, then CommitBeside renames it over the target. The
 * target is therefore changed only by that rename, and a side file whose rename fails is deleted.
 */
#include "ZedovoviFiles.h"

#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>

#include "AFile.h"
#include "FileUtils.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamUtil.h"
#include "ZedovoviID.h"

namespace {

// kNoTranslate makes the text serve as a file name exactly as given, not as a translation key.
PMString Name(const char* name) { return PMString(name, PMString::kNoTranslate); }

}  // namespace

IDFile ZedovoviFiles::Folder() { return RoamingSubFolder(kZedovoviFolderName); }

IDFile ZedovoviFiles::InFolder(const char* name) {
    IDFile file = Folder();
    FileUtils::AppendPath(&file, Name(name));
    return file;
}

IDFile ZedovoviFiles::InRoaming(const char* name) {
    IDFile file;
    // The sub-folder argument is empty here and the file name is appended afterwards, while
    // RoamingSubFolder passes its name as the sub-folder itself.
    FileUtils::GetAppRoamingDataFolder(&file, PMString());
    FileUtils::AppendPath(&file, Name(name));
    return file;
}

IDFile ZedovoviFiles::RoamingSubFolder(const char* name) {
    IDFile folder;
    FileUtils::GetAppRoamingDataFolder(&folder, Name(name));
    return folder;
}

bool ZedovoviFiles::Exists(const IDFile& file) { return adobe::afl::AFile(file).Exists(); }

bool ZedovoviFiles::Delete(const IDFile& file) { return adobe::afl::AFile(file).Delete(); }

void ZedovoviFiles::MakeMarker(const char* name) { adobe::afl::AFile(InFolder(name)).MakeFile(true); }

void ZedovoviFiles::WriteMarker(const char* name, const std::string& text) {
    // The folder is created first because CreateWrite needs it to exist; without it the stream is
    // null and no marker is written.
    FileUtils::CreateFolderIfNeeded(Folder(), kFalse);
    InterfacePtr<IPMStream> out(CreateWrite(InFolder(name)));
    if (!out) return;
    // A copy is made because XferByte takes a writable buffer.
    std::string bytes = text;
    out->XferByte(reinterpret_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()));
    out->Flush();
    out->Close();
}

std::string ZedovoviFiles::ReadText(const IDFile& file, size_t limit) {
    InterfacePtr<IPMStream> in(OpenRead(file));
    if (!in) return std::string();
    // The buffer starts at `limit` bytes and is cut to what was read. For example, a 10-byte file
    // read with a limit of 256 answers those 10 bytes, and a read of 0 or less answers an empty
    // string.
    std::string text(limit, '\0');
    const int32 read = in->XferByte(reinterpret_cast<uint8*>(text.data()), static_cast<int32>(limit));
    in->Close();
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return text;
}

IPMStream* ZedovoviFiles::OpenRead(const IDFile& file) {
    return StreamUtil::CreateFileStreamRead(file, StreamUtil::kOpenIn, StreamUtil::kAnyFileType,
                                            StreamUtil::kAnyFileType);
}

IPMStream* ZedovoviFiles::CreateWrite(const IDFile& file) {
    // "Replacing" a file means starting it empty: writing in place would keep the tail of a
    // longer old version.
    return StreamUtil::CreateFileStreamWrite(file, StreamUtil::kOpenOut | StreamUtil::kOpenTrunc,
                                             StreamUtil::kAnyFileType, StreamUtil::kAnyFileType);
}

// A fixed suffix in the same folder, so "Color Settings" becomes "Color Settings.zedovovi-new" and
// the rename stays inside one folder.
IDFile ZedovoviFiles::Beside(const IDFile& target) { return IDFile(target.GetPath() + ".zedovovi-new"); }

bool ZedovoviFiles::CommitBeside(const IDFile& beside, const IDFile& target) {
    boost::system::error_code error;
    boost::filesystem::rename(boost::filesystem::path(beside.GetPath()),
                              boost::filesystem::path(target.GetPath()), error);
    // When the rename fails, the side file is deleted so no half-finished copy stays beside the
    // target.
    if (!error) return true;
    Delete(beside);
    return false;
}
