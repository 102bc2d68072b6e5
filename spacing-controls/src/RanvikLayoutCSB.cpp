/*
 * Applies the panel's text reads and writes to a page-item selection by walking the selected text
 * frames. VisitFrames is the one walker: it takes the layout target's items, keeps those whose
 * frame kind is one of the two text kinds, resolves each to its multi-column frame and story,
 * clips the frame's shown range to the story, and hands the result to a callback that stops the
 * walk by answering false. Getters fold the answers of successive frames into a value plus a
 * uniqueness flag, stopping at the first disagreement. Setters write to each visited range, except
 * the real-valued write, which changes whole stories held by one frame.
 */
#include "RanvikLayoutCSB.h"

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IDataBase.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "IDocument.h"
#include "ILayoutUIUtils.h"
#include "ITextModel.h"
#include "ITextTarget.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "RanvikFitText.h"
#include "RanvikTextAccess.h"

namespace {

/// The frame kinds of text frames (horizontal and vertical text).
constexpr int32 kTextFrameKind = 4, kVerticalTextFrameKind = 5;

}  // namespace

void RanvikLayoutCSB::VisitFrames(const FrameVisitor& visit) const {
    // The layout target sits on the suite's own boss; without it there is no selection and the
    // callback is never called.
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) return;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    IDataBase* db = items.GetDataBase();
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    // All items are taken from the list's one database; a missing database or text-frame utility
    // ends the walk before any callback.
    if (!db || !utils) return;
    for (int32 n = 0; n < items.Length(); ++n) {
        InterfacePtr<IIntData> kind(InstantiateAs<IIntData>(db, items[n], IID_IFRAMEKIND));
        // Any item without a frame kind, or whose kind is neither text kind, is skipped and the
        // walk goes on with the next item.
        if (!kind || (kind->Get() != kTextFrameKind && kind->Get() != kVerticalTextFrameKind)) continue;
        // The selected item is mapped to its text container; an invalid UID means there is nothing
        // to instantiate, and the null frame is skipped below.
        const UID container = utils->GetTextFrameUID(UIDRef(db, items[n]), 0);
        InterfacePtr<IMultiColumnTextFrame> frame(
            container == kInvalidUID ? nullptr
                                     : InstantiateAs<IMultiColumnTextFrame>(
                                           db, container, PMIID(IMultiColumnTextFrame::kDefaultIID)));
        // A frame that is not linked to a story is skipped.
        if (!frame || frame->GetTextModelUID() == kInvalidUID) continue;
        InterfacePtr<ITextModel> text(
            InstantiateAs<ITextModel>(db, frame->GetTextModelUID(), IID_ITEXTMODEL));
        if (!text) continue;
        // The frame shows GetTextSpan characters from GetTextStart; for example, start 120 and
        // span 40 give the range 120 to 160, which RanvikTextAccess::Clipped then bounds before
        // the callback sees it.
        const RangeData range = RanvikTextAccess::Clipped(
            text, RangeData(frame->GetTextStart(), frame->GetTextStart() + frame->GetTextSpan()));
        // A false answer ends the whole walk at once, so later frames are never visited.
        if (!visit(db, frame->GetTextModelUID(), text, range, items[n])) return;
    }
}

// Linked frames share a story, so the Location check keeps each story UID once, in the order of
// its first frame. For example, two linked frames of story 77 and one frame of story 90 give 77,
// 90. UIDs already in the list are not added again.
void RanvikLayoutCSB::GetStories(UIDList& stories) const {
    VisitFrames([&stories](IDataBase*, UID story, ITextModel*, RangeData, UID) {
        if (stories.Location(story) < 0) stories.Append(story);
        return true;
    });
}

void RanvikLayoutCSB::GetTextFrames(UIDList& frames) const {
    // Frames are keyed by the selected item's UID, not by the container UID.
    VisitFrames([&frames](IDataBase*, UID, ITextModel*, RangeData, UID item) {
        if (frames.Location(item) < 0) frames.Append(item);
        return true;
    });
}

// The first frame whose language can be read sets name and unique; frames whose read fails are
// skipped. If no frame reads, both outputs keep the caller's values. A later frame with mixed
// language or another name clears unique and stops the walk. For example, English then French
// gives English with unique false.
void RanvikLayoutCSB::GetLanguage(PMString& name, bool16& unique) const {
    bool first = true;
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range, UID) {
        PMString found;
        bool16 whole = kFalse;
        if (!RanvikTextAccess::ReadLanguage(text, range, found, whole)) return true;
        if (first) {
            first = false;
            name = found;
            unique = whole;
            return true;
        }
        if (!whole || found != name) {
            unique = kFalse;
            return false;
        }
        return true;
    });
}

// The language is looked up once, at the first visited frame, so no lookup happens when no text
// frame is selected. An invalid result stops the walk before any frame changes.
void RanvikLayoutCSB::SetLanguage(PMString name, ClassID strand) {
    UID language = kInvalidUID;
    bool looked = false;
    VisitFrames([&](IDataBase* db, UID, ITextModel* text, RangeData range, UID) {
        if (!looked) {
            looked = true;
            language = RanvikTextAccess::FindOrCopyLanguage(db, name);
        }
        if (language == kInvalidUID) return false;
        RanvikTextAccess::ApplyLanguage(text, range, language, strand);
        return true;
    });
}

// Uses the same fold as GetLanguage: the first readable frame sets value and unique, and a mixed
// or differing later frame clears unique and ends the walk.
void RanvikLayoutCSB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    bool first = true;
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range, UID) {
        bool16 found = kFalse, whole = kFalse;
        if (!RanvikTextAccess::ReadInt16(text, range, attribute, found, whole)) return true;
        if (first) {
            first = false;
            value = found;
            unique = whole;
            return true;
        }
        if (!whole || found != value) {
            unique = kFalse;
            return false;
        }
        return true;
    });
}

void RanvikLayoutCSB::SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) {
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range, UID) {
        // The bool16 is written as exactly 1 or 0 through the int16 attribute path.
        RanvikTextAccess::ApplyInt16(text, range, attribute, value ? 1 : 0, strand);
        return true;
    });
}

// The outputs are reset, then every frame's read gets the same value and unique to update; how the
// reads combine is up to ReadReal. The walk never stops early.
void RanvikLayoutCSB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    value = 0.0;
    unique = kFalse;
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range, UID) {
        RanvikTextAccess::ReadReal(text, range, attribute, value, unique);
        return true;
    });
}

void RanvikLayoutCSB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    // The frame's own range is ignored: only a story held by one frame changes, over its whole
    // primary thread from 0 to GetPrimaryStoryThreadSpan. A story linked through several frames is
    // left as it is.
    VisitFrames([&](IDataBase* db, UID story, ITextModel* text, RangeData, UID) {
        if (RanvikTextAccess::HeldByOneFrame(db, story))
            RanvikTextAccess::ApplyReal(text, RangeData(0, text->GetPrimaryStoryThreadSpan()), attribute,
                                        value, strand);
        return true;
    });
}

bool16 RanvikLayoutCSB::CanFitTextToFrame() const {
    bool16 answer = kFalse;
    // The answer is true as soon as any visited story is held by one frame, and returning !answer
    // stops the walk at that first match.
    VisitFrames([&answer](IDataBase* db, UID story, ITextModel*, RangeData, UID) {
        if (RanvikTextAccess::HeldByOneFrame(db, story)) answer = kTrue;
        return !answer;
    });
    return answer;
}

void RanvikLayoutCSB::FitTextToFrame(ClassID attribute) {
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    // The database comes from the front document, not from the selection, and the story UIDs
    // gathered below are instantiated in it.
    IDataBase* db = layout ? ::GetDataBase(layout->GetFrontDocument()) : nullptr;
    if (!db) return;
    UIDList stories(db);
    GetStories(stories);
    for (int32 n = 0; n < stories.Length(); ++n) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, stories[n], IID_ITEXTMODEL));
        // A story that fails to instantiate or to fit ends the loop, so later stories are left as
        // they are.
        if (!text || !RanvikFitText::FitStory(text, attribute)) return;
    }
}

void RanvikLayoutCSB::ClearAllOverrides() {
    // Page items are no text: only a boss that also carries a text target has text to clear.
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return;
    InterfacePtr<ITextModel> text(target->QueryTextModel());
    // The range comes from the text target rather than from VisitFrames, so the selected frames
    // play no part here.
    if (text) RanvikTextAccess::ClearAllOverrides(text, RanvikTextAccess::Clipped(text, target->GetRange()));
}
