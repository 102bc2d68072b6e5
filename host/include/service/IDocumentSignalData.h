#pragma once
// The data of a document signal (0xE1E), on the signal manager's boss.
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};

class IDocumentSignalData : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE1E };

    /// The document the signal is about (its database and UID 1).
    virtual UIDRef GetDocument() const = 0;
};
