#pragma once
// What the host is told of the plug-in's three marks: a fixed description, and whether the mark
// shows in style names and comparisons (only the fraction-status mark does).
#include "CPMUnknown.h"
#include "ITextAttrValues.h"

class FractionsAttrReport : public CPMUnknown<IAttrReport> {
public:
    FractionsAttrReport(IPMUnknown* boss, ClassID mark, const char* description, bool16 reported)
        : CPMUnknown<IAttrReport>(boss), mark_(mark), description_(description), reported_(reported) {}

    bool16 IsReported() const override { return reported_; }
    /// Appends the description (after " + " when `out` already holds text); `out` keeps what it had.
    void AppendDescription(PMString& out, IDataBase*, int32) const override {
        if (!out.IsEmpty()) out.Append(PMString(" + ", PMString::kNoTranslate));
        out.Append(PMString(description_, PMString::kNoTranslate));
    }
    ClassID GetAttributeClass() const override { return mark_; }

private:
    ClassID mark_;
    const char* description_;
    bool16 reported_;
};
