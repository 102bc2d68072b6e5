#pragma once
// What the host is told of the plug-in's two custom paragraph attributes: a fixed description,
// and that they show in style names and comparisons.
#include "RanvikID.h"
#include "SuiteAttrReport.h"

/// Lock first line position.
class RanvikLock1LinePosAttrReport : public SuiteAttrReport {
public:
    explicit RanvikLock1LinePosAttrReport(IPMUnknown* boss)
        : SuiteAttrReport(boss, kRanvikLockFirstLinePosAttrBoss, "Ranvik Lock first line position attribute",
                          kTrue) {}
};

/// Apply leading to entire paragraph.
class RanvikApplyLeadToEntireParAttrReport : public SuiteAttrReport {
public:
    explicit RanvikApplyLeadToEntireParAttrReport(IPMUnknown* boss)
        : SuiteAttrReport(boss, kRanvikApplyLeadToEntireParAttrBoss,
                          "Ranvik Apply leading to entire paragraph attribute", kTrue) {}
};
