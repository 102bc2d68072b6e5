#pragma once
// The data of the import-a-file-as-text command (class 0x7310, this interface 0x7307): the
// database to import into, the file as a URI (IURIUtils), and the options the caller passes.
// After the command the item list holds the one story made from the file.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/URI.h"

class IImportFileCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7307 };
    /// `uiFlags` 0 asks nothing; the three options and `into` are kept for the caller (this host
    /// always makes a new story from the file; it shows no options dialog).
    virtual void Set(IDataBase* db, const URI& file, int32 uiFlags, bool16 useOptions, bool16 keepStyles,
                     bool16 replaceSelection, UID into) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual const URI& GetFile() const = 0;
    virtual int32 GetUIFlags() const = 0;
    /// Why the last import failed ("FILE: line N: reason"); empty after a success.
    virtual const PMString& GetError() const = 0;
    virtual void SetError(const PMString& error) = 0;
};
