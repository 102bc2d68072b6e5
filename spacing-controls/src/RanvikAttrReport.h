#pragma once
// What the host is told of the plug-in's two custom paragraph attributes: a fixed description,
// and that they show in style names and comparisons.
#include "CPMUnknown.h"
#include "ITextAttrValues.h"
#include "RanvikID.h"

class RanvikAttrReport : public CPMUnknown<IAttrReport> {
public:
    RanvikAttrReport(IPMUnknown* boss, ClassID attribute, const char* description)
        : CPMUnknown<IAttrReport>(boss), attribute_(attribute), description_(description) {}

    bool16 IsReported() const override { return kTrue; }
    /// Appends the description, after " + " when `out` already holds text.
    void AppendDescription(PMString& out, IDataBase*, int32) const override {
        if (!out.IsEmpty()) out.Append(PMString(" + ", PMString::kNoTranslate));
        out.Append(PMString(description_, PMString::kNoTranslate));
    }
    ClassID GetAttributeClass() const override { return attribute_; }

private:
    ClassID attribute_;
    const char* description_;
};

/// Lock first line position.
class RanvikLock1LinePosAttrReport : public RanvikAttrReport {
public:
    explicit RanvikLock1LinePosAttrReport(IPMUnknown* boss)
        : RanvikAttrReport(boss, kRanvikLockFirstLinePosAttrBoss,
                           "Ranvik Lock first line position attribute") {}
};

/// Apply leading to entire paragraph.
class RanvikApplyLeadToEntireParAttrReport : public RanvikAttrReport {
public:
    explicit RanvikApplyLeadToEntireParAttrReport(IPMUnknown* boss)
        : RanvikAttrReport(boss, kRanvikApplyLeadToEntireParAttrBoss,
                           "Ranvik Apply leading to entire paragraph attribute") {}
};
