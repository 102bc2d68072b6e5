#pragma once
// Per-item settings that text and styles read: text wrap (0x3703), contour options (0x370F),
// anchored-object settings (0x23B, also on object styles and on command 0x2D4), and a frame's
// inset (0x370C, set by command 0x370E). All are persistent on page items.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMRect.h"

constexpr PMIID IID_ITEXTWRAP{0x3703};
constexpr PMIID IID_ICONTOUROPTIONS{0x370F};
constexpr PMIID IID_IANCHOREDSETTINGS{0x23B};
constexpr PMIID IID_IFRAMEINSET{0x370C};
constexpr ClassID kSetFrameInsetCmdBoss{0x370E};
constexpr ClassID kInlineToAnchoredCmdBoss{0x2D4};

class ITextWrap : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3703 };
    enum Mode : int32 { kNone = 0, kBoundingBox = 1, kContour = 2, kJumpObject = 3, kNextColumn = 4 };
    virtual int32 GetMode() const = 0;
    /// Offsets as left, top, right, bottom.
    virtual PMRect GetOffsets() const = 0;
    virtual bool16 GetInverted() const = 0;
    virtual void Set(int32 mode, const PMRect& offsets, bool16 inverted) = 0;
};

class IContourOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x370F };
    /// 0 bounding box, 1 detect edges, 2 alpha channel, 3 embedded path, 4 graphic frame,
    /// 5 same as clipping.
    virtual int32 GetType() const = 0;
    virtual bool16 GetIncludeInsideEdges() const = 0;
    virtual void Set(int32 type, bool16 includeInsideEdges) = 0;
};

class IAnchoredSettings : public IPMUnknown {
public:
    enum { kDefaultIID = 0x23B };
    /// 0 inline, 1 custom, 2 above line.
    virtual int32 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(int32 position) = 0;
    /// The offset of a custom anchored object from its anchor.
    virtual PMPoint GetOffset() const = 0;
    virtual void SetOffset(const PMPoint& offset) = 0;
};

class IFrameInset : public IPMUnknown {
public:
    enum { kDefaultIID = 0x370C };
    /// Insets as left, top, right, bottom.
    virtual PMRect GetInset() const = 0;
    virtual void SetInset(const PMRect& inset) = 0;
};
