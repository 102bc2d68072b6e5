#pragma once
// Text utilities (interface 0x28A on the utilities boss) and text-frame utilities (0x28B).
#include "compose/ComposeIDs.h"
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/PMString.h"
#include "types/UIDRef.h"

class IPMFont;
struct TextDrawStyle;

class ITextUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x28A };

    /// True when the story whose frame list `frameList` is (the story's UIDRef) left text no
    /// frame holds at its last composition.
    virtual bool16 IsOverset(const UIDRef& frameList) const = 0;
    /// The number of lines the overset text makes in the last frame's column width (0 when the
    /// story is not overset).
    virtual int32 GetOversetLineCount(const UIDRef& frameList) const = 0;
    /// Threads the text frame `frame` after `after` (graphic frames, or their multi-column items
    /// or column objects) with a command: `frame` must show an empty story of its own; it joins
    /// `after`'s story right behind `after`. Option must be 0. Answers the command's error code.
    virtual ErrorCode LinkTextFrameAfter(const UIDRef& frame, const UIDRef& after, int32 option) const = 0;
    /// True when `font` is an OpenType font.
    virtual bool16 IsOpenTypeFont(const IPMFont* font) const = 0;
    /// True when `fontStyle` is the name of a family's regular face ("Regular", "Roman").
    virtual bool16 IsRegularFace(const PMString& fontStyle) const = 0;
    /// The font (adopted) text of drawing style `style` (IComposeScanner::GetDrawStyle) is set
    /// in, at the style's size, as the composer chooses it: the family the style names in
    /// `db`'s font list, its regular face for a face the family lacks, the default face (Orvel
    /// Pro Regular) for text that names no family. Null without a database.
    virtual IPMFont* QueryDrawStyleFont(IDataBase* db, const TextDrawStyle& style) const = 0;
};

class ITextFrameUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x28B };

    /// The UID of the multi-column item of the text frame `item` (a graphic frame of kind 4 or
    /// 5, or its multi-column item); kInvalidUID for anything else. Option must be 0.
    virtual UID GetTextFrameUID(const UIDRef& item, int32 option) const = 0;
};
