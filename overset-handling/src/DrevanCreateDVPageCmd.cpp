#include "DrevanCreateDVPageCmd.h"

#include <algorithm>
#include <vector>

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DrevanPrefs.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IGeometryUtils.h"
#include "IHierarchy.h"
#include "ILayoutCmdData.h"
#include "ILayoutUtils.h"
#include "IMargins.h"
#include "IMultiColumnTextFrame.h"
#include "IPageList.h"
#include "IPageSetupPrefs.h"
#include "ISectionList.h"
#include "ISpread.h"
#include "ISpreadLayer.h"
#include "ISpreadList.h"
#include "ITextColumns.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PreferenceUtils.h"
#include "TextIDs.h"

namespace {

constexpr ClassID kNewPageCmdBoss{0x508};
constexpr ClassID kPageSizeCmdBoss{0xF040A};

template <typename T>
InterfacePtr<T> Get(IDataBase* db, UID uid, PMIID iid) {
    return InterfacePtr<T>(static_cast<T*>(db->Instantiate(uid, iid)));
}

UID ParentOf(IDataBase* db, UID uid) {
    InterfacePtr<IHierarchy> hierarchy = Get<IHierarchy>(db, uid, IID_IHIERARCHY);
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

/// The spread of a page (its hierarchy's parent's parent).
UID SpreadOfPage(IDataBase* db, UID page) { return ParentOf(db, ParentOf(db, page)); }

PMRect PageBounds(IDataBase* db, UID page) {
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    return geometry ? geometry->GetItemsBounds(UIDList(UIDRef(db, page)), PMMatrix(), 0) : PMRect();
}

/// A new page in `spread` at `position` with the master of `masterSource`; gNull on failure.
UIDRef NewPage(const UIDRef& spread, int32 position, UID masterSource) {
    IDataBase* db = spread.GetDataBase();
    if (!db || spread.GetUID() == kInvalidUID) return UIDRef::gNull;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageCmdBoss));
    InterfacePtr<ILayoutCmdData> data(cmd, IID_INEWPAGECMDDATA);
    InterfacePtr<ILayoutCmdData> master(cmd, IID_IMASTERCMDDATA);
    if (!data || !master) return UIDRef::gNull;
    data->SetNewPage(spread, 1, position, 0, 0, kPMPageSizeNeighbor);
    cmd->SetItemList(UIDList(spread));
    InterfacePtr<IMasterPage> source = Get<IMasterPage>(db, masterSource, IID_IMASTERPAGE);
    if (source && source->GetMasterSpreadUID() != kInvalidUID)
        master->Edit().target = UIDRef(db, source->GetMasterSpreadUID());
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess || cmd->GetItemList()->Length() == 0)
        return UIDRef::gNull;
    return cmd->GetItemList()->GetRef(0);
}

/// Gives `page` the size of `source`.
void CopyPageSize(IDataBase* db, UID source, UID page) {
    InterfacePtr<IGeometry> geometry = Get<IGeometry>(db, source, IID_IGEOMETRY);
    if (!geometry) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPageSizeCmdBoss));
    InterfacePtr<ILayoutCmdData> data(cmd, IID_IPAGESIZECMDDATA);
    if (!data) return;
    const PMRect bounds = geometry->GetPathBoundingBox();
    data->Edit().rect = PMRect(PMPoint(0, 0), bounds.RightBottom());
    cmd->SetItemList(UIDList(UIDRef(db, page)));
    cmd->SetUndoability(ICommand::kRegularUndo);
    CmdUtils::ProcessCommand(cmd.get());
}

/// Threads an empty copy of each frame of `story` that lies on `page` (last first, so the copies
/// keep their sources' order) after the story's current last frame. False when a copy failed.
bool CopyStoryFrames(IDataBase* db, UID story, UID page, int32 pageIndex, const UIDRef& spreadLayer,
                     PMReal dx) {
    InterfacePtr<IFrameList> frames = Get<IFrameList>(db, story, IID_IFRAMELIST);
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<IDuplicateUtils> duplicate(UtilsBoss::QueryUtils<IDuplicateUtils>());
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    if (!frames || !layout || !duplicate || !text || frames->GetFrameCount() == 0) return false;
    (void)pageIndex;
    InterfacePtr<ITextColumns> last =
        Get<ITextColumns>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_ITEXTCOLUMNS);
    if (!last) return false;
    const UIDRef after(db, last->GetMultiColumnItemUID());
    std::vector<UID> sources;
    for (int32 i = frames->GetFrameCount() - 1; i >= 0; --i) {
        InterfacePtr<ITextColumns> column =
            Get<ITextColumns>(db, frames->GetNthFrameUID(i), IID_ITEXTCOLUMNS);
        if (!column) continue;
        const UID graphic = column->GetGraphicFrameUID();
        if (layout->GetOwnerPageUID(UIDRef(db, graphic)) != page) continue;
        if (std::find(sources.begin(), sources.end(), graphic) == sources.end()) sources.push_back(graphic);
    }
    for (UID source : sources) {
        InterfacePtr<ICommand> cmd(
            duplicate->CreateDuplicateCommand(UIDList(UIDRef(db, source)), PMPoint(dx, 0), spreadLayer));
        if (!cmd || CmdUtils::ProcessCommand(cmd.get()) != kSuccess || cmd->GetItemList()->Length() == 0)
            return false;
        const UIDRef copy = cmd->GetItemList()->GetRef(0);
        InterfacePtr<ITextFrameUtils> frameUtils(UtilsBoss::QueryUtils<ITextFrameUtils>());
        if (!frameUtils) return false;
        InterfacePtr<IMultiColumnTextFrame> multiColumn =
            Get<IMultiColumnTextFrame>(db, frameUtils->GetTextFrameUID(copy, 0), IID_IMULTICOLUMNTEXTFRAME);
        if (!multiColumn) return false;
        InterfacePtr<ITextModel> copyStory =
            Get<ITextModel>(db, multiColumn->GetTextModelUID(), IID_ITEXTMODEL);
        if (!copyStory) return false;
        // A copy that still names the source story (not one of its frames yet) holds no text of
        // its own: deleting would empty the marked story itself.
        if (multiColumn->GetTextModelUID() != story && copyStory->TotalLength() > 1) {
            InterfacePtr<ITextModelCmds> edits(copyStory, UseDefaultIID());
            InterfacePtr<ICommand> del(edits ? edits->DeleteCmd(0, copyStory->TotalLength() - 1) : nullptr);
            if (!del || CmdUtils::ProcessCommand(del.get()) != kSuccess) return false;
        }
        if (text->LinkTextFrameAfter(copy, after, 0) != kSuccess) return false;
        InterfacePtr<IFrameComposer> composer = Get<IFrameComposer>(db, story, IID_IFRAMECOMPOSER);
        InterfacePtr<IFrameList> list = Get<IFrameList>(db, story, IID_IFRAMELIST);
        while (composer && list && list->GetFirstDamagedFrameIndex() >= 0 &&
               composer->RecomposeThruLastFrame() > 0) {
        }
    }
    return true;
}

/// Copies the text frames of marked stories on `page` (index `pageIndex` of `spread`) onto
/// `spreadLayer`, moved by `dx`; each story once.
void CopyFrames(IDataBase* db, UID spread, UID page, const UIDRef& spreadLayer, PMReal dx) {
    InterfacePtr<ISpread> source = Get<ISpread>(db, spread, IID_ISPREAD);
    if (!source) return;
    const int32 pageIndex = source->GetPageIndex(page);
    UIDList items(db);
    source->GetItemsOnPage(pageIndex, &items, kFalse, kTrue);
    InterfacePtr<ITextFrameUtils> frameUtils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!frameUtils) return;
    std::vector<UID> handled;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IIntData> kind = Get<IIntData>(db, items[i], IID_IFRAMEKIND);
        if (!kind || (kind->Get() != 4 && kind->Get() != 5)) continue;
        InterfacePtr<IMultiColumnTextFrame> multiColumn = Get<IMultiColumnTextFrame>(
            db, frameUtils->GetTextFrameUID(items.GetRef(i), 0), IID_IMULTICOLUMNTEXTFRAME);
        if (!multiColumn) continue;
        const UID story = multiColumn->GetTextModelUID();
        InterfacePtr<ITextModel> model = Get<ITextModel>(db, story, IID_ITEXTMODEL);
        InterfacePtr<IDrevanPluginData> mark(model, IID_IDREVANSTORYDATA);
        if (!mark || std::find(handled.begin(), handled.end(), story) != handled.end() || !mark->GetFlag())
            continue;
        handled.push_back(story);
        CopyStoryFrames(db, story, page, pageIndex, spreadLayer, dx);
    }
}

/// Where the new page goes: a spread and a page index in it.
struct Place {
    UID spread;
    int32 position;
};

Place Insertion(IDataBase* db, UID sourceSpread, UID sourcePage, int32 placement) {
    InterfacePtr<ISpread> spread = Get<ISpread>(db, sourceSpread, IID_ISPREAD);
    Place place{sourceSpread, spread ? spread->GetPageIndex(sourcePage) + 1 : 0};
    if (placement == 2) {
        InterfacePtr<ISpreadList> spreads = Get<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST);
        if (!spreads || spreads->GetSpreadCount() == 0) return Place{kInvalidUID, 0};
        const UID last = spreads->GetNthSpreadUID(spreads->GetSpreadCount() - 1);
        InterfacePtr<ISpread> lastSpread = Get<ISpread>(db, last, IID_ISPREAD);
        if (!lastSpread) return Place{kInvalidUID, 0};
        return Place{last, lastSpread->GetNumPages()};
    }
    if (placement != 1) return place;
    InterfacePtr<ISectionList> sections = Get<ISectionList>(db, db->GetRootUID(), IID_ISECTIONLIST);
    InterfacePtr<IPageList> pages = Get<IPageList>(db, db->GetRootUID(), IID_IPAGELIST);
    if (!sections || !pages) return Place{kInvalidUID, 0};
    const int32 index = pages->GetPageIndex(sourcePage);
    for (int32 n = 0; n < sections->GetSectionCount(); ++n) {
        const UID firstPage = sections->GetSectionFirstPage(n);
        if (firstPage == kInvalidUID) break;
        const int32 first = pages->GetPageIndex(firstPage);
        const int32 last = first + sections->GetSectionPageCount(n, 0) - 1;
        if (index < first || index > last) continue;
        const UID lastPage = pages->GetNthPageUID(last);
        InterfacePtr<IHierarchy> hierarchy = Get<IHierarchy>(db, lastPage, IID_IHIERARCHY);
        InterfacePtr<ISpread> lastSpread =
            hierarchy ? Get<ISpread>(db, hierarchy->GetSpreadUID(), IID_ISPREAD) : InterfacePtr<ISpread>();
        if (lastSpread) place = Place{hierarchy->GetSpreadUID(), lastSpread->GetPageIndex(lastPage) + 1};
        break;
    }
    return place;
}

}  // namespace

void DrevanCreateDVPageCmd::Do() {
    const UIDList& items = *GetItemList();
    IDataBase* db = items.GetDataBase();
    if (items.Length() != 1 || !db) return;
    InterfacePtr<IFrameList> frames = Get<IFrameList>(db, items[0], IID_IFRAMELIST);
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    if (!frames || !text || !text->IsOverset(items.GetRef(0)) || frames->GetFrameCount() == 0) return;
    InterfacePtr<IDocument> document = Get<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT);
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    if (!document || !prefs) return;

    InterfacePtr<ITextColumns> last =
        Get<ITextColumns>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_ITEXTCOLUMNS);
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<ILayerUtils> layers(UtilsBoss::QueryUtils<ILayerUtils>());
    if (!last || last->IsOnLockedLayer() || !layout || !layers) return;
    const UIDRef lastFrame(db, last->GetGraphicFrameUID());
    const UID sourcePage = layout->GetOwnerPageUID(lastFrame);
    if (sourcePage == kInvalidUID) return;
    InterfacePtr<ISpreadLayer> lastLayer =
        Get<ISpreadLayer>(db, layers->GetSpreadLayerUID(lastFrame), IID_ISPREADLAYER);
    if (!lastLayer) return;
    const UID docLayer = lastLayer->GetDocLayerUID();
    const UID sourceSpread = SpreadOfPage(db, sourcePage);
    if (!Get<ISpread>(db, sourceSpread, IID_ISPREAD)) return;

    const Place place = Insertion(db, sourceSpread, sourcePage, prefs->GetPagePlacement());
    if (place.spread == kInvalidUID) return;
    InterfacePtr<IPageSetupPrefs> setup(
        AdoptAs<IPageSetupPrefs>(QueryPreferences(IID_IPAGESETUPPREFS, document.get())));
    if (!setup) return;

    const UIDRef page = NewPage(UIDRef(db, place.spread), place.position, sourcePage);
    if (page == UIDRef::gNull) return;
    CopyPageSize(db, sourcePage, page.GetUID());
    const PMReal dx = PageBounds(db, page.GetUID()).Left() - PageBounds(db, sourcePage).Left();
    InterfacePtr<ISpread> newSpread = Get<ISpread>(db, SpreadOfPage(db, page.GetUID()), IID_ISPREAD);
    if (!newSpread) return;
    const UID spreadLayer = newSpread->QueryLayerUID(docLayer, kFalse);
    if (spreadLayer == kInvalidUID) return;
    CopyFrames(db, sourceSpread, sourcePage, UIDRef(db, spreadLayer), dx);
}

PMString* DrevanCreateDVPageCmd::CreateName() {
    return new PMString("Create Drevan page", PMString::kNoTranslate);
}
