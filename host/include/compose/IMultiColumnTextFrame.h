#pragma once
// A text frame's multi-column item (interface 0xCA12 on the graphic frame's first child): the
// story it shows, the range of the story it shows as last composed, and its column options.
#include "compose/ComposeIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/PMReal.h"

/// The most columns a text frame takes.
constexpr int32 kMaxTextFrameColumns = 40;

/// The text-frame options a frame keeps (and an object style's 0x2A8 carries).
struct TextFrameOptions {
    int32 columns = 1;
    /// 0 top, 1 centre, 2 bottom, 3 justify.
    int32 verticalJustification = 0;
    PMReal gutter = 12.0;
    PMReal firstBaselineMin = 0.0;
    bool16 fixedColumnWidth = kFalse;
    bool16 ignoreTextWrap = kFalse;
    /// Where the first baseline lies: 0 leading, 1 ascent, 2 cap height, 3 em box height, 4 x
    /// height, 5 fixed (`firstBaselineMin`), 6 em box height; never above `firstBaselineMin`.
    int32 firstBaselineOffset = 1;

    friend bool operator==(const TextFrameOptions& a, const TextFrameOptions& b) {
        return a.columns == b.columns && a.verticalJustification == b.verticalJustification &&
               a.gutter == b.gutter && a.firstBaselineMin == b.firstBaselineMin &&
               a.fixedColumnWidth == b.fixedColumnWidth && a.ignoreTextWrap == b.ignoreTextWrap &&
               a.firstBaselineOffset == b.firstBaselineOffset;
    }
};

class IMultiColumnTextFrame : public IPMUnknown {
public:
    enum { kDefaultIID = 0xCA12 };

    /// The story (its text model's UID) the frame shows; kInvalidUID for none.
    virtual UID GetTextModelUID() const = 0;
    /// The first character the frame shows and how many it shows, as the story was last
    /// composed (the story is composed first when it has damage).
    virtual int32 GetTextStart() const = 0;
    virtual int32 GetTextSpan() const = 0;
    /// The frame's column object (its entry in the story's frame list).
    virtual UID GetFrameItemUID() const = 0;

    /// Makes the frame show `story` (inside a command; threading does it).
    virtual void SetTextModelUID(UID story) = 0;

    virtual const TextFrameOptions& GetOptions() const = 0;
    /// Changes the options (inside a command) and damages the frame.
    virtual void SetOptions(const TextFrameOptions& options) = 0;
};
