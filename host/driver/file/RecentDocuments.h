#pragma once
// The application's list of recently opened documents, newest first. The application boss
// carries it as IRecentDocumentList (interface 0xE11, file/IRecentDocumentList.h);
// RecentDocumentList is the list itself, which keeps no file: the session saves and restores it
// with its other per-user state.
#include <string>
#include <vector>

#include "file/IRecentDocumentList.h"
#include "types/IDFile.h"
#include "types/PMTypes.h"

namespace pagehost {
class RunParts;
}
namespace pagehost::file {

class RecentDocumentList {
public:
    static constexpr int32 kDefaultLimit = 20;

    explicit RecentDocumentList(int32 limit = kDefaultLimit) : limit_(limit < 1 ? 1 : limit) {}

    int32 GetCount() const { return static_cast<int32>(paths_.size()); }
    IDFile GetNthDocument(int32 index) const {
        return index >= 0 && index < GetCount() ? IDFile(paths_[static_cast<size_t>(index)]) : IDFile();
    }
    /// Newest first; the oldest entries past the limit fall off. An empty path is ignored.
    void AddDocument(const IDFile& file);
    void Clear() { paths_.clear(); }
    const std::vector<std::string>& Paths() const { return paths_; }

    bool IsRestoring() const { return restoring_; }
    /// Marks the list as being restored (BeginRestore), then replaces it by `paths` (newest
    /// first) when the session has read them.
    void BeginRestore() { restoring_ = true; }
    void EndRestore(const std::vector<std::string>& paths);

private:
    int32 limit_;
    std::vector<std::string> paths_;
    bool restoring_ = false;
};

/// The application's list for this run. The session (once it exists) restores it at start
/// and saves it at quit; pagehost adds the documents it opens and saves.
RecentDocumentList& ApplicationRecentDocuments();

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddRecentDocumentsPart(RunParts& parts);

}  // namespace pagehost::file
