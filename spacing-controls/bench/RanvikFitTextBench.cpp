// Fit text to frame by point size at scale, with the build's plug-ins loaded: the composition
// benchmarks' text (3,000 characters a page) in a document story with one two-column frame a
// page and one page of text more than the frames hold (overset), its frames selected and fitted
// through the spacing controls' selection suite (FitTextToFrame of 0x1B03), at 100 and 1,000
// pages. Targets (release build): linear (1,000 pages at most 12 times 100), and at most 50 times
// BM_Compose at the same size (a fit is a bisection of trial compositions).
#include <benchmark/benchmark.h>

#include "BenchHost.h"
#include "BenchStory.h"
#include "CreateObject.h"
#include "Documents.h"
#include "ILayoutSelectionSuite.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionUtils.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace bench {
namespace {

void BM_FitText(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    const int pages = static_cast<int>(state.range(0));
    double overset = -1;
    for (auto _ : state) {
        DocumentStory s = BuildDocumentStory(pages, pages + 1, pages);
        Recompose(s);
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        if (!selection || !s.db) {
            state.SkipWithError("no selection");
            break;
        }
        InterfacePtr<ILayoutSelectionSuite> layout(
            AdoptAs<ILayoutSelectionSuite>(selection->QuerySuite(PMIID(ILayoutSelectionSuite::kDefaultIID))));
        if (layout)
            layout->SelectPageItems(UIDList(s.db, s.frames.front()), ISelectionManager::kReplaceSelection,
                                    ILayoutSelectionSuite::kDontScrollSelection);
        // The spacing controls serve a selection that holds text frames.
        InterfacePtr<IRanvikSelectionSuite> fit(
            AdoptAs<IRanvikSelectionSuite>(selection->QuerySuite(PMIID(IRanvikSelectionSuite::kDefaultIID))));
        if (!layout || !fit) {
            state.SkipWithError(!layout ? "no layout suite" : "no spacing controls' suite");
            state.SetIterationTime(0);
            break;
        }
        {
            Timed timed(state);
            fit->FitTextToFrame(kTextAttrPointSizeBoss);
        }
        InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
        overset = utils && utils->IsOverset(UIDRef(s.db, s.story)) ? 1 : 0;
        pagehost::document::CloseDocument(s.db);
    }
    state.counters["overset"] = overset;
    state.SetComplexityN(pages);
}
BENCHMARK(BM_FitText)
    ->Arg(100)
    ->Arg(1000)
    ->Complexity()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace bench
