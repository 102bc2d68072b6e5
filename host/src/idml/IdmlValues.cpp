/*
 * Parses the number, boolean and name values that package attributes hold.
 */
#include "idml/IdmlValues.h"

#include <charconv>
#include <cmath>

namespace pagehost::idml {

bool ParseNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // `std::from_chars` refuses a leading '+', so it is skipped here; "+" alone still fails
    // because nothing remains.
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    // The whole text must be consumed and finite: "12pt" fails on the trailing text, and "inf" or
    // "nan" parse but fail `isfinite`.
    return result.ec == std::errc() && result.ptr == last && first != last && std::isfinite(value);
}

bool ParseNumbers(const std::string& text, std::vector<double>& values) {
    values.clear();
    size_t at = 0;
    // Runs of spaces are allowed; "" or "   " answers true with no values. On a bad entry it
    // answers false, keeping the values parsed before it.
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        double value = 0;
        if (!ParseNumber(text.substr(start, end - start), value)) return false;
        values.push_back(value);
        at = end;
    }
    return true;
}

bool ParseBool(const std::string& text, bool& value) {
    if (text == "true") {
        value = true;
        return true;
    }
    if (text == "false") {
        value = false;
        return true;
    }
    return false;
}

std::string UnescapeName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Needs two characters after '%': "A%3aB" gives "A:B", while a trailing "%3" stays as
        // written.
        if (name[i] == '%' && i + 2 < name.size() && name[i + 1] == '3' &&
            (name[i + 2] == 'a' || name[i + 2] == 'A')) {
            out += ':';
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

bool IsNoName(const std::string& name) { return name.empty() || name == "$ID/"; }

// Strips the prefix only at the start; "$ID/" alone gives "".
std::string PlainName(const std::string& name) { return name.rfind("$ID/", 0) == 0 ? name.substr(4) : name; }

}  // namespace pagehost::idml
