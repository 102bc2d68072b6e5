#pragma once
// The IDs of fonts: the document's font list, the used-font list, font families and fonts.
#include "types/IDs.h"

// --- Classes.
/// A font family of a document: a database object the document's font list names.
constexpr ClassID kFontFamilyBoss{0x3C010};
/// A font at a size, made by the font list's QueryFont (not a database object).
constexpr ClassID kFontBoss{0x3C011};

// --- Interfaces.
/// On the document: its font list (IDocFontMgr).
constexpr PMIID IID_IDOCFONTMGR{0x3E01};
/// On the document: the fonts its text uses (IUsedFontList).
constexpr PMIID IID_IUSEDFONTLIST{0xAF04};
/// On a font family (kFontFamilyBoss): IFontFamily.
constexpr PMIID IID_IFONTFAMILY{0x3C100};
/// On a font (kFontBoss): IPMFont.
constexpr PMIID IID_IPMFONT{0x3C101};
