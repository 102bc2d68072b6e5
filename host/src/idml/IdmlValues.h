#pragma once
// Reading the values the parts write in attributes: numbers and lists of numbers, booleans,
// and names with the package's escapes.
#include <string>
#include <vector>

namespace pagehost::idml {

/// The finite number `text` holds, as a whole ("12.5", "-3", "1e2"); false for anything else.
bool ParseNumber(const std::string& text, double& value);
/// Space-separated numbers ("0 0 100 0"); false when one is no number.
bool ParseNumbers(const std::string& text, std::vector<double>& values);
/// "true" or "false".
bool ParseBool(const std::string& text, bool& value);

/// A style's or group's name as a person reads it: "%3a" (any case) becomes ":". Other escapes
/// stay as written.
std::string UnescapeName(const std::string& name);
/// Whether a name is the package's word for "no name" ("$ID/" alone, or empty).
bool IsNoName(const std::string& name);
/// A name without the "$ID/" prefix the package gives built-in names ("$ID/[No paragraph style]"
/// -> "[No paragraph style]").
std::string PlainName(const std::string& name);

}  // namespace pagehost::idml
