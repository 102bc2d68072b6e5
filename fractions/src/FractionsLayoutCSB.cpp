#include "FractionsLayoutCSB.h"

#include <algorithm>
#include <vector>

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IDataBase.h"
#include "ILayoutTarget.h"
#include "IMultiColumnTextFrame.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"

namespace {

/// The frame kinds of text frames (horizontal and vertical text).
constexpr int32 kTextFrameKind = 4, kVerticalTextFrameKind = 5;

enum class Walk { kStory, kSkip, kStop };

/// The story of selected item `item`: kStory with `story` set, kSkip for an item that is no
/// text frame, kStop for one without a frame kind (`stopWithoutKind`) or a text frame without
/// its story.
Walk StoryOf(IDataBase* db, UID item, ITextFrameUtils* frames, bool stopWithoutKind, UID& story) {
    InterfacePtr<IIntData> kind(static_cast<IIntData*>(db->Instantiate(item, IID_IFRAMEKIND)));
    if (!kind) return stopWithoutKind ? Walk::kStop : Walk::kSkip;
    if (kind->Get() != kTextFrameKind && kind->Get() != kVerticalTextFrameKind) return Walk::kSkip;
    const UID container = frames->GetTextFrameUID(UIDRef(db, item), 0);
    InterfacePtr<IMultiColumnTextFrame> frame(
        container == kInvalidUID
            ? nullptr
            : static_cast<IMultiColumnTextFrame*>(db->Instantiate(container, IID_IMULTICOLUMNTEXTFRAME)));
    if (!frame || frame->GetTextModelUID() == kInvalidUID) return Walk::kStop;
    story = frame->GetTextModelUID();
    return Walk::kStory;
}

}  // namespace

void FractionsLayoutCSB::CollectSelectedTextFrames(const IPMUnknown* suite, UIDList& stories) {
    InterfacePtr<ILayoutTarget> target(suite, UseDefaultIID());
    if (!target) return;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    IDataBase* db = stories.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!db || !frames) return;
    for (int32 n = 0; n < items.Length(); ++n) {
        UID story = kInvalidUID;
        const Walk step = StoryOf(db, items[n], frames.get(), true, story);
        if (step == Walk::kStop) return;
        if (step == Walk::kStory) stories.Append(story);
    }
}

int32 FractionsLayoutCSB::CountStories() const {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    if (!target) return 0;
    const UIDList items = target->GetUIDList(ILayoutTarget::kStandardFilter);
    IDataBase* db = items.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!db || !frames) return 0;
    std::vector<UID> found;
    for (int32 n = 0; n < items.Length(); ++n) {
        UID story = kInvalidUID;
        const Walk step = StoryOf(db, items[n], frames.get(), false, story);
        if (step == Walk::kStop) break;
        if (step == Walk::kStory && std::find(found.begin(), found.end(), story) == found.end())
            found.push_back(story);
    }
    return static_cast<int32>(found.size());
}
