/*
 * Turns script text into commands in three stages. ReadScriptLine pulls one bounded line at a time
 * from a stream. SplitCommandString cuts a -c string into pieces at unquoted semicolons. Tokenize
 * breaks one line into words. The two splitters follow the same rules: double quotes with
 * backslash escapes, and a '#' outside quotes starting a comment. A piece that SplitCommandString
 * keeps whole therefore has quote boundaries that agree with Tokenize. No state is shared, and
 * each function works only on its arguments.
 */
#include "ScriptReader.h"

#include <cctype>
#include <istream>
#include <string>

namespace pagehost::shell {

LineRead ReadScriptLine(std::istream& in, std::string& line) {
    line.clear();
    // The sentry is built with noskipws set, so leading whitespace stays in the line. On a stream
    // already at its end or in error, it answers kEnd without reading.
    std::istream::sentry ok(in, true);
    if (!ok) return LineRead::kEnd;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        int c = std::char_traits<char>::eof();
        try {
            c = buffer->sbumpc();
        } catch (...) {
            // A failing read (a folder, an unreadable device) ends the input like its end.
            in.setstate(std::ios::badbit);
            return LineRead::kEnd;
        }
        if (c == std::char_traits<char>::eof()) {
            // A last line without a newline answers kLine with eofbit alone, and the next call's
            // sentry then fails, giving kEnd. Failbit is added only when nothing was read, as
            // getline does.
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return line.empty() ? LineRead::kEnd : LineRead::kLine;
        }
        // Only '\n' ends a line, so the '\r' of a CRLF file stays in it, where Tokenize counts it
        // as whitespace.
        if (c == '\n') break;
        // The newline test comes before this check, so a line of exactly kMaxScriptLineBytes bytes
        // followed by '\n' still answers kLine.
        if (line.size() == kMaxScriptLineBytes) return LineRead::kTooLong;
        line.push_back(static_cast<char>(c));
    }
    return LineRead::kLine;
}

std::optional<Args> Tokenize(const std::string& line, std::string& error) {
    Args words;
    std::string current;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A '#' reaching here is always outside quotes, because the inner loop consumes quoted
        // text. It ends the words, and a word in progress is still kept below.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
            continue;
        }
        if (c == '"') {
            // Quoted text joins any unquoted characters touching it, so a"b c"d is the single word
            // "ab cd". Setting inWord makes "" alone give an empty word.
            inWord = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                const char q = line[i];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash as the line's last character is copied as itself, and the quote then
                // stays unclosed.
                if (q == '\\' && i + 1 < line.size()) {
                    const char e = line[++i];
                    switch (e) {
                        case 'n':
                            current += '\n';
                            break;
                        case 't':
                            current += '\t';
                            break;
                        case 'r':
                            current += '\r';
                            break;
                        case 'x':
                            // Quoted() writes every other control character as \xHH.
                            if (i + 2 < line.size() &&
                                std::isxdigit(static_cast<unsigned char>(line[i + 1])) &&
                                std::isxdigit(static_cast<unsigned char>(line[i + 2]))) {
                                // Two hex digits give one byte, e.g. \x1b gives 27. Without two
                                // digits, \x gives a plain x.
                                current += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                                i += 2;
                            } else {
                                current += e;
                            }
                            break;
                        default:
                            current += e;
                            break;
                    }
                    continue;
                }
                current += q;
            }
            if (!closed) {
                error = "unclosed quote";
                return std::nullopt;
            }
            continue;
        }
        inWord = true;
        current += c;
    }
    if (inWord) words.push_back(current);
    return words;
}

std::vector<std::string> SplitCommandString(const std::string& commands) {
    // Starting with one empty piece makes an empty string answer one empty piece, and a;;b; answer
    // a, an empty piece, b and another empty piece.
    std::vector<std::string> pieces(1);
    bool quoted = false;
    bool comment = false;  // a comment ends with its piece; quotes inside it count for nothing
    for (size_t i = 0; i < commands.size(); ++i) {
        const char c = commands[i];
        if (c == ';' && !quoted) {
            pieces.emplace_back();
            comment = false;
            continue;
        }
        // Every character except a splitting ';' is kept verbatim, quotes and escapes included, so
        // each piece keeps its quoting.
        pieces.back() += c;
        if (comment) continue;
        // The escaped character is copied unexamined, so a quoted \" does not close the quote.
        if (quoted && c == '\\' && i + 1 < commands.size()) {
            pieces.back() += commands[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            // A comment starts only while unquoted, and quoted cannot change inside it, so a later
            // ';' still splits. For example, x # "y; z gives the pieces x # "y and z with its
            // leading space.
            comment = true;
        }
    }
    return pieces;
}

}  // namespace pagehost::shell
