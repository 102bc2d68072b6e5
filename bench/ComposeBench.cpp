// Composition at scale: a story of 3,000 characters of styled text a page (3 MB at 1,000 pages)
// threaded through one two-column frame a page. Full composition at 100 and 1,000 pages, its
// floor (reading every character's advance once), and one character typed in the middle of
// page N/2's frame, recomposed (the counter "frames" gives how many frames were laid out again).
// Targets (release build): full composition at 1,000 pages under 2 s and at most 12 times its
// cost at 100; the typed character under 50 ms, recomposing only the frames whose lines change.
// The same text set in an outline face (Liberation Serif, measured from its file, with kerning)
// beside it, when that font is installed, and set around a pull quote on every page (a box
// across the gutter, the lines beside it in two stretches).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchStory.h"
#include "BuiltInFonts.h"
#include "Composer.h"

namespace {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

using bench::MakeStory;
using bench::PageFrame;

void BM_Compose(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const compose::StringSource story = MakeStory(pages);
    const std::vector<compose::FrameShape> frames(static_cast<size_t>(pages), PageFrame());
    int32 overset = 0;
    for (auto _ : state) {
        compose::Composer composer;
        composer.SetFrames(frames);
        benchmark::DoNotOptimize(composer.Recompose(story));
        overset = composer.IsOverset() ? 1 : 0;
    }
    state.counters["MB"] = story.Length() / 1e6;
    state.counters["overset"] = overset;
    state.SetComplexityN(pages);
}

void BM_ComposeOutlineFace(benchmark::State& state) {
    const font::BuiltInFace* face = font::FaceForStyle(font::FindFamily("Liberation Serif"), "Regular");
    if (!face) {
        state.SkipWithError("Liberation Serif is not installed");
        return;
    }
    const int pages = static_cast<int>(state.range(0));
    compose::StringSource story = MakeStory(pages);
    compose::CharFormat format;
    format.face = face;
    format.size = 10.0;
    story.SetCharFormat(0, story.Length(), format);
    const std::vector<compose::FrameShape> frames(static_cast<size_t>(pages), PageFrame());
    for (auto _ : state) {
        compose::Composer composer;
        composer.SetFrames(frames);
        benchmark::DoNotOptimize(composer.Recompose(story));
    }
    state.SetComplexityN(pages);
}

void BM_ComposeAroundWraps(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const compose::StringSource story = MakeStory(pages);
    compose::FrameShape frame = PageFrame();
    compose::WrapArea quote;
    quote.outline = {{120, 150}, {280, 150}, {280, 260}, {120, 260}};
    frame.wraps.push_back(quote);
    const std::vector<compose::FrameShape> frames(static_cast<size_t>(pages), frame);
    for (auto _ : state) {
        compose::Composer composer;
        composer.SetFrames(frames);
        benchmark::DoNotOptimize(composer.Recompose(story));
    }
    state.SetComplexityN(pages);
}

void BM_Compose_Floor(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const compose::StringSource story = MakeStory(pages);
    for (auto _ : state) {
        double width = 0;
        int32 runEnd = 0;
        compose::CharFormat format;
        for (int32 pos = 0; pos < story.Length(); ++pos) {
            if (pos >= runEnd) format = story.CharFormatAt(pos, runEnd);
            width += format.face->Advance(story.String()[static_cast<size_t>(pos)]) * format.size;
        }
        benchmark::DoNotOptimize(width);
    }
    state.SetComplexityN(pages);
}

void BM_TypeOnMiddlePage(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    compose::StringSource story = MakeStory(pages);
    compose::Composer composer;
    composer.SetFrames(std::vector<compose::FrameShape>(static_cast<size_t>(pages), PageFrame()));
    composer.Recompose(story);
    int32 recomposed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const compose::WaxFrame& middle = composer.Frame(pages / 2);
        const int32 at = middle.textStart + middle.textSpan / 2;
        story.Replace(at, 0, u"e");
        state.ResumeTiming();
        composer.TextChanged(at, 0, 1);
        recomposed = composer.Recompose(story);
    }
    state.counters["frames"] = recomposed;
    state.SetComplexityN(pages);
}

BENCHMARK(BM_Compose)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ComposeOutlineFace)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ComposeAroundWraps)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Compose_Floor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_TypeOnMiddlePage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
