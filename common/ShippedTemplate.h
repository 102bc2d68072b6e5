#pragma once
// Flowing a text file a deliverable wrote into a template it ships in the application folder
// ("Plug-Ins/Quarnel/NAME"): the template opens as an untitled copy and the file, imported as
// tagged text, is placed into the template's frame labelled "Body".
#include <functional>

#include "AFile.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "FileUtils.h"
#include "ICommand.h"
#include "IDocumentCommands.h"
#include "IHierarchy.h"
#include "IImportFileCmdData.h"
#include "IPageItemLabel.h"
#include "IPlaceBehavior.h"
#include "ISpreadList.h"
#include "IURIUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "TextImportIDs.h"

/// The first item on the spreads of `document` whose label is exactly "Body"; kInvalidUID when
/// none.
inline UID FindBodyFrame(IDataBase* db, UID document) {
    InterfacePtr<ISpreadList> spreads(db ? InstantiateAs<ISpreadList>(db, document, IID_ISPREADLIST)
                                         : nullptr);
    for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
        const UID spreadUID = spreads->GetNthSpreadUID(i);
        InterfacePtr<IPMUnknown> spread(db->Instantiate(spreadUID, IID_ISPREAD));
        InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, spreadUID, IID_IHIERARCHY));
        if (!spread || !hierarchy) continue;
        UIDList labelled(db);
        hierarchy->GetDescendants(&labelled, IID_IPAGEITEMLABEL);
        for (int32 n = 0; n < labelled.Length(); ++n) {
            InterfacePtr<IPageItemLabel> label(
                InstantiateAs<IPageItemLabel>(db, labelled[n], IID_IPAGEITEMLABEL));
            if (label && label->GetLabel() == PMString("Body", PMString::kNoTranslate)) return labelled[n];
        }
    }
    return kInvalidUID;
}

/// When the template `templateName` is installed and `askToOpen` says yes, opens it and flows
/// `text` into its "Body" frame. A missing frame, a refused import or placing leaves the file and
/// the opened template as they are, with the global error code cleared for the person's next
/// command.
inline void FlowIntoShippedTemplate(const char* templateName, const IDFile& text,
                                    const std::function<bool()>& askToOpen) {
    IDFile path;
    if (!FileUtils::GetAppInstallationFolder(&path)) return;
    FileUtils::AppendPath(&path, PMString("Plug-Ins", PMString::kNoTranslate));
    FileUtils::AppendPath(&path, PMString("Quarnel", PMString::kNoTranslate));
    FileUtils::AppendPath(&path, PMString(templateName, PMString::kNoTranslate));
    if (!adobe::afl::AFile(path).Exists() || !askToOpen()) return;

    InterfacePtr<IDocumentCommands> documents(UtilsBoss::QueryUtils<IDocumentCommands>());
    if (!documents) return;
    const UIDRef document = documents->Open(path, 1, 0, 0, 1, 0);
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) ErrorUtils::PMResetGlobalErrorCode();
    IDataBase* db = document.GetDataBase();
    InterfacePtr<IPMUnknown> opened(db ? db->Instantiate(document.GetUID(), IID_IUNKNOWN) : nullptr);
    if (!opened) return;
    const UID body = FindBodyFrame(db, document.GetUID());
    if (body == kInvalidUID) return;

    InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
    InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportTextFileCmdBoss));
    InterfacePtr<IImportFileCmdData> data(import, UseDefaultIID());
    URI uri;
    if (!uris || !import || !data || !uris->IDFileToURI(text, uri)) return;
    data->Set(db, uri, 0, kTrue, kTrue, kFalse, kInvalidUID);
    if (CmdUtils::ProcessCommand(import) != kSuccess || import->GetItemList()->Length() != 1) {
        ErrorUtils::PMResetGlobalErrorCode();
        return;
    }
    InterfacePtr<IPlaceBehavior> place(InstantiateAs<IPlaceBehavior>(db, body, IID_IPLACEBEHAVIOR));
    if (place &&
        place->ProcessPlace(UIDRef(db, import->GetItemList()->At(0)), UIDRef(db, body), 0, 0, 0) != kSuccess)
        ErrorUtils::PMResetGlobalErrorCode();
}
