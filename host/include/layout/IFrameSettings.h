#pragma once
// Per-item settings that text and styles read: text wrap (0x3703), contour options (0x370F) and
// anchored-object settings (0x23B), which object styles carry too (style/IObjectSettings.h), and
// a frame's inset (0x370C, set by command 0x370E). All are persistent on page items.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMRect.h"
#include "style/IObjectSettings.h"

constexpr PMIID IID_IFRAMEINSET{0x370C};
constexpr ClassID kSetFrameInsetCmdBoss{0x370E};
constexpr ClassID kInlineToAnchoredCmdBoss{0x2D4};
/// Gives the item list's page items the text wrap (ITextWrap 0x3703) the command carries.
constexpr ClassID kTextWrapCmdBoss{0x7C94};

class IFrameInset : public IPMUnknown {
public:
    enum { kDefaultIID = 0x370C };
    /// Insets as left, top, right, bottom.
    virtual PMRect GetInset() const = 0;
    virtual void SetInset(const PMRect& inset) = 0;
};
