#pragma once
// The data of the new-document command (class 0x7C93, data 0x7CAA): what the document is made
// with. The command makes the document as pagehost's `new document` does (a master spread, the
// standard swatches, one layer, the after-new-document signal 0xE0C, in front) and answers it as
// the first item of its item list. It is no undo step, as opening a file is none.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMRect.h"
#include "types/PMReal.h"

class INewDocCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CAA };
    struct Values {
        int32 uiFlags = 0;      ///< IDocumentCommands::UIFlags; kept for callers
        bool16 flag1 = kFalse;  ///< recorded as passed
        PMReal marginLeft = 36, marginTop = 36, marginRight = 36, marginBottom = 36;
        bool16 flag2 = kFalse;  ///< recorded as passed
        int32 columns = 1;
        PMReal gutter = 12;
        PMRect pageRect{0, 0, 612, 792};  ///< its width and height size the pages
        bool16 wide = kFalse;             ///< landscape: the longer side across
        int32 pageCount = 1;
        int32 pagesPerSpread = 1;
    };
    /// All values, in the order above.
    virtual void Set(int32 uiFlags, bool16 flag1, PMReal left, PMReal top, PMReal right, PMReal bottom,
                     bool16 flag2, int32 columns, PMReal gutter, const PMRect& pageRect, bool16 wide,
                     int32 pageCount, int32 pagesPerSpread) = 0;
    virtual const Values& Get() const = 0;
};
