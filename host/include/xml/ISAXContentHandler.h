#pragma once
// What the host's SAX parser calls while it reads a document, and the attributes it hands
// over. Plug-ins derive their handlers from CSAXContentHandler and override what they need.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/WideString.h"

/// The attributes of one start tag, valid during the StartElement call only.
class ISAXAttributes {
public:
    virtual int32 GetCount() const = 0;
    /// The n-th attribute's name as written (qualified), or empty outside 0..GetCount()-1.
    virtual WideString GetName(int32 index) const = 0;
    /// The n-th attribute's value, or empty outside 0..GetCount()-1.
    virtual WideString GetValue(int32 index) const = 0;
    /// Looks an attribute up by its name as written; answers kFalse and leaves `value` alone
    /// when the tag has no such attribute.
    virtual bool16 GetValue(const WideString& name, WideString& value) const = 0;

protected:
    ~ISAXAttributes() = default;
};

class ISAXContentHandler : public IPMUnknown {
public:
    enum { kDefaultIID = 0x17C02 };

    virtual void StartDocument() = 0;
    virtual void EndDocument() = 0;
    /// With namespace processing off (the default), `uri` is empty and `localName` equals
    /// `qName`, the name as written.
    virtual void StartElement(const WideString& uri, const WideString& localName, const WideString& qName,
                              ISAXAttributes* attributes) = 0;
    virtual void EndElement(const WideString& uri, const WideString& localName, const WideString& qName) = 0;
    /// Character data, in as many pieces as the parser likes: one text node can arrive in
    /// several calls, so handlers append.
    virtual void Characters(const WideString& chars) = 0;
};
