#pragma once
#include "types/IDs.h"

/// Imports a file of the host's tagged-text subset (docs/tagged-text.md) as a new story.
constexpr ClassID kImportTextFileCmdBoss{0x7310};
constexpr PMIID IID_IIMPORTFILECMDDATA{0x7307};
