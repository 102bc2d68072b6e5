#pragma once
// URI utilities (0x16204 on the utilities boss): a file's "file://" URI and back. Paths are
// UTF-8; every byte outside the unreserved set and "/" is percent-encoded.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/IDFile.h"
#include "types/URI.h"

constexpr PMIID IID_IURIUTILS{0x16204};

class IURIUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16204 };
    /// False, leaving `uri` alone, for an empty or relative path.
    virtual bool16 IDFileToURI(const IDFile& file, URI& uri) const = 0;
    /// False, leaving `file` alone, for a URI that is no "file://" URI of an absolute path
    /// (another scheme, a host other than "" or "localhost", a bad or NUL escape).
    virtual bool16 URIToIDFile(const URI& uri, IDFile& file) const = 0;
};
