// Costs of the host's hottest paths: making a boss and querying its interfaces, and streaming
// the values persistent data is made of. Floors: the same shapes done by plain C++ (an object
// made with new, a virtual call, the bytes copied).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FactoryEntry.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamFactory.h"
#include "object/ObjectModel.h"

namespace {

// This probe interface has a default IID equal to kProbeIID. Its one method gives the benchmarks a
// virtual call to make on whatever object a query returns.
class IBenchProbe : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7F0001 };
    virtual int Value() const = 0;
};

class BenchProbe : public CPMUnknown<IBenchProbe> {
public:
    explicit BenchProbe(IPMUnknown* boss) : CPMUnknown<IBenchProbe>(boss) {}
    int Value() const override { return 1; }
};
// This registers BenchProbe under implementation 0x7F0A01, the ID that Model binds to both of the
// boss's IIDs.
CREATE_PMINTERFACE(BenchProbe, 0x7F0A01);

constexpr ClassID kBenchBoss{0x7F1000};
constexpr PMIID kProbeIID{0x7F0001};
constexpr PMIID kOtherIID{0x7F0002};

// Makes its own ObjectModel current for as long as it lives, and remembers the model it replaced.
// It adds one plug-in whose only class, kBenchBoss, binds kProbeIID and kOtherIID to the
// BenchProbe implementation. Its destructor puts the previous model back, so any boss made under
// it has to be released before it goes.
struct Model {
    Model() {
        previous = pagehost::ObjectModel::SetCurrent(&model);
        pagehost::res::ResourceSet set;
        pagehost::res::ClassDescription c;
        c.classID = kBenchBoss.Get();
        c.bindings = {{kProbeIID.Get(), 0x7F0A01}, {kOtherIID.Get(), 0x7F0A01}};
        set.classes = {c};
        set.implementations = {0x7F0A01};
        std::vector<const FactoryEntry*> entries;
        // Every entry in this module's factory list is handed to the model, which lets it find
        // implementation 0x7F0A01 among them.
        for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next)
            entries.push_back(e);
        model.AddPlugin(PluginID(0x7F0000), entries, set);
    }
    ~Model() { pagehost::ObjectModel::SetCurrent(previous); }
    pagehost::ObjectModel model;
    pagehost::ObjectModel* previous = nullptr;
};

// Each round makes a fresh boss, queries it for its second IID and calls through that interface.
// Both InterfacePtrs go out of scope at the end of the round, so releasing them is timed too.
void BM_CreateBossAndQuery(benchmark::State& state) {
    Model model;
    for (auto _ : state) {
        InterfacePtr<IBenchProbe> probe(CreateObject2<IBenchProbe>(kBenchBoss));
        InterfacePtr<IBenchProbe> other(probe, kOtherIID);
        benchmark::DoNotOptimize(other->Value());
    }
}
BENCHMARK(BM_CreateBossAndQuery);

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual int Value() const = 0;
};
struct Plain : PlainBase {
    int Value() const override { return 1; }
};

// This floor times one heap allocation, one virtual call and one delete per round.
void BM_CreateBossAndQuery_Floor(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<PlainBase> plain(new Plain);
        benchmark::DoNotOptimize(plain.get());
        benchmark::DoNotOptimize(plain->Value());
    }
}
BENCHMARK(BM_CreateBossAndQuery_Floor);

void BM_QueryInterface(benchmark::State& state) {
    Model model;
    // The boss is made once, outside the timed loop, so only the query and its release are
    // measured. It is declared after `model`, so it is released before the model is swapped back.
    InterfacePtr<IBenchProbe> probe(CreateObject2<IBenchProbe>(kBenchBoss));
    for (auto _ : state) {
        InterfacePtr<IBenchProbe> other(probe, kOtherIID);
        benchmark::DoNotOptimize(other.get());
    }
}
BENCHMARK(BM_QueryInterface);

void BM_QueryInterface_Floor(benchmark::State& state) {
    std::unique_ptr<PlainBase> plain(new Plain);
    for (auto _ : state) {
        PlainBase* object = plain.get();
        benchmark::DoNotOptimize(object);
        benchmark::DoNotOptimize(object->Value());
    }
}
BENCHMARK(BM_QueryInterface_Floor);

// Each round writes 64 records to a memory stream, each an int32, a real and a string. It then
// reads them all back from a read stream over the written bytes.
void BM_StreamRoundTrip(benchmark::State& state) {
    PMString text("A paragraph style name");
    for (auto _ : state) {
        InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
        for (int i = 0; i < 64; ++i) {
            int32 n = i;
            PMReal r(i * 0.5);
            out->XferInt32(n);
            out->XferReal(r);
            text.ReadWrite(out);
        }
        InterfacePtr<IPMStream> in(
            pagehost::stream::NewMemoryReadStream(*pagehost::stream::MemoryStreamBytes(out)));
        for (int i = 0; i < 64; ++i) {
            int32 n = 0;
            PMReal r;
            PMString s;
            in->XferInt32(n);
            in->XferReal(r);
            s.ReadWrite(in);
            benchmark::DoNotOptimize(n);
        }
    }
}
BENCHMARK(BM_StreamRoundTrip);

// Each record is a 4-byte int32, an 8-byte double and the 22 bytes of the text with no length
// prefix. That makes 34 bytes a record and 2176 a round. The reader can split the records only
// because it knows text.size().
void BM_StreamRoundTrip_Floor(benchmark::State& state) {
    const std::string text("A paragraph style name");
    for (auto _ : state) {
        std::vector<uint8> out;
        for (int i = 0; i < 64; ++i) {
            const int32 n = i;
            const double r = i * 0.5;
            const auto* bytes = reinterpret_cast<const uint8*>(&n);
            out.insert(out.end(), bytes, bytes + sizeof n);
            bytes = reinterpret_cast<const uint8*>(&r);
            out.insert(out.end(), bytes, bytes + sizeof r);
            out.insert(out.end(), text.begin(), text.end());
        }
        size_t pos = 0;
        for (int i = 0; i < 64; ++i) {
            int32 n = 0;
            double r = 0;
            // The values are copied out with memcpy because record offsets such as 34 are not
            // aligned for an int32 or a double.
            std::memcpy(&n, out.data() + pos, sizeof n);
            std::memcpy(&r, out.data() + pos + sizeof n, sizeof r);
            std::string s(out.begin() + static_cast<std::ptrdiff_t>(pos + sizeof n + sizeof r),
                          out.begin() + static_cast<std::ptrdiff_t>(pos + sizeof n + sizeof r + text.size()));
            pos += sizeof n + sizeof r + text.size();
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(s);
        }
    }
}
BENCHMARK(BM_StreamRoundTrip_Floor);

}  // namespace
