// The colour finder on a document of N pages (the layout benchmarks' document: 20 rectangles a
// page), its items filled and stroked from 200 swatches, one text frame a page whose text runs
// in 50 colours, one story threaded through a second frame on every page (ten runs a page in the
// same colours), and 500 paragraph styles; the build's plug-ins loaded. Timed at 100 and 1,000
// pages: the usage scan (CollectUsage), the change of every use of one swatch (ChangeSwatches),
// and the layer report (SorlinCreateReportCmd). Counters: the pages and the peak memory. Targets
// (release build): each linear (1,000 pages at most 12 times 100); the scan within 3 times its
// floor, a bare walk over the same objects (the page-item iterator with each item's fill and
// stroke, each story's colour runs) in the same run. The document's text is composed before
// anything is timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchHost.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "ComposeIDs.h"
#include "IComposeScanner.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "ILayerList.h"
#include "IPageItemIterator.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISorlinSwatchUtils.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "SwatchEdit.h"
#include "TextEdit.h"
#include "TextFrames.h"
#include "TextIDs.h"

namespace bench {
namespace {

namespace layout = pagehost::layout;

constexpr int kSwatches = 200;
constexpr int kTextColours = 50;
constexpr int kRunsPerPage = 10;
constexpr int kStyles = 500;
/// The layer report's command boss.
constexpr ClassID kReportCmdBoss{0x11B133};
/// The document checker's panel.
constexpr WidgetID kCheckerPanel{0x11B000};

struct Document {
    IDataBase* db = nullptr;
    std::vector<UID> swatches;
};

// Untimed: the layout benchmarks' document, coloured.
Document Build(int pages) {
    Document d;
    d.db = BuildItemsDocument(pages);
    if (!d.db) return d;
    IDataBase* db = d.db;
    std::string error;
    for (int i = 0; i < kSwatches; ++i) {
        SwatchValues v;
        v.name = PMString(("S" + std::to_string(i)).c_str(), PMString::kNoTranslate);
        v.components = {PMReal(i % 10 / 10.0), PMReal(i / 10 % 10 / 10.0), PMReal(i / 100 / 2.0), PMReal(0)};
        d.swatches.push_back(pagehost::swatch::NewSwatch(db, v, true, error));
    }
    // Fills and strokes: one command per swatch over every item using it.
    InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    std::vector<UIDList> fills(kSwatches, UIDList(db)), strokes(kSwatches, UIDList(db));
    int n = 0;
    const UID layer = layout::Layers(db).back();
    for (const UID spread : layout::Spreads(db)) {
        for (const UID item : layout::Children(db, layout::SpreadLayerOf(db, spread, layer, false))) {
            fills[static_cast<size_t>(n % kSwatches)].Append(item);
            strokes[static_cast<size_t>(n * 7 % kSwatches)].Append(item);
            ++n;
        }
    }
    for (int i = 0; i < kSwatches; ++i) {
        for (const auto& [cls, lists] :
             {std::make_pair(ClassID(0x6E77), &fills), std::make_pair(ClassID(0x6E76), &strokes)}) {
            const UIDList& items = (*lists)[static_cast<size_t>(i)];
            if (items.Length() == 0) continue;
            InterfacePtr<ICommand> cmd(graphics->CreateRenderingCommand(
                cls, d.swatches[static_cast<size_t>(i)], &items, kTrue, kTrue));
            CmdUtils::ProcessCommand(cmd.get());
        }
    }
    // Colours the first `runs` runs of 22 characters of `story` in turn from the first 50
    // swatches, going on from the last run coloured.
    int run = 0;
    auto ColourRuns = [&](UID story, int runs) {
        InterfacePtr<ITextModelCmds> commands(InstantiateAs<ITextModelCmds>(db, story, IID_ITEXTMODELCMDS));
        for (int r = 0; r < runs; ++r, ++run) {
            InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
            colour->Set(d.swatches[static_cast<size_t>(run % kTextColours)]);
            auto list = std::make_shared<AttributeBossList>();
            list->ApplyAttribute(colour.get());
            InterfacePtr<ICommand> cmd(commands->ApplyCmd(r * 22, 22, list, kCharAttrStrandBoss));
            CmdUtils::ProcessCommand(cmd.get());
        }
    };
    // One text frame a page, its runs coloured in turn.
    for (const UID spread : layout::Spreads(db)) {
        const UID holder = layout::SpreadLayerOf(db, spread, layer, false);
        for (const UID page : layout::PagesOf(db, spread)) {
            std::u16string text;
            for (int r = 0; r < kRunsPerPage; ++r) text += u"colours of the finder ";
            const UID story = pagehost::text::NewStory(db, text, error);
            const PMRect p = layout::SpreadBounds(db, page);
            pagehost::compose::ProcessNewTextFrame(
                db, holder, PMRect(p.Left() + 20, 620, p.Left() + 500, 760), story, error);
            ColourRuns(story, kRunsPerPage);
        }
    }
    // One story threaded through a frame on every page, its runs coloured in turn from the same
    // 50 swatches: each run's pages are its frame's and every later frame's.
    {
        std::u16string text;
        for (int r = 0; r < pages * kRunsPerPage; ++r) text += u"colours of the finder ";
        const UID story = pagehost::text::NewStory(db, text, error);
        for (const UID spread : layout::Spreads(db)) {
            const UID holder = layout::SpreadLayerOf(db, spread, layer, false);
            for (const UID page : layout::PagesOf(db, spread)) {
                const PMRect p = layout::SpreadBounds(db, page);
                pagehost::compose::ProcessNewTextFrame(
                    db, holder, PMRect(p.Left() + 20, 540, p.Left() + 500, 610), story, error);
            }
        }
        ColourRuns(story, pages * kRunsPerPage);
    }
    for (int i = 0; i < kStyles; ++i)
        pagehost::text::NewTextStyle(db, true,
                                     PMString(("P" + std::to_string(i)).c_str(), PMString::kNoTranslate),
                                     kInvalidUID, kInvalidUID, {}, error);
    // Composed, as a document on screen is: the first scan is not charged with laying out the
    // text the floor's walk never needs.
    ComposeAll(db);
    return d;
}

// The bare walk the scan is measured against: every page item's fill and stroke through the
// iterator, and every story's fill-colour runs.
__attribute__((noinline)) int64_t FloorWalk(IDataBase* db) {
    int64_t seen = 0;
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> provider(
        registry->QueryDefaultServiceProvider(kPageItemIteratorService));
    InterfacePtr<IPageItemIterator> it(provider, UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    it->Start(db, IPageItemIterator::Options());
    for (int32 status = it->Next(); status != IPageItemIterator::kDone; status = it->Next()) {
        if (status != IPageItemIterator::kItem) continue;
        InterfacePtr<IGraphicStyleDescriptor> holder(
            InstantiateAs<IGraphicStyleDescriptor>(db, it->GetItem().GetUID(), IID_IGRAPHICSTYLEDESCRIPTOR));
        UID fill, stroke;
        graphics->GetFillRenderingUID(fill, holder.get());
        graphics->GetStrokeRenderingUID(stroke, holder.get());
        seen += fill.Get() + stroke.Get() > 0 ? 1 : 0;
    }
    for (const UID story : pagehost::text::Stories(db)) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
        InterfacePtr<IComposeScanner> runs(InstantiateAs<IComposeScanner>(db, story, IID_ICOMPOSESCANNER));
        for (int32 at = 0; text && runs && at < text->TotalLength() - 1;) {
            int32 length = 0;
            InterfacePtr<IPMUnknown> colour(runs->QueryAttributeAt(at, -1, kTextAttrColorBoss, &length,
                                                                   PMIID(ITextAttrUID::kDefaultIID)));
            benchmark::DoNotOptimize(colour.get());
            if (length <= 0) break;
            at += length;
            ++seen;
        }
    }
    return seen;
}

enum class Step { kScan, kFloor, kChange, kReport };

void SorlinBench(benchmark::State& state, Step step) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    const int pages = static_cast<int>(state.range(0));
    Document d = Build(pages);
    InterfacePtr<ISorlinSwatchUtils> utils(UtilsBoss::QueryUtils<ISorlinSwatchUtils>());
    if (!d.db || !utils) {
        state.SkipWithError("no document or no colour finder");
        return;
    }
    if (step == Step::kChange || step == Step::kReport) utils->CollectUsage();
    int64_t seen = 0;
    int source = 0;
    for (auto _ : state) {
        Timed timed(state);
        switch (step) {
            case Step::kScan:
                utils->CollectUsage();
                break;
            case Step::kFloor:
                seen = FloorWalk(d.db);
                break;
            case Step::kChange: {
                // One source a round, each into its neighbour.
                const UID from = d.swatches[static_cast<size_t>(source % kSwatches)];
                const UID to = d.swatches[static_cast<size_t>((source + 1) % kSwatches)];
                ++source;
                CmdUtils::SequenceContext sequence;
                utils->ChangeSwatches(UIDList(d.db, from), to, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                      kTrue, kTrue, kTrue);
                break;
            }
            case Step::kReport: {
                InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kReportCmdBoss));
                if (!cmd) break;
                cmd->SetItemList(UIDList(d.db, d.db->GetRootUID()));
                CmdUtils::ProcessCommand(cmd.get());
                break;
            }
        }
    }
    state.counters["pages"] = pages;
    state.counters["peakMB"] = PeakMB();
    if (step == Step::kFloor) state.counters["seen"] = static_cast<double>(seen);
    state.SetComplexityN(pages);
    pagehost::document::CloseDocument(d.db);
}

void Pages(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

// The scan, its floor and a change take a few milliseconds at 100 pages: two iterations are
// moved by one timer tick or a neighbour's burst on a shared machine, so each is averaged over
// ten.
void ScanPages(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}

// The layer report beside the document checker's panel: the panel shown and an item selected,
// against the same report with no panel shown and nothing selected (the floor), on the same
// document of 15 pages. The panel's observer checks the document again when the selected
// objects may have changed; the report is one command made of thousands, after which the
// selection's observers are told once. Target: within 1.5 times the floor. Each report is taken
// back, untimed, so that every iteration reports on the same document.
void ReportBesideChecker(benchmark::State& state, bool panel) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    Document d = Build(static_cast<int>(state.range(0)));
    InterfacePtr<ISorlinSwatchUtils> utils(UtilsBoss::QueryUtils<ISorlinSwatchUtils>());
    if (!d.db || !utils) {
        state.SkipWithError("no document or no colour finder");
        return;
    }
    if (panel) {
        const UID layer = layout::Layers(d.db).back();
        const UID first =
            layout::Children(d.db, layout::SpreadLayerOf(d.db, layout::Spreads(d.db).front(), layer, false))
                .front();
        if (!pagehost::ui::ShowPanel(kCheckerPanel, true)) {
            state.SkipWithError("no document checker's panel");
            return;
        }
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        selection->GetActiveSelection()->SelectPageItems(UIDList(d.db, first),
                                                         ISelectionManager::kReplaceSelection);
    }
    for (auto _ : state) {
        {
            Timed timed(state);
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kReportCmdBoss));
            if (!cmd) break;
            cmd->SetItemList(UIDList(d.db, d.db->GetRootUID()));
            CmdUtils::ProcessCommand(cmd.get());
        }
        pagehost::cmd::Undo();
    }
    state.counters["pages"] = static_cast<double>(state.range(0));
    if (panel) pagehost::ui::ShowPanel(kCheckerPanel, false);
    pagehost::document::CloseDocument(d.db);
}

void BM_SorlinLayerReportBesideChecker(benchmark::State& state) { ReportBesideChecker(state, true); }
BENCHMARK(BM_SorlinLayerReportBesideChecker)
    ->Arg(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
void BM_SorlinLayerReportBesideChecker_Floor(benchmark::State& state) { ReportBesideChecker(state, false); }
BENCHMARK(BM_SorlinLayerReportBesideChecker_Floor)
    ->Arg(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SorlinScan(benchmark::State& state) { SorlinBench(state, Step::kScan); }
BENCHMARK(BM_SorlinScan)->Apply(ScanPages);
void BM_SorlinScan_Floor(benchmark::State& state) { SorlinBench(state, Step::kFloor); }
BENCHMARK(BM_SorlinScan_Floor)->Apply(ScanPages);
void BM_SorlinChangeSwatches(benchmark::State& state) { SorlinBench(state, Step::kChange); }
BENCHMARK(BM_SorlinChangeSwatches)->Apply(ScanPages);
void BM_SorlinLayerReport(benchmark::State& state) { SorlinBench(state, Step::kReport); }
BENCHMARK(BM_SorlinLayerReport)->Apply(Pages);

}  // namespace
}  // namespace bench
