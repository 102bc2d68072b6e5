// Content panels over long lists: the Layers panel of a document with N layers, the Swatches
// panel with N swatches of the document's swatch list and the Paragraph Styles panel (a tree) with N
// paragraph styles are each shown, scrolled (so their rows are made again), drawn to a picture and hidden.
// Only the rows in view are widgets and a panel is compared with its document only after a change, so the
// cost must stay flat in N; each floor is the same panel over a document with only the twenty entries it
// shows.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "HostPanels.h"
#include "IControlView.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ISwatchInfo.h"
#include "ISwatchList.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "SwatchEdit.h"
#include "TextEdit.h"
#include "TextIDs.h"
#include "WidgetRender.h"
#include "WidgetTree.h"

namespace {

namespace document = pagehost::document;
namespace layout = pagehost::layout;
namespace ui = pagehost::ui;

constexpr uint32_t kSwatchesPanel = 0x7B40;
constexpr uint32_t kLayersPanel = 0x7B41;
constexpr uint32_t kParagraphStylesPanel = 0x2111;
constexpr int kRowsInView = 20;

// Adds the document's `count` entries of the panel's kind.
using Fill = std::function<void(IDataBase* db, int count)>;

void ShowAndDraw(benchmark::State& state, uint32_t panelID, const Fill& fill, int count) {
    bench::BenchHost host;
    layout::NewDocumentOptions options;
    options.pageCount = 1;
    std::string error;
    IDataBase* db = layout::NewLayoutDocument(options, error);
    fill(db, count);
    IPMUnknown* panel = ui::FindPanel(std::to_string(panelID));
    const std::string picture = host.File("panel.png");
    int iteration = 0;
    for (auto _ : state) {
        bench::Timed timed(state);
        ui::ShowPanel(WidgetID(panelID), true);
        // Far down the list every other time, so that the rows in view are made again.
        ui::ScrollListPanel(panel, (iteration++ % 2) * (count / 2));
        std::vector<pagehost::graphics::RenderWidget> widgets;
        // Each widget as the renderer draws it.
        for (const ui::WidgetInfo& info : ui::CollectWidgetTree(panel))
            widgets.push_back({info.boss, info.id, info.kind, info.bounds, info.text, info.value,
                               info.enabled, info.shown, info.entries, info.selected, info.triState,
                               info.pressed});
        pagehost::graphics::RenderWidgetsToPNG(widgets, PMRect(0, 0, 240, 400), 1.0, picture, error);
        ui::ShowPanel(WidgetID(panelID), false);
    }
    state.SetComplexityN(state.range(0));
    state.counters["widgets"] = static_cast<double>(ui::CollectWidgetTree(panel).size());
    document::CloseDocument(db);
}

// "Layer 1" comes with the document.
void Layers(IDataBase* db, int count) {
    std::string error;
    for (int i = 1; i < count; ++i)
        layout::MakeLayer(db, PMString("Layer " + std::to_string(i + 1)), -1, error);
}

// Named process colours after the document's four standard swatches, made as the swatch area's
// new-swatch command makes them but outside any command: one command each would record the whole
// list for undo every time.
void Swatches(IDataBase* db, int count) {
    InterfacePtr<ISwatchList> list(pagehost::swatch::QuerySwatchList(db));
    SwatchValues values;
    values.components = {0, 0, 0, 0.5};
    for (int i = 0; i < count; ++i) {
        const UID uid = db->NewUID(pagehost::swatch::SwatchClass(kColorSwatchKind));
        InterfacePtr<ISwatchInfo> info(InstantiateAs<ISwatchInfo>(db, uid, IID_ISWATCHINFO));
        values.name = PMString(("Swatch " + std::to_string(i + 1)).c_str(), PMString::kNoTranslate);
        info->SetValues(values);
        list->AddSwatch(uid, kTrue);
    }
}

// Made as the text area's commands make them, but outside any command and checked once at the
// end: one new-style command each would record the root group's whole list for undo every time.
void ParagraphStyles(IDataBase* db, int count) {
    InterfacePtr<IStyleGroupManager> manager(pagehost::text::QueryStyleManager(db, true));
    const UID root = manager->GetRootHierarchyUID();
    InterfacePtr<IStyleGroupHierarchy> group(
        InstantiateAs<IStyleGroupHierarchy>(db, root, IID_ISTYLEHIERARCHY));
    for (int i = 0; i < count; ++i) {
        const UID uid = db->NewUID(kParaStyleBoss);
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO));
        InterfacePtr<IStyleGroupHierarchy> own(
            InstantiateAs<IStyleGroupHierarchy>(db, uid, IID_ISTYLEHIERARCHY));
        info->SetName(PMString("Style " + std::to_string(i + 1)));
        info->SetBasedOn(manager->GetRootStyleUID());
        info->SetNextStyle(uid);
        group->AddChild(uid);
        own->SetParentUID(root);
    }
    manager->StylesChanged();
}

int Size(benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_LayersPanel(benchmark::State& state) { ShowAndDraw(state, kLayersPanel, Layers, Size(state)); }
BENCHMARK(BM_LayersPanel)->Apply(bench::Sizes);
void BM_LayersPanel_Floor(benchmark::State& state) { ShowAndDraw(state, kLayersPanel, Layers, kRowsInView); }
BENCHMARK(BM_LayersPanel_Floor)->Apply(bench::Sizes);

void BM_SwatchesPanel(benchmark::State& state) { ShowAndDraw(state, kSwatchesPanel, Swatches, Size(state)); }
BENCHMARK(BM_SwatchesPanel)->Apply(bench::Sizes);
void BM_SwatchesPanel_Floor(benchmark::State& state) {
    ShowAndDraw(state, kSwatchesPanel, Swatches, kRowsInView);
}
BENCHMARK(BM_SwatchesPanel_Floor)->Apply(bench::Sizes);

void BM_ParagraphStylesPanel(benchmark::State& state) {
    ShowAndDraw(state, kParagraphStylesPanel, ParagraphStyles, Size(state));
}
BENCHMARK(BM_ParagraphStylesPanel)->Apply(bench::Sizes);
void BM_ParagraphStylesPanel_Floor(benchmark::State& state) {
    ShowAndDraw(state, kParagraphStylesPanel, ParagraphStyles, kRowsInView);
}
BENCHMARK(BM_ParagraphStylesPanel_Floor)->Apply(bench::Sizes);

}  // namespace
