/*
 * Collects a document's text stories, including those behind table cells. DocumentStories walks
 * the story list, AppendCellStories descends into each story's tables, and VisitCells hands each
 * matching cell's text story to a callback.
 */
#include "FractionsStoryTexts.h"

#include "IDataBase.h"
#include "IStoryList.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "InterfacePtr.h"
#include "TableIDs.h"
#include "TextIDs.h"

namespace FractionsStoryTexts {

bool VisitCells(const ITableModel* model, const GridArea& area, const CellVisitor& visit) {
    InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
    // A model without a text container has no cell text, which counts as a finished walk rather
    // than a stopped one.
    if (!texts) return true;
    for (TableCellIterator cell(model); !cell.IsDone(); ++cell) {
        if (!area.Intersects(cell.Area())) continue;
        const UIDRef story = texts->GetTextModelRef(*cell);
        // Cells with no database or an invalid UID are skipped without calling the visitor, and
        // the walk goes on.
        if (!story.GetDataBase() || story.GetUID() == kInvalidUID) continue;
        if (!visit(story, texts->GetTextStart(*cell), texts->GetTextSpan(*cell))) return false;
    }
    return true;
}

void AppendCellStories(IDataBase* db, UID story, UIDList& stories) {
    InterfacePtr<ITableModelList> tables(db ? InstantiateAs<ITableModelList>(db, story, IID_ITABLEMODELLIST)
                                            : nullptr);
    for (int32 n = 0; tables && n < tables->GetModelCount(); ++n) {
        InterfacePtr<ITableModel> model(tables->QueryNthModel(n));
        if (!model) continue;
        // The recursion reaches tables nested in cells: each newly appended cell story is searched
        // for its own tables before the next cell. The Location check also ends any cycle and
        // leaves out stories of another database.
        VisitCells(model, model->GetTotalArea(), [db, &stories](const UIDRef& cell, TextIndex, int32) {
            // A cell's story comes once, however many times a walk meets it.
            if (cell.GetDataBase() != db || stories.Location(cell.GetUID()) >= 0) return true;
            stories.Append(cell.GetUID());
            AppendCellStories(db, cell.GetUID(), stories);
            return true;
        });
    }
}

UIDList DocumentStories(IDataBase* db) {
    UIDList stories(db);
    // A null database gives no story list, so the result is an empty UIDList.
    InterfacePtr<IStoryList> list(db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST)
                                     : nullptr);
    for (int32 n = 0; list && n < list->GetUserAccessibleStoryCount(); ++n) {
        const UID story = list->GetNthUserAccessibleStoryUID(n);
        stories.Append(story);
        AppendCellStories(db, story, stories);
    }
    return stories;
}

}  // namespace FractionsStoryTexts
