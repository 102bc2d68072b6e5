#pragma once
// The attributes the apply-graphic-attributes command (0x6E4D) applies (0x6E30).
#include "swatch/AttributeBossList.h"
#include "object/IPMUnknown.h"

class IApplyAttrData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E30 };
    virtual const AttributeBossList& GetList() const = 0;
    /// Copies `list` (each attribute referenced once more).
    virtual void SetList(const AttributeBossList& list) = 0;
};
