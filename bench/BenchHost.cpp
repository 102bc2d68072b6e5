/*
 * Shared support for the benchmarks. BenchHost starts a host runtime on a temporary root named by
 * the process id and registers the benchmarks' object and command classes. While it lives,
 * NewCommand and RunInCommand can create BenchCmd instances, which run any function as a command.
 * The remaining helpers build documents, time or measure work, read files, write and read an
 * SQLite table of document records, and spawn programs. Those helpers measure peak memory in a
 * forked child and import tagged text under a timer.
 */
#include "BenchHost.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <string>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "IDFile.h"
#include "IImportFileCmdData.h"
#include "IURIUtils.h"
#include "TextImportIDs.h"
#include "Command.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "HostIDs.h"
#include "IFrameComposer.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "SessionWorkspace.h"
#include "TextEdit.h"
#include "object/ObjectModel.h"

// The environment handed to spawned programs, so they inherit this process's variables.
extern char** environ;

namespace bench {
namespace {

constexpr PluginID kBenchPlugin{0x7F0000};
// The constructor picks this program's factory entries by this number, so it must match the id
// that CREATE_PMINTERFACE gives BenchCmd below.
constexpr uint32_t kBenchCmdImpl = 0x7F4A20;

// A command whose Do runs whatever function was stored in it; every instance targets the session
// workspace.
class BenchCmd : public Command {
public:
    explicit BenchCmd(IPMUnknown* boss) : Command(boss) { SetTarget(kSessionWorkspaceTarget); }
    void Do() override {
        if (body_) body_();
    }
    PMString* CreateName() override { return new PMString("Bench", PMString::kNoTranslate); }
    // Filled by NewCommand after the command is created; when it is left empty, Do does nothing.
    std::function<void()> body_;
};
CREATE_PMINTERFACE(BenchCmd, kBenchCmdImpl);

// A class description binding one interface of class `id` to the implementation `impl`, and
// nothing else.
pagehost::res::ClassDescription Class(ClassID id, PMIID iid, uint32_t impl) {
    pagehost::res::ClassDescription c;
    c.classID = id.Get();
    c.bindings = {{iid.Get(), impl}};
    return c;
}

}  // namespace

BenchHost::BenchHost(const std::string& pluginsDir)
    : root_(std::filesystem::temp_directory_path() / ("pagehost-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    host_ = std::make_unique<pagehost::HostRuntime>(pagehost::HostOptions{pluginsDir, root_.string()});
    host_->Start();
    pagehost::res::ResourceSet set;
    // The object boss uses the host's own persistent IIntData implementation, so only BenchCmd's
    // implementation needs a factory entry from this program.
    set.classes = {Class(kBenchObjectBoss, IID_IINTDATA, kPersistIntDataImpl.Get()),
                   Class(kBenchCmdBoss, IID_ICOMMAND, kBenchCmdImpl)};
    std::vector<const FactoryEntry*> entries;
    // Walks this program's linked factory list and keeps only BenchCmd's entry, so no other
    // implementation compiled into the program is registered under the bench plugin.
    for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
        if (e->id.Get() == kBenchCmdImpl) entries.push_back(e);
    }
    pagehost::ObjectModel::Current()->AddPlugin(kBenchPlugin, entries, set);
}

BenchHost::~BenchHost() {
    // The host is quit and destroyed before its root is removed; the error_code overload keeps a
    // failed removal from throwing out of the destructor.
    host_->Quit();
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string BenchHost::File(const std::string& name) const { return (root_ / name).string(); }

// Places kItemsPerPage items per page in five columns of four rows, each 90 by 140. Item 7, for
// example, gets x = left + 10 + 2 * 100 and y = 10 + 1 * 150. Answers null when the document
// cannot be made.
IDataBase* BuildItemsDocument(int pages) {
    namespace layout = pagehost::layout;
    layout::NewDocumentOptions options;
    options.pageCount = pages;
    options.settings.facingPages = kTrue;
    std::string error;
    IDataBase* db = layout::NewLayoutDocument(options, error);
    if (!db) return nullptr;
    const UID layer = layout::Layers(db).back();
    for (const UID spread : layout::Spreads(db)) {
        // Items go into the spread's part of the last layer returned by Layers.
        const UID holder = layout::SpreadLayerOf(db, spread, layer, false);
        for (const UID page : layout::PagesOf(db, spread)) {
            const PMRect r = layout::SpreadBounds(db, page);
            for (int i = 0; i < kItemsPerPage; ++i) {
                const double x = r.Left().GetValue() + 10 + (i % 5) * 100, y = 10 + (i / 5) * 150;
                layout::MakeItem(db, holder, kSplineItemBoss, PMRect(x, y, x + 90, y + 140));
            }
        }
    }
    return db;
}

// ru_maxrss is reported in kilobytes on Linux, so dividing by 1024 gives MB.
double PeakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

ICommand* NewCommand(std::function<void()> body) {
    ICommand* cmd = CmdUtils::CreateCommand(kBenchCmdBoss);
    // The caller adopts the command; when creation fails the answer is null and `body` is dropped.
    if (cmd) static_cast<BenchCmd*>(cmd)->body_ = std::move(body);
    return cmd;
}

void RunInCommand(std::function<void()> body) {
    // The InterfacePtr releases the command once processing returns.
    InterfacePtr<ICommand> cmd(NewCommand(std::move(body)));
    CmdUtils::ProcessCommand(cmd.get());
}

void ComposeAll(IDataBase* db) {
    for (const UID story : pagehost::text::Stories(db)) {
        InterfacePtr<IFrameComposer> composer(InstantiateAs<IFrameComposer>(db, story, IID_IFRAMECOMPOSER));
        // Stories without a frame composer are skipped.
        if (composer) composer->RecomposeThruLastFrame();
    }
}

std::vector<uint8> ReadAll(const std::string& path) {
    // Sized from the file and read at once, as a reader of a whole file does: a floor that grows
    // its buffer a byte at a time would flatter what it is compared with.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg is the file size; an unopened file gives 0 and an
    // empty vector.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<uint8> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    // A short read clears the vector, so callers see no bytes rather than a partial file.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    return bytes;
}

size_t WriteSqliteFloor(const std::string& documentPath, const std::string& sqlitePath) {
    using pagehost::db::PersistentRecord;
    std::vector<PersistentRecord> records;
    std::string why;
    // Records come from the document file through the same parser the host uses; the rows inserted
    // are whatever records it filled.
    pagehost::db::ParseRecordFile(ReadAll(documentPath), kDocumentMagic, "document file", records, why);
    sqlite3* sql = nullptr;
    sqlite3_open(sqlitePath.c_str(), &sql);
    // BEGIN is appended to the table creation so that every insert below lands in one transaction,
    // ended by the COMMIT after the loop.
    sqlite3_exec(sql,
                 "CREATE TABLE records(uid INTEGER, cls INTEGER, impl INTEGER, plugin INTEGER, major INTEGER,"
                 " minor INTEGER, bytes BLOB); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(sql, "INSERT INTO records VALUES(?,?,?,?,?,?,?)", -1, &insert, nullptr);
    for (const PersistentRecord& r : records) {
        sqlite3_bind_int64(insert, 1, r.uid.Get());
        sqlite3_bind_int64(insert, 2, r.cls.Get());
        sqlite3_bind_int64(insert, 3, r.impl.Get());
        sqlite3_bind_int64(insert, 4, r.plugin.Get());
        sqlite3_bind_int(insert, 5, r.major);
        sqlite3_bind_int(insert, 6, r.minor);
        // SQLITE_STATIC means SQLite does not copy the blob, which is fine because `r` lives until
        // the step below has run.
        sqlite3_bind_blob(insert, 7, r.bytes.data(), static_cast<int>(r.bytes.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        // Resetting lets one prepared statement serve every row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(sql, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(sql);
    return records.size();
}

size_t ReadSqliteFloor(const std::string& sqlitePath) {
    using pagehost::db::PersistentRecord;
    std::vector<PersistentRecord> read;
    sqlite3* in = nullptr;
    sqlite3_open_v2(sqlitePath.c_str(), &in, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(in, "SELECT uid, cls, impl, plugin, major, minor, bytes FROM records", -1, &select,
                       nullptr);
    // Each row becomes a full record, ids rebuilt from the 64-bit columns, so the timed work
    // matches producing the records a document reader would hold.
    while (sqlite3_step(select) == SQLITE_ROW) {
        PersistentRecord r;
        r.uid = UID(static_cast<uint32>(sqlite3_column_int64(select, 0)));
        r.cls = ClassID(static_cast<uint32>(sqlite3_column_int64(select, 1)));
        r.impl = ImplementationID(static_cast<uint32>(sqlite3_column_int64(select, 2)));
        r.plugin = PluginID(static_cast<uint32>(sqlite3_column_int64(select, 3)));
        r.major = static_cast<uint16>(sqlite3_column_int(select, 4));
        r.minor = static_cast<uint16>(sqlite3_column_int(select, 5));
        const auto* blob = static_cast<const uint8*>(sqlite3_column_blob(select, 6));
        r.bytes.assign(blob, blob + sqlite3_column_bytes(select, 6));
        read.push_back(std::move(r));
    }
    sqlite3_finalize(select);
    sqlite3_close(in);
    return read.size();
}

// Runs `argv` with its output thrown away; false when it could not start or failed. Its
// processor time (user and system) in `processorSeconds` when given.
bool RunQuietly(std::vector<std::string> args, double* processorSeconds) {
    std::vector<char*> argv;
    // `args` is taken by value, so these pointers into its strings stay valid until the spawn has
    // copied them.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error of the child go to /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] must be a path to the program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 also returns the child's resource use; a failed spawn, a signal or a nonzero exit
    // answers false and leaves `processorSeconds` untouched.
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    if (processorSeconds) *processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return true;
}

void Sizes(benchmark::internal::Benchmark* b) {
    // Sizes run from 1000 to 100000 at the library's default multiplier; Complexity fits the
    // growth from SetComplexityN, and UseManualTime counts only the spans that Timed records.
    b->Range(1000, 100000)->Complexity()->UseManualTime()->Unit(benchmark::kMillisecond);
}

// A value of /proc/self/status ("VmRSS", "VmHWM"), in bytes; -1 when it is missing.
double StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon keeps a key from matching a longer key that starts with it.
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) * 1024.0;
    return -1;
}

// The resident memory one call of `body` adds at its peak, in bytes; -1 when it cannot be told
// or `body` threw. `body` runs in a child of this process. A forked child starts with this
// process's peak as its own, and would reuse memory this process freed but kept without it
// showing; so the child first hands its free memory back to the system and resets its peak to
// what it holds (/proc/self/clear_refs), then reads its peak after `body` against that.
double PeakBytesOf(const std::function<void()>& body) {
    int channel[2];
    // The pipe carries the child's single double back to the parent.
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // malloc_trim(0) returns freed heap memory to the system, so memory the parent had freed
        // but kept shows as free in the child's measurement.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusBytes("VmRSS");
        double peak = -1;
        // A peak that was reset stands at most a few pages above (reading the status allocates);
        // one that was not is this process's.
        if (before > 0 && StatusBytes("VmHWM") - before < 1 << 20) {
            try {
                body();
                peak = StatusBytes("VmHWM") - before;
            } catch (...) {
                peak = -1;
            }
        }
        const ssize_t written = write(channel[1], &peak, sizeof peak);
        _exit(written == sizeof peak ? 0 : 1);  // nothing of this process is torn down in the child
    }
    close(channel[1]);
    double peak = -1;
    // A failed fork or a child that died without writing both answer -1.
    if (child < 0 || read(channel[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(channel[0]);
    // The child is reaped only when one was started.
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

// Imports the tagged text `bytes` into a new document as the place command does; the import
// alone is timed.
void ImportTaggedText(benchmark::State& state, const std::string& bytes) {
    BenchHost host;
    // The file and its URI are made once, before the loop, so no iteration pays for them.
    const std::string path = host.File("import.txt");
    std::ofstream(path, std::ios::binary) << bytes;
    InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
    URI uri;
    uris->IDFileToURI(IDFile(path), uri);
    for (auto _ : state) {
        // Each iteration imports into a fresh document and closes it afterwards, outside the timed
        // span.
        IDataBase* db = pagehost::document::NewDocument();
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kImportTextFileCmdBoss));
        InterfacePtr<IImportFileCmdData> args(cmd.get(), UseDefaultIID());
        args->Set(db, uri, 0, kTrue, kTrue, kFalse, kInvalidUID);
        {
            // Only the import command falls inside Timed's scope.
            Timed timed(state);
            if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) state.SkipWithError("the import failed");
        }
        pagehost::document::CloseDocument(db);
    }
    // N is the benchmark's argument, so callers should size `bytes` by state.range(0).
    state.SetComplexityN(state.range(0));
}

}  // namespace bench
