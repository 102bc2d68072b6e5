#pragma once
// The document's pages in document order (0x52C): the pages of its spreads, spread by spread.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "types/UIDList.h"

class IPageList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x52C };
    virtual int32 GetPageCount() const = 0;
    /// kInvalidUID outside 0 .. count-1.
    virtual UID GetNthPageUID(int32 n) const = 0;
    /// -1 for anything that is not a document page (a master page included).
    virtual int32 GetPageIndex(UID page) const = 0;
    /// The page's number as its section writes it (prefix included when `withPrefix`).
    virtual PMString GetPageString(UID page, bool16 withPrefix = kFalse) const = 0;
    /// The page-number text of a set of pages: their numbers in document order, runs of three or
    /// more consecutive pages of one section joined as "first-last", the rest by ", ". The four
    /// flags are kept for callers that pass them; `withPrefix` adds section prefixes.
    virtual PMString GetPageListString(const UIDList& pages, bool16 flag1, bool16 withPrefix, bool16 flag3,
                                       bool16 flag4, bool16 flag5) const = 0;
};
