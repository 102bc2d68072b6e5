/*
 * Do writes the command's boolean into the mark of each listed story. The host then runs DoNotify,
 * which passes the same item list to the page-item utilities so the document's observers hear
 * which stories changed.
 */
#include "DrevanSetDVFlagCmd.h"

#include "DataInterfaces.h"
#include "IDataBase.h"
#include "IDrevanPluginData.h"
#include "IPageItemUtils.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "CreateObject.h"

void DrevanSetDVFlagCmd::Do() {
    InterfacePtr<IBoolData> value(this, UseDefaultIID());
    if (!value) return;
    const UIDList& items = *GetItemList();
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<ITextModel> story(
            InstantiateAs<ITextModel>(items.GetDataBase(), items[i], IID_ITEXTMODEL));
        // Stories before this item keep the value already written, so a mixed list is applied only
        // up to its first non-story.
        if (!story) return;
        InterfacePtr<IDrevanPluginData> mark(story, IID_IDREVANSTORYDATA);
        if (!mark) return;
        mark->SetFlag(value->Get());
    }
}

void DrevanSetDVFlagCmd::DoNotify() {
    const UIDList& items = *GetItemList();
    // An empty item list sends no notification.
    if (items.Length() == 0) return;
    InterfacePtr<IPageItemUtils> utils(UtilsBoss::QueryUtils<IPageItemUtils>());
    if (utils)
        utils->NotifyDocumentObservers(items, kDrevanMarkChangedMessage, IID_IDREVANNOTIFICATION, this);
}

PMString* DrevanSetDVFlagCmd::CreateName() { return new PMString("Set Drevan", PMString::kNoTranslate); }
