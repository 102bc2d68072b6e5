#include "DrevanHandleOversetCmd.h"

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DrevanDocumentObserver.h"
#include "DrevanPrefs.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IGeometryUtils.h"
#include "IHierarchy.h"
#include "ILayoutUtils.h"
#include "IMargins.h"
#include "IObserver.h"
#include "ITextColumns.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "TextIDs.h"
#include "ImplementationAs.h"

namespace {

constexpr int32 kMaxPasses = 32;
constexpr int32 kBoundsWithStroke = 1;

/// The last frame's graphic frame and the page that owns it; what the resizes need.
struct FrameOnPage {
    UIDList frame;
    UIDRef page;
};

PMRect FrameBounds(IGeometryUtils* geometry, const UIDList& frame) {
    return geometry->GetItemsBounds(frame, PMMatrix(), kBoundsWithStroke);
}

/// Sets the frame's height to `height`, its top-left corner staying where it is.
void ResizeFrame(IGeometryUtils* geometry, const UIDList& frame, PMReal height) {
    InterfacePtr<IReferencePointUtils> reference(UtilsBoss::QueryUtils<IReferencePointUtils>());
    InterfacePtr<IHierarchy> hierarchy(
        InstantiateAs<IHierarchy>(frame.GetDataBase(), frame[0], IID_IHIERARCHY));
    if (!reference || !hierarchy) return;
    InterfacePtr<ITransform> spread(
        InstantiateAs<ITransform>(frame.GetDataBase(), hierarchy->GetSpreadUID(), IID_ITRANSFORM));
    if (!spread) return;
    const PMPoint topLeft =
        spread->GetInnerToPasteboardMatrix().Transform(reference->GetReferencePoint(frame, 0, 0));
    geometry->ResizeItems(frame, PMMatrix(), kBoundsWithStroke, topLeft, PMReal(-1), height);
}

/// Finds the graphic frame of the story's last frame and its page; false when the frame is
/// excluded (locked layer), lies on the pasteboard or an object is missing.
bool FindLastFrame(IDataBase* db, const IFrameList* frames, FrameOnPage& found) {
    if (frames->GetFrameCount() <= 0) return false;
    InterfacePtr<ITextColumns> column(InstantiateAs<ITextColumns>(
        db, frames->GetNthFrameUID(frames->GetFrameCount() - 1), IID_ITEXTCOLUMNS));
    if (!column || column->IsOnLockedLayer()) return false;
    InterfacePtr<IHierarchy> columnHierarchy(column, UseDefaultIID());
    if (!columnHierarchy) return false;
    InterfacePtr<IHierarchy> multiColumn(
        InstantiateAs<IHierarchy>(db, columnHierarchy->GetParentUID(), IID_IHIERARCHY));
    if (!multiColumn) return false;
    const UID graphicFrame = multiColumn->GetParentUID();
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    if (!layout || graphicFrame == kInvalidUID) return false;
    const UID page = layout->GetOwnerPageUID(UIDRef(db, graphicFrame));
    if (page == kInvalidUID) return false;
    found.frame = UIDList(db);
    found.frame.Append(graphicFrame);
    found.page = UIDRef(db, page);
    return true;
}

/// Distance from the frame's bottom edge down to the page's bottom margin line; false when the
/// page lacks its geometry or margins.
bool DistanceToMargin(IGeometryUtils* geometry, const FrameOnPage& at, PMReal& delta, PMReal& height) {
    InterfacePtr<IGeometry> page(
        InstantiateAs<IGeometry>(at.page.GetDataBase(), at.page.GetUID(), IID_IGEOMETRY));
    InterfacePtr<ITransform> transform(page, IID_ITRANSFORM);
    InterfacePtr<IMargins> margins(page, UseDefaultIID());
    if (!page || !transform || !margins) return false;
    const PMRect pageBounds = page->GetBBox(transform->GetInnerToPasteboardMatrix());
    PMReal left, top, right, bottom;
    margins->GetMargins(&left, &top, &right, &bottom, 1);
    const PMRect frame = FrameBounds(geometry, at.frame);
    delta = pageBounds.Bottom() - bottom - frame.Bottom();
    height = frame.Height();
    return true;
}

/// Grows the frame to the margin line and, when the text fits there, bisects down towards the
/// smallest height that still takes it.
/// False when the frame is excluded or an object is missing: then no page may be added either.
bool FitLastFrame(IDataBase* db, IFrameComposer* composer, ITextUtils* text, const UIDRef& frameList,
                  const IFrameList* frames) {
    FrameOnPage at;
    if (!FindLastFrame(db, frames, at)) return false;
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    if (!geometry) return false;
    PMReal delta, height;
    if (!DistanceToMargin(geometry.get(), at, delta, height)) return false;
    const PMReal target = height + delta;
    // A frame whose top already lies below the margin line cannot reach it: it keeps its height
    // and page creation decides.
    if (!(target > PMReal(0))) return true;
    ResizeFrame(geometry.get(), at.frame, target);
    composer->RecomposeThruLastFrame();
    if (text->IsOverset(frameList)) return true;

    PMReal step = delta * 0.5;
    height = target - step;
    for (int32 pass = 0; pass < kMaxPasses; ++pass) {
        if (!(step > PMReal(1.0))) break;
        composer->RecomposeThruLastFrame();
        if (text->IsOverset(frameList)) {
            height += step;
        } else {
            step *= 0.5;
            height -= step;
        }
        if (!(height > PMReal(2.0))) break;
        ResizeFrame(geometry.get(), at.frame, height);
    }
    ResizeFrame(geometry.get(), at.frame, height + step);
    return true;
}

}  // namespace

void DrevanHandleOversetCmd::Schedule(ClassID cls, const UIDRef& item) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd) return;
    cmd->SetItemList(UIDList(item));
    cmd->SetUndoability(ICommand::kRegularUndo);
    CmdUtils::ScheduleCommand(cmd.get(), 1);
}

void DrevanHandleOversetCmd::Do() {
    const UIDList& items = *GetItemList();
    IDataBase* db = items.GetDataBase();
    if (items.Length() != 1 || !db) return;

    // Our own resizes recompose the story; the document observer must not answer them with
    // further handling of the same story.
    InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
    InterfacePtr<IObserver> observer(document, IID_IDREVANDOCOBSERVER);
    // Scheduled by what an undo or redo recomposed: the document stays as the person left it.
    if (observer && ImplementationAs<DrevanDocumentObserver>(observer)->SteppedBack()) return;
    if (observer) observer->SetEnabled(kFalse);

    InterfacePtr<ITextModel> story(InstantiateAs<ITextModel>(db, items[0], IID_ITEXTMODEL));
    InterfacePtr<IFrameList> frames(story, IID_IFRAMELIST);
    InterfacePtr<IFrameComposer> composer(story, IID_IFRAMECOMPOSER);
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    if (frames && composer && prefs && text) {
        const UIDRef frameList(db, items[0]);
        const bool goOn =
            !prefs->GetFlag() || FitLastFrame(db, composer.get(), text.get(), frameList, frames.get());
        if (goOn && prefs->GetAppendPage() && text->IsOverset(frameList))
            Schedule(kDrevanCreateDVPageCmdBoss, frameList);
    }
    if (observer) observer->SetEnabled(kTrue);
}

PMString* DrevanHandleOversetCmd::CreateName() {
    return new PMString("Handle Overset in Lumbrel item", PMString::kNoTranslate);
}
