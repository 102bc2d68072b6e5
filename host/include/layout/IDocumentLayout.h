#pragma once
// The document's layout settings (0x7CA0), set by the new-document command and kept with the
// document: page size, facing pages, pages per spread and the margins new pages get.
#include "layout/IMargins.h"
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMReal.h"

struct DocumentLayoutSettings {
    PMReal pageWidth = 612, pageHeight = 792;
    bool16 facingPages = kFalse;
    int32 pagesPerSpread = 1;
    PageMargins margins;
};

class IDocumentLayout : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CA0 };
    virtual const DocumentLayoutSettings& Get() const = 0;
    virtual void Set(const DocumentLayoutSettings& settings) = 0;
};
