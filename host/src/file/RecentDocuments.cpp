/*
 * Keeps a most-recent-first list of document paths, one list per run, with no path listed twice
 * and no more paths than the list's limit.
 */
#include "file/RecentDocuments.h"
#include "run/RunParts.h"

#include <algorithm>

namespace pagehost::file {

void RecentDocumentList::AddDocument(const IDFile& file) {
    if (file.IsEmpty()) return;
    paths_.erase(std::remove(paths_.begin(), paths_.end(), file.GetPath()), paths_.end());
    paths_.insert(paths_.begin(), file.GetPath());
    if (GetCount() > limit_) paths_.resize(static_cast<size_t>(limit_));
}

void RecentDocumentList::EndRestore(const std::vector<std::string>& paths) {
    paths_.clear();
    // Adding from the last path to the first leaves the restored paths in their given order, with
    // duplicates dropped and the limit applied.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) AddDocument(IDFile(*it));
    restoring_ = false;
}

namespace {

struct RecentDocumentsPart : RunPart {
    RecentDocumentList list;
};

}  // namespace

void AddRecentDocumentsPart(RunParts& parts) { parts.Make<RecentDocumentsPart>(); }

RecentDocumentList& ApplicationRecentDocuments() {
    return RunParts::Current().Get<RecentDocumentsPart>().list;
}

}  // namespace pagehost::file
