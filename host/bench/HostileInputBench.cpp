// Hostile input within the size caps: how the readers grow with what a small file can ask for.
// Each should be linear (the complexity fitted over N): tagged text with N '<' that open no tag
// on one line, with N short paragraphs of one style and with N whose style changes every
// paragraph, a fixture with N spreads, a package part with N elements. A floor is what the input
// costs without the reader: building its bytes.
#include <fstream>
#include <string>

#include "BenchHost.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "Fixture.h"
#include "ICommand.h"
#include "IDFile.h"
#include "IImportFileCmdData.h"
#include "IURIUtils.h"
#include "InterfacePtr.h"
#include "TextImportIDs.h"
#include "idml/IdmlXml.h"

namespace bench {
namespace {

std::string OpenBrackets(int64_t n) {
    return "<ASCII-WIN>\n" + std::string(static_cast<size_t>(n), '<') + "\n";
}

std::string Paragraphs(int64_t n) {
    std::string text = "<ASCII-WIN>\n<ParaStyle:Body>";
    for (int64_t i = 0; i < n; ++i) text += "ab\n";
    return text;
}

// Paragraphs that change their style each time: no two neighbours share one.
std::string AlternatingParagraphs(int64_t n) {
    std::string text = "<ASCII-WIN>\n";
    for (int64_t i = 0; i < n; ++i) text += i % 2 ? "<ParaStyle:Body>ab\n" : "<ParaStyle:Head>ab\n";
    return text;
}

void BM_TaggedTextOpenBrackets(benchmark::State& state) {
    ImportTaggedText(state, OpenBrackets(state.range(0)));
}
BENCHMARK(BM_TaggedTextOpenBrackets)
    ->RangeMultiplier(4)
    ->Range(10000, 640000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_TaggedTextParagraphs(benchmark::State& state) { ImportTaggedText(state, Paragraphs(state.range(0))); }
BENCHMARK(BM_TaggedTextParagraphs)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_TaggedTextAlternatingStyles(benchmark::State& state) {
    ImportTaggedText(state, AlternatingParagraphs(state.range(0)));
}
BENCHMARK(BM_TaggedTextAlternatingStyles)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

std::string Spreads(int64_t n) {
    std::string text = "document: {pageWidth: 400, pageHeight: 300}\nspreads:\n";
    for (int64_t i = 0; i < n; ++i)
        text += "  - pages: [{}]\n    items:\n      - {type: spline, bounds: [10, 10, 90, 90]}\n";
    return text;
}

void BM_FixtureSpreads(benchmark::State& state) {
    BenchHost host;
    const std::string text = Spreads(state.range(0));
    for (auto _ : state) {
        std::string error;
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            db = pagehost::fixture::OpenFixtureText(text, "spreads.yaml", error);
        }
        if (!db) state.SkipWithError(error.c_str());
        pagehost::document::CloseDocument(db);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FixtureSpreads)
    ->RangeMultiplier(4)
    ->Range(100, 1600)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

std::string Elements(int64_t n) {
    std::string xml = "<idPkg:Graphic xmlns:idPkg=\"p\">";
    for (int64_t i = 0; i < n; ++i) xml += "<Color Self=\"c\" Space=\"RGB\"/>";
    return xml + "</idPkg:Graphic>";
}

void PackageElements(benchmark::State& state, bool parse) {
    for (auto _ : state) {
        std::string xml;
        pagehost::idml::IdmlNode root;
        std::string error;
        {
            Timed timed(state);
            xml = Elements(state.range(0));
            if (parse && !pagehost::idml::ParseIdmlPart("Resources/Graphic.xml", xml, root, error))
                state.SkipWithError(error.c_str());
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_PackageElements(benchmark::State& state) { PackageElements(state, true); }
BENCHMARK(BM_PackageElements)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
void BM_PackageElements_Floor(benchmark::State& state) { PackageElements(state, false); }
BENCHMARK(BM_PackageElements_Floor)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
