#pragma once
// The application's open documents, in the order they were opened; the newest is in front.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class IDocument;

constexpr PMIID IID_IDOCUMENTLIST{0xE04};

class IDocumentList : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE04 };

    virtual int32 GetDocCount() const = 0;
    /// The n-th document, without a new reference (the list keeps it open); null outside
    /// 0..GetDocCount()-1.
    virtual IDocument* GetNthDoc(int32 index) const = 0;
};
