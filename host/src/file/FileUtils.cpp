/*
 * Implements the host's file helpers. The folder queries set a caller's IDFile to a path derived
 * from the host root; the remaining helpers work out names from an IDFile, copy through a
 * temporary file, and create folders. None of the folder queries creates the folder it answers.
 */
#include "file/FileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "file/HostFolders.h"
#include "types/SafeFile.h"

namespace fs = std::filesystem;
using namespace pagehost::file;

namespace {

// Writes the path into the caller's file. A null file gives kFalse; otherwise the answer is kTrue
// whether or not the folder exists.
bool16 Answer(IDFile* folder, const std::string& path) {
    if (!folder) return kFalse;
    folder->SetPath(path);
    return kTrue;
}

// Copies through a temporary file beside the destination so that a failed copy never leaves
// a half-written destination behind; rename() replaces the old file in one step.
bool CopyThroughTemporary(const fs::path& source, const fs::path& given) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return false;
    // As every writer of the host: a link is written through, and only a regular file is
    // replaced (docs/file-formats.md).
    std::string target;
    std::string why;
    if (!ResolveWriteTarget(given.string(), target, why)) return false;
    const fs::path destination(target);
    const fs::file_status status = fs::status(destination, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return false;
    // A destination that already is the source file counts as copied, with nothing written.
    if (fs::exists(destination, ec) && fs::equivalent(source, destination, ec)) return true;
    // A bare destination name is copied into the current folder.
    const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return false;

    // The temporary is hidden beside the destination and named with the process ID. For example,
    // "out/a.pdf" copied by process 4242 goes through "out/.a.pdf.copy-4242", in the same folder
    // so that the rename can replace the destination.
    const fs::path temporary =
        folder / ("." + destination.filename().string() + ".copy-" + std::to_string(::getpid()));
    {
        std::ifstream in(source, std::ios::binary);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!in || !out) {
            fs::remove(temporary, ec);
            return false;
        }
        char buffer[64 * 1024];
        // The last read may fill only part of the buffer and set the fail and end bits. gcount()
        // still reports those bytes, so they are written before the loop ends.
        while (in) {
            in.read(buffer, sizeof buffer);
            const std::streamsize got = in.gcount();
            if (got > 0 && !out.write(buffer, got)) break;
        }
        const bool readAll = in.eof() && !in.bad();
        out.flush();
        if (!readAll || !out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, destination, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace

namespace FileUtils {

bool16 GetAppRoamingDataFolder(IDFile* folder) { return Answer(folder, RoamingDataFolder()); }

bool16 GetAppRoamingDataFolder(IDFile* folder, const PMString& subFolder) {
    return Answer(folder, JoinPath(RoamingDataFolder(), subFolder.GetUTF8String()));
}

bool16 GetAppLocalCachedDataFolder(IDFile* folder, const PMString& subFolder) {
    return Answer(folder, JoinPath(LocalCachedDataFolder(), subFolder.GetUTF8String()));
}

bool16 GetPresetsFolder(IDFile* folder) { return Answer(folder, PresetsFolder()); }

bool16 GetAppInstallationFolder(IDFile* folder) { return Answer(folder, InstallationFolder()); }

void AppendPath(IDFile* file, const PMString& component) {
    if (!file) return;
    file->SetPath(JoinPath(file->GetPath(), component.GetUTF8String()));
}

PMString GetFileName(const PMString& path) { return GetFileName(IDFile(path.GetUTF8String())); }

PMString GetFileName(const IDFile& file) {
    return PMString(file.GetFileName().c_str(), PMString::kNoTranslate);
}

PMString GetBaseFileName(const IDFile& file) {
    std::string name = file.GetFileName();
    const auto dot = name.find_last_of('.');
    // Only the last extension is removed, and a leading dot is kept: "report.tar.gz" gives
    // "report.tar", and ".profile" stays ".profile".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return PMString(name.c_str(), PMString::kNoTranslate);
}

bool16 CopyFile(const IDFile& source, const IDFile& destination) {
    if (source.IsEmpty() || destination.IsEmpty()) return kFalse;
    return CopyThroughTemporary(source.GetPath(), destination.GetPath()) ? kTrue : kFalse;
}

bool16 CopyFileW(const IDFile& source, const IDFile& destination) { return CopyFile(source, destination); }

bool16 CreateFolderIfNeeded(const IDFile& path, bool16 pathIsFile) {
    if (path.IsEmpty()) return kFalse;
    fs::path folder(path.GetPath());
    if (pathIsFile) folder = folder.parent_path();
    if (folder.empty()) return kTrue;  // a bare file name lives in the current folder
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Success is judged by the folder existing afterwards, so a folder that was already there
    // gives kTrue.
    return fs::is_directory(folder, ec) ? kTrue : kFalse;
}

}  // namespace FileUtils
