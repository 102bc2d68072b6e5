/*
 * Processes a whole document story by story: Do takes the database from its item list, needs the
 * first item to give a story list, then runs one story command per story, each with a one-item
 * list, in the order DocumentStories returns.
 */
#include "FractionsHandleFractionsInDocCmd.h"

#include "CmdUtils.h"
#include "FractionsID.h"
#include "FractionsStoryTexts.h"
#include "IDataBase.h"
#include "IStoryList.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

void FractionsHandleFractionsInDocCmd::Do() {
    const UIDList* items = GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db || items->Length() < 1) return;
    InterfacePtr<IStoryList> list(InstantiateAs<IStoryList>(db, (*items)[0], IID_ISTORYLIST));
    if (!list) return;
    // The stories, each followed by the text of its tables' cells.
    const UIDList stories = FractionsStoryTexts::DocumentStories(db);
    for (int32 n = 0; n < stories.Length(); ++n) {
        const UID story = stories[n];
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
        // The first missing text model, uncreated command or failed command ends the run, and the
        // stories already processed keep their changes.
        if (!text) return;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInStoryCmdBoss));
        if (!cmd) return;
        cmd->SetItemList(UIDList(db, story));
        if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) return;
    }
}

PMString* FractionsHandleFractionsInDocCmd::CreateName() {
    return new PMString(kFractionsHandleFractionInDocCmdKey);
}
