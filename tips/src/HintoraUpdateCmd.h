#pragma once
#include <cstddef>

#include "Command.h"

class IPMUnknown;

/// Fetches the tips feed into the workspace's lists, falling back to the built-in feed when no
/// tip results. Leaves no undo step: the lists are the maker's, not the person's change.
class HintoraUpdateCmd : public Command {
public:
    /// The download buffer's size.
    static constexpr size_t kBufferSize = 256000;

    explicit HintoraUpdateCmd(IPMUnknown* boss);

    void Do() override;

    /// Parses `length` bytes of `text` (up to its first zero byte) into the lists of
    /// `workspace`. A text the parser rejects leaves the lists as they were before and answers
    /// false; the host's error code is cleared either way.
    static bool ParseFeed(IPMUnknown* workspace, const char* text, size_t length);
};
