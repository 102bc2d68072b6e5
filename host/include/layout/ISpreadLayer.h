#pragma once
// A spread layer (0x303): the part of one spread that belongs to one document layer, either its
// content or its guides.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMTypes.h"

class ISpreadLayer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x303 };
    virtual UID GetDocLayerUID() const = 0;
    virtual bool16 IsGuideLayer() const = 0;
    virtual void Set(UID docLayer, bool16 guide) = 0;
};
