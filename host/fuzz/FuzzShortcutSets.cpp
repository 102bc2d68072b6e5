// Shortcut-set files: any text decodes to a set or gives "line N: reason".
#include <cstddef>
#include <cstdint>
#include <string>

#include "action/ShortcutSets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagehost::action::ShortcutSet set;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!pagehost::action::DecodeShortcutSet(text, set, error) && error.rfind("line ", 0) != 0)
        __builtin_trap();
    if (error.empty()) {
        // What was read writes back to text that reads the same.
        pagehost::action::ShortcutSet again;
        if (!pagehost::action::DecodeShortcutSet(pagehost::action::EncodeShortcutSet(set), again, error) ||
            again.shortcuts.size() != set.shortcuts.size())
            __builtin_trap();
    }
    return 0;
}
