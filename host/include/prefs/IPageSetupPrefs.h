#pragma once
// Page setup (0x515) and document setup (0x53A) preferences of a workspace: what new documents
// get, and for a document's workspace what the document has.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"

constexpr PMIID IID_IPAGESETUPPREFS{0x515};
constexpr PMIID IID_IDOCSETUPPREFS{0x53A};

struct PageSetup {
    PMReal width = 612;     ///< points
    PMReal height = 792;    ///< points
    int32 orientation = 0;  ///< 0 portrait, 1 landscape
    int32 pagesPerSpread = 1;
    int32 pageCount = 1;
};

class IPageSetupPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x515 };
    virtual const PageSetup& GetPageSetup() const = 0;
    /// Commands only.
    virtual void SetPageSetup(const PageSetup& setup) = 0;
};

class IDocSetupPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x53A };
    /// Whether pages face each other in spreads (left, right). New documents: yes.
    virtual bool16 IsFacingPages() const = 0;
    /// Commands only.
    virtual void SetFacingPages(bool16 facing) = 0;
};
