#pragma once
// Host implementation IDs of the action area.
#include "types/IDs.h"

constexpr ImplementationID kActionManagerImpl{0xD210};
constexpr ImplementationID kMenuManagerImpl{0xD211};
constexpr ImplementationID kShortcutManagerImpl{0xD212};
constexpr ImplementationID kShortcutSetListImpl{0xD213};
constexpr ImplementationID kShortcutUtilsImpl{0xD214};
