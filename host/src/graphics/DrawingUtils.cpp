// The drawing utilities: symbols added to a port's path. They go through the port's own path
// operations, so the recording and a rendered picture show them like any other path.
#include "graphics/GraphicsTypes.h"
#include "graphics/IDrawingUtils.h"
#include "graphics/IGraphicsPort.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"

namespace pagehost::graphics {
namespace {

constexpr double kOversetSignSize = 5.0;

class DrawingUtils : public CPMUnknown<IDrawingUtils> {
public:
    explicit DrawingUtils(IPMUnknown* boss) : CPMUnknown<IDrawingUtils>(boss) {}
    void AddPortSymbol(IGraphicsPort* port, PMReal size, const PMPoint& at, int32) const override {
        if (!port) return;
        const PMReal half = size / 2;
        port->moveto(at.X() - half, at.Y() - half);
        port->lineto(at.X() + half, at.Y() - half);
        port->lineto(at.X() + half, at.Y() + half);
        port->lineto(at.X() - half, at.Y() + half);
        port->closepath();
    }
    void AddOversetSymbol(IGraphicsPort* port, const PMPoint& at, int32, int32) const override {
        if (!port) return;
        const PMReal half = kOversetSignSize / 2;
        port->moveto(at.X() - half, at.Y());
        port->lineto(at.X() + half, at.Y());
        port->moveto(at.X(), at.Y() - half);
        port->lineto(at.X(), at.Y() + half);
    }
};
CREATE_PMINTERFACE(DrawingUtils, kDrawingUtilsImpl);

}  // namespace
}  // namespace pagehost::graphics
