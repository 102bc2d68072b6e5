/*
 * Stands in for the host's open and save file dialogs without a window. Each dialog is answered
 * from a per-run queue of scripted answers, else from a line read from an input stream, else it is
 * cancelled. RunFileDialog does the work for both dialog classes: they build a FileDialogRecord
 * from their title and filters, then turn the chosen paths into full paths under the host root.
 * When an output stream is set, each dialog prints its request and its answer as text lines. Every
 * result is also appended to a log that callers can read back and clear.
 */
#include <istream>
#include "run/RunParts.h"
#include <ostream>
#include <sstream>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "file/FileDialogAnswers.h"
#include "file/HostFolders.h"
#include "file/IFileDialogs.h"
#include "types/PersonInput.h"
#include "types/TextSupport.h"

namespace pagehost::file {
namespace {

// Per-run state. The queue is consumed from the front, one answer per dialog, and the log grows by
// one record per dialog until cleared. Either stream may be null: a null output turns off printing
// and a null input turns off asking.
struct DialogState : RunPart {
    std::deque<QueuedFileAnswer> queue;
    std::vector<FileDialogRecord> log;
    std::ostream* out = nullptr;
    std::istream* in = nullptr;
};

DialogState& State() { return RunParts::Current().Get<DialogState>(); }

// Translates a copy so the caller's string is left as it was, and returns the UTF-8 text.
std::string Shown(const PMString& text) {
    PMString copy(text);
    copy.Translate();
    return copy.GetUTF8String();
}

// A dialog answers full paths, as a platform dialog does: a relative answer (a script's, or a
// person's at the terminal) lies under the host root, never under whatever folder pagehost was
// started in.
std::string FullPath(const std::string& chosen) {
    if (!chosen.empty() && chosen.front() == '/') return chosen;
    return JoinPath(HostRoot(), chosen);
}

// Builds the filter text the dialog prints: for example, a name shown as Text with extension txt
// gives "Text (*.txt)".
std::string FilterText(const PMString& name, const PMString& extension) {
    return Shown(name) + " (*." + extension.GetUTF8String() + ")";
}

}  // namespace

void AddFileDialogPart(RunParts& parts) { parts.Make<DialogState>(); }

void QueueFileAnswer(QueuedFileAnswer answer) { State().queue.push_back(std::move(answer)); }
const std::deque<QueuedFileAnswer>& PendingFileAnswers() { return State().queue; }
void ClearFileAnswers() { State().queue.clear(); }
const std::vector<FileDialogRecord>& FileDialogLog() { return State().log; }
void ClearFileDialogLog() { State().log.clear(); }
void SetFileDialogOutput(std::ostream* out) { State().out = out; }
void SetFileDialogInput(std::istream* in) { State().in = in; }

FileDialogRecord RunFileDialog(FileDialogRecord record) {
    DialogState& state = State();
    // The result fields are reset so that a record passed in with an old answer cannot carry it
    // through.
    record.confirmed = false;
    record.chosen.clear();
    record.byDefault = false;
    if (state.out) {
        *state.out << "file-dialog " << (record.save ? "save " : "open ") << textsupport::Quoted(record.title)
                   << " [";
        for (size_t i = 0; i < record.filters.size(); ++i) *state.out << (i ? "|" : "") << record.filters[i];
        *state.out << ']';
        if (record.save) *state.out << ' ' << textsupport::Quoted(record.proposed);
        *state.out << '\n';
    }
    // Queued answers win over the input stream. A queued cancel, or an answer with no paths,
    // leaves the dialog unconfirmed without marking it as decided by default.
    if (!state.queue.empty()) {
        QueuedFileAnswer answer = state.queue.front();
        state.queue.pop_front();
        if (!answer.cancel && !answer.paths.empty()) {
            // A save dialog chooses one file: extra paths of the answer are not used.
            if (record.save) answer.paths.resize(1);
            record.confirmed = true;
            record.chosen = answer.paths;
        }
    } else if (state.in) {
        // A save dialog shows the name it suggests: Enter takes it, as the dialog's Save button
        // would; the person's cancel (Ctrl-C) cancels. An open dialog suggests nothing.
        const bool suggests = record.save && !record.proposed.empty();
        if (state.out) {
            if (suggests)
                *state.out << "path (Enter for " << textsupport::Quoted(record.proposed)
                           << ", Ctrl-C to cancel): ";
            else
                *state.out << "path (Enter to cancel): ";
            *state.out << std::flush;
        }
        std::string line;
        // Spaces and tabs are trimmed from both ends and a carriage return from the end, so "
        // /tmp/a.txt\r" chooses "/tmp/a.txt". A blank line confirms a save dialog's suggestion;
        // otherwise a blank line, or the cancel line, cancels.
        if (std::getline(*state.in, line)) {
            const bool cancelled = line == kPersonCancelLine;
            if (cancelled) line.clear();
            const auto first = line.find_first_not_of(" \t");
            const auto last = line.find_last_not_of(" \t\r");
            if (first != std::string::npos) {
                record.confirmed = true;
                record.chosen = {line.substr(first, last - first + 1)};
            } else if (suggests && !cancelled) {
                record.confirmed = true;
                record.chosen = {record.proposed};
            }
        } else {
            // The end of the input cancels this dialog only: the next question is asked again.
            state.in->clear();
            record.byDefault = true;
        }
    } else {
        // With neither a queued answer nor an input stream, the dialog cancels and is marked as
        // decided by default.
        record.byDefault = true;
    }
    if (state.out) {
        // The same answer line as alerts, so that a script's output reads one way throughout.
        *state.out << "answered";
        if (record.confirmed) {
            for (const auto& path : record.chosen) *state.out << ' ' << path;
        } else {
            *state.out << " cancel";
            if (record.byDefault) *state.out << " (default: no answer queued)";
        }
        *state.out << '\n';
    }
    // Every dialog, confirmed or not, is logged with the record it returns.
    state.log.push_back(record);
    return record;
}

// Filters added by AddFilter stay for every later DoDialog on the same object. The files of the
// last dialog are kept as full paths until the next DoDialog.
class OpenFileDialogImpl : public CPMUnknown<IOpenFileDialog> {
public:
    explicit OpenFileDialogImpl(IPMUnknown* boss) : CPMUnknown<IOpenFileDialog>(boss) {}

    void AddFilter(const PMString& name, const PMString& extension, uint32) override {
        filters_.push_back(FilterText(name, extension));
    }
    bool16 DoDialog(const PMString& title) override {
        FileDialogRecord request;
        request.title = Shown(title);
        request.filters = filters_;
        const FileDialogRecord result = RunFileDialog(request);
        confirmed_ = result.confirmed;
        files_.clear();
        if (confirmed_)
            for (const std::string& chosen : result.chosen) files_.push_back(FullPath(chosen));
        return IsConfirmed();
    }
    bool16 IsConfirmed() const override { return confirmed_ ? kTrue : kFalse; }
    int32 GetFileCount() const override { return static_cast<int32>(files_.size()); }
    IDFile GetNthFile(int32 index) const override {
        // An index outside 0 to GetFileCount() - 1 gives an empty IDFile.
        if (index < 0 || index >= GetFileCount()) return IDFile();
        return IDFile(files_[static_cast<size_t>(index)]);
    }

private:
    std::vector<std::string> filters_;
    std::vector<std::string> files_;
    bool confirmed_ = false;
};
CREATE_PMINTERFACE(OpenFileDialogImpl, kOpenFileDialogImpl);

class SaveFileDialogImpl : public CPMUnknown<ISaveFileDialog> {
public:
    explicit SaveFileDialogImpl(IPMUnknown* boss) : CPMUnknown<ISaveFileDialog>(boss) {}

    void SetOptions(uint32 options) override { options_ = options; }
    void AddFilter(const PMString& name, const PMString& extension, uint32) override {
        filters_.push_back(FilterText(name, extension));
    }
    bool16 DoDialog(IDFile* file, const PMString& title) override {
        FileDialogRecord request;
        request.save = true;
        request.title = Shown(title);
        request.filters = filters_;
        // The file passed in supplies the suggested name. A null file suggests nothing, so a blank
        // input line then cancels.
        request.proposed = file ? file->GetPath() : std::string();
        const FileDialogRecord result = RunFileDialog(request);
        confirmed_ = result.confirmed;
        // A confirmed record holds at least one path here, from the queue or from the input line,
        // so front() has a value. The caller's file is overwritten only on confirmation.
        file_ = confirmed_ ? IDFile(FullPath(result.chosen.front())) : IDFile();
        if (confirmed_ && file) *file = file_;
        return IsConfirmed();
    }
    bool16 IsConfirmed() const override { return confirmed_ ? kTrue : kFalse; }
    IDFile GetFile() const override { return file_; }

private:
    uint32 options_ = 0;
    std::vector<std::string> filters_;
    IDFile file_;
    bool confirmed_ = false;
};
CREATE_PMINTERFACE(SaveFileDialogImpl, kSaveFileDialogImpl);

}  // namespace pagehost::file
