// Fractions in document: the Fractions story command over the large document's story
// (LargeDocument.h) with ten fractions a page ("3/4" in Orvel Pro, set as OpenType fractions), at
// 100 and 1,000 pages (1,000 and 10,000 fractions). Its floor, in the same run: a bare walk over
// the text finding the same fractions, then the edits the command's result holds made directly,
// from the last fraction to the first in one command: the slash replaced, the fraction's
// attributes and the plain character behind it applied.
// Target (release build): within 3 times the floor, linear.
// Memory: the peak a document of 100 pages whose story holds N fractions reaches when they are set,
// over the peak of opening it (each in a child process of its own, PeakBytesOf), per fraction
// (counters `document_mb`, `set_mb`, `added_mb`, `bytes_per_fraction`; goal: 20,000 fractions
// within 40 MB over the document's own peak, 2 KB a fraction).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AttributeBossList.h"
#include "BenchHost.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "Fixture.h"
#include "FractionsID.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "LargeDocument.h"
#include "TextEdit.h"
#include "TextIDs.h"

namespace bench {
namespace {

namespace document = pagehost::document;

constexpr int kFractionsPerPage = 10;

// The large document of the benchmark's size in pages, ten fractions a page.
LargeDocumentOptions Options(const benchmark::State& state) {
    LargeDocumentOptions options;
    options.pages = static_cast<int>(state.range(0));
    options.fractions = options.pages * kFractionsPerPage;
    return options;
}

// The large document with its fractions, open, and its story; closed again when it goes. The
// benchmark is skipped when it cannot be opened.
struct FractionsDocument {
    explicit FractionsDocument(benchmark::State& state) : FractionsDocument(state, Options(state)) {}
    FractionsDocument(benchmark::State& state, LargeDocumentOptions options) {
        // The story's frames alone: the other items are nothing to the command.
        options.itemsPerPage = 1;
        std::string error;
        db = pagehost::fixture::OpenFixtureText(LargeDocumentFixture(options), "fractions.yaml", error);
        if (!db) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (const UID story : pagehost::text::Stories(db)) {
            InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
            if (model && (!text || model->TotalLength() > text->TotalLength())) {
                text = model;
                uid = story;
            }
        }
        commands = InterfacePtr<ITextModelCmds>(text.get(), UseDefaultIID());
        if (!commands) state.SkipWithError("no story");
    }
    ~FractionsDocument() {
        commands.reset();
        text.reset();
        if (db) document::CloseDocument(db);
    }
    FractionsDocument(const FractionsDocument&) = delete;
    FractionsDocument& operator=(const FractionsDocument&) = delete;

    IDataBase* db = nullptr;
    UID uid;
    InterfacePtr<ITextModel> text;
    InterfacePtr<ITextModelCmds> commands;
};

// Runs the Fractions story command over the document's story; false when it cannot.
bool SetFractions(const FractionsDocument& doc) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInStoryCmdBoss));
    if (!cmd) return false;
    cmd->SetItemList(UIDList(doc.db, doc.uid));
    return CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

bool IsAsciiDigit(UTF16TextChar c) { return c >= '0' && c <= '9'; }

void BM_LargeFractions(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    int32 change = 0;
    for (auto _ : state) {
        FractionsDocument doc(state);
        if (!doc.commands) break;
        const int32 before = doc.text->TotalLength();
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInStoryCmdBoss));
        if (!cmd) {
            state.SkipWithError("the Fractions plug-in is not loaded");
            break;
        }
        cmd->SetItemList(UIDList(doc.db, doc.uid));
        {
            Timed timed(state);
            if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
                state.SkipWithError("the story command failed");
        }
        change = doc.text->TotalLength() - before;
    }
    state.counters["fractions"] = static_cast<double>(state.range(0) * kFractionsPerPage);
    state.counters["change"] = change;
    state.SetComplexityN(state.range(0));
}

// One attribute with a value, into `list`.
template <class Value, class T>
void Put(AttributeBossList& list, ClassID cls, T value) {
    InterfacePtr<Value> attribute(CreateObject2<Value>(cls));
    attribute->Set(value);
    list.ApplyAttribute(attribute.get());
}

void BM_LargeFractions_Floor(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    size_t found = 0;
    for (auto _ : state) {
        FractionsDocument doc(state);
        if (!doc.commands) break;
        ITextModel* text = doc.text.get();
        ITextModelCmds* commands = doc.commands.get();
        auto fraction = std::make_shared<AttributeBossList>();
        Put<ITextAttrInt16>(*fraction, kTextAttrOTFractionBoss, 1);
        Put<ITextAttrInt16>(*fraction, kFractionsFractionStatusAttrBoss, 1);
        auto plain = std::make_shared<AttributeBossList>();
        Put<ITextAttrRealNumber>(*plain, kTextAttrXGlyphScaleBoss, 100.0);
        Put<ITextAttrRealNumber>(*plain, kTextAttrYGlyphScaleBoss, 100.0);
        Put<ITextAttrRealNumber>(*plain, kTextAttrTrackKernBoss, 0.0);
        Put<ITextAttrRealNumber>(*plain, kTextAttrBLShiftBoss, 0.0);
        Put<ITextAttrInt32>(*plain, kTextAttrPositionModeBoss, 0);
        Put<ITextAttrInt16>(*plain, kTextAttrOTFractionBoss, 0);
        Put<ITextAttrInt16>(*plain, kFractionsFractionStatusAttrBoss, 0);
        auto slash = std::make_shared<WideString>();
        slash->Append(UTF16TextChar(0x2044));
        {
            Timed timed(state);
            // The fractions: digits, a slash, digits.
            struct Found {
                int32 start, slash, end;
            };
            std::vector<Found> fractions;
            const int32 length = text->TotalLength();
            for (int32 i = 0; i < length; ++i) {
                if (text->GetUnit(i) != '/' || i == 0 || !IsAsciiDigit(text->GetUnit(i - 1))) continue;
                int32 start = i - 1, end = i + 1;
                while (start > 0 && IsAsciiDigit(text->GetUnit(start - 1))) --start;
                while (end < length && IsAsciiDigit(text->GetUnit(end))) ++end;
                if (end > i + 1) fractions.push_back({start, i, end});
            }
            found = fractions.size();
            bench::RunInCommand([&] {
                for (auto f = fractions.rbegin(); f != fractions.rend(); ++f) {
                    for (ICommand* cmd :
                         {commands->ApplyCmd(f->end, 1, plain, kCharAttrStrandBoss),
                          commands->ApplyCmd(f->start, f->end - f->start, fraction, kCharAttrStrandBoss),
                          commands->ReplaceCmd(f->slash, 1, slash, nullptr, kTrue)}) {
                        InterfacePtr<ICommand> keep(cmd);
                        CmdUtils::ProcessCommand(cmd);
                    }
                }
            });
        }
    }
    state.counters["fractions"] = static_cast<double>(found);
    state.SetComplexityN(state.range(0));
}

void Pages(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_LargeFractions)->Apply(Pages);
BENCHMARK(BM_LargeFractions_Floor)->Apply(Pages);

// N fractions in the story of a 100-page document: the peak of setting them over the peak of
// opening the document.
void BM_FractionsMemory(benchmark::State& state) {
    BenchHost host(PAGEHOST_PLUGINS_DIR);
    LargeDocumentOptions options;
    options.pages = 100;
    options.fractions = static_cast<int>(state.range(0));
    double opened = -1, set = -1;
    for (auto _ : state) {
        Timed timed(state);
        opened = PeakBytesOf([&] {
            FractionsDocument doc(state, options);
            if (!doc.commands) throw std::runtime_error("no document");
        });
        set = PeakBytesOf([&] {
            FractionsDocument doc(state, options);
            if (!doc.commands || !SetFractions(doc)) throw std::runtime_error("the story command failed");
        });
    }
    if (opened < 0 || set < 0) {
        state.SkipWithError("the document could not be opened or its fractions set");
        return;
    }
    state.counters["document_mb"] = opened / 1e6;
    state.counters["set_mb"] = set / 1e6;
    state.counters["added_mb"] = (set - opened) / 1e6;
    state.counters["bytes_per_fraction"] = (set - opened) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_FractionsMemory)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
