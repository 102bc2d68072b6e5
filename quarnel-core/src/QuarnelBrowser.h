#pragma once
// Handing an address to the user's web browser. With a person at a terminal and a display the
// desktop's opener (xdg-open) gets the address; without either (scripts, tests, servers) the
// address is printed as "open-url ADDRESS" on the host's output instead, so that nothing waits
// on a browser nobody sees.
#include <string>

#include "IDs.h"

class QuarnelBrowser {
public:
    /// Opens `text` (any address QuarnelAddress accepts). Answers kFailure, opening and
    /// printing nothing, for a refused address; kFailure also when the opener cannot be started.
    static ErrorCode Open(const std::string& text);
};
