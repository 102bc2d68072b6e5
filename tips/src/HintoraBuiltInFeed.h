#pragma once
#include <string>

/// The feed compiled into the plug-in: 100 tips, read when the downloaded feed yields none (three
/// are for version 4 only, so a newer host shows 97). It is kept as the file
/// tips/data/HintoraBuiltInFeed.xml, which the build compiles in (cmake/EmbedText.cmake).
class HintoraBuiltInFeed {
public:
    /// The feed's XML (UTF-8).
    static const std::string& Text();
};
