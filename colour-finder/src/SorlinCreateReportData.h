#pragma once
#include <array>

#include "CPMUnknown.h"
#include "IPMStream.h"
#include "ISorlinCreateReportData.h"

/// The report options of the session workspace; persistent with it. Only the report dialog sets
/// them, without a command, so a change is no undoable step.
class SorlinCreateReportData : public CPMUnknown<ISorlinCreateReportData> {
public:
    explicit SorlinCreateReportData(IPMUnknown* boss) : CPMUnknown<ISorlinCreateReportData>(boss) {
        values_.fill(kTrue);
    }

    void Set(bool16 indexLayer, bool16 separateDocument, bool16 text, bool16 objectsAndPaths, bool16 tables,
             bool16 listAll, bool16 listPages, bool16 listObjectStyles, bool16 listTextStyles,
             bool16 listTableStyles) override;
    bool16 GetIndexLayer() const override { return values_[0]; }
    bool16 GetSeparateDocument() const override { return values_[1]; }
    bool16 GetText() const override { return values_[2]; }
    bool16 GetObjectsAndPaths() const override { return values_[3]; }
    bool16 GetTables() const override { return values_[4]; }
    bool16 GetListAll() const override { return values_[5]; }
    bool16 GetListPages() const override { return values_[6]; }
    bool16 GetListObjectStyles() const override { return values_[7]; }
    bool16 GetListTextStyles() const override { return values_[8]; }
    bool16 GetListTableStyles() const override { return values_[9]; }

    /// Ten booleans, in field order.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    std::array<bool16, 10> values_;
};
