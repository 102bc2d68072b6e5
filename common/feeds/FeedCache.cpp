/*
 * Keeps feed pictures in a sub-folder of the host's cached-data folder. Each fetch goes through
 * the session's Budget. DownloadToFile first checks the caps and counts the fetch. It then
 * downloads into a bounded memory buffer, writes the buffer to a side file and renames that file
 * into place. StartFeed resets only the per-feed count.
 */
#include "FeedCache.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "CreateObject.h"
#include "FileUtils.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "QuarnelCoreInterfaces.h"
#include "StreamUtil.h"

namespace feedcache {

bool CachedFile(const char* folder, const PMString& name, bool create, IDFile* file) {
    // The name is appended only after the folder is found, and made when `create` asks for it.
    if (!FileUtils::GetAppLocalCachedDataFolder(file, PMString(folder, PMString::kNoTranslate))) return false;
    if (create && !FileUtils::CreateFolderIfNeeded(*file, kFalse)) return false;
    FileUtils::AppendPath(file, name);
    return true;
}

void StartFeed(Budget& budget) { budget.feedPictures = 0; }

bool DownloadToFile(Budget& budget, const PMString& url, const IDFile& file) {
    // Once any cap is reached, every later call returns false at once, for example when failed
    // reaches 4 or spent reaches 20 seconds.
    if (budget.feedPictures >= kMaxPicturesPerFeed || budget.pictures >= kMaxPicturesPerSession ||
        budget.failed >= kMaxFailedPicturesPerSession ||
        budget.spent >= std::chrono::seconds(kMaxDownloadSecondsPerSession))
        return false;
    InterfacePtr<IQuarnelDownloadUtils> download(UtilsBoss::QueryUtils<IQuarnelDownloadUtils>());
    if (!download) return false;
    // The fetch is counted before it runs, so a failed fetch still uses one place of the feed's 32
    // and the session's 64.
    ++budget.feedPictures;
    ++budget.pictures;

    // A body that does not fit the buffer fails the download: nothing past the cap is kept.
    std::vector<char> body(static_cast<size_t>(kMaxPictureBytes));
    size_t size = 0;
    ErrorCode result = kFailure;
    {
        const auto start = std::chrono::steady_clock::now();
        // The stream is bounded by the buffer's 4 << 20 = 4,194,304 bytes, so a larger body makes
        // the download fail instead of growing the buffer.
        InterfacePtr<IPMStream> memory(StreamUtil::CreatePointerStreamWrite(body.data(), body.size()));
        if (!memory) return false;
        result = download->DownloadURL(url, memory.get(), 0);
        const int64 written = memory->Tell();
        size = written > 0 ? static_cast<size_t>(written) : 0;
        // Time counts for failed fetches too. The scope releases the memory stream before the file
        // is written.
        budget.spent += std::chrono::steady_clock::now() - start;
    }
    if (result != kSuccess) {
        ++budget.failed;
        return false;
    }

    // The side file is named after the target, for example "a.png" becomes "a.png.download", so
    // the cached picture stays as it was until the rename.
    const IDFile partial(file.GetPath() + ".download");
    {
        InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWriteLazy(partial));
        if (!stream) return false;
        stream->XferByte(reinterpret_cast<uint8*>(body.data()), static_cast<int32>(size));
        stream->Flush();
        // The state is read after Flush, so a write that fails while buffered still fails this
        // step.
        if (stream->GetStreamState() != kStreamStateGood) result = kFailure;
        stream->Close();
    }
    // After any failure the side file is deleted, and `file` keeps its old contents.
    if (result != kSuccess || std::rename(partial.GetPath().c_str(), file.GetPath().c_str()) != 0) {
        std::remove(partial.GetPath().c_str());
        return false;
    }
    return true;
}

}  // namespace feedcache
