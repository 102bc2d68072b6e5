// The command processor as work grows: one command that changes and deletes N objects (floor:
// the same changes and deletions outside any command, so nothing is recorded for undo), and the
// idle pump running N scheduled commands (floor: processing the same commands directly).
#include <vector>

#include "BenchHost.h"
#include "DataInterfaces.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "InterfacePtr.h"

namespace bench {
namespace {

namespace document = pagehost::document;

std::vector<UID> MakeObjects(IDataBase* db, int64_t n) {
    std::vector<UID> uids;
    for (int64_t i = 0; i < n; ++i) uids.push_back(db->NewUID(kBenchObjectBoss));
    return uids;
}

void ChangeAndDelete(IDataBase* db, const std::vector<UID>& uids) {
    for (UID uid : uids) {
        InterfacePtr<IIntData> data(InstantiateAs<IIntData>(db, uid, IID_IINTDATA));
        data->Set(1);
        db->DeleteUID(uid);
    }
}

void DeleteLoop(benchmark::State& state, bool inCommand) {
    BenchHost host;
    IDataBase* db = document::NewDocument();
    for (auto _ : state) {
        const std::vector<UID> uids = MakeObjects(db, state.range(0));
        {
            Timed timed(state);
            if (inCommand) {
                RunInCommand([&] { ChangeAndDelete(db, uids); });
            } else {
                ChangeAndDelete(db, uids);
            }
        }
        pagehost::cmd::ClearUndoHistory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_DeleteInOneCommand(benchmark::State& state) { DeleteLoop(state, true); }
BENCHMARK(BM_DeleteInOneCommand)->Apply(Sizes);
void BM_DeleteInOneCommand_Floor(benchmark::State& state) { DeleteLoop(state, false); }
BENCHMARK(BM_DeleteInOneCommand_Floor)->Apply(Sizes);

std::vector<InterfacePtr<ICommand>> MakeCommands(int64_t n, int64_t& ran) {
    std::vector<InterfacePtr<ICommand>> commands;
    for (int64_t i = 0; i < n; ++i) commands.emplace_back(NewCommand([&ran] { ++ran; }));
    return commands;
}

// N commands run by the idle pump, or with `floor` processed one by one directly.
void IdleBench(benchmark::State& state, bool floor) {
    BenchHost host;
    for (auto _ : state) {
        int64_t ran = 0;
        const std::vector<InterfacePtr<ICommand>> commands = MakeCommands(state.range(0), ran);
        Timed timed(state);
        for (size_t i = 0; i < commands.size(); ++i) {
            // A few priorities, so that the pump orders by priority and by order within each.
            if (floor)
                CmdUtils::ProcessCommand(commands[i].get());
            else
                CmdUtils::ScheduleCommand(commands[i].get(), static_cast<int32>(i % 4));
        }
        pagehost::cmd::RunIdle();
        if (ran != state.range(0)) state.SkipWithError("not every command ran");
    }
    state.SetComplexityN(state.range(0));
}

void BM_IdlePump(benchmark::State& state) { IdleBench(state, false); }
BENCHMARK(BM_IdlePump)->Apply(Sizes);
void BM_IdlePump_Floor(benchmark::State& state) { IdleBench(state, true); }
BENCHMARK(BM_IdlePump_Floor)->Apply(Sizes);

}  // namespace
}  // namespace bench
