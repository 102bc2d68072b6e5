/*
 * Writes each modified open document aside into a Recovery folder under the host root, and on a
 * later start offers what gone sessions left there. RecoveryInterval gives the period in seconds,
 * at least 1. Each call to WriteRecoveryData rewrites the current set and records its paths in
 * context.writtenAside. Files from the previous call that were not rewritten are deleted, and
 * RemoveRecoveryData deletes all of them. Files are named after the writing process's ID, so
 * OfferRecoveredDocuments takes only those of processes no longer alive and asks about each one.
 */
#include "Recovery.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "DocumentKinds.h"
#include "Documents.h"
#include "HostFolders.h"
#include "Shell.h"

namespace fs = std::filesystem;

namespace pagehost::shell {
namespace {

// The recovery files of every session share this one folder and are told apart only by the PID in
// their names.
fs::path Folder() { return fs::path(file::HostRoot()) / "Recovery"; }

// One document written aside: "PID-N.phd" and beside it "PID-N.txt", whose lines are the
// document's name and its file (empty for none).
struct Aside {
    fs::path document;
    fs::path about;
    // Parsed from the stem's digits before '-' by strtol, so "4711-2" gives 4711; a stem without
    // leading digits gives 0, which Alive treats as gone.
    long pid = 0;
    std::string name;
    std::string file;
};

void RemoveFiles(const std::vector<std::string>& files) {
    std::error_code ec;
    // The error_code overload makes a missing or undeletable file a silent no-op instead of an
    // exception.
    for (const std::string& file : files) fs::remove(file, ec);
}

// Signal 0 only probes for the process; EPERM means it exists under another user, so it counts as
// alive. A pid of 0 or less is treated as gone, since kill would target process groups.
bool Alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// The documents written aside by sessions that are gone, in the order they were written.
std::vector<Aside> Left() {
    std::vector<Aside> left;
    std::error_code ec;
    // With error_code, a missing folder yields an empty list, and any error stops the scan without
    // throwing.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        // Only the .txt file drives the scan; the .phd is found by swapping the extension, and if
        // it is missing, the open fails later and both are kept.
        if (it->path().extension() != ".txt") continue;
        Aside aside;
        aside.about = it->path();
        aside.document = fs::path(it->path()).replace_extension(".phd");
        const std::string stem = it->path().stem().string();
        aside.pid = std::strtol(stem.c_str(), nullptr, 10);
        // Files of this process and of any live session are left alone.
        if (aside.pid == static_cast<long>(::getpid()) || Alive(aside.pid)) continue;
        std::ifstream in(aside.about);
        std::getline(in, aside.name);
        std::getline(in, aside.file);
        left.push_back(std::move(aside));
    }
    // Paths sort lexically, so "12-10.txt" comes before "12-2.txt", and different PIDs are ordered
    // by their digits.
    std::sort(left.begin(), left.end(), [](const Aside& a, const Aside& b) { return a.about < b.about; });
    return left;
}

}  // namespace

std::chrono::seconds RecoveryInterval() {
    long seconds = 60;
    if (const char* set = std::getenv("PAGEHOST_RECOVERY_SECONDS"); set && *set) {
        char* end = nullptr;
        const long value = std::strtol(set, &end, 10);
        // The value must be all digits with an optional sign: "30" gives 30 s, "-5" and "0" give 1
        // s, and "30s" or an empty value keep 60.
        if (end && *end == '\0') seconds = std::max(1L, value);
    }
    return std::chrono::seconds(seconds);
}

void WriteRecoveryData(Context& context, std::ostream& err) {
    std::vector<std::string> written;
    std::error_code ec;
    const std::string pid = std::to_string(::getpid());
    // Only modified documents are numbered, so stems run PID-1, PID-2 in OpenDocuments() order and
    // can shift between calls; this is why old files are matched by path.
    int number = 0;
    for (IDataBase* db : document::OpenDocuments()) {
        if (!db->IsModified()) continue;
        // The folder is created only once a modified document is found.
        if (number == 0) fs::create_directories(Folder(), ec);
        const std::string stem = pid + "-" + std::to_string(++number);
        const fs::path copy = Folder() / (stem + ".phd");
        const fs::path about = Folder() / (stem + ".txt");
        std::string error;
        // A document whose copy cannot be written is reported and skipped; any earlier files at
        // its paths drop out of written and are removed below.
        if (!document::WriteDocumentCopy(db, copy.string(), error)) {
            err << "pagehost: cannot write the recovery data of " << textsupport::Quoted(DocumentName(db))
                << ": " << textsupport::Printable(error) << std::endl;
            continue;
        }
        std::ofstream out(about, std::ios::trunc);
        // Two lines: the document's name, then its file, which Left reads back with getline.
        out << DocumentName(db) << '\n' << document::DocumentFile(db) << '\n';
        written.push_back(copy.string());
        written.push_back(about.string());
    }
    // Documents saved or closed since the last time leave nothing behind.
    std::vector<std::string> gone;
    // For example, last time PID-1 and PID-2 were written, and now only one document is modified:
    // the PID-2 files are deleted.
    for (const std::string& before : context.writtenAside) {
        if (std::find(written.begin(), written.end(), before) == written.end()) gone.push_back(before);
    }
    RemoveFiles(gone);
    context.writtenAside = std::move(written);
}

void RemoveRecoveryData(Context& context) {
    // Only this session's files go; leftovers of other sessions stay for OfferRecoveredDocuments.
    RemoveFiles(context.writtenAside);
    context.writtenAside.clear();
}

void OfferRecoveredDocuments(Context& context) {
    std::ostream& out = context.out;
    for (const Aside& aside : Left()) {
        const std::string from =
            aside.file.empty() ? std::string() : " (" + textsupport::Printable(aside.file) + ")";
        alert::AlertRequest request;
        request.kind = alert::AlertKind::Question;
        request.text = "\"" + aside.name + "\"" + from +
                       " had unsaved changes when pagehost ended; they were written aside. Open them as an "
                       "untitled copy?";
        request.buttons = {"Open", "Discard", "Cancel"};
        // chosenIndex is the button's position: 0 Open, 1 Discard, 2 Cancel; Cancel keeps both
        // files for the next start.
        request.answers = {1, 2, 3};
        request.defaultIndex = 0;
        const int chosen = alert::ShowAlert(request).chosenIndex;
        if (chosen == 2) {
            out << "kept the recovered " << textsupport::Quoted(aside.name) << " for the next start\n";
            continue;
        }
        if (chosen == 0) {
            std::string error;
            IDataBase* db =
                document::OpenDocumentByContent(aside.document.string(), document::OpenAs::kCopy, error);
            if (!db) {
                out << "cannot open the recovered " << textsupport::Quoted(aside.name) << ": "
                    << textsupport::Printable(error) << " (kept for the next start)\n";
                continue;
            }
            // What was on screen had not been saved: the copy has unsaved changes too. The file
            // set aside is removed below, so the copy names no file it came from.
            db->SetModified(kTrue);
            document::SetDocumentSource(db, std::string());
            const auto& docs = document::OpenDocuments();
            // The number printed is the copy's 1-based position among the open documents.
            out << "recovered " << (std::find(docs.begin(), docs.end(), db) - docs.begin()) + 1 << ' '
                << textsupport::Quoted(DocumentName(db)) << " from " << textsupport::Quoted(aside.name)
                << from << '\n';
        } else {
            out << "discarded the recovered " << textsupport::Quoted(aside.name) << '\n';
        }
        // Reached after a successful open or a discard; both files are deleted either way.
        RemoveFiles({aside.document.string(), aside.about.string()});
    }
}

}  // namespace pagehost::shell
