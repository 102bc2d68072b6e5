// A content panel over a long list: the Layers panel of a document with N layers is shown,
// scrolled (so its rows are made again), drawn to a picture and hidden. Only the rows in view
// are widgets, so the cost must stay flat in N; the floor is the same panel over a document
// with only the twenty layers it shows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchHost.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "HostPanels.h"
#include "IControlView.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "WidgetRender.h"
#include "WidgetTree.h"

namespace {

namespace layout = pagehost::layout;
namespace ui = pagehost::ui;

constexpr uint32_t kLayersPanel = 0x7B41;
constexpr int kRowsInView = 20;

void ShowAndDrawLayers(benchmark::State& state, int layers) {
    bench::BenchHost host;
    layout::NewDocumentOptions options;
    options.pageCount = 1;
    std::string error;
    IDataBase* db = layout::NewLayoutDocument(options, error);
    for (int i = 1; i < layers; ++i)
        layout::MakeLayer(db, PMString("Layer " + std::to_string(i + 1)), -1, error);
    IPMUnknown* panel = ui::FindPanel(std::to_string(kLayersPanel));
    const std::string picture = host.File("layers.png");
    int iteration = 0;
    for (auto _ : state) {
        bench::Timed timed(state);
        ui::ShowPanel(WidgetID(kLayersPanel), true);
        // Far down the list every other time, so that the rows in view are made again.
        ui::ScrollListPanel(panel, (iteration++ % 2) * (layers / 2));
        std::vector<pagehost::graphics::RenderWidget> widgets;
        // Each widget as the renderer draws it.
        for (const ui::WidgetInfo& info : ui::CollectWidgetTree(panel))
            widgets.push_back({info.boss, info.id, info.kind, info.bounds, info.text, info.value,
                               info.enabled, info.shown, info.entries, info.selected, info.triState,
                               info.pressed});
        pagehost::graphics::RenderWidgetsToPNG(widgets, PMRect(0, 0, 240, 400), 1.0, picture, error);
        ui::ShowPanel(WidgetID(kLayersPanel), false);
    }
    state.SetComplexityN(state.range(0));
    state.counters["widgets"] = static_cast<double>(ui::CollectWidgetTree(panel).size());
    pagehost::document::CloseDocument(db);
}

void BM_LayersPanel(benchmark::State& state) { ShowAndDrawLayers(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_LayersPanel)->Apply(bench::Sizes);

void BM_LayersPanel_Floor(benchmark::State& state) { ShowAndDrawLayers(state, kRowsInView); }
BENCHMARK(BM_LayersPanel_Floor)->Apply(bench::Sizes);

}  // namespace
