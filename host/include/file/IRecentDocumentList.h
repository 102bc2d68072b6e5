#pragma once
// The application's list of recently opened documents, newest first, as plug-ins read and
// extend it: interface 0xE11 on the application boss.
#include "object/IPMUnknown.h"
#include "types/IDFile.h"
#include "types/PMTypes.h"

class IRecentDocumentList : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE11 };

    virtual int32 GetCount() const = 0;
    /// The n-th entry (0 is the newest); an empty IDFile outside 0..GetCount()-1.
    virtual IDFile GetNthDocument(int32 index) const = 0;
    /// True while the host is still bringing the list back from its saved state: the list must
    /// then be neither read for a backup nor added to.
    virtual bool16 IsRestoring() const = 0;
    /// Puts `file` first; an entry for the same path moves up instead of doubling.
    virtual void AddDocument(const IDFile& file) = 0;
};
