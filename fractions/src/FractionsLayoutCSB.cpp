/*
 * Counts the distinct stories behind the selected layout items: each item is walked to its story
 * with StoryOf, and a story reached from several items counts once.
 */
#include "FractionsLayoutCSB.h"

#include <algorithm>
#include <vector>

#include "CreateObject.h"
#include "FractionsSelectedTextFrames.h"
#include "IDataBase.h"
#include "ILayoutTarget.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"

using namespace FractionsSelectedTextFrames;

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
        // kStop ends the walk and keeps the count so far. Only kStory steps add a story, and only
        // after a linear search of those already found.
        if (step == Walk::kStop) break;
        if (step == Walk::kStory && std::find(found.begin(), found.end(), story) == found.end())
            found.push_back(story);
    }
    return static_cast<int32>(found.size());
}
