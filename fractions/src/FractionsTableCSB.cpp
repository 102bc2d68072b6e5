/*
 * Answers the fractions selection suite for selected table cells by collecting the text stories of
 * the cells inside the table target's range. GetStories, CountStories and GetTextRange each
 * rebuild that list on every call; nothing is cached.
 */
#include "FractionsTableCSB.h"

#include <algorithm>

#include "FractionsStoryTexts.h"
#include "IDataBase.h"
#include "ITableModel.h"
#include "ITableTarget.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace {

/// The selected cells' stories, in the host's cell order.
UIDList SelectedCellStories(const IPMUnknown* suite) {
    InterfacePtr<ITableTarget> target(suite, UseDefaultIID());
    InterfacePtr<ITableModel> model(target ? target->QueryModel() : nullptr);
    UIDList stories(::GetDataBase(model));
    // Without a table model, the list stays empty.
    if (!model) return stories;
    FractionsStoryTexts::VisitCells(
        model, target->GetRange(), [&stories](const UIDRef& story, TextIndex, int32) {
            // Stories of another database are dropped, and so are repeats, so a story met in
            // several cells counts once; CountStories therefore gives distinct stories.
            if (story.GetDataBase() == stories.GetDataBase() && stories.Location(story.GetUID()) < 0)
                stories.Append(story.GetUID());
            return true;
        });
    return stories;
}

}  // namespace

void FractionsTableCSB::GetStories(UIDList& stories) const {
    const UIDList cells = SelectedCellStories(this);
    if (cells.Length() == 0) return;
    // A UIDList holds one database, so a caller's list on another database is replaced and what it
    // held is lost. On the same database, the cells are appended.
    if (stories.GetDataBase() != cells.GetDataBase()) stories = UIDList(cells.GetDataBase());
    for (int32 n = 0; n < cells.Length(); ++n) stories.Append(cells[n]);
}

int32 FractionsTableCSB::CountStories() const { return SelectedCellStories(this).Length(); }

void FractionsTableCSB::GetTextRange(RangeData& range) const {
    const UIDList cells = SelectedCellStories(this);
    int32 longest = 0;
    for (int32 n = 0; n < cells.Length(); ++n) {
        InterfacePtr<ITextModel> text(
            InstantiateAs<ITextModel>(cells.GetDataBase(), cells[n], IID_ITEXTMODEL));
        if (text) longest = std::max(longest, text->TotalLength());
    }
    // Example: cells of 5 and 12 characters give the range 0-12. With no cells or no readable text
    // models, the range is 0-0.
    range = RangeData(0, longest);
}
