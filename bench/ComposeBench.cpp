// Composition at scale: a story of 3,000 characters of styled text a page (3 MB at 1,000 pages)
// threaded through one two-column frame a page. Full composition at 100 and 1,000 pages, its
// floor (reading every character's advance once), and one character typed in the middle of
// page N/2's frame, recomposed (the counter "frames" gives how many frames were laid out again).
// Targets (release build): full composition at 1,000 pages under 2 s and at most 12 times its
// cost at 100; the typed character under 50 ms, recomposing only the frames whose lines change.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BuiltInFonts.h"
#include "Composer.h"

namespace {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

constexpr int kCharsPerPage = 3000;

compose::FrameShape PageFrame() {
    compose::FrameShape s;
    s.left = 0;
    s.top = 0;
    s.right = 400;
    s.bottom = 440;
    s.columns = 2;
    s.gutter = 12;
    s.insetLeft = s.insetTop = s.insetRight = s.insetBottom = 4;
    return s;
}

// Words of varied length, a paragraph every 60 to 120 words, a run of another face or size
// every few words.
compose::StringSource MakeStory(int pages) {
    static const char* const kWords[] = {"the",   "composer", "lays",     "text",          "into",  "columns",
                                         "of",    "frames",   "threaded", "across",        "pages", "with",
                                         "fixed", "metrics",  "and",      "deterministic", "lines", "a"};
    std::u16string text;
    const size_t target = static_cast<size_t>(pages) * kCharsPerPage;
    text.reserve(target + 64);
    std::vector<std::pair<int32, int>> marks;
    unsigned word = 0;
    while (text.size() < target) {
        const char* w = kWords[(word * 7 + word / 5) % (sizeof kWords / sizeof *kWords)];
        if (word % 9 == 4) marks.emplace_back(static_cast<int32>(text.size()), static_cast<int>(word % 4));
        for (const char* c = w; *c; ++c) text += static_cast<char16_t>(*c);
        text += (word % (60 + word % 61) == 59) ? u'\r' : u' ';
        ++word;
    }
    compose::CharFormat body;
    body.face = font::FindFace("Orvel Pro", "Regular");
    body.size = 9;
    compose::StringSource story(text, body);
    const font::BuiltInFace* faces[] = {font::FindFace("Orvel Pro", "Bold"),
                                        font::FindFace("Orvel Pro", "Italic"),
                                        font::FindFace("Tamsin", "Regular"), body.face};
    std::vector<std::pair<int32, compose::CharFormat>> runs{{0, body}};
    for (const auto& [at, kind] : marks) {
        compose::CharFormat f = body;
        f.face = faces[kind];
        if (kind == 3) f.size = 11;
        runs.emplace_back(at, f);
        if (static_cast<size_t>(at) + 12 < text.size()) runs.emplace_back(at + 12, body);
    }
    story.SetRuns(std::move(runs));
    return story;
}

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
BENCHMARK(BM_Compose_Floor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_TypeOnMiddlePage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
