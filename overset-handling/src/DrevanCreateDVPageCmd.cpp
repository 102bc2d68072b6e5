#include "DrevanCreateDVPageCmd.h"

#include <algorithm>
#include <vector>

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DrevanDocumentObserver.h"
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

template <typename T>
InterfacePtr<T> Get(IDataBase* db, UID uid, PMIID iid) {
    return InstantiateAs<T>(db, uid, iid);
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

/// Gives `page` the size of `source`. The offset is the source page's horizontal place in its
/// spread (its vertical one in a spread that says so); this host's page-size command reads only
/// the size.
void CopyPageSize(IDataBase* db, UID source, UID page) {
    InterfacePtr<IBoolData> vertical = Get<IBoolData>(db, SpreadOfPage(db, source), IID_ISPREADFLAG2);
    InterfacePtr<IGeometry> geometry = Get<IGeometry>(db, source, IID_IGEOMETRY);
    InterfacePtr<ITransform> transform = Get<ITransform>(db, source, IID_ITRANSFORM);
    if (!vertical || !geometry || !transform) return;
    const PMMatrix matrix = transform->GetInnerToParentMatrix();
    const PMReal offset = vertical->Get() ? matrix.GetYTranslation() : matrix.GetXTranslation();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPageSizeCmdBoss));
    InterfacePtr<ILayoutCmdData> data(cmd, IID_IPAGESIZECMDDATA);
    if (!data) return;
    const PMRect bounds = geometry->GetPathBoundingBox();
    data->Edit().rect = PMRect(PMPoint(0, 0), bounds.RightBottom());
    data->Edit().offset = PMPoint(offset, 0);
    cmd->SetItemList(UIDList(UIDRef(db, page)));
    cmd->SetUndoability(ICommand::kRegularUndo);
    CmdUtils::ProcessCommand(cmd.get());
}

/// Recomposes the story until a pass leaves its first frame still to compose where it was (or
/// none is left): a frame that can take nothing would otherwise be composed again and again.
void ComposeOn(IDataBase* db, UID story) {
    InterfacePtr<IFrameComposer> composer = Get<IFrameComposer>(db, story, IID_IFRAMECOMPOSER);
    InterfacePtr<IFrameList> list = Get<IFrameList>(db, story, IID_IFRAMELIST);
    if (!composer || !list) return;
    for (int32 damaged = list->GetFirstDamagedFrameIndex(); damaged >= 0;) {
        composer->RecomposeThruLastFrame();
        const int32 next = list->GetFirstDamagedFrameIndex();
        if (next == damaged) break;
        damaged = next;
    }
}

/// A text frame on the source page and where it stands in its story's thread.
struct SourceFrame {
    UID graphicFrame;
    UID story;
    int32 threadIndex;
};

/// The text frames among `items` (the page's own items) with their stories and their last
/// column's index in the story's frame list.
std::vector<SourceFrame> TextFramesOf(IDataBase* db, const UIDList& items) {
    std::vector<SourceFrame> found;
    InterfacePtr<ITextFrameUtils> frameUtils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!frameUtils) return found;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IIntData> kind = Get<IIntData>(db, items[i], IID_IFRAMEKIND);
        if (!kind || (kind->Get() != 4 && kind->Get() != 5)) continue;
        const UID mcItem = frameUtils->GetTextFrameUID(items.GetRef(i), 0);
        InterfacePtr<IMultiColumnTextFrame> multiColumn =
            Get<IMultiColumnTextFrame>(db, mcItem, IID_IMULTICOLUMNTEXTFRAME);
        InterfacePtr<IHierarchy> columns = Get<IHierarchy>(db, mcItem, IID_IHIERARCHY);
        if (!multiColumn || !columns) continue;
        const UID story = multiColumn->GetTextModelUID();
        InterfacePtr<IFrameList> list = Get<IFrameList>(db, story, IID_IFRAMELIST);
        int32 index = -1;
        for (int32 c = 0; list && c < columns->GetChildCount(); ++c)
            index = std::max(index, list->GetFrameIndex(columns->GetChildUID(c)));
        found.push_back(SourceFrame{items[i], story, index});
    }
    return found;
}

/// Threads an empty copy of each of `sources` (frames of `story` on `page`, last in the thread
/// first, so the copies keep their sources' order) after the story's current last frame, and
/// notes each copy in `added`. False when a copy failed.
bool CopyStoryFrames(IDataBase* db, UID story, UID page, const std::vector<UID>& sources,
                     const UIDRef& spreadLayer, PMReal dx, UIDList& added) {
    InterfacePtr<IFrameList> frames = Get<IFrameList>(db, story, IID_IFRAMELIST);
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<IDuplicateUtils> duplicate(UtilsBoss::QueryUtils<IDuplicateUtils>());
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    InterfacePtr<ITextFrameUtils> frameUtils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!frames || !layout || !duplicate || !text || !frameUtils || frames->GetFrameCount() == 0)
        return false;
    InterfacePtr<ITextColumns> last =
        Get<ITextColumns>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_ITEXTCOLUMNS);
    if (!last) return false;
    const UIDRef after(db, last->GetMultiColumnItemUID());
    for (UID source : sources) {
        if (layout->GetOwnerPageUID(UIDRef(db, source)) != page) continue;
        InterfacePtr<ICommand> cmd(
            duplicate->CreateDuplicateCommand(UIDList(UIDRef(db, source)), PMPoint(dx, 0), spreadLayer));
        if (!cmd || CmdUtils::ProcessCommand(cmd.get()) != kSuccess || cmd->GetItemList()->Length() == 0)
            return false;
        const UIDRef copy = cmd->GetItemList()->GetRef(0);
        const UID mcItem = frameUtils->GetTextFrameUID(copy, 0);
        InterfacePtr<IMultiColumnTextFrame> multiColumn =
            Get<IMultiColumnTextFrame>(db, mcItem, IID_IMULTICOLUMNTEXTFRAME);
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
        added.Append(mcItem);
        ComposeOn(db, story);
    }
    return true;
}

/// Copies the text frames of marked stories on `page` (of `spread`) onto `spreadLayer`, moved by
/// `dx`; each story once. The copies of `story` (the one being handled) go into `added`.
void CopyFrames(IDataBase* db, UID spread, UID page, const UIDRef& spreadLayer, PMReal dx, UID story,
                UIDList& added) {
    InterfacePtr<ISpread> source = Get<ISpread>(db, spread, IID_ISPREAD);
    if (!source) return;
    UIDList items(db);
    source->GetItemsOnPage(source->GetPageIndex(page), &items, kFalse, kTrue);
    const std::vector<SourceFrame> frames = TextFramesOf(db, items);
    std::vector<UID> handled;
    for (const SourceFrame& frame : frames) {
        InterfacePtr<ITextModel> model = Get<ITextModel>(db, frame.story, IID_ITEXTMODEL);
        InterfacePtr<IDrevanPluginData> mark(model, IID_IDREVANSTORYDATA);
        if (!mark || std::find(handled.begin(), handled.end(), frame.story) != handled.end() ||
            !mark->GetFlag())
            continue;
        handled.push_back(frame.story);
        // The story's frames on this page, the last in its thread first.
        std::vector<SourceFrame> ofStory;
        for (const SourceFrame& other : frames) {
            if (other.story == frame.story && other.threadIndex >= 0) ofStory.push_back(other);
        }
        std::stable_sort(ofStory.begin(), ofStory.end(), [](const SourceFrame& a, const SourceFrame& b) {
            return a.threadIndex > b.threadIndex;
        });
        std::vector<UID> sources;
        for (const SourceFrame& f : ofStory) {
            if (std::find(sources.begin(), sources.end(), f.graphicFrame) == sources.end())
                sources.push_back(f.graphicFrame);
        }
        UIDList copies(db);
        CopyStoryFrames(db, frame.story, page, sources, spreadLayer, dx, copies);
        if (frame.story == story) {
            for (int32 i = 0; i < copies.Length(); ++i) added.Append(copies[i]);
        }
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

/// Whether the frames the last page creation added to `story` are all still in its thread and
/// all still empty: then a further page would take no more of its text either.
bool NoProgress(IDataBase* db, UID story, const IUIDListData* added) {
    if (!added || added->GetRef().Length() == 0 || added->GetRef().GetDataBase() != db) return false;
    for (int32 i = 0; i < added->GetRef().Length(); ++i) {
        InterfacePtr<IMultiColumnTextFrame> frame =
            Get<IMultiColumnTextFrame>(db, added->GetRef()[i], IID_IMULTICOLUMNTEXTFRAME);
        if (!frame || frame->GetTextModelUID() != story || frame->GetTextSpan() > 0) return false;
    }
    return true;
}

/// Whether no frame a new page would get could take a line of the story's overset text: the
/// story's last frame takes none of it (its text span is empty while the story oversets) and each
/// of the story's frames on the source page, which the new page's frames copy, is no taller and no
/// wider than that frame.
bool NothingFits(IDataBase* db, UID story, UID sourceSpread, UID sourcePage, const ITextColumns* last) {
    InterfacePtr<IMultiColumnTextFrame> lastFrame =
        Get<IMultiColumnTextFrame>(db, last->GetMultiColumnItemUID(), IID_IMULTICOLUMNTEXTFRAME);
    InterfacePtr<ISpread> spread = Get<ISpread>(db, sourceSpread, IID_ISPREAD);
    if (!lastFrame || lastFrame->GetTextSpan() > 0 || !spread) return false;
    const PMRect room = PageBounds(db, last->GetGraphicFrameUID());
    UIDList items(db);
    spread->GetItemsOnPage(spread->GetPageIndex(sourcePage), &items, kFalse, kTrue);
    for (const SourceFrame& frame : TextFramesOf(db, items)) {
        if (frame.story != story) continue;
        const PMRect bounds = PageBounds(db, frame.graphicFrame);
        if (bounds.Height() > room.Height() || bounds.Width() > room.Width()) return false;
    }
    return true;
}

/// What page creation works from: the source page and spread and the last frame's document layer.
struct Source {
    UID page;
    UID spread;
    UID docLayer;
};

/// The new spread of template mode, built like the source spread after the insertion place; the
/// copies of `story`'s frames go into `added`.
void AddTemplateSpread(IDataBase* db, IDocument* document, const Source& from, const Place& place,
                       int32 placement, UID story, UIDList& added) {
    InterfacePtr<ISpread> source = Get<ISpread>(db, from.spread, IID_ISPREAD);
    InterfacePtr<IBoolData> flag = Get<IBoolData>(db, from.spread, IID_ISPREADFLAG);
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    if (!source || !flag || !layout || source->GetNumPages() == 0) return;
    auto kind = [&](int32 n) { return layout->GetPagePosition(UIDRef(db, source->GetNthPageUID(n))); };
    const ILayoutUtils::PagePosition first = kind(0), last = kind(source->GetNumPages() - 1);
    const bool complete = (first == ILayoutUtils::kLeftPage && last == ILayoutUtils::kRightPage) ||
                          first == ILayoutUtils::kSinglePage;
    bool pad = false;
    if (!complete) {
        InterfacePtr<IDocSetupPrefs> setup(
            AdoptAs<IDocSetupPrefs>(QueryPreferences(IID_IDOCSETUPPREFS, document)));
        if (!setup) return;
        if (!flag->Get() && setup->IsFacingPages()) {
            if (last == ILayoutUtils::kRightPage)
                pad = true;
            else
                NewPage(UIDRef(db, from.spread), source->GetNumPages(), from.page);
        }
    }
    const int32 sourceCount = source->GetNumPages();
    int32 limit = source->GetPageIndex(from.page);
    InterfacePtr<ISpreadList> spreads = Get<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST);
    const int32 insertion = spreads ? spreads->GetSpreadIndex(place.spread) : -1;
    if (insertion < 0) return;
    if (insertion != spreads->GetSpreadCount() - 1) limit = sourceCount - 1;

    InterfacePtr<ICommand> make(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    InterfacePtr<ILayoutCmdData> spreadData(make, IID_INEWSPREADCMDDATA);
    if (!make || !spreadData) return;
    make->SetItemList(UIDList(::GetUIDRef(document)));
    spreadData->Edit().target = ::GetUIDRef(document);
    spreadData->Edit().count = sourceCount;
    spreadData->Edit().position = placement == 2 ? spreads->GetSpreadCount() : insertion + 1;
    if (CmdUtils::ProcessCommand(make.get()) != kSuccess || make->GetItemList()->Length() == 0) return;
    const UIDRef newSpreadRef = make->GetItemList()->GetRef(0);

    InterfacePtr<ICommand> copyFlag(CmdUtils::CreateCommand(kSpreadFlagCmdBoss));
    InterfacePtr<IBoolData> flagValue(copyFlag, UseDefaultIID());
    if (!copyFlag || !flagValue) return;
    flagValue->Set(flag->Get());
    copyFlag->SetItemList(UIDList(newSpreadRef));
    if (CmdUtils::ProcessCommand(copyFlag.get()) != kSuccess) return;

    // Pages move so that the new spread has the source's balance of left and right pages.
    int32 balance = 0;
    for (int32 n = 0; n < sourceCount; ++n) {
        if (kind(n) == ILayoutUtils::kRightPage) ++balance;
        if (kind(n) == ILayoutUtils::kLeftPage) --balance;
    }
    InterfacePtr<ISpread> newSpread = Get<ISpread>(db, newSpreadRef.GetUID(), IID_ISPREAD);
    if (!newSpread) return;
    const int32 moves = balance > 0 ? balance / 2 : (-balance + 1) / 2;
    for (int32 m = 0; m < moves; ++m) {
        InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMovePageCmdBoss));
        InterfacePtr<ILayoutCmdData> moveData(move, IID_IMOVEPAGECMDDATA);
        if (!move || !moveData) break;
        const UID page = newSpread->GetNthPageUID(balance > 0 ? 0 : sourceCount - 1);
        moveData->Edit().target = newSpreadRef;
        moveData->Edit().position = balance > 0 ? sourceCount - 1 : 0;
        move->SetItemList(UIDList(db, page));
        if (CmdUtils::ProcessCommand(move.get()) != kSuccess) break;
    }

    // The pages built from the source, by UID: a pad page inserted before them, or pages flowed
    // into spreads of the document's kind, move them but leave them these pages.
    std::vector<UID> built;
    for (int32 i = 0; i < newSpread->GetNumPages(); ++i) built.push_back(newSpread->GetNthPageUID(i));
    const int32 count = std::min(limit + 1, static_cast<int32>(built.size()));
    // The pad page goes in first, with the master of the last source page copied: the pages built
    // from the source then lie where they stay, and so do the frames copied onto them.
    if (pad) {
        const int32 lastIndex = count - 1;
        const UID lastSource =
            lastIndex < 0 ? from.page : source->GetNthPageUID(lastIndex < sourceCount ? lastIndex : 0);
        NewPage(newSpreadRef, 0, lastSource);
    }
    for (int32 i = 0; i < count; ++i) {
        const UID page = built[static_cast<size_t>(i)];
        InterfacePtr<ISpread> target = Get<ISpread>(db, SpreadOfPage(db, page), IID_ISPREAD);
        const UID layer = target ? target->QueryLayerUID(from.docLayer, kFalse) : kInvalidUID;
        if (layer == kInvalidUID) break;
        const UID sourcePage = source->GetNthPageUID(i < source->GetNumPages() ? i : 0);
        CopyPageSize(db, sourcePage, page);
        InterfacePtr<IMasterPage> master = Get<IMasterPage>(db, sourcePage, IID_IMASTERPAGE);
        if (!master) break;
        if (master->GetMasterSpreadUID() != kInvalidUID) {
            InterfacePtr<ICommand> apply(CmdUtils::CreateCommand(kApplyMasterCmdBoss));
            InterfacePtr<ILayoutCmdData> masterData(apply, IID_IMASTERCMDDATA);
            if (!apply || !masterData) break;
            masterData->Edit().target = UIDRef(db, master->GetMasterSpreadUID());
            apply->SetItemList(UIDList(db, page));
            if (CmdUtils::ProcessCommand(apply.get()) != kSuccess) break;
        }
        const PMReal dx = PageBounds(db, page).Left() - PageBounds(db, sourcePage).Left();
        CopyFrames(db, from.spread, sourcePage, UIDRef(db, layer), dx, story, added);
    }
}

}  // namespace

void DrevanCreateDVPageCmd::Do() {
    const UIDList& items = *GetItemList();
    IDataBase* db = items.GetDataBase();
    if (items.Length() != 1 || !db) return;
    InterfacePtr<IFrameList> frames = Get<IFrameList>(db, items[0], IID_IFRAMELIST);
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    if (!frames || !text || !text->IsOverset(items.GetRef(0)) || frames->GetFrameCount() == 0) return;
    const UID story = frames->GetTextModelUID();
    InterfacePtr<IUIDListData> added = Get<IUIDListData>(db, story, IID_IDREVANADDEDFRAMES);
    // Where no page can help, the person is told why (once: handling comes back on every
    // composition) instead of the story staying overset without a word.
    const auto cannotHelp = [&](const char* why) { DrevanDocumentObserver::TellWhyOverset(db, story, why); };
    if (NoProgress(db, story, added.get())) return cannotHelp(kDrevanNoLineFitsKey);
    InterfacePtr<IDocument> document = Get<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT);
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    if (!document || !prefs) return;

    InterfacePtr<ITextColumns> last =
        Get<ITextColumns>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_ITEXTCOLUMNS);
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<ILayerUtils> layers(UtilsBoss::QueryUtils<ILayerUtils>());
    if (!last || !layout || !layers) return;
    if (last->IsOnLockedLayer()) return cannotHelp(kDrevanOnLockedLayerKey);
    const UIDRef lastFrame(db, last->GetGraphicFrameUID());
    const UID sourcePage = layout->GetOwnerPageUID(lastFrame);
    if (sourcePage == kInvalidUID) return cannotHelp(kDrevanOnPasteboardKey);
    InterfacePtr<ISpreadLayer> lastLayer =
        Get<ISpreadLayer>(db, layers->GetSpreadLayerUID(lastFrame), IID_ISPREADLAYER);
    if (!lastLayer) return;
    const Source from{sourcePage, SpreadOfPage(db, sourcePage), lastLayer->GetDocLayerUID()};
    if (!Get<ISpread>(db, from.spread, IID_ISPREAD)) return;

    // A page whose frames could not take a single line would only be followed by another.
    if (NothingFits(db, story, from.spread, sourcePage, last.get())) return cannotHelp(kDrevanNoLineFitsKey);
    const Place place = Insertion(db, from.spread, sourcePage, prefs->GetPagePlacement());
    if (place.spread == kInvalidUID) return;
    InterfacePtr<IPageSetupPrefs> setup(
        AdoptAs<IPageSetupPrefs>(QueryPreferences(IID_IPAGESETUPPREFS, document.get())));
    if (!setup) return;

    UIDList copies(db);
    if (prefs->GetUseTemplate()) {
        AddTemplateSpread(db, document.get(), from, place, prefs->GetPagePlacement(), story, copies);
    } else {
        const UIDRef page = NewPage(UIDRef(db, place.spread), place.position, sourcePage);
        if (page == UIDRef::gNull) return;
        CopyPageSize(db, sourcePage, page.GetUID());
        const PMReal dx = PageBounds(db, page.GetUID()).Left() - PageBounds(db, sourcePage).Left();
        InterfacePtr<ISpread> newSpread = Get<ISpread>(db, SpreadOfPage(db, page.GetUID()), IID_ISPREAD);
        if (!newSpread) return;
        const UID spreadLayer = newSpread->QueryLayerUID(from.docLayer, kFalse);
        if (spreadLayer == kInvalidUID) return;
        CopyFrames(db, from.spread, sourcePage, UIDRef(db, spreadLayer), dx, story, copies);
    }
    if (added) added->Set(copies);
}

PMString* DrevanCreateDVPageCmd::CreateName() {
    return new PMString("Create Drevan page", PMString::kNoTranslate);
}
