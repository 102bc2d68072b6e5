#include "RanvikSettingRanges.h"

#include <algorithm>
#include <cmath>

#include "TextIDs.h"

namespace RanvikSettingRanges {
namespace {

constexpr double kAutoLeading = -1.0;

struct Entry {
    ClassID attribute;
    Range range;
};

/// Point size and leading as the host's character panel takes them; paragraph spacing not below
/// zero; word spacing, letter spacing and glyph scaling (percent) as the host's justification
/// settings take them. The indents' upper end is the room the text has.
const Entry kRanges[] = {
    {kTextAttrPointSizeBoss, {0.1, 1296.0}},
    {kTextAttrLeadBoss, {0.0, 5000.0}},
    {kTextAttrSpaceBeforeBoss, {0.0, kLargestLength}},
    {kTextAttrSpaceAfterBoss, {0.0, kLargestLength}},
    {kTextAttrIndentBLBoss, {0.0, kLargestLength}},
    {kTextAttrIndentBRBoss, {0.0, kLargestLength}},
    {ClassID(0x1B2F), {0.0, 1000.0}},    // word spacing: minimum
    {ClassID(0x1B2D), {0.0, 1000.0}},    // desired
    {ClassID(0x1B2E), {0.0, 1000.0}},    // maximum
    {ClassID(0x1B32), {-100.0, 500.0}},  // letter spacing: minimum
    {ClassID(0x1B30), {-100.0, 500.0}},  // desired
    {ClassID(0x1B31), {-100.0, 500.0}},  // maximum
    {ClassID(0x1B35), {50.0, 200.0}},    // glyph scaling: minimum
    {ClassID(0x1B33), {50.0, 200.0}},    // desired
    {ClassID(0x1B34), {50.0, 200.0}},    // maximum
};

}  // namespace

bool IsStep(PMReal step) {
    const double value = step.GetValue();
    return std::isfinite(value) && value > 0.0 && value <= kLargestStep;
}

bool IsIndent(ClassID attribute) {
    return attribute == kTextAttrIndentBLBoss || attribute == kTextAttrIndentBRBoss;
}

bool RangeOf(ClassID attribute, double room, Range& range) {
    for (const Entry& entry : kRanges) {
        if (entry.attribute != attribute) continue;
        range = entry.range;
        if (IsIndent(attribute) && room >= 0.0) range.high = std::min(range.high, room);
        range.high = std::max(range.high, range.low);
        return true;
    }
    return false;
}

bool Accepts(ClassID attribute, PMReal value, double room) {
    const double v = value.GetValue();
    if (!std::isfinite(v)) return false;
    if (attribute == kTextAttrLeadBoss && v == kAutoLeading) return true;
    Range range{};
    return !RangeOf(attribute, room, range) || (range.low <= v && v <= range.high);
}

PMReal Clamped(ClassID attribute, PMReal value, PMReal current, double room) {
    const double v = value.GetValue();
    if (!std::isfinite(v)) return current;
    Range range{};
    if (!RangeOf(attribute, room, range)) return value;
    return PMReal(std::clamp(v, range.low, range.high));
}

}  // namespace RanvikSettingRanges
