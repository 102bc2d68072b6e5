/*
 * The spacing suite of a text selection, which keeps no state of its own. Each method asks
 * QueryText for the boss's text target's story and the selected range, clipped to that story. It
 * then hands both to RanvikTextAccess, RanvikFitText or the story's frame list. Without a text
 * target, setters change nothing and getters leave their outputs as they were.
 */
#include "RanvikTextCSB.h"

#include "IDataBase.h"
#include "IFrameList.h"
#include "ITextColumns.h"
#include "ITextModel.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "IMultiColumnTextFrame.h"
#include "RanvikFitText.h"
#include "RanvikTextAccess.h"

// Callers wrap the result in InterfacePtr, so they adopt the story's reference. Without a target,
// `range` is left untouched.
ITextModel* RanvikTextCSB::QueryText(RangeData& range) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return nullptr;
    ITextModel* text = target->QueryTextModel();
    range = RanvikTextAccess::Clipped(text, target->GetRange());
    return text;
}

// The result is reset to an empty list of the story's database before frames are added, and stays
// unchanged when there is no database.
void RanvikTextCSB::GetTextFrames(UIDList& frames) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    IDataBase* db = ::GetDataBase(text);
    if (!db) return;
    frames = UIDList(db);
    InterfacePtr<IFrameList> list(text, UseDefaultIID());
    if (!list) return;
    UID caretFrame = kInvalidUID;
    // Example with two frames holding [0,100] and [100,180]: a caret at 100 matches both, so the
    // second one wins. A selection of 90..110 passes 0<110 && 90<100 and 100<110 && 90<180, so
    // both owners are appended in frame order.
    for (int32 n = 0; n < list->GetFrameCount(); ++n) {
        InterfacePtr<ITextColumns> column(
            InstantiateAs<ITextColumns>(db, list->GetNthFrameUID(n), IID_ITEXTCOLUMNS));
        InterfacePtr<IMultiColumnTextFrame> frame(
            column ? InstantiateAs<IMultiColumnTextFrame>(db, column->GetMultiColumnItemUID(),
                                                          IID_IMULTICOLUMNTEXTFRAME)
                   : nullptr);
        // Frame list entries that don't resolve to a multi-column frame are skipped.
        if (!frame) continue;
        const int32 start = frame->GetTextStart(), end = start + frame->GetTextSpan();
        const UID owner = column->GetGraphicFrameUID();
        if (range.IsEmpty()) {
            // A caret belongs to the last frame whose text reaches it, so the one after a frame
            // break, and at the story's end the last frame showing text.
            if (start <= range.Start() && range.Start() <= end) caretFrame = owner;
        } else if (start < range.End() && range.Start() < end && frames.Location(owner) < 0) {
            frames.Append(owner);
        }
    }
    // Only a caret sets caretFrame, so in that case the list holds this one frame or nothing.
    if (caretFrame != kInvalidUID) frames.Append(caretFrame);
}

void RanvikTextCSB::GetLanguage(PMString& name, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadLanguage(text, range, name, unique);
}

void RanvikTextCSB::SetLanguage(PMString name, ClassID strand) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    // A caret changes no language here, unlike the attribute setters, which pass an empty range
    // on.
    if (!text || range.IsEmpty()) return;
    // The language is looked up by name, or copied, in the story's own database before it is
    // applied to the range.
    RanvikTextAccess::ApplyLanguage(text, range,
                                    RanvikTextAccess::FindOrCopyLanguage(::GetDataBase(text), name), strand);
}

void RanvikTextCSB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadInt16(text, range, attribute, value, unique);
}

void RanvikTextCSB::SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ApplyInt16(text, range, attribute, value ? 1 : 0, strand);
}

void RanvikTextCSB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadReal(text, range, attribute, value, unique);
}

void RanvikTextCSB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ApplyReal(text, range, attribute, value, strand);
}

void RanvikTextCSB::GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ReadString(text, range, attribute, value, unique);
}

void RanvikTextCSB::FitTextToFrame(ClassID attribute) {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikFitText::FitStory(text, attribute);
}

void RanvikTextCSB::ClearAllOverrides() {
    RangeData range;
    InterfacePtr<ITextModel> text(QueryText(range));
    if (text) RanvikTextAccess::ClearAllOverrides(text, range);
}
