// Scripts: any input splits into lines of bounded length, each tokenized or refused.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "ScriptReader.h"
#include "TextSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    // A kTooLong read still enters the loop, so the length check below also covers what such a
    // read left in line.
    for (pagehost::shell::LineRead read;
         (read = pagehost::shell::ReadScriptLine(in, line)) != pagehost::shell::LineRead::kEnd;) {
        // Traps whenever a line exceeds the cap, even a line reported as too long.
        if (line.size() > pagehost::shell::kMaxScriptLineBytes) __builtin_trap();
        // A too-long line ends the input here; nothing after it is tokenized.
        if (read == pagehost::shell::LineRead::kTooLong) break;
        std::string error;
        // The tokens and the error are dropped.
        pagehost::shell::Tokenize(line, error);
        textsupport::Printable(line);
    }
    return 0;
}
