#pragma once
// The values the spacing controls accept for what they change: the nudge steps and each text
// setting, each with one range. Typed values outside their range are refused; nudges and the
// actions stop at the range's ends. Every path that stores a step or sets an attribute asks here.
#include "IDs.h"
#include "PMReal.h"

namespace RanvikSettingRanges {

/// The largest nudge step (points; percent for the spacing rows' values alike).
constexpr double kLargestStep = 1000.0;
/// The largest length the plug-in sets where no frame bounds it (points).
constexpr double kLargestLength = 8640.0;

/// The closed range [low, high] of one setting.
struct Range {
    double low;
    double high;
};

/// Whether `step` can be a nudge step: a finite number above 0 and at most kLargestStep.
bool IsStep(PMReal step);

/// Whether the plug-in keeps `attribute` in a range of its own, and which. `room` is the width
/// the text has for its indents (the narrowest selected frame less the other indent); below 0
/// when no frame bounds it.
bool RangeOf(ClassID attribute, double room, Range& range);

/// Whether `value` may be set for `attribute`: a finite number within its range (leading also
/// takes -1, automatic leading). Any finite value of an attribute without a range is taken.
bool Accepts(ClassID attribute, PMReal value, double room = -1.0);

/// `value` brought into the attribute's range (a nudge or an action stops at the ends); a value
/// that is not finite gives `current`.
PMReal Clamped(ClassID attribute, PMReal value, PMReal current, double room = -1.0);

/// Whether `attribute` is an indent, whose range depends on the room the text has.
bool IsIndent(ClassID attribute);

}  // namespace RanvikSettingRanges
