#pragma once
// A document layer: one object of the document's database per layer, listed in the document's
// layer list (ILayerList, 0x301) in stacking order.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_IDOCUMENTLAYER{0x302};

class IDocumentLayer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x302 };
    /// The layer's name as the person gave it (never translated); empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
    /// False only for the pages layer, which holds a document's pages and is never shown in
    /// the Layers panel.
    virtual bool16 IsUserLayer() const = 0;
    virtual void SetUserLayer(bool16 user) = 0;
    /// Visible and unlocked until changed.
    virtual bool16 IsVisible() const = 0;
    virtual void SetVisible(bool16 visible) = 0;
    virtual bool16 IsLocked() const = 0;
    virtual void SetLocked(bool16 locked) = 0;
};
