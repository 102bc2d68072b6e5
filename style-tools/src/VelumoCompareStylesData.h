/*
 * Keeps what the comparison grid shows and acts on: the rows drawn, the compared styles with their
 * style class, and the selected row. The view reads it on each draw, and the event handler sets
 * the selection and new rows.
 */
#pragma once
#include "CPMUnknown.h"
#include "IVelumoCompareStylesData.h"
#include "VelumoCompareReport.h"

/// What the comparison grid shows; filled by the compare action, changed by the grid's events.
class VelumoCompareStylesData : public CPMUnknown<IVelumoCompareStylesData> {
public:
    explicit VelumoCompareStylesData(IPMUnknown* boss) : CPMUnknown<IVelumoCompareStylesData>(boss) {}

    void SetRows(const VelumoCompareRows& rows) override {
        rows_ = rows;
        // Passes itself as the grid, so the text lines go to a string list on this same object.
        velumo::ListCompareRows(this, rows);
    }
    VelumoCompareRows GetRows() const override { return rows_; }
    void SetStyleClass(ClassID styleClass) override { styleClass_ = styleClass; }
    ClassID GetStyleClass() const override { return styleClass_; }
    void SetStyles(const UIDList& styles) override { styles_ = styles; }
    UIDList GetStyles() const override { return styles_; }
    void SetSelectedRow(int32 row) override { selectedRow_ = row; }
    int32 GetSelectedRow() const override { return selectedRow_; }

private:
    VelumoCompareRows rows_;
    UIDList styles_;
    ClassID styleClass_{0};
    // -1 means no selection; the view compares it with row indices, so nothing is highlighted.
    int32 selectedRow_ = -1;
};
