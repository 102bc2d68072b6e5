// Graphics contexts and the drawing context on the session. Contexts nest (a view's Draw may
// draw a child through a context of its own), so the open ones form a stack; the innermost is
// the session's current drawing context.
#include <vector>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "graphics/IDrawingContext.h"
#include "graphics/IGraphicsContext.h"
#include "graphics/IViewPort.h"
#include "object/ISession.h"
#include "object/InterfacePtr.h"
#include "graphics/GraphicsInternal.h"
#include "graphics/ViewPlacement.h"
#include "run/RunParts.h"

namespace pagehost::graphics {
namespace {

// Graphics state kept per run. The stack holds raw pointers that each AGMGraphicsContext pushes in
// its constructor and removes in its destructor.
struct GraphicsPart : RunPart {
    std::vector<IGraphicsContext*> contexts;  // open, innermost last
    // Null until SetViewPlacer is called; while null, every view is placed with a default
    // ViewPlace.
    ViewPlacer placer = nullptr;
};

GraphicsPart& Part() { return RunParts::Current().Get<GraphicsPart>(); }

std::vector<IGraphicsContext*>& OpenContexts() { return Part().contexts; }

// With a null view or no placer set, the result is a default ViewPlace and the placer is not
// called.
ViewPlace PlaceOf(IControlView* view) {
    ViewPlacer placer = view ? Part().placer : nullptr;
    return placer ? placer(view) : ViewPlace{};
}

class DrawingContext : public CPMUnknown<IDrawingContext> {
public:
    using CPMUnknown<IDrawingContext>::CPMUnknown;
    IGraphicsContext* GetCurrentContext() const override { return CurrentGraphicsContext(); }
    IGraphicsPort* GetCurrentPort() const override {
        IGraphicsContext* gc = CurrentGraphicsContext();
        return gc ? gc->GetGraphicsPort() : nullptr;
    }
    // The screen viewport is created on first use with bounds 0,0 to 2000,2000. Later calls return
    // the same object for as long as this drawing context lives.
    IViewPort* Screen() {
        if (!screen_) screen_.reset(CreateRecordingViewPort(PMRect(0.0, 0.0, 2000.0, 2000.0)));
        return screen_.get();
    }

private:
    InterfacePtr<IViewPort> screen_;
};

}  // namespace

// Must be called when a run's parts are assembled; Part(), and with it every context in this file,
// reads the part from the current run.
void AddGraphicsPart(RunParts& parts) { parts.Make<GraphicsPart>(); }

void SetViewPlacer(RunParts& parts, ViewPlacer placer) { parts.Get<GraphicsPart>().placer = placer; }

// The innermost open context, or null when none is open.
IGraphicsContext* CurrentGraphicsContext() {
    return OpenContexts().empty() ? nullptr : OpenContexts().back();
}

// Null when the session has no drawing context or its drawing context is not this file's
// DrawingContext.
IViewPort* ScreenViewPort() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IDrawingContext> dc(session, UseDefaultIID());
    auto* impl = dynamic_cast<DrawingContext*>(dc.get());
    return impl ? impl->Screen() : nullptr;
}

}  // namespace pagehost::graphics

using pagehost::graphics::DrawingContext;
CREATE_PMINTERFACE(DrawingContext, kDrawingContextImpl);

// Sets up the view's content-to-window translation from its placed box. For example, a box with
// left 10 and top 20 gives the matrix (1, 0, 0, 1, 10, 20), so the view's point (0,0) records at
// window (10,20). Only a recording port gets a view marker, and began_ records that EndView is
// owed. The context goes on the stack last, so it becomes the current one.
AGMGraphicsContext::AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn)
    : viewPort_(viewPort), view_(view), region_(updateRgn) {
    const pagehost::graphics::ViewPlace place = pagehost::graphics::PlaceOf(view_);
    if (view_) contentToWindow_ = PMMatrix(1.0, 0.0, 0.0, 1.0, place.box.Left(), place.box.Top());
    if (viewPort_) {
        // The port lives on the view port's boss, which the caller keeps alive for this
        // context's lifetime, so no reference is kept.
        InterfacePtr<IGraphicsPort> port(viewPort_, UseDefaultIID());
        port_ = port.get();
    }
    if (auto* access = pagehost::graphics::AccessRecordingPort(port_)) {
        markDepth_ = access->BeginView(contentToWindow_, place.widget).depth;
        began_ = true;
    }
    pagehost::graphics::OpenContexts().push_back(this);
}

// A nested context draws into the viewport of the context that is open now. With none open, it
// uses the session's screen viewport.
AGMGraphicsContext::AGMGraphicsContext(IControlView* view)
    : AGMGraphicsContext(pagehost::graphics::CurrentGraphicsContext()
                             ? pagehost::graphics::CurrentGraphicsContext()->GetViewPort()
                             : pagehost::graphics::ScreenViewPort(),
                         view, nullptr) {}

// Removes this context from the stack, searching from the innermost end where it normally sits.
// Only this entry is removed, even if contexts are destroyed out of order. std::next(it).base() is
// the forward iterator to the same element.
AGMGraphicsContext::~AGMGraphicsContext() {
    auto& open = pagehost::graphics::OpenContexts();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (*it == this) {
            open.erase(std::next(it).base());
            break;
        }
    }
    // Ends the view with the depth BeginView returned, which drops any state the view's drawing
    // left pushed.
    if (began_) {
        if (auto* access = pagehost::graphics::AccessRecordingPort(port_)) access->EndView({markDepth_});
    }
}
