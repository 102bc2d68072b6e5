#pragma once
// A host-private interface on the session boss whose implementation lives exactly as long as
// the session: the action engine of a run is released when it goes.
#include "IDs.h"
#include "IPMUnknown.h"

constexpr PMIID IID_IACTIONANCHOR{0xD2F0};

// Host implementations of the action area.
constexpr ImplementationID kActionManagerImpl{0xD210};
constexpr ImplementationID kMenuManagerImpl{0xD211};
constexpr ImplementationID kShortcutManagerImpl{0xD212};
constexpr ImplementationID kShortcutSetListImpl{0xD213};
constexpr ImplementationID kShortcutUtilsImpl{0xD214};
constexpr ImplementationID kActionAnchorImpl{0xD215};

class IActionAnchor : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD2F0 };
};
