#pragma once
// What the host is told of the plug-in's three marks: a fixed description, and whether the mark
// shows in style names and comparisons (only the fraction-status mark does).
#include "SuiteAttrReport.h"

class FractionsAttrReport : public SuiteAttrReport {
public:
    using SuiteAttrReport::SuiteAttrReport;
};
