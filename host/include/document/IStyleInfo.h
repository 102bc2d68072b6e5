#pragma once
// Paragraph, character, table and cell styles: one object of the document's database per style,
// named through this interface. Object styles answer their name through IObjectStyleInfo.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_ISTYLEINFO{0x218};

class IStyleInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x218 };
    /// The style's name as stored (a plain name, or a translation key for the host's own
    /// defaults); empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
};
