#pragma once
#include "IPMUnknown.h"
#include "PMTypes.h"

/// The ten report options on the session workspace, all true by default: which reports the
/// report dialog makes (1, 2), what the layer report labels (3-5) and what the global report
/// lists (6-10). Saved with the host's defaults.
class ISorlinCreateReportData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B133 };
    virtual void Set(bool16 indexLayer, bool16 separateDocument, bool16 text, bool16 objectsAndPaths,
                     bool16 tables, bool16 listAll, bool16 listPages, bool16 listObjectStyles,
                     bool16 listTextStyles, bool16 listTableStyles) = 0;
    virtual bool16 GetIndexLayer() const = 0;
    virtual bool16 GetSeparateDocument() const = 0;
    virtual bool16 GetText() const = 0;
    virtual bool16 GetObjectsAndPaths() const = 0;
    virtual bool16 GetTables() const = 0;
    virtual bool16 GetListAll() const = 0;
    virtual bool16 GetListPages() const = 0;
    virtual bool16 GetListObjectStyles() const = 0;
    virtual bool16 GetListTextStyles() const = 0;
    virtual bool16 GetListTableStyles() const = 0;
};
