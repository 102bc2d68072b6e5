// The colour finder's swatch lists: BuildList, ApplyFilter ("C=50", a colour-value token) and
// SortBy for each key 1-12 of the "Sorlins" dialog's source list, on a new document holding N
// named swatches (CMYK, RGB and Lab, process and spot in turn). SortBy is timed alone, after an
// untimed rebuild. Floor: the same UIDs stable-sorted by keys computed once beforehand (the list
// asks the host its facts at every comparison). Growth: 1,000 and 2,000 swatches; a sort should
// grow as n log n, a bit over twice.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BenchHost.h"
#include "Documents.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "ISorlinSwatchList.h"
#include "ISwatchInfo.h"
#include "ISwatchList.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "RsrcSpec.h"
#include "SwatchEdit.h"
#include "SwatchIDs.h"
#include "UIIDs.h"
#include "WidgetTree.h"

namespace bench {
namespace {

constexpr PluginID kSorlinPlugin{0x11B100};
constexpr WidgetID kSourceTree{0x11B16A};
constexpr WidgetID kSourceFindBox{0x11B19D};

/// `count` named swatches in a new front document.
IDataBase* Document(int64_t count) {
    IDataBase* db = pagehost::document::NewDocument();
    if (!db) return nullptr;
    for (int64_t n = 0; n < count; ++n) {
        SwatchValues values;
        values.name =
            PMString(("Colour " + std::to_string((n * 7919) % count)).c_str(), PMString::kNoTranslate);
        const double a = static_cast<double>(n % 101) / 100;
        switch (n % 3) {
            case 0:
                values.space = kCMYKColorSpace;
                values.components = {a, 0.5, 0, 0};
                break;
            case 1:
                values.space = kRGBColorSpace;
                values.components = {a, 0.2, 0.9};
                break;
            default:
                values.space = kLabColorSpace;
                values.components = {50, a * 100 - 50, 10};
                break;
        }
        values.inkType = n % 5 == 0 ? kSpotInk : kProcessInk;
        std::string error;
        pagehost::swatch::NewSwatch(db, values, true, error);
    }
    return db;
}

/// The "Sorlins" dialog, open on the front document.
IDialog* OpenDialog() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDialogMgr> dialogs(app, UseDefaultIID());
    IDialog* dialog = dialogs ? dialogs->CreateNewDialog(
                                    RsrcSpec(app->GetUILocale(), kSorlinPlugin, kViewRsrcType, RsrcID(10000)),
                                    IDialog::kMovableModal)
                              : nullptr;
    if (dialog) dialog->Open();
    return dialog;
}

enum class Operation { kBuild, kFilter, kSort, kSortFloor };

/// The timed work alone, kept out of line so that an instruction count can be taken of it
/// (callgrind --toggle-collect='*TimedWork*').
[[gnu::noinline]] void TimedWork(ISorlinSwatchList* list, Operation operation, int32 key,
                                 std::vector<std::pair<int32, UID>>& rows) {
    switch (operation) {
        case Operation::kBuild:
            list->BuildList();
            break;
        case Operation::kFilter:
            list->ApplyFilter();
            break;
        case Operation::kSort:
            list->SortBy(key);
            break;
        case Operation::kSortFloor:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            benchmark::DoNotOptimize(rows.data());
            break;
    }
}

void ListBench(benchmark::State& state, Operation operation) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = Document(state.range(0));
    IDialog* dialog = db ? OpenDialog() : nullptr;
    InterfacePtr<ISorlinSwatchList> list(pagehost::ui::FindWidgetBoss(dialog, kSourceTree), UseDefaultIID());
    if (!list) {
        state.SkipWithError("no document, dialog or swatch list");
        return;
    }
    const int32 key = state.range(1);
    if (operation == Operation::kFilter) {
        InterfacePtr<ITextControlData> box(pagehost::ui::FindWidgetBoss(dialog, kSourceFindBox),
                                           UseDefaultIID());
        if (box) box->SetString(PMString("C=50", PMString::kNoTranslate), kFalse, kFalse);
    }
    // The floor's keys: each row's rank (or a character of its name), asked once.
    std::vector<std::pair<int32, UID>> ranked;
    if (operation == Operation::kSortFloor) {
        list->BuildList();
        for (int32 n = 0; n < list->Length(); ++n) {
            InterfacePtr<ISwatchInfo> info(
                InstantiateAs<ISwatchInfo>(db, list->GetNth(n), PMIID(ISwatchInfo::kDefaultIID)));
            const SwatchValues* values = info ? &info->GetValues() : nullptr;
            const int32 rank = !values    ? 0
                               : key <= 2 ? static_cast<int32>(values->name.GetUTF16().back())
                                          : values->space * 10 + values->inkType;
            ranked.emplace_back(rank, list->GetNth(n));
        }
    }
    for (auto _ : state) {
        if (operation == Operation::kSort) list->BuildList();
        std::vector<std::pair<int32, UID>> rows = ranked;
        Timed timed(state);
        TimedWork(list.get(), operation, key, rows);
    }
    state.counters["rows"] = static_cast<double>(list->Length());
    state.SetComplexityN(state.range(0));
    dialog->Close();
}

void Swatches(benchmark::internal::Benchmark* b) {
    b->Args({1000, 0})->Args({2000, 0})->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Keys(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 2000}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void BM_SorlinBuildList(benchmark::State& state) { ListBench(state, Operation::kBuild); }
BENCHMARK(BM_SorlinBuildList)->Apply(Swatches);
void BM_SorlinApplyFilter(benchmark::State& state) { ListBench(state, Operation::kFilter); }
BENCHMARK(BM_SorlinApplyFilter)->Apply(Swatches);
void BM_SorlinSortBy(benchmark::State& state) { ListBench(state, Operation::kSort); }
BENCHMARK(BM_SorlinSortBy)->Apply(Keys);
void BM_SorlinSortBy_Floor(benchmark::State& state) { ListBench(state, Operation::kSortFloor); }
BENCHMARK(BM_SorlinSortBy_Floor)->Apply(Keys);

}  // namespace
}  // namespace bench
