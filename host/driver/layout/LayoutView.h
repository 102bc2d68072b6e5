#pragma once
// The layout view: a spread drawn as a person sees it in a layout window, through the host's
// graphics port (docs/document-model.md, "Layout view").
#include <string>

#include "database/IDataBase.h"
#include "graphics/IGraphicsPort.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

namespace pagehost::layout {

/// The pasteboard area `DrawSpread` covers for the spread holding `page`.
PMRect SpreadViewArea(IDataBase* db, UID page);
/// Draws the spread holding `page` in pasteboard coordinates: the pasteboard, each page with its
/// margins and columns, then the page items of every visible layer, bottom layer first, then
/// those layers' guides. Hidden layers and hidden items are left out. Each item's adornments
/// draw themselves after it, given `view` (the viewport drawn into) in their graphics data.
void DrawSpread(IDataBase* db, UID page, IGraphicsPort* port, IPMUnknown* view);

/// Draws page item `item` with what it holds as the view does, its inner coordinates mapped to
/// the pasteboard by `toPasteboard` instead of its own transform: how a text frame draws the items
/// anchored in its text. What has no graphic attributes takes the colour of the layer `colourOf`
/// (a page item) lies on.
void DrawItemAt(IDataBase* db, UID item, const PMMatrix& toPasteboard, UID colourOf, IGraphicsPort* port);

/// The colour the view gives a layer's items while they have no graphic attributes of their
/// own: layer colours as the Layers panel assigns them, by the layer's user index from 1.
void LayerColour(int32 userIndex, double& red, double& green, double& blue);

}  // namespace pagehost::layout
