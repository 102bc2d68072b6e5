/*
 * Shares the plug-in's state and dialog helpers: the find position on the session, a workspace's
 * current swatch, the open info dialog and Find Next Use. The info dialog keeps its shown swatch
 * in IUIDData; ShowInDialog stores a swatch there and refills the fields. Each move of the dialog
 * resets the find position to 0, so the next FindNextUseOf restarts and then stores where it got
 * to.
 */
#include "SorlinShell.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICurrentSwatch.h"
#include "IDialog.h"
#include "IDialogController.h"
#include "IDialogMgr.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "ISorlinSwatchUtils.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "RsrcSpec.h"
#include "SorlinID.h"
#include "UIDList.h"

namespace SorlinShell {

IDialog* CreateDialog(RsrcID view, int32 type) {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    if (!dialogs) return nullptr;
    return dialogs->CreateNewDialog(RsrcSpec(app->GetUILocale(), kSorlinPluginID, kViewRsrcType, view, kTrue),
                                    static_cast<IDialog::DialogType>(type), kTrue, kTrue);
}

// The reference is released from the smart pointer, so the caller owns it.
IIntData* QueryFindPosition() {
    ISession* session = PlugInSession();
    return QueryAs<IIntData>(session, IID_ISORLINFINDPOSITION).forget();
}

namespace {

// Reads the current swatch through the workspace's graphic state, using the database of the
// current-swatch object; a null workspace or missing interface gives gNull.
UIDRef CurrentSwatchOf(IPMUnknown* workspace) {
    InterfacePtr<IGraphicState> state(workspace, UseDefaultIID());
    InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
    if (!current) return UIDRef::gNull;
    return UIDRef(::GetDataBase(current.get()), current->GetCurrentSwatch());
}

}  // namespace

UIDRef CurrentSwatch(IActiveContext* context) {
    return CurrentSwatchOf(context ? context->GetContextWorkspace() : nullptr);
}

UIDRef CurrentSwatchAfterClosing(IDataBase* closing) {
    ISession* session = PlugInSession();
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
    // The front document is the last of the list; the one before it comes to the front.
    for (int32 n = documents ? documents->GetDocCount() - 1 : -1; n >= 0; --n) {
        // Walking back from the front, the first document outside the closing database decides:
        // with three open and index 2 closing, index 1 is used.
        IDocument* document = documents->GetNthDoc(n);
        if (!document || ::GetDataBase(document) == closing) continue;
        const UIDRef workspace = document->GetDocWorkSpace();
        IDataBase* db = workspace.GetDataBase();
        InterfacePtr<IPMUnknown> boss(db ? db->Instantiate(workspace.GetUID(), IID_IUNKNOWN) : nullptr);
        return CurrentSwatchOf(boss.get());
    }
    // Reached when there is no document list or every open document is the closing one.
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return CurrentSwatchOf(workspace.get());
}

void LeaveClosingDocument(IDataBase* closing) {
    IDialog* dialog = FindInfoDialog();
    InterfacePtr<IUIDData> shown(dialog, UseDefaultIID());
    // Acts only when the dialog shows a swatch from the closing database; otherwise the dialog and
    // find position are left alone.
    if (!closing || !shown || shown->GetRef().GetDataBase() != closing) return;
    ISession* session = PlugInSession();
    ShowInDialog(dialog, CurrentSwatchAfterClosing(closing), session ? session->GetActiveContext() : nullptr);
    // The next find starts again, in the document now in front.
    InterfacePtr<IIntData> position(QueryFindPosition());
    if (position) position->Set(0);
}

IDialog* FindInfoDialog() {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDialogList> dialogs(app, UseDefaultIID());
    return dialogs ? dialogs->FindDialog(kSorlinInfoDialogBoss) : nullptr;
}

void ShowInDialog(IDialog* dialog, const UIDRef& swatch, IActiveContext* context) {
    InterfacePtr<IUIDData> shown(dialog, UseDefaultIID());
    if (shown) shown->Set(swatch);
    InterfacePtr<IDialogController> controller(dialog, UseDefaultIID());
    if (controller) controller->InitializeDialogFields(context);
}

// Checks in order for a database, a valid UID, a UID the database knows and a class for it; the
// first failing check returns false.
bool SwatchExists(const UIDRef& swatch) {
    IDataBase* db = swatch.GetDataBase();
    return db && swatch.GetUID() != kInvalidUID && db->IsValidUID(swatch.GetUID()) &&
           db->GetClass(swatch.GetUID()) != kInvalidClass;
}

void FindNextUseOf(const UIDRef& swatch, IIntData* position) {
    InterfacePtr<ISorlinSwatchUtils> utils(UtilsBoss::QueryUtils<ISorlinSwatchUtils>());
    if (!utils || !position) return;
    // Position 0 means restart; any other value continues from the last find.
    const bool16 restart = position->Get() == 0 ? kTrue : kFalse;
    const int32 found = utils->FindNextUse(UIDList(swatch), restart, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                           kTrue, kTrue, kTrue);
    position->Set(found);
}

}  // namespace SorlinShell
