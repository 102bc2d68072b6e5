#pragma once
// A workspace's composition preferences (0x244): the four highlight flags and whether leading
// applies to whole paragraphs. Commands 0x26F, 0x2A7, 0x2A1, 0x23E and 0x2AE set one flag each:
// the workspace on their UID data (0x1004), the value on their boolean data (0x1003).
#include "object/IPMUnknown.h"

constexpr PMIID IID_ICOMPOSITIONPREFS{0x244};
constexpr ClassID kHighlightSubstitutedFontsCmdBoss{0x26F};
constexpr ClassID kHighlightSubstitutedGlyphsCmdBoss{0x2A7};
constexpr ClassID kHighlightCustomTrackingCmdBoss{0x2A1};
constexpr ClassID kHighlightHJViolationsCmdBoss{0x23E};
constexpr ClassID kApplyLeadingToParagraphCmdBoss{0x2AE};

class ICompositionPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x244 };
    enum Flag : int32 {
        kHighlightSubstitutedFonts = 0,
        kHighlightSubstitutedGlyphs,
        kHighlightCustomTracking,  ///< custom tracking and kerning
        kHighlightHJViolations,
        kApplyLeadingToParagraph,
    };
    virtual bool16 GetHighlightSubstitutedFonts() const = 0;
    virtual bool16 GetHighlightSubstitutedGlyphs() const = 0;
    virtual bool16 GetHighlightCustomTracking() const = 0;
    virtual bool16 GetHighlightHJViolations() const = 0;
    virtual bool16 GetApplyLeadingToParagraph() const = 0;
    // Changes, for commands only.
    virtual void SetFlag(Flag flag, bool16 on) = 0;
};
