// The page's Export and Import buttons: each leaves a request file that the unload carries
// out at the end of the run, after the person chose the sections and the archive.
#include "CAlert.h"
#include "CWidgetObserver.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "FileUtils.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "IFileDialogs.h"
#include "IPMStream.h"
#include "ISession.h"
#include "ISubject.h"
#include "IZedovoviExportOptions.h"
#include "IZedovoviImportOptions.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "StringParameters.h"
#include "ZedovoviArchive.h"
#include "ZedovoviFiles.h"
#include "ZedovoviID.h"

namespace {

// Looks the key up through PMString::Translate, for the file dialogs' filter name and prompt.
PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// Creates the dialog of the view locale index `rsrc`, closed; the host keeps it.
IDialog* CreateDialog(RsrcID rsrc) {
    return CreateResourceDialog(PlugInSession(), kZedovoviPluginID, rsrc, IDialog::kMovableModal);
}

// Writes a request: the archive's path, then the options. Shows `cantScheduleKey` when the
// file cannot be written whole, else `scheduledKey`.
void WriteRequest(const char* name, IDFile archive, IZedovoviOptions* options, const char* cantScheduleKey,
                  const char* scheduledKey) {
    // The archive's path is written first and the options after it, so whatever reads the request
    // must take them in the same order.
    const IDFile requestFile = ZedovoviFiles::InFolder(name);
    InterfacePtr<IPMStream> request(ZedovoviFiles::CreateWrite(requestFile));
    bool written = false;
    if (request) {
        archive.ReadWrite(request.get());
        options->ReadWrite(request.get());
        // Flushing before the state is read lets a failed write of buffered bytes show up in
        // GetStreamState instead of only at Close.
        request->Flush();
        written = request->GetStreamState() == kStreamStateGood;
        request->Close();
    }
    if (!written) {
        // A request cut short would be carried out wrong at unload.
        if (request) ZedovoviFiles::Delete(requestFile);
        CAlert::ErrorAlert(PMString(cantScheduleKey));
        return;
    }
    CAlert::InformationAlert(PMString(scheduledKey));
}

}  // namespace

// Each press of Export or Import goes through ReplaceScheduled, then ScheduleExport or
// ScheduleImport, and both of these end in WriteRequest.
class ZedovoviPrefsDialogObserver : public AbstractDialogObserver {
public:
    explicit ZedovoviPrefsDialogObserver(IPMUnknown* boss) : AbstractDialogObserver(boss) {}

    // Listens for the boolean control data of the two buttons only; AutoDetach undoes exactly
    // these two attachments.
    void AutoAttach() override {
        AbstractDialogObserver::AutoAttach();
        AttachToWidget(kZedovoviExportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
        AttachToWidget(kZedovoviImportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    }
    void AutoDetach() override {
        AbstractDialogObserver::AutoDetach();
        DetachFromWidget(kZedovoviExportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
        DetachFromWidget(kZedovoviImportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) override {
        // Only a button's change to true, on the boolean-data protocol, starts anything.
        if (change != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
        InterfacePtr<IControlView> view(subject, UseDefaultIID());
        if (!view) return;
        const WidgetID widget = view->GetWidgetID();
        if (widget != kZedovoviExportButtonWidgetID && widget != kZedovoviImportButtonWidgetID) return;
        // The folder must exist before ReplaceScheduled looks for request files in it and before
        // WriteRequest creates one there.
        FileUtils::CreateFolderIfNeeded(ZedovoviFiles::Folder(), kFalse);
        // ReplaceScheduled deletes both request files before one is written, so this observer
        // never leaves an export request and an import request together.
        if (!ReplaceScheduled()) return;
        if (widget == kZedovoviExportButtonWidgetID)
            ScheduleExport();
        else
            ScheduleImport();
    }

private:
    // Asks before a new request replaces a scheduled one; answers whether to go on.
    static bool ReplaceScheduled() {
        const IDFile exportRequest = ZedovoviFiles::InFolder(kZedovoviExportRequestFile);
        const IDFile importRequest = ZedovoviFiles::InFolder(kZedovoviImportRequestFile);
        // With neither request file present there is nothing to replace and nobody is asked.
        if (!ZedovoviFiles::Exists(exportRequest) && !ZedovoviFiles::Exists(importRequest)) return true;
        // Only answer 1, the first button ("Yes"), goes on; any other answer keeps the old request
        // and schedules nothing.
        if (CAlert::ModalAlert(PMString(kZedovoviAlreadyScheduledKey), PMString("Yes"), PMString("No"),
                               PMString(), 1, kZedovoviQuestionIcon) != 1)
            return false;
        // Both files are deleted whichever one existed, since the new request may be of the other
        // kind.
        ZedovoviFiles::Delete(exportRequest);
        ZedovoviFiles::Delete(importRequest);
        return true;
    }

    static void ScheduleExport() {
        IDialog* dialog = CreateDialog(kZedovoviExportDialogRsrcID);
        if (!dialog) return;
        // The host lets go of a closed dialog: what is read afterwards is held here.
        InterfacePtr<IBoolData> applied(dialog, UseDefaultIID());
        InterfacePtr<IZedovoviExportOptions> options(dialog, UseDefaultIID());
        dialog->Open();
        dialog->WaitForDialog();
        // The dialog's boolean data reads true only once the dialog applied, so a cancelled export
        // stops here before any file dialog.
        if (!applied || !options || !applied->Get()) return;

        InterfacePtr<ISaveFileDialog> save(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
        if (!save) return;
        save->SetOptions(kZedovoviSaveDialogOptions);
        save->AddFilter(Translated(kZedovoviFileFilterNameKey),
                        PMString(kZedovoviArchiveExtension, PMString::kNoTranslate),
                        kZedovoviArchiveFileType);
        // This is only the name proposed in the save dialog; the file actually used is taken from
        // GetFile, since the person may choose another.
        IDFile archive(kZedovoviProposedArchiveName);
        if (!save->DoDialog(&archive, Translated(kZedovoviChooseExportFileKey))) return;
        WriteRequest(kZedovoviExportRequestFile, save->GetFile(), options.get(),
                     kZedovoviCantScheduleExportKey, kZedovoviRestartAfterExportKey);
    }

    static void ScheduleImport() {
        InterfacePtr<IOpenFileDialog> open(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
        if (!open) return;
        open->AddFilter(Translated(kZedovoviFileFilterNameKey),
                        PMString(kZedovoviArchiveExtension, PMString::kNoTranslate),
                        kZedovoviArchiveFileType);
        // Goes on only when exactly one file was chosen; a cancel, no file or several files all
        // stop here.
        if (!open->DoDialog(Translated(kZedovoviChooseImportFileKey)) || open->GetFileCount() != 1) return;
        const IDFile archive = open->GetNthFile(0);

        ZedovoviArchive::Flags flags{};
        // CheckArchive reads the whole archive before anything is offered, and fills flags with
        // the sections its header marks as present.
        const ZedovoviArchive::Outcome checked = ZedovoviArchive::CheckArchive(archive, flags);
        if (checked == ZedovoviArchive::Outcome::kNotOpened) {
            PMString text(kZedovoviCantOpenReadFileKey);
            // The chosen file's name replaces the parameter in the message, so the person sees
            // which file could not be opened.
            StringUtils::ReplaceStringParameters(&text, FileUtils::GetFileName(archive));
            CAlert::ErrorAlert(text);
            return;
        }
        // A damaged archive would only fail at the end of the run, with nobody there to see it.
        if (checked != ZedovoviArchive::Outcome::kDone) {
            CAlert::ErrorAlert(PMString(kZedovoviInvalidPrefsFileKey));
            return;
        }

        IDialog* dialog = CreateDialog(kZedovoviImportDialogRsrcID);
        if (!dialog) return;
        InterfacePtr<IBoolData> applied(dialog, UseDefaultIID());
        InterfacePtr<IZedovoviImportOptions> options(dialog, UseDefaultIID());
        // Unlike the export, the options are needed before the dialog opens, because the offered
        // values are stored into them.
        if (!applied || !options) return;
        ZedovoviSectionValues offered{};
        // Present sections get 1 and absent ones -1. In
        // ZedovoviSectionsDialog::InitializeSections, 1 selects a box and a value below 0 can
        // disable it: for flags false,false,false,true,true,false,false,false only boxes 4 and 5
        // are selected.
        for (int32 s = 0; s < kZedovoviSectionCount; ++s) offered[s] = flags[s] ? 1 : -1;
        ZedovoviSetValues(*options, offered);
        dialog->Open();
        dialog->WaitForDialog();
        // A cancelled import writes no request; the check above leaves nothing behind.
        if (!applied->Get()) return;
        WriteRequest(kZedovoviImportRequestFile, archive, options.get(), kZedovoviCantScheduleImportKey,
                     kZedovoviRestartAfterImportKey);
    }
};

CREATE_PMINTERFACE(ZedovoviPrefsDialogObserver, kZedovoviPrefsDialogObserverImpl);
