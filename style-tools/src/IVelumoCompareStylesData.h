#pragma once
// What the comparison grid shows (on the grid widget's boss): the rows, the compared styles, the
// class of the tree they came from and the highlighted row.
#include "IPMUnknown.h"
#include "IVelumoStyleUtils.h"
#include "UIDList.h"

class IVelumoCompareStylesData : public IPMUnknown {
public:
    enum { kDefaultIID = kVelumoPrefix + 0x01 };

    virtual void SetRows(const VelumoCompareRows& rows) = 0;
    virtual VelumoCompareRows GetRows() const = 0;
    virtual void SetStyleClass(ClassID styleClass) = 0;
    virtual ClassID GetStyleClass() const = 0;
    virtual void SetStyles(const UIDList& styles) = 0;
    virtual UIDList GetStyles() const = 0;
    /// -1 for none; not checked against the rows.
    virtual void SetSelectedRow(int32 row) = 0;
    virtual int32 GetSelectedRow() const = 0;
};
