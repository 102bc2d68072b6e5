#pragma once
// The host's layer suite (0x4805) on the selection manager: selects and moves by layer.
#include "object/IPMUnknown.h"

class IDocumentLayer;
class IControlView;

class ILayerSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x4805 };
    /// Selects every page item on `layer` (all spreads), replacing the selection; locked and
    /// hidden layers select nothing. `view` may be null in this host; `extend` and `flags` are
    /// accepted and not used. kFailure without a document or layer.
    virtual ErrorCode SelectAllOnLayer(IDocumentLayer* layer, IControlView* view, int32 extend,
                                       int32 flags) = 0;
    /// Moves the selected page items that lie on `from` onto `to` (the spread layer of `to` on
    /// each item's spread, on top), in one command; the items stay selected. `view`, `copy` and
    /// `flags` are accepted and not used. kSuccess when nothing needed moving; kFailure for a
    /// missing or locked target layer.
    virtual ErrorCode MoveSelectionToLayer(IDocumentLayer* from, IDocumentLayer* to, IControlView* view,
                                           int32 keepSelected, int32 flags) = 0;
};
