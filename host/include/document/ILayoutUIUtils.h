#pragma once
// Layout utilities on the utilities boss (0x1D03E): the front document.
#include "object/IPMUnknown.h"

class IDocument;

constexpr PMIID IID_ILAYOUTUIUTILS{0x1D03E};

class ILayoutUIUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1D03E };

    /// The front document, without a new reference; null when no document is open.
    virtual IDocument* GetFrontDocument() = 0;
};
