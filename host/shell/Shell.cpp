#include "Shell.h"

#include <cctype>
#include <cstdio>
#include <ostream>

namespace pagehost::shell {
namespace {

std::map<std::string, Command>& Registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

std::vector<std::function<void(Context&)>>& AfterHooks() {
    static std::vector<std::function<void(Context&)>> hooks;
    return hooks;
}

}  // namespace

void RegisterCommand(Command command) {
    const std::string name = command.name;
    Registry()[name] = std::move(command);
}

const std::map<std::string, Command>& Commands() { return Registry(); }

void AddAfterCommandHook(std::function<void(Context&)> hook) { AfterHooks().push_back(std::move(hook)); }

std::optional<Args> Tokenize(const std::string& line, std::string& error) {
    Args words;
    std::string current;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
            continue;
        }
        if (c == '"') {
            inWord = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                const char q = line[i];
                if (q == '"') {
                    closed = true;
                    break;
                }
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

uint32_t ParseID(const std::string& text) {
    if (text.empty()) throw CommandError{"an ID is missing"};
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    uint64_t value = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            throw CommandError{"not an ID: " + text};
        }
        value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFull) throw CommandError{"ID out of range: " + text};
    }
    if (digits.empty()) throw CommandError{"not an ID: " + text};
    return static_cast<uint32_t>(value);
}

bool RunLine(Context& context, const std::string& line, std::ostream& err, const std::string& where) {
    std::string tokenError;
    const auto words = Tokenize(line, tokenError);
    const auto fail = [&](const std::string& message) {
        err << "error: " << (where.empty() ? "" : where + ": ") << message << '\n';
        return false;
    };
    if (!words) return fail(tokenError);
    if (words->empty()) return true;
    const auto found = Registry().find(words->front());
    if (found == Registry().end()) return fail("unknown command: " + words->front() + " (try help)");
    bool ok = true;
    try {
        found->second.run(context, Args(words->begin() + 1, words->end()));
    } catch (const CommandError& e) {
        ok = fail(e.message);
    }
    context.out.flush();
    for (const auto& hook : AfterHooks()) hook(context);
    return ok;
}

}  // namespace pagehost::shell
