#pragma once
// The parameters of the layout commands, one carrier for all of them (bound as 0x504 on the
// new-page command, 0x304 on the new-layer command, 0x7CA3 on the others). Each command says
// which fields it reads.
#include <array>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"
#include "types/PMString.h"
#include "types/UIDRef.h"

/// How the new-page command sizes its pages.
enum PageSizeChoice : int32 {
    kPMPageSizeDefault = 0,   ///< the document's page size
    kPMPageSizeNeighbor = 1,  ///< the size of the page next to them in the spread
    kPMPageSizeGiven = 2,     ///< the data's rectangle
};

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
        int32 pageSize = kPMPageSizeDefault;  ///< how new pages are sized
        /// The seven values after a new layer's name, recorded as passed.
        std::array<int32, 7> layerOptions{};
    };
    virtual const Values& Get() const = 0;
    virtual Values& Edit() = 0;
    /// What the command made (a page, layer or frame); kInvalidUID until it ran.
    virtual UID GetMade() const = 0;
    virtual void SetMade(UID made) = 0;

    /// The new-page data (0x504) as the report adds a page: `count` pages of `pageRect`'s size
    /// on `spread` at `position` (-1: after its last page). `pagesPerSpread` is accepted and not
    /// used: the pages join the given spread.
    void SetNewPage(const UIDRef& spread, int32 count, int32 pagesPerSpread, const PMRect& pageRect,
                    int32 position) {
        (void)pagesPerSpread;
        Values& v = Edit();
        v.target = spread;
        v.count = count;
        v.rect = pageRect;
        v.position = position;
        v.pageSize = kPMPageSizeGiven;
    }
    /// The new-layer data (0x304): a layer named `name` on top of `document`'s layers. The seven
    /// values after the name are recorded as passed; this host's layers take none of them.
    void SetNewLayer(const UIDRef& document, const PMString& name, int32 value1, int32 value2, int32 value3,
                     int32 value4, UID value5, int32 value6, int32 value7) {
        Values& v = Edit();
        v.target = document;
        v.name = name;
        v.position = -1;
        v.layerOptions = {value1, value2, value3, value4, static_cast<int32>(value5.Get()), value6, value7};
    }
    /// The new-page data as page moves use it: `count` pages on `spread` at `position`, sized by
    /// `sizeChoice`. The two options are accepted and not used.
    void SetNewPage(const UIDRef& spread, int32 count, int32 position, int32 option1, int32 option2,
                    PageSizeChoice sizeChoice) {
        (void)option1;
        (void)option2;
        Values& v = Edit();
        v.target = spread;
        v.count = count;
        v.position = position;
        v.pageSize = sizeChoice;
    }
};
