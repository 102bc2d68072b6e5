/*
 * Runs each selection-suite operation over the selected table cells. VisitCells finds every cell's
 * story and text range, and the other methods sit on top of it. ReadOverCells folds the per-cell
 * reads into one value and a uniqueness flag. ChangeCells runs a per-cell change inside one
 * command sequence. The attribute work itself is left to RanvikTextAccess.
 */
#include "RanvikTableCSB.h"

#include "CmdUtils.h"
#include "FractionsStoryTexts.h"
#include "IDataBase.h"
#include "ITableModel.h"
#include "ITableTarget.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "RanvikTextAccess.h"

void RanvikTableCSB::VisitCells(const CellVisitor& visit) const {
    // The table target is on this boss. Without it or its model no cell is visited, and readers
    // leave their outputs untouched.
    InterfacePtr<ITableTarget> target(this, UseDefaultIID());
    InterfacePtr<ITableModel> model(target ? target->QueryModel() : nullptr);
    if (!model) return;
    FractionsStoryTexts::VisitCells(
        model, target->GetRange(), [&visit](const UIDRef& story, TextIndex start, int32 span) {
            InterfacePtr<ITextModel> text(
                InstantiateAs<ITextModel>(story.GetDataBase(), story.GetUID(), IID_ITEXTMODEL));
            // A cell whose story gives no text model is skipped; returning true keeps the walk
            // going.
            if (!text) return true;
            // The cell's whole text with its final return, which carries the last paragraph's
            // attributes.
            const RangeData range = RanvikTextAccess::Clipped(text, RangeData(start, start + span + 1));
            // The visitor's result is handed back, so a false from it ends the walk over the
            // cells.
            return visit(story.GetDataBase(), story.GetUID(), text, range);
        });
}

template <class Value>
void RanvikTableCSB::ReadOverCells(
    Value& value, bool16& unique,
    const std::function<bool(ITextModel*, RangeData, Value&, bool16&)>& read) const {
    // first stays true until some cell can be read. The results are kept in locals, so the
    // caller's outputs change only when at least one cell was read.
    bool first = true;
    Value found{};
    bool16 whole = kTrue;
    VisitCells([&](IDataBase*, UID, ITextModel* text, RangeData range) {
        Value cellValue{};
        bool16 cellUnique = kFalse;
        if (!read(text, range, cellValue, cellUnique)) return true;
        if (first) {
            found = cellValue;
            whole = cellUnique;
            first = false;
        } else if (!(cellValue == found) || !cellUnique) {
            // A cell that differs from the first, or is mixed itself, makes the whole result
            // mixed, but the first cell's value is still returned. Example: cells reading 12
            // (unique) and 14 (unique) give value 12 with unique false.
            whole = kFalse;
        }
        return true;
    });
    if (first) return;
    value = found;
    unique = whole;
}

void RanvikTableCSB::ChangeCells(
    const std::function<void(IDataBase*, ITextModel*, RangeData)>& change) const {
    // The sequence object lives until the walk ends, so the commands of every cell land in one
    // undo step.
    CmdUtils::SequenceContext sequence(PMString("Apply Text Attributes", PMString::kNoTranslate));
    VisitCells([&change](IDataBase* db, UID, ITextModel* text, RangeData range) {
        change(db, text, range);
        return true;
    });
}

void RanvikTableCSB::GetStories(UIDList& stories) const {
    VisitCells([&stories](IDataBase* db, UID story, ITextModel*, RangeData) {
        // A cell in another database starts the list over. Within one database a story is appended
        // once, however many of its cells are selected.
        if (stories.GetDataBase() != db) stories = UIDList(db);
        if (stories.Location(story) < 0) stories.Append(story);
        return true;
    });
}

void RanvikTableCSB::GetLanguage(PMString& name, bool16& unique) const {
    ReadOverCells<PMString>(name, unique, [](ITextModel* text, RangeData range, PMString& v, bool16& u) {
        return RanvikTextAccess::ReadLanguage(text, range, v, u);
    });
}

void RanvikTableCSB::SetLanguage(PMString name, ClassID strand) {
    ChangeCells([&name, strand](IDataBase* db, ITextModel* text, RangeData range) {
        // The language is looked up, or copied into the document, through each cell's own
        // database, once per cell.
        RanvikTextAccess::ApplyLanguage(text, range, RanvikTextAccess::FindOrCopyLanguage(db, name), strand);
    });
}

void RanvikTableCSB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    ReadOverCells<bool16>(value, unique,
                          [attribute](ITextModel* text, RangeData range, bool16& v, bool16& u) {
                              return RanvikTextAccess::ReadInt16(text, range, attribute, v, u);
                          });
}

void RanvikTableCSB::SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) {
    ChangeCells([=](IDataBase*, ITextModel* text, RangeData range) {
        // Booleans are written as the 16-bit values 1 and 0.
        RanvikTextAccess::ApplyInt16(text, range, attribute, value ? 1 : 0, strand);
    });
}

void RanvikTableCSB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    ReadOverCells<PMReal>(value, unique,
                          [attribute](ITextModel* text, RangeData range, PMReal& v, bool16& u) {
                              return RanvikTextAccess::ReadReal(text, range, attribute, v, u);
                          });
}

void RanvikTableCSB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    ChangeCells([=](IDataBase*, ITextModel* text, RangeData range) {
        RanvikTextAccess::ApplyReal(text, range, attribute, value, strand);
    });
}

void RanvikTableCSB::GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const {
    ReadOverCells<PMString>(value, unique,
                            [attribute](ITextModel* text, RangeData range, PMString& v, bool16& u) {
                                return RanvikTextAccess::ReadString(text, range, attribute, v, u);
                            });
}

void RanvikTableCSB::ClearAllOverrides() {
    ChangeCells([](IDataBase*, ITextModel* text, RangeData range) {
        RanvikTextAccess::ClearAllOverrides(text, range);
    });
}
