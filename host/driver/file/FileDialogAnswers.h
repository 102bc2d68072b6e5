#pragma once
// The host side of file dialogs: a dialog takes the next answer queued for file dialogs
// (`answer file PATH...`, `answer cancel`); else, with an interactive input, the person's
// answer; else it cancels, saying so. Shown dialogs are printed (when an output is set) as
//   file-dialog open "TITLE" [FILTER|FILTER] / file-dialog save "TITLE" [FILTER] "PROPOSED"
// followed by `answered PATH...` or `answered cancel` (with " (default: no answer queued)" when
// nobody answered), and recorded in a log for tests.
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace pagehost {
class RunParts;
}
namespace pagehost::file {

struct QueuedFileAnswer {
    bool cancel = false;
    std::vector<std::string> paths;  // at least one unless `cancel`
};

struct FileDialogRecord {
    bool save = false;
    std::string title;
    std::vector<std::string> filters;  // "NAME (*.EXT)"
    std::string proposed;              // save dialogs
    bool confirmed = false;
    std::vector<std::string> chosen;
    bool byDefault = false;  // nothing queued and nobody to ask
};

void QueueFileAnswer(QueuedFileAnswer answer);
const std::deque<QueuedFileAnswer>& PendingFileAnswers();
void ClearFileAnswers();

const std::vector<FileDialogRecord>& FileDialogLog();
void ClearFileDialogLog();

/// Where shown dialogs are printed (null: nowhere) and where the person answers (null: nobody).
void SetFileDialogOutput(std::ostream* out);
void SetFileDialogInput(std::istream* in);

/// Runs one dialog through the rules above; fills `record.confirmed` and `record.chosen`.
FileDialogRecord RunFileDialog(FileDialogRecord request);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddFileDialogPart(RunParts& parts);

}  // namespace pagehost::file
