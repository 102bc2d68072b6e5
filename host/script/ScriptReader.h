#pragma once
// Reading pagehost's scripts: lines of bounded length, the words of a line, and the command lines
// of a -c string. The shell runs what these answer; a fuzz target reads any input through them.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace pagehost::shell {

using Args = std::vector<std::string>;

/// Splits a line into words: whitespace separates, double quotes group with backslash escapes,
/// `#` outside quotes starts a comment. Answers nullopt and sets `error` on an unclosed quote.
std::optional<Args> Tokenize(const std::string& line, std::string& error);

/// The longest line a script (or standard input) may have, in bytes.
constexpr size_t kMaxScriptLineBytes = 64 * 1024;

enum class LineRead { kLine, kEnd, kTooLong };
/// Reads the next line of `in` into `line`, without its newline. kTooLong, with `line` holding the first
/// kMaxScriptLineBytes bytes, for a longer line: the rest of it is left unread. kEnd at the end of the input
/// or on a read error.
LineRead ReadScriptLine(std::istream& in, std::string& line);

/// Splits a -c string into command lines at each `;` outside double quotes (a quoted `\"` does
/// not end the quote; a `#` outside quotes starts a comment that ends with its piece). Empty
/// pieces are kept, so that error positions count every piece.
std::vector<std::string> SplitCommandString(const std::string& commands);

}  // namespace pagehost::shell
