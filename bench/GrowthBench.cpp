// Growth where a person adds to a document: N layers added one command at a time to a one-page
// document, and one story threaded through N frames that all lie on one spread, composed. Each at
// N and 10 N; target (release build): 10 N at most 12 times the cost of N. The counters give the
// layers or frames made and the lines composed.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"
#include "BenchStory.h"
#include "Documents.h"
#include "IFrameComposer.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextFrames.h"
#include "TextEdit.h"

namespace {

namespace compose = pagehost::compose;
namespace layout = pagehost::layout;

bench::BenchHost& TheHost() {
    static bench::BenchHost host;
    return host;
}

IDataBase* OnePageDocument() {
    layout::NewDocumentOptions options;
    options.pageCount = 1;
    std::string error;
    return layout::NewLayoutDocument(options, error);
}

// N layers, each its own command (one undo step), as N `add layer` commands make them.
void BM_AddLayers(benchmark::State& state) {
    TheHost();
    const int layers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        IDataBase* db = OnePageDocument();
        state.ResumeTiming();
        std::string error;
        for (int i = 0; i < layers; ++i)
            if (layout::ProcessNewLayer(db,
                                        PMString(("L" + std::to_string(i)).c_str(), PMString::kNoTranslate),
                                        error) == kInvalidUID) {
                state.SkipWithError(error.c_str());
                break;
            }
        state.PauseTiming();
        state.counters["layers"] = static_cast<double>(layout::Layers(db).size());
        pagehost::document::CloseDocument(db);
        state.ResumeTiming();
    }
    state.SetComplexityN(layers);
}

// One story of N small frames' text threaded through N frames of 100 x 60 points in rows on the
// first spread (and its pasteboard), composed from nothing.
void BM_ComposeThroughFramesOnOneSpread(benchmark::State& state) {
    TheHost();
    const int frames = static_cast<int>(state.range(0));
    int32 laidOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        IDataBase* db = OnePageDocument();
        std::string error;
        // About 200 characters a frame: a frame of 100 x 60 points holds a few short lines.
        const UID story = pagehost::text::NewStory(db, bench::StoryText(frames / 15 + 1), error);
        const UID spread = layout::Spreads(db).front();
        const UID holder = layout::SpreadLayerOf(db, spread, layout::Layers(db).back(), false);
        for (int i = 0; i < frames; ++i) {
            const double x = (i % 100) * 110.0, y = (i / 100) * 70.0;
            compose::ProcessNewTextFrame(db, holder, PMRect(x, y, x + 100, y + 60), story, error);
        }
        InterfacePtr<IFrameComposer> composer(InstantiateAs<IFrameComposer>(db, story, IID_IFRAMECOMPOSER));
        state.ResumeTiming();
        laidOut = composer ? composer->RecomposeThruLastFrame() : 0;
        state.PauseTiming();
        pagehost::document::CloseDocument(db);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["laidOut"] = laidOut;
    state.SetComplexityN(frames);
}

BENCHMARK(BM_AddLayers)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(BM_ComposeThroughFramesOnOneSpread)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();

}  // namespace
