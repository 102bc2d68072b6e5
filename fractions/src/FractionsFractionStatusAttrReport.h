#pragma once
#include "FractionsAttrReport.h"
#include "FractionsID.h"

/// Describes the fraction-status mark: the plug-in has set these characters as a fraction.
class FractionsFractionStatusAttrReport : public FractionsAttrReport {
public:
    explicit FractionsFractionStatusAttrReport(IPMUnknown* boss)
        : FractionsAttrReport(boss, kFractionsFractionStatusAttrBoss, "Fractions Fraction Status attribute",
                              kTrue) {}
};
