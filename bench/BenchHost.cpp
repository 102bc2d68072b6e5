#include "BenchHost.h"

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "Command.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "HostIDs.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"
#include "object/ObjectModel.h"

namespace bench {
namespace {

constexpr PluginID kBenchPlugin{0x7F0000};
constexpr uint32_t kBenchCmdImpl = 0x7F4A20;

class BenchCmd : public Command {
public:
    explicit BenchCmd(IPMUnknown* boss) : Command(boss) { SetTarget(kSessionWorkspaceTarget); }
    void Do() override {
        if (body_) body_();
    }
    PMString* CreateName() override { return new PMString("Bench", PMString::kNoTranslate); }
    std::function<void()> body_;
};
CREATE_PMINTERFACE(BenchCmd, kBenchCmdImpl);

pagehost::res::ClassDescription Class(ClassID id, PMIID iid, uint32_t impl) {
    pagehost::res::ClassDescription c;
    c.classID = id.Get();
    c.bindings = {{iid.Get(), impl}};
    return c;
}

}  // namespace

BenchHost::BenchHost()
    : root_(std::filesystem::temp_directory_path() / ("pagehost-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    host_ = std::make_unique<pagehost::HostRuntime>(pagehost::HostOptions{"", root_.string()});
    host_->Start();
    pagehost::res::ResourceSet set;
    set.classes = {Class(kBenchObjectBoss, IID_IINTDATA, kPersistIntDataImpl.Get()),
                   Class(kBenchCmdBoss, IID_ICOMMAND, kBenchCmdImpl)};
    std::vector<const FactoryEntry*> entries;
    for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
        if (e->id.Get() == kBenchCmdImpl) entries.push_back(e);
    }
    pagehost::ObjectModel::Current()->AddPlugin(kBenchPlugin, entries, set);
}

BenchHost::~BenchHost() {
    host_->Quit();
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string BenchHost::File(const std::string& name) const { return (root_ / name).string(); }

ICommand* NewCommand(std::function<void()> body) {
    ICommand* cmd = CmdUtils::CreateCommand(kBenchCmdBoss);
    if (cmd) static_cast<BenchCmd*>(cmd)->body_ = std::move(body);
    return cmd;
}

void RunInCommand(std::function<void()> body) {
    InterfacePtr<ICommand> cmd(NewCommand(std::move(body)));
    CmdUtils::ProcessCommand(cmd.get());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Range(1000, 100000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
