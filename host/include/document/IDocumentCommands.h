#pragma once
// Document commands on the utilities boss (0x16309): opening a document file by what it holds
// (the host's document file, the fixture format, ...), whatever its name.
#include "object/IPMUnknown.h"
#include "types/IDFile.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IDOCUMENTCOMMANDS{0x16309};

class IDocumentCommands : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16309 };
    enum UIFlags : int32 { kSuppressUI = 0, kShowErrors = 1, kFullUI = 2 };
    enum OpenAs : int32 { kOpenDefault = 0, kOpenOriginal = 1, kOpenCopy = 2 };

    /// Opens `file` and puts it in front; answers the document's reference (its database and
    /// root). kOpenDefault opens a template as an untitled copy (a file named "*.indt" or "*.inx",
    /// or any file not in the host's own document format: it has no file of its own to save to)
    /// and any other document as itself; kOpenCopy always as an untitled copy. A file that cannot
    /// be opened answers UIDRef::gNull, sets the global error code and, with kShowErrors, shows
    /// the host's error alert ("Cannot open FILE: reason"). `lockPolicy`, `visible` and `reserved`
    /// are kept for callers (this host has no lock files and no windows to hide).
    virtual UIDRef Open(const IDFile& file, int32 uiFlags = kShowErrors, int32 openAs = kOpenDefault,
                        int32 lockPolicy = 0, int32 visible = 1, int32 reserved = 0) = 0;
};
