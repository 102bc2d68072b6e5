#pragma once
// The attributes in effect in a story's text (0x233 on the story). An attribute is resolved in
// layers, the later winning: text defaults, the paragraph style's based-on chain (root first),
// the paragraph's overrides, the character style's chain, the character overrides.
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/TextIDs.h"
#include "types/PMReal.h"
#include "types/PMString.h"

/// What drawing a character needs: its font by family and face name, size and colours.
struct TextDrawStyle {
    PMString fontFamily;  ///< the family's name ("Minion Pro")
    PMString fontStyle;   ///< the face's style name ("Regular", "Bold")
    UID font;             ///< the font attribute's UID (kInvalidUID: the family is named only)
    PMReal pointSize = 12;
    PMReal leading = -1;  ///< -1: automatic
    UID fillColor;
    UID strokeColor;
    PMReal fillTint = -1;
    int32 capitalization = 0;      ///< 0 normal, 1 all caps, 2 small caps, 3 all small caps
    PMReal tracking = 0;           ///< thousandths of an em after each character
    PMReal horizontalScale = 100;  ///< per cent
    PMReal verticalScale = 100;    ///< per cent
    PMReal baselineShift = 0;      ///< points up
    bool16 fraction = kFalse;      ///< OpenType fractions
};

class IComposeScanner : public IPMUnknown {
public:
    enum { kDefaultIID = 0x233 };
    /// The attribute of class `cls` in effect at `start` as `iid` (adopt it), and in `length`
    /// (optional) the number of units from `start` over which its value stays the same, up to
    /// `end` (-1: the story's end). Null at or past the story's end, or for a class nobody sets.
    virtual IPMUnknown* QueryAttributeAt(TextIndex start, TextIndex end, ClassID cls, int32* length = nullptr,
                                         PMIID iid = IID_IUNKNOWN) const = 0;
    /// The attribute of class `cls` in effect for the one character at `position`.
    virtual IPMUnknown* QueryAttributeAtChar(TextIndex position, ClassID cls,
                                             PMIID iid = IID_IUNKNOWN) const = 0;
    /// Every attribute in effect at `position` (a new list, the caller deletes it), and in
    /// `length` (optional) how far from `position` they all stay the same. Null past the end.
    virtual AttributeBossList* QueryEffectiveAttributes(TextIndex position,
                                                        int32* length = nullptr) const = 0;
    /// The drawing style at `position`; false past the end. `length` (optional) as above.
    virtual bool16 GetDrawStyle(TextIndex position, TextDrawStyle& style, int32* length = nullptr) const = 0;
};
