#pragma once
// The values of the settings records page items and object styles share, each with its key and,
// for a whole number, its range: the fixture reader and writer walk these tables, and a record
// read from a document file is held to the same ranges.
#include <variant>
#include <vector>

#include "style/IObjectSettings.h"
#include "types/PMRect.h"

namespace pagehost::style {

/// One value of a settings record: its key, where it lives, and the range of a whole number.
template <class V>
struct SettingsField {
    const char* key;
    std::variant<int32 V::*, PMReal V::*, bool16 V::*, uint32 V::*> member;
    int32 low = 0;
    int32 high = 0;
};

inline const std::vector<SettingsField<ITextWrap::Values>>& WrapFields() {
    using V = ITextWrap::Values;
    static const std::vector<SettingsField<V>> fields = {{"mode", &V::mode, 0, 6},
                                                         {"inverted", &V::inverted},
                                                         {"masterPage", &V::masterPageFlag},
                                                         {"side", &V::wrapSide, 0, 5}};
    return fields;
}
inline const std::vector<SettingsField<IContourOptions::Values>>& ContourFields() {
    using V = IContourOptions::Values;
    static const std::vector<SettingsField<V>> fields = {{"type", &V::type, 0, 5},
                                                         {"threshold", &V::threshold},
                                                         {"insideEdges", &V::includeInsideEdges},
                                                         {"path", &V::pathIndex, -1, 1 << 20},
                                                         {"alpha", &V::alphaIndex, -1, 1 << 20}};
    return fields;
}
inline const std::vector<SettingsField<IAnchoredSettings::Values>>& AnchoredFields() {
    using V = IAnchoredSettings::Values;
    static const std::vector<SettingsField<V>> fields = {
        {"position", &V::position, 0, 2},
        {"relativeToSpine", &V::relativeToSpine},
        {"preventManualPositioning", &V::preventManualPositioning},
        {"keepWithinColumn", &V::keepWithinColumn},
        {"yOffsetAbove", &V::yOffsetAbove},
        {"objectVRef", &V::objectVRef, 0, 2},
        {"objectHRef", &V::objectHRef, 0, 3},
        {"anchorVPosition", &V::anchorVPosition, 0, 2},
        {"anchorHPosition", &V::anchorHPosition, 0, 3},
        {"xRelativeTo", &V::xRelativeTo, 0, 4},
        {"yRelativeTo", &V::yRelativeTo, 0, 11}};
    return fields;
}
inline const std::vector<SettingsField<IStoryOptions::Values>>& StoryFields() {
    using V = IStoryOptions::Values;
    static const std::vector<SettingsField<V>> fields = {{"opticalMarginID", &V::opticalMarginID},
                                                         {"opticalMarginSize", &V::opticalMarginSize}};
    return fields;
}
inline const std::vector<SettingsField<ITextFrameOptions::Values>>& FrameFields() {
    using V = ITextFrameOptions::Values;
    static const std::vector<SettingsField<V>> fields = {
        {"columns", &V::columnCount, 1, 40},
        {"gutter", &V::gutter},
        {"fixedColumnWidth", &V::fixedColumnWidth},
        {"insetTop", &V::insetTop},
        {"insetLeft", &V::insetLeft},
        {"insetRight", &V::insetRight},
        {"insetBottom", &V::insetBottom},
        {"verticalJustification", &V::verticalJustification, 0, 3},
        {"paragraphSpacingLimit", &V::paragraphSpacingLimit},
        {"ignoreWrap", &V::ignoreWrap},
        {"firstBaselineOffset", &V::firstBaselineOffset, 0, 8},
        {"firstBaselineMin", &V::firstBaselineMin},
        {"customBaselineGrid", &V::useCustomBaselineGrid},
        {"baselineGridStart", &V::baselineGridStart},
        {"baselineGridRelativeTo", &V::baselineGridRelativeTo, 0, 3},
        {"baselineGridIncrement", &V::baselineGridIncrement}};
    return fields;
}

/// Whether every number of `v` lies where `fields` allow it: whole numbers in their ranges,
/// others finite and within ±kMaxCoordinate.
template <class V>
bool SettingsInRange(const V& v, const std::vector<SettingsField<V>>& fields) {
    for (const SettingsField<V>& f : fields) {
        if (auto real = std::get_if<PMReal V::*>(&f.member)) {
            if (!IsCoordinate((v.*(*real)).GetValue())) return false;
        } else if (auto whole = std::get_if<int32 V::*>(&f.member)) {
            if (f.low < f.high && (v.*(*whole) < f.low || v.*(*whole) > f.high)) return false;
        }
    }
    return true;
}
/// The same for every value of a record, its offsets included.
inline bool SettingsInRange(const ITextWrap::Values& v) {
    for (const PMReal& offset : v.offsets)
        if (!IsCoordinate(offset.GetValue())) return false;
    return SettingsInRange(v, WrapFields());
}
inline bool SettingsInRange(const IContourOptions::Values& v) { return SettingsInRange(v, ContourFields()); }
inline bool SettingsInRange(const IAnchoredSettings::Values& v) {
    return IsCoordinate(v.offset.X().GetValue()) && IsCoordinate(v.offset.Y().GetValue()) &&
           SettingsInRange(v, AnchoredFields());
}
inline bool SettingsInRange(const IStoryOptions::Values& v) { return SettingsInRange(v, StoryFields()); }
inline bool SettingsInRange(const ITextFrameOptions::Values& v) { return SettingsInRange(v, FrameFields()); }

}  // namespace pagehost::style
