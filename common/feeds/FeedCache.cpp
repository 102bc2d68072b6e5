#include "FeedCache.h"

#include <cstdio>

#include "CreateObject.h"
#include "FileUtils.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "QuarnelCoreInterfaces.h"
#include "StreamUtil.h"

namespace feedcache {

bool CachedFile(const char* folder, const PMString& name, bool create, IDFile* file) {
    if (!FileUtils::GetAppLocalCachedDataFolder(file, PMString(folder, PMString::kNoTranslate))) return false;
    if (create && !FileUtils::CreateFolderIfNeeded(*file, kFalse)) return false;
    FileUtils::AppendPath(file, name);
    return true;
}

bool DownloadToFile(const PMString& url, const IDFile& file) {
    const IDFile partial(file.GetPath() + ".download");
    InterfacePtr<IQuarnelDownloadUtils> download(UtilsBoss::QueryUtils<IQuarnelDownloadUtils>());
    if (!download) return false;
    ErrorCode result = kFailure;
    {
        InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWriteLazy(partial));
        if (!stream) return false;
        result = download->DownloadURL(url, stream.get(), 0);
        stream->Flush();
        if (stream->GetStreamState() != kStreamStateGood) result = kFailure;
        stream->Close();
    }
    if (result != kSuccess || std::rename(partial.GetPath().c_str(), file.GetPath().c_str()) != 0) {
        std::remove(partial.GetPath().c_str());
        return false;
    }
    return true;
}

}  // namespace feedcache
