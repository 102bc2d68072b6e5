#pragma once
// What the host is told of a plug-in's own text attribute: a fixed description, and whether the
// attribute shows in style names and comparisons. Fractions' marks and the spacing controls'
// paragraph attributes describe themselves so.
#include "CPMUnknown.h"
#include "ITextAttrValues.h"

class SuiteAttrReport : public CPMUnknown<IAttrReport> {
public:
    SuiteAttrReport(IPMUnknown* boss, ClassID attribute, const char* description, bool16 reported)
        : CPMUnknown<IAttrReport>(boss),
          attribute_(attribute),
          description_(description),
          reported_(reported) {}

    bool16 IsReported() const override { return reported_; }
    /// Appends the description (after " + " when `out` already holds text); `out` keeps what it had.
    void AppendDescription(PMString& out, IDataBase*, int32) const override {
        if (!out.IsEmpty()) out.Append(PMString(" + ", PMString::kNoTranslate));
        out.Append(PMString(description_, PMString::kNoTranslate));
    }
    ClassID GetAttributeClass() const override { return attribute_; }

private:
    ClassID attribute_;
    const char* description_;
    bool16 reported_;
};
