#pragma once
// Files and folders as plug-ins reach them. Folder calls answer paths under the host root
// (HostFolders.h); they do not create the folders: CreateFolderIfNeeded does.
#include "types/IDFile.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

namespace FileUtils {

/// The per-user roaming data folder. Answers kFalse (and leaves `folder` alone) when `folder`
/// is null.
bool16 GetAppRoamingDataFolder(IDFile* folder);
/// The sub-folder `subFolder` of the roaming data folder; an empty name gives the roaming data
/// folder itself.
bool16 GetAppRoamingDataFolder(IDFile* folder, const PMString& subFolder);
/// The sub-folder `subFolder` of the per-user local cached-data folder (the folder itself for
/// an empty name).
bool16 GetAppLocalCachedDataFolder(IDFile* folder, const PMString& subFolder);
/// The application's presets folder.
bool16 GetPresetsFolder(IDFile* folder);
/// The application's installation folder.
bool16 GetAppInstallationFolder(IDFile* folder);

/// Appends one path component to `file` (nothing when `file` is null).
void AppendPath(IDFile* file, const PMString& component);

/// The last component of a path, extension included ("a/b/c.txt" gives "c.txt").
PMString GetFileName(const PMString& path);
PMString GetFileName(const IDFile& file);
/// The last component without its extension ("a/b/c.d.txt" gives "c.d"; a leading dot, as in
/// ".config", starts no extension).
PMString GetBaseFileName(const IDFile& file);

/// Copies `source` over `destination` (replaced when it exists). Answers kTrue on success.
/// On failure (no such source, no destination folder, a read or write error) the destination
/// is left exactly as it was: the copy is written beside it and renamed into place at the end.
/// Copying a file onto itself leaves it untouched and succeeds.
bool16 CopyFile(const IDFile& source, const IDFile& destination);
/// The same copy, under the name the wide-character platform calls use.
bool16 CopyFileW(const IDFile& source, const IDFile& destination);

/// Creates `path` as a folder, with any missing parents; with `pathIsFile`, creates the folder
/// that holds the file `path` instead. Answers kTrue when the folder exists afterwards.
bool16 CreateFolderIfNeeded(const IDFile& path, bool16 pathIsFile = kFalse);

}  // namespace FileUtils
