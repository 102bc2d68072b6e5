#pragma once
// The parameters of the layout commands, one carrier for all of them (bound as 0x504 on the
// new-page command, 0x304 on the new-layer command, 0x7CA3 on the others). Each command says
// which fields it reads.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"
#include "types/PMString.h"
#include "types/UIDRef.h"

class ILayoutCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CA3 };
    struct Values {
        UIDRef target;        ///< a spread, spread layer, page or layer
        int32 count = 1;      ///< pages to make
        int32 position = -1;  ///< insertion index (-1: at the end)
        PMRect rect;          ///< a page size or frame bounds
        PMPoint offset;       ///< a move
        PMString name;        ///< a layer name
        int32 kind = 0;       ///< a frame kind
        ClassID cls;          ///< a page item class
        bool16 flag = kFalse;
    };
    virtual const Values& Get() const = 0;
    virtual Values& Edit() = 0;
    /// What the command made (a page, layer or frame); kInvalidUID until it ran.
    virtual UID GetMade() const = 0;
    virtual void SetMade(UID made) = 0;
};
