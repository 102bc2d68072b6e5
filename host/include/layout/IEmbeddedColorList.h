#pragma once
// The colours a placed graphic brings with it: swatch UIDs of the document, kept on placed PDF
// items (0x2503) and on EPS and WMF items (0x6604).
#include <vector>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"

constexpr PMIID IID_IPDFCOLORLIST{0x2503};
constexpr PMIID IID_IEPSCOLORLIST{0x6604};

class IEmbeddedColorList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2503 };
    virtual const std::vector<UID>& GetColors() const = 0;
    /// PreDirty inside.
    virtual void SetColors(const std::vector<UID>& colors) = 0;
};
