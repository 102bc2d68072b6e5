#pragma once
// Text selection the plug-ins ask of the host. 0x1D30F selects a range of a story (this host
// records it: the selection manager comes later); 0xA27F answers on the story editor.
#include "object/IPMUnknown.h"
#include "text/TextRange.h"

class ITextSelectionUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1D30F };
    /// Selects `range`; false for an invalid range or one past its story's end.
    virtual bool16 SelectTextRange(const TextRange& range) = 0;
    /// The range selected last (an invalid range when none).
    virtual TextRange GetSelectedRange() const = 0;
};

class IStoryEditorUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0xA27F };
    /// Operation 21 (`Perform(21, 0)`): whether the story editor is in use: never, in this host
    /// (answers 0). Operation 27 (`Perform(27, start, end, &storyRef, 0, 0)`): selects [start,
    /// end) of the story there, recorded like 0x1D30F; answers 1 when selected. Others answer 0.
    virtual int32 Perform(int32 operation, int32 a = 0, int32 b = 0, const void* c = nullptr, int32 d = 0,
                          int32 e = 0) = 0;
};
