#pragma once
// A document layer: one object of the document's database per layer.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_IDOCUMENTLAYER{0x302};

class IDocumentLayer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x302 };
    /// The layer's name as the person gave it (never translated); empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
};
