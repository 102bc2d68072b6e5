#pragma once
// The cache of the pictures the suite's feeds name: files in a folder of the host's local
// cached-data folder, fetched through the core plug-in so that a failed fetch leaves nothing
// half-written.
#include "IDFile.h"
#include "PMString.h"

namespace feedcache {

/// The file `name` in the local cached-data folder's sub-folder `folder` (not translated); with
/// `create` the sub-folder is made when missing. False when the host has no such folder.
bool CachedFile(const char* folder, const PMString& name, bool create, IDFile* file);

/// Fetches `url` through the core plug-in's download utilities into `file`: written beside it
/// (NAME.download) and renamed over it once complete. False, nothing left behind and `file` as it
/// was, when the core plug-in is missing or the download or the write fails.
bool DownloadToFile(const PMString& url, const IDFile& file);

}  // namespace feedcache
