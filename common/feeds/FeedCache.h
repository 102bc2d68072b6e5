#pragma once
// The cache of the pictures the suite's feeds name: files in a folder of the host's local
// cached-data folder, fetched through the core plug-in so that a failed fetch leaves nothing
// half-written.
#include <chrono>
#include <cstdint>

#include "IDFile.h"
#include "PMString.h"

namespace feedcache {

/// The largest picture fetched: banners are a few KiB, and a server sending more is refused
/// before anything reaches the disk.
constexpr std::uint64_t kMaxPictureBytes = 4ull << 20;
/// The pictures one feed may fetch; the ones its banners name past it are not fetched.
constexpr int kMaxPicturesPerFeed = 32;
/// The pictures fetched in one session of the host (one start-up), over all feeds.
constexpr int kMaxPicturesPerSession = 64;
/// The failed fetches of one session after which none is tried any more: a server that is
/// down, slow or sending too much is not asked again and again.
constexpr int kMaxFailedPicturesPerSession = 4;
/// The seconds of one session spent fetching pictures after which none is fetched any more:
/// a slow server delays a start-up by at most this and one fetch's time-out.
constexpr int kMaxDownloadSecondsPerSession = 20;

/// The file `name` in the local cached-data folder's sub-folder `folder` (not translated); with
/// `create` the sub-folder is made when missing. False when the host has no such folder.
bool CachedFile(const char* folder, const PMString& name, bool create, IDFile* file);

/// What one session of the host fetched: the pictures of the current feed and of the session,
/// the failed fetches and the time spent. It lives in an object of the session's own (a feed
/// handler's add-in of the session workspace), so a new session starts with a fresh one.
struct Budget {
    int pictures = 0;
    int feedPictures = 0;
    int failed = 0;
    std::chrono::steady_clock::duration spent{};
};

/// A feed starts: its pictures are counted against kMaxPicturesPerFeed from here.
void StartFeed(Budget& budget);

/// Fetches `url` through the core plug-in's download utilities into `file`, when the feed's and
/// the session's caps allow one more fetch: into memory first (at most kMaxPictureBytes), then
/// written beside the file (NAME.download) and renamed over it. False, nothing left behind and
/// `file` as it was, when a cap is reached, the core plug-in is missing, the picture is larger
/// than its cap, or the download or the write fails.
bool DownloadToFile(Budget& budget, const PMString& url, const IDFile& file);

}  // namespace feedcache
