// Documents drawn: any bytes that open as a package, a fixture or a document file have every
// spread composed and drawn as the layout view draws it (text with its tabs, leaders, wraps and
// fallback faces, tables, anchored items), and the drawing replayed into a small picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Documents.h"
#include "DocumentKinds.h"
#include "GraphicsRecording.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutView.h"
#include "WidgetRender.h"
#include "FuzzHost.h"

namespace {

// Each spread once (through its first page), its picture at most this many pixels across.
constexpr double kPictureSide = 96;

void DrawEverySpread(IDataBase* db) {
    const std::string picture = pagehost::fuzz::HostRoot() + "/page.png";
    for (const UID spread : pagehost::layout::Spreads(db)) {
        const std::vector<UID> pages = pagehost::layout::PagesOf(db, spread);
        if (pages.empty()) continue;
        const PMRect area = pagehost::layout::SpreadViewArea(db, pages.front());
        InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(area));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        if (!port) __builtin_trap();
        pagehost::layout::DrawSpread(db, pages.front(), port.get(), viewPort.get());
        const double side = std::max(area.Width().GetValue(), area.Height().GetValue());
        const double scale = side > kPictureSide ? kPictureSide / side : 1.0;
        // A spread with no area has no picture: the drawing is what is fuzzed here.
        std::string error;
        pagehost::graphics::RenderRecordingToPNG(*pagehost::graphics::RecordedOps(port.get()), area, scale,
                                                 picture, error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = pagehost::fuzz::WriteInput("input.doc", data, size);
    std::string error;
    IDataBase* db =
        pagehost::document::OpenDocumentByContent(path, pagehost::document::OpenAs::kOriginal, error);
    if (!db) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    DrawEverySpread(db);
    pagehost::document::CloseDocument(db);
    return 0;
}
