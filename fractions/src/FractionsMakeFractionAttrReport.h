#pragma once
#include "FractionsAttrReport.h"
#include "FractionsID.h"

/// Describes the make mark: these characters are taken as a fraction whatever they are.
class FractionsMakeFractionAttrReport : public FractionsAttrReport {
public:
    explicit FractionsMakeFractionAttrReport(IPMUnknown* boss)
        : FractionsAttrReport(boss, kFractionsMakeFractionAttrBoss, "Fractions Make Fraction attribute",
                              kFalse) {}
};
