#include "DrevanDocumentObserver.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "CommandProcessorIDs.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DrevanHandleOversetCmd.h"
#include "DrevanPrefs.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ImplementationAs.h"
#include "IObserver.h"
#include "IMultiColumnTextFrame.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextColumns.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "TextIDs.h"

namespace {

/// The host's text-frame options command, whose changes may unmark the frame's story.
constexpr ClassID kTextFrameOptionsCmdBoss{0x265};

/// The protocols the observer listens under, in the order of attaching.
const PMIID kProtocols[] = {IID_ITEXTFRAMEPROTOCOL, IID_ICOMMANDNOTIFICATION, IID_IDREVANNOTIFICATION};

/// A text frame was recomposed: when its story is marked and oversets, its handling is scheduled.
void CheckOverset(ISubject* subject) {
    InterfacePtr<ITextColumns> column(subject, IID_ITEXTCOLUMNS);
    IDataBase* db = column ? ::GetDataBase(column.get()) : nullptr;
    if (!db) return;
    const UIDRef story(db, column->GetTextModelUID());
    InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story.GetUID(), IID_ITEXTMODEL));
    InterfacePtr<IDrevanPluginData> mark(text, IID_IDREVANSTORYDATA);
    if (!mark || !mark->GetFlag()) return;
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    if (utils && utils->IsOverset(story))
        DrevanHandleOversetCmd::Schedule(kDrevanHandleOversetCmdBoss, story);
}

/// The text-frame options command is about to change a frame: its story loses its mark.
void UnmarkChangedFrame(ICommand* cause) {
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    if (!prefs || !prefs->GetRemoveFlag()) return;
    if (::GetClass(cause) != kTextFrameOptionsCmdBoss) return;
    const UIDList* items = cause->GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db || items->Length() == 0) return;
    InterfacePtr<IMultiColumnTextFrame> frame(
        InstantiateAs<IMultiColumnTextFrame>(db, (*items)[0], IID_IMULTICOLUMNTEXTFRAME));
    if (!frame) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanSetDVFlagCmdBoss));
    InterfacePtr<IBoolData> value(cmd, UseDefaultIID());
    if (!cmd || !value) return;
    cmd->SetItemList(UIDList(db, frame->GetTextModelUID()));
    cmd->SetName(PMString(kDrevanDisableDVKey));
    value->Set(kFalse);
    CmdUtils::ProcessCommand(cmd.get());
}

/// The command processor's subject, which tells of undo and redo; null without a session.
ISubject* QueryProcessorSubject() {
    ISession* session = PlugInSession();
    InterfacePtr<IPMUnknown> processor(session ? session->QueryCommandProcessor() : nullptr);
    return processor ? QueryAs<ISubject>(processor, IID_ISUBJECT).forget() : nullptr;
}

}  // namespace

void DrevanDocumentObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                    void* changedBy) {
    // Before-do messages come under the command protocol, the command itself as the cause.
    if (change == kBeforeDoMessage && protocol == IID_ICOMMANDNOTIFICATION) {
        const ClassID cls = changedBy ? ::GetClass(static_cast<ICommand*>(changedBy)) : ClassID();
        if (cls != kDrevanHandleOversetCmdBoss && cls != kDrevanCreateDVPageCmdBoss) steppedBack_ = false;
        // A story marked anew has its reason told again.
        const UIDList* items =
            cls == kDrevanSetDVFlagCmdBoss ? static_cast<ICommand*>(changedBy)->GetItemList() : nullptr;
        for (int32 i = 0; items && i < items->Length(); ++i) told_.erase((*items)[i]);
        if (changedBy) UnmarkChangedFrame(static_cast<ICommand*>(changedBy));
    } else if (protocol == IID_ICOMMANDPROCESSORNOTIFY &&
               (change == kAfterUndoMessage || change == kAfterRedoMessage)) {
        // The document as undo or redo left it is the person's: its overset waits for a change.
        steppedBack_ = true;
    } else if (change == kRecomposeFrameChange && protocol == IID_ITEXTFRAMEPROTOCOL && !steppedBack_) {
        CheckOverset(subject);
    }
}

void DrevanDocumentObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (!subject) return;
    for (const PMIID& protocol : kProtocols) {
        if (!subject->IsAttached(this, protocol, IID_IDREVANDOCOBSERVER))
            subject->AttachObserver(this, protocol, IID_IDREVANDOCOBSERVER);
    }
    InterfacePtr<ISubject> processor(QueryProcessorSubject());
    if (processor && !processor->IsAttached(this, IID_ICOMMANDPROCESSORNOTIFY, IID_IDREVANDOCOBSERVER))
        processor->AttachObserver(this, IID_ICOMMANDPROCESSORNOTIFY, IID_IDREVANDOCOBSERVER);
}

void DrevanDocumentObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (!subject) return;
    for (const PMIID& protocol : kProtocols) {
        if (subject->IsAttached(this, protocol, IID_IDREVANDOCOBSERVER))
            subject->DetachObserver(this, protocol, IID_IDREVANDOCOBSERVER);
    }
    InterfacePtr<ISubject> processor(QueryProcessorSubject());
    if (processor && processor->IsAttached(this, IID_ICOMMANDPROCESSORNOTIFY, IID_IDREVANDOCOBSERVER))
        processor->DetachObserver(this, IID_ICOMMANDPROCESSORNOTIFY, IID_IDREVANDOCOBSERVER);
}

void DrevanDocumentObserver::TellWhyOverset(IDataBase* db, UID story, const char* key) {
    InterfacePtr<IDocument> document(db ? InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT)
                                        : nullptr);
    InterfacePtr<IObserver> observer(document, IID_IDREVANDOCOBSERVER);
    DrevanDocumentObserver* self = ImplementationAs<DrevanDocumentObserver>(observer);
    if (self && !self->told_.insert(story).second) return;
    CAlert::InformationAlert(PMString(key));
}
