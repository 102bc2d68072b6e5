// The style tools' override scan over a whole document: GetSelectionOverrides of the front
// document's stories (scope 2) on the character strand and on the paragraph strand, for the
// generated package of N pages (one threaded story, twenty paragraphs a page) opened in front and
// given, untimed, a local character override every 50 characters (size, colour and a bold font
// style in turn). Floor: the same strands walked run by run with GetLocalOverrides, collecting
// nothing. Growth: 100 and 1,000 pages; the 1,000-page time should stay within twelve times the
// 100-page one.
//
// The style creations and the removal of overrides change the document, so each iteration opens
// it afresh (untimed), with the same overrides and its frames given one of ten looks (corner
// sizes 1 to 10 in turn), and closes it afterwards: the three "all" creations through the style
// utilities, and the document-wide removal through the remove-overrides action (its dialog
// answered OK on the document scope). Floors: for the text the same character and paragraph runs
// walked without work; for the objects the items that can take an object style gathered without
// comparing (grouping them costs items times groups, ten groups here).
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "AttributeBossList.h"
#include "BenchHost.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "ActionServices.h"
#include "GeneratedPackage.h"
#include "IAttributeStrand.h"
#include "DialogAnswers.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "IGraphicAttributeUtils.h"
#include "IHierarchy.h"
#include "ISpreadList.h"
#include "ISession.h"
#include "IStoryList.h"
#include "ISwatchList.h"
#include "SwatchIDs.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "IVelumoStyleUtils.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "InterfacePtr.h"
#include "PreferenceUtils.h"
#include "TextIDs.h"

namespace bench {
namespace {

constexpr int32 kOverrideEvery = 50;

std::vector<InterfacePtr<ITextModel>> Stories(IDataBase* db) {
    std::vector<InterfacePtr<ITextModel>> texts;
    InterfacePtr<IStoryList> stories(InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST));
    for (int32 i = 0; stories && i < stories->GetUserAccessibleStoryCount(); ++i)
        texts.emplace_back(
            InstantiateAs<ITextModel>(db, stories->GetNthUserAccessibleStoryUID(i), IID_ITEXTMODEL).forget());
    return texts;
}

// One character of override every kOverrideEvery: size, colour, bold in turn.
void AddOverrides(IDataBase* db) {
    InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), PMIID(0xE02)));
    InterfacePtr<ISwatchList> swatches(
        AdoptAs<ISwatchList>(QueryPreferences(IID_ISWATCHLIST, document.get())));
    const UID black = swatches ? swatches->FindSwatch(PMString("Black")).GetUID() : kInvalidUID;
    for (const InterfacePtr<ITextModel>& text : Stories(db)) {
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        for (int32 at = 0, n = 0; at + 1 < text->TotalLength(); at += kOverrideEvery, ++n) {
            auto list = std::make_shared<AttributeBossList>();
            if (n % 3 == 0) {
                InterfacePtr<ITextAttrRealNumber> size(
                    CreateObject2<ITextAttrRealNumber>(kTextAttrPointSizeBoss));
                size->Set(PMReal(14));
                list->ApplyAttribute(size.get());
            } else if (n % 3 == 1) {
                InterfacePtr<ITextAttrUID> color(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
                color->Set(black);
                list->ApplyAttribute(color.get());
            } else {
                InterfacePtr<ITextAttrFontStyle> bold(
                    CreateObject2<ITextAttrFontStyle>(kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE));
                bold->SetFontStyleName(PMString("Bold"));
                list->ApplyAttribute(bold.get());
            }
            InterfacePtr<ICommand> cmd(commands->ApplyCmd(at, 1, list, kCharAttrStrandBoss));
            CmdUtils::ProcessCommand(cmd.get());
        }
    }
}

// The generated document of `pages` pages opened in front, with its overrides.
IDataBase* Document(const BenchHost& host, int64_t pages) {
    const std::string path = host.File("velumo.idml");
    idml_test::WriteFile(path, GeneratedPackage(pages));
    std::string error;
    IDataBase* db = pagehost::idml::OpenIdml(path, error);
    if (db) AddOverrides(db);
    return db;
}

/// Visits every run of `strand` in `text` and leaves it alone: what any scan of the runs costs.
void WalkRuns(const ITextModel* text, ClassID strand) {
    InterfacePtr<IAttributeStrand> runs(
        AdoptAs<IAttributeStrand>(text->QueryStrand(strand, IID_IATTRIBUTESTRAND)));
    const int32 end = text->TotalLength();
    for (int32 at = 0; runs && at < end;) {
        int32 length = 0;
        const AttributeBossList* list = runs->GetLocalOverrides(at, &length);
        benchmark::DoNotOptimize(list);
        if (!list || length <= 0) break;
        at += length;
    }
}

/// The character and paragraph runs of every story.
void WalkRuns(IDataBase* db) {
    for (const InterfacePtr<ITextModel>& text : Stories(db))
        for (ClassID strand : {kCharAttrStrandBoss, kParaAttrStrandBoss}) WalkRuns(text.get(), strand);
}

void OverridesBench(benchmark::State& state, ClassID strand, bool floor) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    IDataBase* db = Document(host, state.range(0));
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    if (!db || !utils) {
        state.SkipWithError("no document or no style tools");
        return;
    }
    const std::vector<InterfacePtr<ITextModel>> texts = Stories(db);
    size_t found = 0;
    for (auto _ : state) {
        Timed timed(state);
        if (floor) {
            // The same runs, visited and left alone.
            for (const InterfacePtr<ITextModel>& text : texts) WalkRuns(text.get(), strand);
        } else {
            std::set<ClassID> classes;
            std::set<PMString> names;
            utils->GetSelectionOverrides(2, strand, classes, names);
            found = classes.size() + names.size();
        }
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["pages"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}

/// The items of the document's spreads that can take an object style.
UIDList StyleableItems(IDataBase* db) {
    UIDList items(db);
    InterfacePtr<ISpreadList> spreads(InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
    for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
        InterfacePtr<IHierarchy> spread(
            InstantiateAs<IHierarchy>(db, spreads->GetNthSpreadUID(i), IID_IHIERARCHY));
        if (spread) spread->GetDescendants(&items, PMIID(0xA421));
    }
    return items;
}

// Ten looks: the frames take corner sizes 1 to 10 in turn.
void AddLooks(IDataBase* db) {
    InterfacePtr<IGraphicAttributeUtils> attributes(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    const UIDList items = StyleableItems(db);
    for (int32 look = 0; attributes && look < 10; ++look) {
        UIDList some(db);
        for (int32 i = look; i < items.Length(); i += 10) some.Append(items.At(i));
        if (some.Length() == 0) continue;
        InterfacePtr<ICommand> cmd(
            attributes->CreateCornerSizeCommand(PMReal(look + 1), &some, kTrue, kTrue));
        CmdUtils::ProcessCommand(cmd.get());
    }
}

enum class Work { kCharStyles, kParaStyles, kObjectStyles, kRemoveOverrides };

void DoWork(Work work, IVelumoStyleUtils* utils, IActiveContext* context) {
    switch (work) {
        case Work::kCharStyles:
            utils->CreateAllCharacterStyles(context);
            break;
        case Work::kParaStyles:
            utils->CreateAllParagraphStyles(context);
            break;
        case Work::kObjectStyles:
            utils->CreateAllObjectStyles(context);
            break;
        case Work::kRemoveOverrides: {
            pagehost::ui::QueueDialogAnswer({{}, "ok", false, false});
            InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
            if (actions) actions->PerformAction(context, ActionID(0x11B619), kInvalidMousePoint, nullptr);
            break;
        }
    }
}

void CreationBench(benchmark::State& state, Work work, bool floor) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    IDataBase* kept = floor ? Document(host, state.range(0)) : nullptr;
    if (kept) AddLooks(kept);
    for (auto _ : state) {
        IDataBase* db = kept ? kept : Document(host, state.range(0));
        if (!db || !utils) {
            state.SkipWithError("no document or no style tools");
            return;
        }
        if (!kept) AddLooks(db);
        {
            Timed timed(state);
            if (!floor)
                DoWork(work, utils.get(), context);
            else if (work == Work::kObjectStyles)
                benchmark::DoNotOptimize(StyleableItems(db).Length());
            else
                WalkRuns(db);
        }
        if (!kept) pagehost::document::CloseDocument(db);
    }
    state.counters["pages"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}

void Pages(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BM_VelumoCharOverrides(benchmark::State& state) { OverridesBench(state, kCharAttrStrandBoss, false); }
BENCHMARK(BM_VelumoCharOverrides)->Apply(Pages);
void BM_VelumoCharOverrides_Floor(benchmark::State& state) {
    OverridesBench(state, kCharAttrStrandBoss, true);
}
BENCHMARK(BM_VelumoCharOverrides_Floor)->Apply(Pages);
void BM_VelumoParaOverrides(benchmark::State& state) { OverridesBench(state, kParaAttrStrandBoss, false); }
BENCHMARK(BM_VelumoParaOverrides)->Apply(Pages);
void BM_VelumoParaOverrides_Floor(benchmark::State& state) {
    OverridesBench(state, kParaAttrStrandBoss, true);
}
BENCHMARK(BM_VelumoParaOverrides_Floor)->Apply(Pages);

// Each iteration opens its own document: a few iterations, whatever each takes.
void FreshPages(benchmark::internal::Benchmark* b) {
    Pages(b);
    b->Iterations(3);
}

// BM_VelumoCreateAllCharStyles, ...ParaStyles, ...ObjectStyles, BM_VelumoRemoveOverrides and
// their _Floor twins.
const bool kCreationBenchmarks = [] {
    const struct {
        const char* name;
        Work work;
    } works[] = {{"BM_VelumoCreateAllCharStyles", Work::kCharStyles},
                 {"BM_VelumoCreateAllParaStyles", Work::kParaStyles},
                 {"BM_VelumoCreateAllObjectStyles", Work::kObjectStyles},
                 {"BM_VelumoRemoveOverrides", Work::kRemoveOverrides}};
    for (const auto& w : works)
        for (bool floor : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(w.name) + (floor ? "_Floor" : "")).c_str(),
                [work = w.work, floor](benchmark::State& state) { CreationBench(state, work, floor); })
                ->Apply(FreshPages);
    return true;
}();

}  // namespace
}  // namespace bench
