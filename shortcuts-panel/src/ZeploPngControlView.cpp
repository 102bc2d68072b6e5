/*
 * Draws the view's PNG resource centred in the view's bounds. The loaded_ flag makes the first
 * draw load the picture once, and later draws reuse it.
 */
#include "ZeploPngControlView.h"

#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"

void ZeploPngControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    if (!loaded_) {
        picture_.SetRsrc(GetRsrcPluginID(), GetRsrcID());
        loaded_ = true;
    }
    const PMRect box = GetBBox();
    // The bounds are truncated to whole units before centring. Example: a box from 0 to 20 with a
    // picture 16 wide gives x = 0 + 4 / 2 = 2.
    const int32 left = static_cast<int32>(box.Left().GetValue());
    const int32 top = static_cast<int32>(box.Top().GetValue());
    const int32 right = static_cast<int32>(box.Right().GetValue());
    const int32 bottom = static_cast<int32>(box.Bottom().GetValue());
    // Integer division truncates toward zero: a picture larger than the view starts before it.
    const int32 x = left + (right - left - picture_.GetWidth()) / 2;
    const int32 y = top + (bottom - top - picture_.GetHeight()) / 2;
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    picture_.Draw(port.get(), PMMatrix(1, 0, 0, 1, x, y));
}
