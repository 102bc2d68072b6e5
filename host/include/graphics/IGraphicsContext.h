#pragma once
// Graphics contexts: what a view draws through. A context is made on the stack for one drawing
// (view port, view, update region), and its view port's graphics port (0x1605) takes the
// drawing:
//
//   AGMGraphicsContext gc(viewPort, this, updateRgn);
//   InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
//   if (!port) return;
//
// While it lives, the context moves the port's origin to the view's frame (the frame moved to
// (0, 0) is what the view sees) and is the session's current drawing context (0x1619), so that
// string utilities called without a port draw into it. Contexts nest; each restores the port's
// state it found when it goes.
#include <cstddef>

#include "graphics/GraphicsTypes.h"
#include "graphics/IGraphicsPort.h"
#include "graphics/IViewPort.h"
#include "types/PMMatrix.h"

class IControlView;

class IGraphicsContext {
public:
    virtual ~IGraphicsContext() = default;
    /// The view port drawn into, without a new reference; null for a context made without one
    /// (then nothing can be drawn).
    virtual IViewPort* GetViewPort() const = 0;
    /// The view drawing, without a new reference; may be null.
    virtual IControlView* GetView() const = 0;
    /// The update region; null means the whole view.
    virtual SysRgn GetUpdateRegion() const = 0;
    /// Maps the view's own coordinates (frame moved to (0, 0)) to window coordinates.
    virtual PMMatrix GetContentToWindowTransform() const = 0;
    /// The view port's graphics port, without a new reference; null without a view port.
    virtual IGraphicsPort* GetGraphicsPort() const = 0;
};

/// The host's graphics context.
class AGMGraphicsContext : public IGraphicsContext {
public:
    /// A context for `view` drawing into `viewPort` (both may be null). The view's origin is the
    /// top-left corner of its bounding box (IControlView::GetBBox, window coordinates); without
    /// a view it is the window's.
    AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn);
    /// A context on the view alone: the view port is the innermost open context's, else the
    /// screen's (ScreenViewPort).
    explicit AGMGraphicsContext(IControlView* view);
    ~AGMGraphicsContext() override;
    AGMGraphicsContext(const AGMGraphicsContext&) = delete;
    AGMGraphicsContext& operator=(const AGMGraphicsContext&) = delete;

    IViewPort* GetViewPort() const override { return viewPort_; }
    IControlView* GetView() const override { return view_; }
    SysRgn GetUpdateRegion() const override { return region_; }
    PMMatrix GetContentToWindowTransform() const override { return contentToWindow_; }
    IGraphicsPort* GetGraphicsPort() const override { return port_; }

private:
    IViewPort* viewPort_ = nullptr;
    IControlView* view_ = nullptr;
    SysRgn region_ = nullptr;
    IGraphicsPort* port_ = nullptr;
    PMMatrix contentToWindow_;
    size_t markDepth_ = 0;
    bool began_ = false;
};

namespace pagehost::graphics {

/// The view port that contexts made on a view alone draw into when no context is open: the
/// "screen", a recording view port the host keeps for the run (null when no host runs). Its
/// recording shows repaints made outside any render.
IViewPort* ScreenViewPort();

/// The innermost graphics context open now, or null.
IGraphicsContext* CurrentGraphicsContext();

}  // namespace pagehost::graphics
