// At start-up: reports what the last run's unload finished or failed, notices lost host
// preferences and a lost recent-documents list, and offers to bring them back.
#include <string>

#include "CAlert.h"
#include "CmdUtils.h"
#include "Command.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "FileUtils.h"
#include "IApplication.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZedovoviPrefs.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "IRecentDocumentList.h"
#include "StringParameters.h"
#include "ZedovoviFiles.h"
#include "ZedovoviID.h"

namespace {

// Chooses the alert kind: information, warning with the entries left out, or error.
enum class Kind { kInformation, kLeftOut, kError };
struct Report {
    const char* marker;
    const char* key;
    Kind kind;
};
// In this order; an import that left entries out after the three reports of success, failures
// last.
constexpr Report kReports[] = {
    {kZedovoviRestoreFinishedFile, kZedovoviRestoreFinishedKey, Kind::kInformation},
    {kZedovoviExportFinishedFile, kZedovoviExportFinishedKey, Kind::kInformation},
    {kZedovoviImportFinishedFile, kZedovoviImportFinishedKey, Kind::kInformation},
    {kZedovoviImportPartlyFile, kZedovoviImportPartlyKey, Kind::kLeftOut},
    {kZedovoviExportFailedFile, kZedovoviExportFailedKey, Kind::kError},
    {kZedovoviImportFailedFile, kZedovoviImportFailedKey, Kind::kError},
};
// The most of a list of entries left out that is shown.
constexpr size_t kMaxLeftOutBytes = 16384;

// Answers true only for the first button, "Yes".
bool AskYesNo(const char* key) {
    return CAlert::ModalAlert(PMString(key), PMString("Yes"), PMString("No"), PMString(), 1,
                              kZedovoviQuestionIcon) == 1;
}

}  // namespace

// Runs three steps in order: it reports and deletes the markers, then checks the preferences, then
// restores the recent documents. A false answer from CheckPreferences stops the command before the
// recent documents.
class ZedovoviStartupCmd : public Command {
public:
    explicit ZedovoviStartupCmd(IPMUnknown* boss) : Command(boss) {
        SetUndoability(kUndoNotRequired);
        SetTarget(kSessionWorkspaceTarget);
    }

    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }

    void Do() override {
        // Makes sure the folder exists, since the markers, the defaults file and the
        // recent-documents files are all looked up in it.
        FileUtils::CreateFolderIfNeeded(ZedovoviFiles::Folder(), kFalse);
        for (const Report& report : kReports) {
            const IDFile marker = ZedovoviFiles::InFolder(report.marker);
            if (!ZedovoviFiles::Exists(marker)) continue;
            if (report.kind == Kind::kError) {
                CAlert::ErrorAlert(PMString(report.key));
            } else if (report.kind == Kind::kLeftOut) {
                // One line an entry, each written by the import itself.
                std::string lines = ZedovoviFiles::ReadText(marker, kMaxLeftOutBytes);
                while (!lines.empty() && lines.back() == '\n') lines.pop_back();
                // The lines read from the marker go into the message with kNoTranslate, so the
                // file's text is never looked up as a string key.
                PMString text(report.key);
                StringUtils::ReplaceStringParameters(&text, PMString(lines.c_str(), PMString::kNoTranslate));
                CAlert::WarningAlert(text);
            } else {
                CAlert::InformationAlert(PMString(report.key));
            }
            // Each marker is deleted once it has been shown, so the next start-up does not report
            // it again.
            ZedovoviFiles::Delete(marker);
        }
        ISession* session = PlugInSession();
        InterfacePtr<IZedovoviPrefs> prefs(session, UseDefaultIID());
        if (!prefs) return;
        // With the preferences setting off, the check is skipped and the recent documents are
        // still handled; with it on, a false answer ends the command.
        if (prefs->GetZedovoviPreferences() && !CheckPreferences(session)) return;
        // The import marker forces a restore even when the recent-documents setting is off, and it
        // also skips both the empty-list test and the question.
        const bool imported = ZedovoviFiles::Exists(ZedovoviFiles::InFolder(kZedovoviMRUImportFile));
        if (imported || prefs->GetZedovoviRecentDocuments()) RestoreRecentDocuments(imported);
    }

private:
    // Answers whether the command goes on to the recent documents.
    static bool CheckPreferences(ISession* session) {
        InterfacePtr<IWorkspace> workspace(session->QueryWorkSpace());
        InterfacePtr<IBoolData> signature(workspace.get(), IID_IZEDOVOVISIGNATURE);
        if (!signature) return false;
        // A set signature means Zedovovi marked these preferences before, so nothing is asked.
        if (signature->Get()) return true;
        const IDFile defaults = ZedovoviFiles::InFolder(kZedovoviDefaultsFile);
        // Unmarked preferences: the restore is offered only when a saved defaults file exists.
        if (ZedovoviFiles::Exists(defaults) && AskYesNo(kZedovoviRestorePreferencesKey)) {
            const IDFile restore = ZedovoviFiles::InFolder(kZedovoviRestoreFile);
            // The copy under the restore name is what the unload's restore takes up at the end of
            // this run.
            if (FileUtils::CopyFileW(defaults, restore)) {
                CAlert::InformationAlert(PMString(kZedovoviRestartAfterRestoreKey));
            } else {
                PMString text(kZedovoviCantOpenWriteFileKey);
                StringUtils::ReplaceStringParameters(
                    &text, PMString(restore.GetPath().c_str(), PMString::kNoTranslate));
                CAlert::ErrorAlert(text);
            }
            // Returns false whether the copy worked or not. The signature stays unset, so the
            // question can come again at the next start-up.
            return false;
        }
        // With no saved defaults file, or after a "No", the preferences are marked so they do not
        // raise the question again.
        InterfacePtr<ICommand> mark(CmdUtils::CreateCommand(kZedovoviSetSignatureCmdBoss));
        if (!mark) return false;
        mark->SetUndoability(ICommand::kUndoNotRequired);
        // The command goes on to the recent documents only if marking succeeded.
        return CmdUtils::ProcessCommand(mark.get()) == kSuccess;
    }

    static void RestoreRecentDocuments(bool imported) {
        InterfacePtr<IApplication> app(QueryPlugInApplication());
        InterfacePtr<IRecentDocumentList> list(app.get(), UseDefaultIID());
        if (!list) return;
        // Without an import marker, only an empty list that is not being restored is filled.
        if (!imported && (list->GetCount() != 0 || list->IsRestoring())) return;
        const IDFile saved = ZedovoviFiles::InFolder(kZedovoviMRUFile);
        if (!ZedovoviFiles::Exists(saved)) return;
        if (!imported && !AskYesNo(kZedovoviRestoreMRUKey)) return;
        InterfacePtr<IPMStream> in(ZedovoviFiles::OpenRead(saved));
        if (!in) return;
        int32 magic = 0, version = 0, count = 0;
        // Magic and version are not compared. A negative count stops the loop before it reads any
        // entry.
        in->XferInt32(magic);
        in->XferInt32(version);
        in->XferInt32(count);
        // Saved last entry first: adding in file order puts the newest first again. Reading
        // stops at the first path that does not read whole.
        for (int32 n = 0; n < count && in->GetStreamState() == kStreamStateGood; ++n) {
            IDFile entry;
            entry.ReadWrite(in.get());
            // An entry that read whole but is empty is skipped and reading continues; a failed
            // read ends the loop through its condition.
            if (in->GetStreamState() == kStreamStateGood && !entry.IsEmpty()) list->AddDocument(entry);
        }
        in->Close();
        // Deleted only after the file was opened and read; if opening fails, the marker stays and
        // the next start-up tries again.
        ZedovoviFiles::Delete(ZedovoviFiles::InFolder(kZedovoviMRUImportFile));
    }
};

CREATE_PMINTERFACE(ZedovoviStartupCmd, kZedovoviStartupCmdImpl);
