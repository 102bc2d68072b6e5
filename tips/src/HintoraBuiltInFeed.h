#pragma once
#include <string>

/// The feed compiled into the plug-in: 100 tips, read when the downloaded feed yields none.
class HintoraBuiltInFeed {
public:
    /// The feed's XML (UTF-8).
    static const std::string& Text();
};
