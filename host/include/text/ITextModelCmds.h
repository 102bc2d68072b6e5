#pragma once
// The text commands of a story (0x2FE on the story): each answers a new command (adopt it) that
// the caller processes; every one is undoable and its story's subject tells observers of the
// change under protocol 0x202 with the command as changedBy. Null for arguments that cannot
// make a command (a negative position, a missing list).
#include <memory>

#include "command/ICommand.h"
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/TextIDs.h"
#include "types/WideString.h"

class ITextModelCmds : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2FE };
    /// Applies `attributes` over [start, start + length) on `strand` (kCharAttrStrandBoss; on
    /// kParaAttrStrandBoss to every paragraph the range touches). Class 0x232.
    virtual ICommand* ApplyCmd(TextIndex start, int32 length,
                               const std::shared_ptr<AttributeBossList>& attributes, ClassID strand) = 0;
    /// Applies style `style` over the range on `strand`; length 0 on the paragraph strand means
    /// the paragraph holding `start`. With `clearOverrides` the range's overrides that the style
    /// sets go; `clearAll` drops them all; `notify` is kept for callers. A UID that is no style
    /// of the strand's kind makes the command fail when processed.
    virtual ICommand* ApplyStyleCmd(TextIndex start, int32 length, UID style, ClassID strand,
                                    bool16 clearOverrides = kFalse, bool16 clearAll = kFalse,
                                    bool16 notify = kTrue) = 0;
    /// Removes the overrides of the classes of `classes` (the attributes name the classes; their
    /// values do not count) over the range on `strand`.
    virtual ICommand* ClearOverridesCmd(TextIndex start, int32 length,
                                        const std::shared_ptr<AttributeBossList>& classes,
                                        ClassID strand) = 0;
    /// Replaces [start, start + length) by `text` (class 0x230); the new text takes the
    /// attributes of the first replaced character. `unused` is null; `deferNotify` is accepted.
    virtual ICommand* ReplaceCmd(TextIndex start, int32 length, const std::shared_ptr<WideString>& text,
                                 const void* unused = nullptr, bool16 deferNotify = kTrue) = 0;
    /// Inserts `text` before `position` (class 0x25C; its range data 0x1015 holds the inserted
    /// range once done); the text takes the attributes of the character before it.
    virtual ICommand* InsertCmd(TextIndex position, const std::shared_ptr<WideString>& text) = 0;
    virtual ICommand* DeleteCmd(TextIndex start, int32 length) = 0;
};
