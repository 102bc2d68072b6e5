#pragma once
#include "FractionsAttrReport.h"
#include "FractionsID.h"

/// Describes the ignore mark: these characters never become a fraction.
class FractionsIgnoreFractionAttrReport : public FractionsAttrReport {
public:
    explicit FractionsIgnoreFractionAttrReport(IPMUnknown* boss)
        : FractionsAttrReport(boss, kFractionsIgnoreFractionAttrBoss, "Fractions Ignore Fraction attribute",
                              kFalse) {}
};
