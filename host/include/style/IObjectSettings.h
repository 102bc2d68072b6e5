#pragma once
// Settings that page items and object styles both carry: text wrap (0x3703), contour options
// (0x370F) and anchored-object settings (0x23B, also on command 0x2D4); and two that object styles
// keep for the text frames they are applied to: story options (0x2BF) and text-frame options
// (0x2A8). All are persistent; each interface reads and writes its values as one record, so that
// copying between an item and a style is one call.
#include "object/IPMUnknown.h"
#include "types/PMRect.h"

constexpr PMIID IID_ITEXTWRAP{0x3703};
constexpr PMIID IID_ICONTOUROPTIONS{0x370F};
constexpr PMIID IID_IANCHOREDSETTINGS{0x23B};
constexpr PMIID IID_ISTORYOPTIONS{0x2BF};
constexpr PMIID IID_ITEXTFRAMEOPTIONS{0x2A8};

/// Whether two reals are equal as the host compares them (within 1e-8).
inline bool SettingsRealsEqual(PMReal a, PMReal b) {
    const double d = ToDouble(a) - ToDouble(b);
    return d < 1e-8 && d > -1e-8;
}

class ITextWrap : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3703 };
    /// Wrap modes as the host numbers them.
    enum Mode : int32 { kNone = 0, kJumpObject = 1, kNextColumn = 2, kBoundingBox = 3, kContour = 6 };
    /// Sides as the per-side offset takes them.
    enum Side : int32 { kTop = 0, kLeft = 1, kBottom = 2, kRight = 3 };
    struct Values {
        int32 mode = kNone;
        PMReal offsets[4] = {0, 0, 0, 0};  ///< by `Side`
        bool16 inverted = kFalse;
        /// Set when the wrap does not apply on master pages.
        bool16 masterPageFlag = kFalse;
        /// 0 both sides, 1 left, 2 right, 3 towards the spine, 4 away from it, 5 largest area.
        int32 wrapSide = 0;
        bool operator==(const Values& o) const;
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
    int32 GetMode() const { return GetValues().mode; }
    PMReal GetOffset(int32 side) const {
        return side >= 0 && side < 4 ? GetValues().offsets[side] : PMReal(0);
    }
    /// Offsets as left, top, right, bottom.
    PMRect GetOffsets() const {
        const Values v = GetValues();
        return PMRect(v.offsets[kLeft], v.offsets[kTop], v.offsets[kRight], v.offsets[kBottom]);
    }
    bool16 GetInverted() const { return GetValues().inverted; }
    /// Sets mode, offsets (left, top, right, bottom) and inversion, keeping the other values.
    void Set(int32 mode, const PMRect& offsets, bool16 inverted) {
        Values v = GetValues();
        v.mode = mode;
        v.offsets[kLeft] = offsets.Left();
        v.offsets[kTop] = offsets.Top();
        v.offsets[kRight] = offsets.Right();
        v.offsets[kBottom] = offsets.Bottom();
        v.inverted = inverted ? kTrue : kFalse;
        SetValues(v);
    }
};

class IContourOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x370F };
    struct Values {
        /// 0 bounding box, 1 detect edges, 2 alpha channel, 3 embedded path, 4 graphic frame,
        /// 5 same as clipping.
        int32 type = 0;
        PMReal threshold = 25;  ///< the edge-detection threshold
        bool16 includeInsideEdges = kFalse;
        int32 pathIndex = -1;   ///< the embedded path used (-1 none)
        int32 alphaIndex = -1;  ///< the alpha channel used (-1 none)
        bool operator==(const Values& o) const;
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
    int32 GetType() const { return GetValues().type; }
    bool16 GetIncludeInsideEdges() const { return GetValues().includeInsideEdges; }
    /// Sets the type and the inside-edges flag, keeping the other values.
    void Set(int32 type, bool16 includeInsideEdges) {
        Values v = GetValues();
        v.type = type;
        v.includeInsideEdges = includeInsideEdges ? kTrue : kFalse;
        SetValues(v);
    }
};

class IAnchoredSettings : public IPMUnknown {
public:
    enum { kDefaultIID = 0x23B };
    struct Values {
        int32 position = 0;  ///< 0 inline, 1 custom, 2 above line
        bool16 relativeToSpine = kFalse;
        bool16 preventManualPositioning = kFalse;
        bool16 keepWithinColumn = kTrue;
        PMReal yOffsetAbove = 0;  ///< above line: the space above
        PMPoint offset;           ///< custom: the offset from the anchor
        int32 objectVRef = 0;     ///< 0 top, 1 centre, 2 bottom
        int32 objectHRef = 2;     ///< 0 right side, 1 centre, 2 left side, 3 text alignment
        int32 anchorVPosition = 0;
        int32 anchorHPosition = 2;
        int32 xRelativeTo = 0;  ///< 0 column, 1 frame, 2 margin, 3 page, 4 anchor
        int32 yRelativeTo = 4;  ///< 0 column ... 4 line (baseline) ... 11 em box bottom
        bool operator==(const Values& o) const;
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
    int32 GetAnchoredPosition() const { return GetValues().position; }
    void SetAnchoredPosition(int32 position) {
        Values v = GetValues();
        v.position = position;
        SetValues(v);
    }
    PMPoint GetOffset() const { return GetValues().offset; }
    void SetOffset(const PMPoint& offset) {
        Values v = GetValues();
        v.offset = offset;
        SetValues(v);
    }
};

class IStoryOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2BF };
    /// The optical-margin implementation that turns optical margin alignment on.
    static constexpr uint32 kOpticalMarginOn = 0x13804;
    struct Values {
        uint32 opticalMarginID = 0;  ///< `kOpticalMarginOn` or 0 (off)
        PMReal opticalMarginSize = 12;
        bool operator==(const Values& o) const;
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
};

class ITextFrameOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2A8 };
    struct Values {
        int32 columnCount = 1;
        PMReal gutter = 12;
        bool16 fixedColumnWidth = kFalse;
        PMReal insetTop = 0, insetLeft = 0, insetRight = 0, insetBottom = 0;
        int32 verticalJustification = 0;  ///< 0 top, 1 centre, 2 bottom, 3 justify
        PMReal paragraphSpacingLimit = 0;
        bool16 ignoreWrap = kFalse;
        int32 firstBaselineOffset = 1;  ///< 0 leading, 1 ascent, ... 8 top inset
        PMReal firstBaselineMin = 0;
        bool16 useCustomBaselineGrid = kFalse;
        PMReal baselineGridStart = 0;
        int32 baselineGridRelativeTo = 1;  ///< 0 top of page, 1 margin, 2 frame, 3 inset
        PMReal baselineGridIncrement = 12;
        bool operator==(const Values& o) const;
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
    /// Back to the defaults above.
    void Reset() { SetValues(Values{}); }
};

inline bool ITextWrap::Values::operator==(const Values& o) const {
    for (int32 i = 0; i < 4; ++i)
        if (!SettingsRealsEqual(offsets[i], o.offsets[i])) return false;
    return mode == o.mode && inverted == o.inverted && masterPageFlag == o.masterPageFlag &&
           wrapSide == o.wrapSide;
}

inline bool IContourOptions::Values::operator==(const Values& o) const {
    return type == o.type && SettingsRealsEqual(threshold, o.threshold) &&
           includeInsideEdges == o.includeInsideEdges && pathIndex == o.pathIndex &&
           alphaIndex == o.alphaIndex;
}

inline bool IAnchoredSettings::Values::operator==(const Values& o) const {
    return position == o.position && relativeToSpine == o.relativeToSpine &&
           preventManualPositioning == o.preventManualPositioning && keepWithinColumn == o.keepWithinColumn &&
           SettingsRealsEqual(yOffsetAbove, o.yOffsetAbove) && SettingsRealsEqual(offset.X(), o.offset.X()) &&
           SettingsRealsEqual(offset.Y(), o.offset.Y()) && objectVRef == o.objectVRef &&
           objectHRef == o.objectHRef && anchorVPosition == o.anchorVPosition &&
           anchorHPosition == o.anchorHPosition && xRelativeTo == o.xRelativeTo &&
           yRelativeTo == o.yRelativeTo;
}

inline bool IStoryOptions::Values::operator==(const Values& o) const {
    return opticalMarginID == o.opticalMarginID && SettingsRealsEqual(opticalMarginSize, o.opticalMarginSize);
}

inline bool ITextFrameOptions::Values::operator==(const Values& o) const {
    const PMReal a[] = {gutter,           insetTop,          insetLeft,
                        insetRight,       insetBottom,       paragraphSpacingLimit,
                        firstBaselineMin, baselineGridStart, baselineGridIncrement};
    const PMReal b[] = {o.gutter,           o.insetTop,          o.insetLeft,
                        o.insetRight,       o.insetBottom,       o.paragraphSpacingLimit,
                        o.firstBaselineMin, o.baselineGridStart, o.baselineGridIncrement};
    for (size_t i = 0; i < sizeof a / sizeof a[0]; ++i)
        if (!SettingsRealsEqual(a[i], b[i])) return false;
    return columnCount == o.columnCount && fixedColumnWidth == o.fixedColumnWidth &&
           verticalJustification == o.verticalJustification && ignoreWrap == o.ignoreWrap &&
           firstBaselineOffset == o.firstBaselineOffset && useCustomBaselineGrid == o.useCustomBaselineGrid &&
           baselineGridRelativeTo == o.baselineGridRelativeTo;
}
