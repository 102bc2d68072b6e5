#pragma once
// Base of plug-in content handlers: every callback does nothing until overridden.
#include "object/CPMUnknown.h"
#include "xml/ISAXContentHandler.h"

class CSAXContentHandler : public CPMUnknown<ISAXContentHandler> {
public:
    explicit CSAXContentHandler(IPMUnknown* boss) : CPMUnknown<ISAXContentHandler>(boss) {}

    void StartDocument() override {}
    void EndDocument() override {}
    void StartElement(const WideString& /*uri*/, const WideString& /*localName*/, const WideString& /*qName*/,
                      ISAXAttributes* /*attributes*/) override {}
    void EndElement(const WideString& /*uri*/, const WideString& /*localName*/,
                    const WideString& /*qName*/) override {}
    void Characters(const WideString& /*chars*/) override {}
};
