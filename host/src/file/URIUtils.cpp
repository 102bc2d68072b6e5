// The URI utilities (0x16204).
#include "file/IURIUtils.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"

namespace {

constexpr ImplementationID kURIUtilsImpl{0x3E001};

// Characters copied into a URI as they are. '/' is among them, so path separators are not escaped.
bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

// Returns the value of one hex digit in either case, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class URIUtils : public CPMUnknown<IURIUtils> {
public:
    explicit URIUtils(IPMUnknown* boss) : CPMUnknown<IURIUtils>(boss) {}

    bool16 IDFileToURI(const IDFile& file, URI& uri) const override {
        const std::string& path = file.GetPath();
        if (path.empty() || path[0] != '/') return kFalse;
        static const char* digits = "0123456789ABCDEF";
        std::string text = "file://";
        for (unsigned char c : path) {
            if (Unreserved(c)) {
                text += static_cast<char>(c);
            } else {
                text += '%';
                text += digits[c >> 4];
                text += digits[c & 15];
            }
        }
        uri.SetURI(text);
        return kTrue;
    }

    bool16 URIToIDFile(const URI& uri, IDFile& file) const override {
        std::string rest = uri.GetURI();
        const std::string scheme = "file://";
        if (rest.compare(0, scheme.size(), scheme) != 0) return kFalse;
        rest.erase(0, scheme.size());
        if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
        if (rest.empty() || rest[0] != '/') return kFalse;
        std::string path;
        for (size_t i = 0; i < rest.size(); ++i) {
            // Characters other than '%' are copied as they are, including '+'.
            if (rest[i] != '%') {
                path += rest[i];
                continue;
            }
            // An escape needs two characters after the '%'. A short escape, a non-hex digit or
            // "%00" refuses the whole URI.
            if (i + 2 >= rest.size()) return kFalse;
            const int hi = HexValue(rest[i + 1]), lo = HexValue(rest[i + 2]);
            if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return kFalse;
            path += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        file.SetPath(path);
        return kTrue;
    }
};
CREATE_PMINTERFACE(URIUtils, kURIUtilsImpl);

}  // namespace
