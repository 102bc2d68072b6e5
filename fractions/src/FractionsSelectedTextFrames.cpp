/*
 * Turns a layout selection into the stories of its text frames. CollectSelectedTextFrames asks the
 * suite's layout target for the selected items and passes each one to StoryOf. StoryOf reads the
 * item's frame kind, then follows the frame at index 0 to the story model that frame holds.
 */
#include "FractionsSelectedTextFrames.h"

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IDataBase.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"

namespace FractionsSelectedTextFrames {
namespace {

/// The frame kinds of text frames (horizontal and vertical text).
constexpr int32 kTextFrameKind = 4, kVerticalTextFrameKind = 5;

}  // namespace

Walk StoryOf(IDataBase* db, UID item, ITextFrameUtils* frames, bool stopWithoutKind, UID& story) {
    InterfacePtr<IIntData> kind(InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND));
    // A missing frame kind stops the walk or skips the item, as the caller's flag chooses;
    // CollectSelectedTextFrames passes true, so it stops.
    if (!kind) return stopWithoutKind ? Walk::kStop : Walk::kSkip;
    if (kind->Get() != kTextFrameKind && kind->Get() != kVerticalTextFrameKind) return Walk::kSkip;
    const UID container = frames->GetTextFrameUID(UIDRef(db, item), 0);
    InterfacePtr<IMultiColumnTextFrame> frame(
        container == kInvalidUID
            ? nullptr
            : InstantiateAs<IMultiColumnTextFrame>(db, container, IID_IMULTICOLUMNTEXTFRAME));
    // A text frame whose frame UID is invalid, cannot be instantiated, or names no story ends the
    // walk rather than being skipped.
    if (!frame || frame->GetTextModelUID() == kInvalidUID) return Walk::kStop;
    story = frame->GetTextModelUID();
    return Walk::kStory;
}

void CollectSelectedTextFrames(const IPMUnknown* suite, UIDList& stories) {
    InterfacePtr<ILayoutTarget> target(suite, UseDefaultIID());
    if (!target) return;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    IDataBase* db = stories.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    // Without a database on `stories` or without the frame utilities, nothing is appended.
    if (!db || !frames) return;
    for (int32 n = 0; n < items.Length(); ++n) {
        UID story = kInvalidUID;
        const Walk step = StoryOf(db, items[n], frames.get(), true, story);
        // Stories appended before the stopping item stay in the list, so the caller can get a
        // partial list.
        if (step == Walk::kStop) return;
        if (step == Walk::kStory) stories.Append(story);
    }
}

}  // namespace FractionsSelectedTextFrames
