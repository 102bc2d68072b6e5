// Reading shortcut-set files up to the largest one allowed (file::kMaxShortcutSetBytes): the
// time grows linearly with the file, so a 4 MiB set read at every start costs milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "ActionDefs.h"
#include "SafeFile.h"
#include "action/ShortcutSets.h"

namespace {

using namespace pagehost::action;

// A set file of about `bytes` bytes (never more), every combination of context, key and
// modifiers distinct, so that the whole file is read and checked.
std::string SetFileOf(size_t bytes) {
    static const int32 kModifiers[] = {kNoModifiers, kCommandModifier, kShiftModifier, kOptionModifier,
                                       kCommandModifier | kShiftModifier};
    std::string text = EncodeShortcutSet(ShortcutSet{});
    const size_t header = text.size();
    for (uint16 key = 1; key < 0xFFFF; ++key) {
        for (const std::string& context : ShortcutContexts()) {
            for (const int32 modifiers : kModifiers) {
                const ShortcutSet one{
                    "", 0, {Shortcut{0x10u + key, context, VirtualKey(key), modifiers}}, false};
                const std::string line = EncodeShortcutSet(one).substr(header);
                if (text.size() + line.size() > bytes) return text;
                text += line;
            }
        }
    }
    return text;
}

void BM_DecodeShortcutSet(benchmark::State& state) {
    const std::string text = SetFileOf(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        ShortcutSet set;
        std::string error;
        if (!DecodeShortcutSet(text, set, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(set.shortcuts.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecodeShortcutSet)
    ->RangeMultiplier(4)
    ->Range(64 << 10, static_cast<int64_t>(pagehost::file::kMaxShortcutSetBytes))
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
