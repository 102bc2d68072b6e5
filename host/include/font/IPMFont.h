#pragma once
// A font at a point size: its names and technology, which characters it has a glyph for, its
// OpenType features and its fixed metrics. The host's fonts are built in (docs/text-composition.md
// lists them); their metrics are fractions of the point size, the same on every machine.
#include "font/FontIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"

class IPMFont : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3C101 };

    /// Font technologies as GetFontTechnology answers them.
    enum FontTechnology : int32 { kType1Font = 0, kTrueTypeFont = 1, kOpenTypeFont = 2, kBitmapFont = 3 };

    /// The full name: family and face ("Orvel Pro Bold").
    virtual PMString GetFullName() const = 0;
    virtual PMString GetFamilyName() const = 0;
    /// The face's style name as font-style attributes carry it ("Regular", "Bold").
    virtual PMString GetStyleName() const = 0;
    /// One of FontTechnology.
    virtual int32 GetFontTechnology() const = 0;
    /// True for OpenType fonts (the font's own flag; text utilities 0x28A ask it).
    virtual bool16 IsOpenTypeFont() const = 0;
    /// True when the font has the OpenType feature `feature` ("frac") for `script` (0: any) and
    /// `language` ("dflt": the default language system). False for every non-OpenType font.
    virtual bool16 HasOpenTypeFeature(const PMString& feature, int32 script,
                                      const PMString& language) const = 0;

    /// The glyph ID of `c` (`variation` must be 0: the fonts have no variation selectors). A
    /// character the font has no glyph for answers GetMissingGlyph().
    virtual int32 GetGlyphID(UTF32TextChar c, int32 variation = 0) const = 0;
    /// The ID of the missing-character glyph (".notdef").
    virtual int32 GetMissingGlyph() const = 0;
    /// True when `glyph` is a glyph of this font other than the missing glyph.
    virtual bool16 HasGlyph(int32 glyph) const = 0;

    virtual PMReal GetPointSize() const = 0;
    /// The advance of `c` in points at the font's size (line and paragraph ends: 0).
    virtual PMReal GetAdvance(UTF32TextChar c) const = 0;
    /// Height above and depth below the baseline, in points at the font's size.
    virtual PMReal GetAscent() const = 0;
    virtual PMReal GetDescent() const = 0;
};
