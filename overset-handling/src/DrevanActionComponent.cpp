#include "DrevanActionComponent.h"

#include "ActionDefs.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DrevanHandleOversetCmd.h"
#include "DrevanID.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IAdornments.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDrevanPluginData.h"
#include "IDrevanSelectionSuite.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "ILayoutUIUtils.h"
#include "ISelectionManager.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "QuarnelCoreInterfaces.h"
#include "TextIDs.h"

namespace {

/// The stories of the context's selection, on `db`; empty without a suite.
UIDList SelectedStories(IActiveContext* context, IDataBase* db) {
    UIDList stories(db);
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    InterfacePtr<IDrevanSelectionSuite> suite(QueryAs<IDrevanSelectionSuite>(selection));
    if (suite && db) suite->CollectStories(stories);
    return stories;
}

/// The front document's database, null without one.
IDataBase* FrontDataBase() {
    InterfacePtr<ILayoutUIUtils> ui(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDocument* front = ui ? ui->GetFrontDocument() : nullptr;
    return front ? ::GetDataBase(front) : nullptr;
}

/// Whether every story up to the first one without a mark is marked; false for no stories.
bool AllMarked(const UIDList& stories) {
    if (stories.Length() == 0) return false;
    for (int32 i = 0; i < stories.Length(); ++i) {
        InterfacePtr<ITextModel> story(
            InstantiateAs<ITextModel>(stories.GetDataBase(), stories[i], IID_ITEXTMODEL));
        InterfacePtr<IDrevanPluginData> mark(story, IID_IDREVANSTORYDATA);
        if (!mark) break;
        if (!mark->GetFlag()) return false;
    }
    return true;
}

/// Whether the first story's last frame lies on a master spread.
bool EndsOnMasterSpread(const UIDList& stories) {
    if (stories.Length() == 0) return false;
    IDataBase* db = stories.GetDataBase();
    InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db, stories[0], IID_IFRAMELIST));
    if (!frames || frames->GetFrameCount() == 0) return false;
    InterfacePtr<IHierarchy> last(
        InstantiateAs<IHierarchy>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_IHIERARCHY));
    if (!last || last->GetSpreadUID() == kInvalidUID) return false;
    return db->GetClass(last->GetSpreadUID()) == kMasterSpreadBoss;
}

UID ParentOf(IDataBase* db, UID uid) {
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

/// Whether the graphic frame carries the marker among its adornments of the marker's draw order.
/// An adornment class that cannot draw ends the search.
bool HasMarker(IDataBase* db, UID graphicFrame) {
    InterfacePtr<IAdornmentList> list(InstantiateAs<IAdornmentList>(db, graphicFrame, IID_IADORNMENTLIST));
    if (!list) return false;
    for (const ClassID cls : list->GetAdornmentsOfOrder(kDrevanMarkerDrawOrder)) {
        InterfacePtr<IAdornmentShape> shape(
            AdoptAs<IAdornmentShape>(::CreateObject(cls, IID_IADORNMENTSHAPE)));
        if (!shape) return false;
        if (cls == kDrevanFrameAdornmentBoss) return true;
    }
    return false;
}

ErrorCode ProcessAdornmentCmd(IDataBase* db, UID graphicFrame, bool16 add) {
    InterfacePtr<ICommand> cmd(AdoptAs<ICommand>(
        ::CreateObject(add ? kAddAdornmentCmdBoss : kRemoveAdornmentCmdBoss, IID_ICOMMAND)));
    InterfacePtr<IClassIDData> cls(cmd, IID_ICLASSIDDATA);
    if (!cmd || !cls) return kFailure;
    cmd->SetItemList(UIDList(db, graphicFrame));
    cls->Set(kDrevanFrameAdornmentBoss);
    return CmdUtils::ProcessCommand(cmd.get());
}

/// Adds (`enable`) the marker to each frame of the stories that lacks it, or removes it where it
/// is; a story without its text ends the walk, a frame without its graphic frame or a failing
/// command ends its story's frames.
void UpdateMarkers(const UIDList& stories, bool16 enable) {
    IDataBase* db = stories.GetDataBase();
    for (int32 i = 0; i < stories.Length(); ++i) {
        InterfacePtr<ITextModel> story(InstantiateAs<ITextModel>(db, stories[i], IID_ITEXTMODEL));
        InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
        if (!story || !frames) return;
        for (int32 n = 0; n < frames->GetFrameCount(); ++n) {
            const UID graphicFrame = ParentOf(db, ParentOf(db, frames->GetNthFrameUID(n)));
            if (graphicFrame == kInvalidUID) break;
            if (HasMarker(db, graphicFrame) == bool(enable)) continue;
            if (ProcessAdornmentCmd(db, graphicFrame, enable) != kSuccess) break;
        }
    }
}

/// Recomposes the stories in turn and schedules the handling of each that oversets. A story
/// composed before it was marked reports nothing when it is recomposed here, so a story left to a
/// later composition notice could stay overset for good.
void HandleOversetStories(const UIDList& stories) {
    IDataBase* db = stories.GetDataBase();
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    if (!text) return;
    for (int32 i = 0; i < stories.Length(); ++i) {
        InterfacePtr<ITextModel> story(InstantiateAs<ITextModel>(db, stories[i], IID_ITEXTMODEL));
        InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
        InterfacePtr<IFrameComposer> composer(story, IID_IFRAMECOMPOSER);
        if (!story || !frames || !composer) return;
        composer->RecomposeThruLastFrame();
        if (text->IsOverset(stories.GetRef(i)))
            DrevanHandleOversetCmd::Schedule(kDrevanHandleOversetCmdBoss, stories.GetRef(i));
    }
}

}  // namespace

void DrevanActionComponent::MarkSelectedStories(IActiveContext* context, bool16 enable) {
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!db) return;
    const UIDList stories = SelectedStories(context, db);
    {
        CmdUtils::SequenceContext sequence;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanSetDVFlagCmdBoss));
        InterfacePtr<IBoolData> value(cmd, UseDefaultIID());
        if (!cmd || !value) return;
        cmd->SetItemList(stories);
        cmd->SetName(PMString(enable ? kDrevanEnableDVKey : kDrevanDisableDVKey));
        value->Set(enable);
        if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) return;
        UpdateMarkers(stories, enable);
    }
    if (enable) HandleOversetStories(stories);
}

void DrevanActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list, GSysPoint,
                                               IPMUnknown*) {
    if (!list) return;
    const UIDList stories = SelectedStories(context, FrontDataBase());
    for (int32 n = 0; n < list->Length(); ++n) {
        int16 state = kDisabled_Unselected;
        if (stories.Length() > 0 && list->GetNthAction(n) == kDrevanMarkActionID) {
            if (!EndsOnMasterSpread(stories))
                state = AllMarked(stories) ? kEnabledAndChecked : kEnabledAction;
        }
        list->SetNthActionState(n, state);
    }
}

void DrevanActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) {
    if (action == kDrevanPrefsActionID) {
        InterfacePtr<IQuarnelCoreUtils> core(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
        if (core) core->ShowPreferencesPanel(WidgetID(kDrevanPrefix));
    } else if (action == kDrevanMarkActionID) {
        MarkSelectedStories(context, AllMarked(SelectedStories(context, FrontDataBase())) ? kFalse : kTrue);
    }
}
