/*
 * Draws the marker of a marked story on its graphic frame and reports where it may paint. Drawing
 * happens only on screen, outside preview and printing, and only when StoryMarked finds the mark
 * through the frame's first child and that text frame's story. The marker sits at the right x and
 * bottom y of the frame's port-area corners.
 */
#include "DrevanFrameAdornment.h"

#include "CreateObject.h"
#include "DrevanID.h"
#include "IDataBase.h"
#include "IDrawingUtils.h"
#include "IDrevanPluginData.h"
#include "IGraphicsPort.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IPageItemUtils.h"
#include "IShape.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "TextIDs.h"

namespace {

constexpr PMReal kMarkerSize = 8.0;

/// Whether the story shown by graphic frame `item` is marked.
bool StoryMarked(IPMUnknown* item) {
    IDataBase* db = ::GetDataBase(item);
    InterfacePtr<IHierarchy> hierarchy(item, IID_IHIERARCHY);
    // Only the first child is looked at: a frame with no child, or whose first child is no text
    // frame, counts as unmarked.
    if (!db || !hierarchy || hierarchy->GetChildCount() == 0) return false;
    InterfacePtr<IMultiColumnTextFrame> frame(
        InstantiateAs<IMultiColumnTextFrame>(db, hierarchy->GetChildUID(0), IID_IMULTICOLUMNTEXTFRAME));
    if (!frame) return false;
    InterfacePtr<ITextModel> story(InstantiateAs<ITextModel>(db, frame->GetTextModelUID(), IID_ITEXTMODEL));
    InterfacePtr<IDrevanPluginData> mark(story, IID_IDREVANSTORYDATA);
    return mark && mark->GetFlag();
}

}  // namespace

int32 DrevanFrameAdornment::GetDrawOrderBits() { return kDrevanMarkerDrawOrder; }

void DrevanFrameAdornment::DrawAdornment(IPMUnknown* item, int32, GraphicsData* gd, int32 flags) {
    if (!(flags & kAdornmentDrawOnScreen) || (flags & (kAdornmentPreview | kAdornmentPrinting))) return;
    if (!item || !::GetDataBase(item) || !StoryMarked(item)) return;
    IGraphicsPort* port = gd ? gd->GetGraphicsPort() : nullptr;
    if (!port || !gd->GetView()) return;
    InterfacePtr<IPageItemUtils> items(UtilsBoss::QueryUtils<IPageItemUtils>());
    InterfacePtr<IDrawingUtils> drawing(UtilsBoss::QueryUtils<IDrawingUtils>());
    InterfacePtr<IShape> shape(item, IID_ISHAPE);
    PMPoint bottomLeft, topRight;
    if (!items || !drawing || !items->GetPortAreaCorners(shape.get(), bottomLeft, topRight)) return;
    const PMPoint at(topRight.X(), bottomLeft.Y());

    port->gsave();
    port->setlinewidth(0.0);
    port->newpath();
    drawing->AddPortSymbol(port, kMarkerSize, at, 0);
    // Fill uses up the path; the inner save brings back the path and the prior colour, so the
    // stroke outlines the same symbol.
    port->gsave();
    port->setrgbcolor(1, 1, 1);
    port->fill();
    port->grestore();
    port->stroke();
    port->newpath();
    drawing->AddOversetSymbol(port, at, 0, 0);
    port->stroke();
    port->grestore();
}

PMRect DrevanFrameAdornment::GetPaintedAdornmentBounds(IPMUnknown*, const PMRect& itemBounds,
                                                       const PMMatrix& m) {
    PMMatrix toInner = m;
    if (!toInner.Invert()) return itemBounds;
    const PMRect inner = toInner.Transform(itemBounds);
    // A fixed box in inner coordinates: with right 300 and bottom 400 it spans x 200 to 500 and y
    // 380 to 580, then is mapped back through m.
    const PMRect area(inner.Right() - 100, inner.Bottom() - 20, inner.Right() + 100, inner.Bottom() + 180);
    return m.Transform(area);
}
