#include "RanvikLayoutCSB.h"

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IDataBase.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "RanvikTextAccess.h"

namespace {

/// The frame kinds of text frames (horizontal and vertical text).
constexpr int32 kTextFrameKind = 4, kVerticalTextFrameKind = 5;

}  // namespace

void RanvikLayoutCSB::VisitFrames(const FrameVisitor& visit) const {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) return;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    IDataBase* db = items.GetDataBase();
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!db || !utils) return;
    for (int32 n = 0; n < items.Length(); ++n) {
        InterfacePtr<IIntData> kind(static_cast<IIntData*>(db->Instantiate(items[n], IID_IFRAMEKIND)));
        if (!kind || (kind->Get() != kTextFrameKind && kind->Get() != kVerticalTextFrameKind)) continue;
        const UID container = utils->GetTextFrameUID(UIDRef(db, items[n]), 0);
        InterfacePtr<IMultiColumnTextFrame> frame(
            container == kInvalidUID ? nullptr
                                     : static_cast<IMultiColumnTextFrame*>(db->Instantiate(
                                           container, PMIID(IMultiColumnTextFrame::kDefaultIID))));
        if (!frame || frame->GetTextModelUID() == kInvalidUID) continue;
        InterfacePtr<ITextModel> text(
            static_cast<ITextModel*>(db->Instantiate(frame->GetTextModelUID(), IID_ITEXTMODEL)));
        if (!text) continue;
        const RangeData range = RanvikTextAccess::Clipped(
            text, RangeData(frame->GetTextStart(), frame->GetTextStart() + frame->GetTextSpan()));
        if (!visit(db, frame->GetTextModelUID(), text, range)) return;
    }
}

void RanvikLayoutCSB::GetStories(UIDList& stories) const {
    VisitFrames([&stories](IDataBase*, UID story, ITextModel*, RangeData) {
        if (stories.Location(story) < 0) stories.Append(story);
        return true;
    });
}

void RanvikLayoutCSB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    bool first = true;
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range) {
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
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range) {
        RanvikTextAccess::ApplyInt16(text, range, attribute, value ? 1 : 0, strand);
        return true;
    });
}

void RanvikLayoutCSB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    value = 0.0;
    unique = kFalse;
    VisitFrames([&](IDataBase*, UID, ITextModel* text, RangeData range) {
        RanvikTextAccess::ReadReal(text, range, attribute, value, unique);
        return true;
    });
}

void RanvikLayoutCSB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    VisitFrames([&](IDataBase* db, UID story, ITextModel* text, RangeData) {
        if (RanvikTextAccess::HeldByOneFrame(db, story))
            RanvikTextAccess::ApplyReal(text, RangeData(0, text->GetPrimaryStoryThreadSpan()), attribute,
                                        value, strand);
        return true;
    });
}

bool16 RanvikLayoutCSB::CanFitTextToFrame() const {
    bool16 answer = kFalse;
    VisitFrames([&answer](IDataBase* db, UID story, ITextModel*, RangeData) {
        if (RanvikTextAccess::HeldByOneFrame(db, story)) answer = kTrue;
        return !answer;
    });
    return answer;
}
