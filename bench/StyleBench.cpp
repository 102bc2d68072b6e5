// Named objects made one command at a time, as a person or a script makes them: N paragraph,
// object, table and cell styles and N swatches in a document, each one undo step whose name is
// checked against every name made before. Each step must cost the same however many came
// before, so the whole grows as N. Floor: N one-step commands that each make one bare object.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "BenchHost.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "ISwatchInfo.h"
#include "IStyleGroupManager.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "SwatchEdit.h"
#include "TableStyleEdit.h"
#include "TextEdit.h"

namespace bench {
namespace {

namespace document = pagehost::document;

// Makes the object named `name` in one command; answers whether it was made.
using Make = bool (*)(IDataBase* db, const PMString& name);

bool ParagraphStyle(IDataBase* db, const PMString& name) {
    std::string error;
    return pagehost::text::NewTextStyle(db, true, name, kInvalidUID, kInvalidUID, {}, error) != kInvalidUID;
}

bool ObjectStyle(IDataBase* db, const PMString& name) {
    std::string error;
    return pagehost::style::NewObjectStyle(db, name, kInvalidUID, kInvalidUID, error) != kInvalidUID;
}

template <pagehost::tablestyle::StyleKind Kind>
bool TableOrCellStyle(IDataBase* db, const PMString& name) {
    std::string error;
    return pagehost::tablestyle::NewStyle(db, Kind, name, kInvalidUID, kInvalidUID, nullptr, error) !=
           kInvalidUID;
}

bool Swatch(IDataBase* db, const PMString& name) {
    SwatchValues values;
    values.name = name;
    values.space = kRGBColorSpace;
    values.components = {PMReal(0.2), PMReal(0.4), PMReal(0.6)};
    std::string error;
    return pagehost::swatch::NewSwatch(db, values, true, error) != kInvalidUID;
}

bool BareObject(IDataBase* db, const PMString&) {
    UID made;
    RunInCommand([&] {
        made = db->NewUID(kBenchObjectBoss);
        InterfacePtr<IIntData> data(InstantiateAs<IIntData>(db, made, IID_IINTDATA));
        data->Set(1);
    });
    return made != kInvalidUID;
}

void MakeEach(benchmark::State& state, Make make) {
    BenchHost host;
    for (auto _ : state) {
        IDataBase* db = document::NewDocument();
        {
            Timed timed(state);
            for (int64_t i = 0; i < state.range(0); ++i) {
                if (!make(db, PMString("Name " + std::to_string(i + 1)))) {
                    state.SkipWithError("an object was not made");
                    break;
                }
            }
        }
        document::CloseDocument(db);
    }
    state.SetComplexityN(state.range(0));
}

// Each kind and its floor, registered as BM_NewKIND and BM_NewKIND_Floor.
[[maybe_unused]] const bool registered = [] {
    const std::pair<const char*, Make> kinds[] = {
        {"ParagraphStyles", &ParagraphStyle},
        {"ObjectStyles", &ObjectStyle},
        {"TableStyles", &TableOrCellStyle<pagehost::tablestyle::StyleKind::kTable>},
        {"CellStyles", &TableOrCellStyle<pagehost::tablestyle::StyleKind::kCell>},
        {"Swatches", &Swatch},
    };
    for (const auto& [kind, make] : kinds) {
        const std::string name = std::string("BM_New") + kind;
        benchmark::RegisterBenchmark(name.c_str(), [make = make](benchmark::State& state) {
            MakeEach(state, make);
        })->Apply(Sizes);
        benchmark::RegisterBenchmark((name + "_Floor").c_str(), [](benchmark::State& state) {
            MakeEach(state, &BareObject);
        })->Apply(Sizes);
    }
    return true;
}();

}  // namespace
}  // namespace bench
