// The text model at scale: a story of 300 KB and 3 MB of text in paragraphs of two styles with a
// size or a character style changing every 50 characters. Resolving the attributes of every
// character run (size, leading, font style, colour, as drawing asks) must grow linearly with the
// runs, since the style chains are resolved once (floor: walking the same runs without resolving);
// typing one character in the middle of the story (floor: inserting it into the bare text) shows
// what an edit costs.
#include <map>
#include <memory>
#include <string>

#include "BenchHost.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "IAttributeStrand.h"
#include "IComposeScanner.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "TextEdit.h"
#include "text/TextPrivate.h"
#include "text/TextStoryParts.h"

namespace bench {
namespace {

namespace tx = pagehost::text;

constexpr int32 kRun = 50;
constexpr int32 kParagraph = 500;

tx::TextAttrValue Size(double points) {
    tx::TextAttrValue v = tx::DefaultTextValue(kTextAttrPointSizeBoss);
    v.real = points;
    return v;
}

// A styled story of `kilobytes` KB of UTF-16 text; answers its UID.
UID BuildStory(IDataBase* db, int64_t kilobytes) {
    const int32 units = static_cast<int32>(kilobytes * 1024 / 2);
    std::string text;
    text.reserve(static_cast<size_t>(units));
    for (int32 i = 0; i < units - 1; ++i)
        text += (i % kParagraph == kParagraph - 1) ? '\n' : (i % 7 == 6 ? ' ' : 'a');
    std::string error;
    const UID story = tx::NewStory(db, WideString(text.c_str()), error);
    const UID body =
        tx::NewTextStyle(db, true, PMString("Body"), kInvalidUID, kInvalidUID, {Size(10)}, error);
    const UID quote = tx::NewTextStyle(db, true, PMString("Quote"), body, kInvalidUID, {Size(9)}, error);
    const UID emphasis =
        tx::NewTextStyle(db, false, PMString("Emphasis"), kInvalidUID, kInvalidUID, {}, error);
    RunInCommand([&] {
        const tx::StoryRef s = tx::FindStory(db, story);
        const int32 total = s.model->TotalLength();
        for (int32 at = 0; at < total; at += kParagraph)
            tx::ApplyStyle(s, 1, at, 1, (at / kParagraph) % 2 ? quote : body, false, false);
        for (int32 at = 0, n = 0; at + kRun <= total; at += kRun, ++n) {
            if (n % 3 == 1) tx::ApplyOverrides(s, 0, at, kRun, {Size(12 + n % 5)});
            if (n % 3 == 2) tx::ApplyStyle(s, 0, at, kRun, emphasis, false, false);
        }
    });
    pagehost::cmd::ClearUndoHistory();
    return story;
}

void ResolveRuns(benchmark::State& state, bool resolve) {
    BenchHost host;
    IDataBase* db = pagehost::document::NewDocument();
    const UID story = BuildStory(db, state.range(0));
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    InterfacePtr<IAttributeStrand> chars(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IComposeScanner> scanner(InstantiateAs<IComposeScanner>(db, story, IID_ICOMPOSESCANNER));
    int64_t runs = 0;
    for (auto _ : state) {
        tx::StylesChanged();  // every pass resolves the chains afresh
        runs = 0;
        const int32 total = model->TotalLength();
        for (TextIndex at = 0; at < total;) {
            int32 length = 0;
            chars->GetLocalOverrides(at, &length);
            if (resolve) {
                TextDrawStyle style;
                scanner->GetDrawStyle(at, style);
                benchmark::DoNotOptimize(style.pointSize);
            }
            ++runs;
            at += length > 0 ? length : 1;
        }
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.SetComplexityN(state.range(0));
}

void BM_ResolveRuns(benchmark::State& state) { ResolveRuns(state, true); }
BENCHMARK(BM_ResolveRuns)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
void BM_ResolveRuns_Floor(benchmark::State& state) { ResolveRuns(state, false); }
BENCHMARK(BM_ResolveRuns_Floor)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void TypeInMiddle(benchmark::State& state, bool command) {
    BenchHost host;
    IDataBase* db = pagehost::document::NewDocument();
    const UID story = BuildStory(db, state.range(0));
    InterfacePtr<ITextModelCmds> cmds(InstantiateAs<ITextModelCmds>(db, story, IID_ITEXTMODELCMDS));
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    std::u16string bare = model->CopyRange(0, model->TotalLength()).GetUTF16();
    const auto typed = std::make_shared<WideString>(u"x");
    for (auto _ : state) {
        const TextIndex middle = model->TotalLength() / 2;
        {
            Timed timed(state);
            if (command) {
                InterfacePtr<ICommand> cmd(cmds->InsertCmd(middle, typed));
                CmdUtils::ProcessCommand(cmd.get());
            } else {
                bare.insert(bare.begin() + middle, u'x');
            }
        }
        pagehost::cmd::ClearUndoHistory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_TypeInMiddle(benchmark::State& state) { TypeInMiddle(state, true); }
BENCHMARK(BM_TypeInMiddle)
    ->Arg(300)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
void BM_TypeInMiddle_Floor(benchmark::State& state) { TypeInMiddle(state, false); }
BENCHMARK(BM_TypeInMiddle_Floor)
    ->Arg(300)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace bench
