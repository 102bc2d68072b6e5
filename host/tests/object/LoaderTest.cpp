// The loader over real libraries: test-only plug-ins copied into a fresh plug-ins folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <utility>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IPlugInRegistry.h"
#include "HostRuntime.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "object/ObjectModel.h"
#include "../fixtures/good/IFixtureProbe.h"

namespace fs = std::filesystem;
using pagehost::HostOptions;
using pagehost::HostRuntime;
using pagehost::PluginInfo;
using pagehost::PluginState;

namespace {

// Each test gets its own plug-ins folder under the temp directory, named from the process ID and
// the test name so that runs and tests do not share one. TearDown removes it.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagehost-loader-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left from an earlier run that used the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Symlinks fixture `target`'s library into the plug-ins folder.
    void Install(const std::string& target, const std::string& file = "") {
        // Libraries come from PAGEHOST_TEST_PLUGINS_DIR/<target>/. The link gets the file name
        // given, or <target>.so by default, and several tests use this to choose the name a
        // library is loaded under.
        const fs::path folder = fs::path(PAGEHOST_TEST_PLUGINS_DIR) / target;
        const std::string name = file.empty() ? target + ".so" : file;
        fs::create_symlink(folder / name, dir_ / name);
    }

    // The same folder is given for both HostOptions fields.
    HostOptions Options() const { return HostOptions{dir_.string(), dir_.string()}; }

    // Matches on the file name alone and returns nullptr when no plug-in has that name.
    static const PluginInfo* Find(const HostRuntime& host, const std::string& fileName) {
        for (const PluginInfo& info : host.Plugins()) {
            if (fs::path(info.file).filename() == fileName) return &info;
        }
        return nullptr;
    }

    struct Expected {
        const char* file;
        PluginState state;
        const char* reason;  // the start of it
    };
    /// Each plug-in named is found in the state and with the reason expected.
    static void ExpectPlugins(const HostRuntime& host, std::initializer_list<Expected> cases) {
        for (const Expected& c : cases) {
            const PluginInfo* info = Find(host, c.file);
            ASSERT_TRUE(info) << c.file;
            EXPECT_EQ(info->state, c.state) << c.file;
            // rfind(prefix, 0) == 0 holds when the reason begins with the expected text. The empty
            // prefix used for loaded plug-ins always matches.
            EXPECT_EQ(info->reason.rfind(c.reason, 0), 0u) << c.file << ": " << info->reason;
        }
    }

    fs::path dir_;
};

TEST_F(LoaderTest, GoodPlugInLoadsItsBossesAddInsAndAliases) {
    Install("fixture_good");
    HostRuntime host(Options());
    host.Start();
    // The streamed front() is evaluated only when the check fails, that is, only when there is a
    // message to show.
    EXPECT_TRUE(host.Messages().empty()) << host.Messages().front();
    const PluginInfo* good = Find(host, "fixture_good.so");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->state, PluginState::Loaded);
    EXPECT_EQ(good->id, PluginID(0x7E5100));
    EXPECT_EQ(good->name, "Fixture Good");
    ASSERT_TRUE(host.Resources(PluginID(0x7E5100)));
    ASSERT_TRUE(host.Resources(kHostPluginID));

    // The child's default probe reports 0x7E5100. Under the other IDs it gives the inherited
    // parent implementation (0x7E5101), the overriding one (0x7E5100), and an alias reporting
    // 0x7E5100 from a separate interface object.
    InterfacePtr<IFixtureProbe> child(CreateObject2<IFixtureProbe>(kFixtureChildBoss));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->Tag(), 0x7E5100u);
    EXPECT_TRUE(child->SeesSession()) << "Load and Register keep the session in this variant";
    InterfacePtr<IFixtureProbe> inherited(child, IID_IFIXTUREPARENTPROBE);
    InterfacePtr<IFixtureProbe> overridden(child, IID_IFIXTUREOVERRIDDENPROBE);
    InterfacePtr<IFixtureProbe> alias(child, IID_IFIXTUREALIASPROBE);
    ASSERT_TRUE(inherited && overridden && alias);
    EXPECT_EQ(inherited->Tag(), 0x7E5101u);
    EXPECT_EQ(overridden->Tag(), 0x7E5100u);
    EXPECT_EQ(alias->Tag(), 0x7E5100u);
    EXPECT_NE(alias.get(), child.get());

    // The utilities add-in answers under its own IID with tag 0x7E5102. Under the probe's default
    // IID the utilities have nothing.
    InterfacePtr<IFixtureProbe> utils(UtilsBoss::QueryUtils<IFixtureProbe>(IID_IFIXTUREUTILSPROBE));
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->Tag(), 0x7E5102u);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_IFIXTUREPROBE), nullptr);
}

TEST_F(LoaderTest, EachBadPlugInIsRefusedWithOneMessageAndTheOthersLoad) {
    Install("fixture_good");
    Install("fixture_no_getplugin", "no_getplugin.so");
    Install("fixture_needs_missing");
    Install("fixture_mismatch");
    Install("fixture_corrupt");
    HostRuntime host(Options());
    host.Start();

    ExpectPlugins(
        host,
        {
            {"fixture_good.so", PluginState::Loaded, ""},
            {"no_getplugin.so", PluginState::Refused, "exports no GetPlugIn"},
            {"fixture_needs_missing.so", PluginState::Refused,
             "requires plug-in 0x7E5F00 \"Fixture Absent\" 1.0, which is not installed"},
            {"fixture_mismatch.so", PluginState::Refused,
             "implementation list differs from the registered implementations: listed but not registered "
             "0x7E5401; registered but not listed 0x7E5402"},
            {"fixture_corrupt.so", PluginState::Refused, "unreadable resources: "},
        });
    // The four refused plug-ins give four messages and the loaded one gives none. Each message is
    // one line, "file: reason", equal to that plug-in's recorded reason.
    EXPECT_EQ(host.Messages().size(), 4u);
    for (const std::string& message : host.Messages()) {
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        const std::string file = message.substr(0, message.find(": "));
        const PluginInfo* info = Find(host, file);
        ASSERT_TRUE(info) << message;
        EXPECT_EQ(message, file + ": " + info->reason);
    }
    InterfacePtr<IFixtureProbe> child(CreateObject2<IFixtureProbe>(kFixtureChildBoss));
    EXPECT_TRUE(child);
}

// Entries of the plug-ins folder that are no library file are reported as refused plug-ins,
// without being opened (a link to /dev/zero would be read for ever, a FIFO would wait).
TEST_F(LoaderTest, ALibraryThatIsNoRegularFileIsRefusedWithAMessage) {
    Install("fixture_good");
    // Five entries with .so names: a link to a device, a link to itself, a dangling link, a FIFO
    // and a directory.
    fs::create_symlink("/dev/zero", dir_ / "zero.so");
    fs::create_symlink("loop.so", dir_ / "loop.so");
    fs::create_symlink("nowhere", dir_ / "dangling.so");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.so").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder.so");
    HostRuntime host(Options());
    host.Start();

    ExpectPlugins(
        host, {
                  {"fixture_good.so", PluginState::Loaded, ""},
                  {"zero.so", PluginState::Refused, "cannot be loaded: it is not a regular file"},
                  {"loop.so", PluginState::Refused, "cannot be loaded: Too many levels of symbolic links"},
                  {"dangling.so", PluginState::Refused, "cannot be loaded: No such file or directory"},
                  {"pipe.so", PluginState::Refused, "cannot be loaded: it is not a regular file"},
                  {"folder.so", PluginState::Refused, "cannot be loaded: it is not a regular file"},
              });
    // The messages come out ordered by file name, so the expected list is exact.
    EXPECT_EQ(host.Messages(), (std::vector<std::string>{
                                   "dangling.so: cannot be loaded: No such file or directory",
                                   "folder.so: cannot be loaded: it is not a regular file",
                                   "loop.so: cannot be loaded: Too many levels of symbolic links",
                                   "pipe.so: cannot be loaded: it is not a regular file",
                                   "zero.so: cannot be loaded: it is not a regular file",
                               }));
}

// A binding under an interface's default ID must name an implementation of that interface;
// under another ID (fixture_good's secondary probe IDs) anything goes.
TEST_F(LoaderTest, ABindingToAnImplementationOfAnotherInterfaceIsRefused) {
    Install("fixture_good");
    Install("fixture_miswired_class");
    Install("fixture_miswired_addin");
    Install("fixture_miswired_alias");
    HostRuntime host(Options());
    host.Start();

    ExpectPlugins(
        host,
        {
            {"fixture_good.so", PluginState::Loaded, ""},
            {"fixture_miswired_class.so", PluginState::Refused,
             "class 0x7EB100 binds interface 0x7E5101 to implementation 0x7EB101, which implements interface "
             "0x7EB1F1"},
            {"fixture_miswired_addin.so", PluginState::Refused,
             "add-in onto class 0x1C9 binds interface 0x16108 to implementation 0x7EB200, which implements "
             "interface 0x7E5101"},
            {"fixture_miswired_alias.so", PluginState::Refused,
             "class 0x7EB300 binds interface 0x7E5101 to implementation 0x7EB310, which implements interface "
             "0x1003"},
        });
    // Sorted by name, the add-in plug-in is the first of the three refused, so its message comes
    // first.
    ASSERT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(host.Messages()[0],
              "fixture_miswired_addin.so: " + Find(host, "fixture_miswired_addin.so")->reason);
    // The host's swatch utilities are still its own.
    InterfacePtr<IPMUnknown> swatchUtils(UtilsBoss::QueryUtils(PMIID(0x16108)));
    // The refused add-in tried to bind 0x16108 on class 0x1C9. The utilities under 0x16108 still
    // implement that interface, so nothing of the refused binding was kept.
    EXPECT_EQ(pagehost::ImplementedInterface(swatchUtils.get()), PMIID(0x16108));
}

TEST_F(LoaderTest, DependentLoadsAfterItsDependencyAndFallsWithIt) {
    // This name sorts before fixture_good, yet the dependent still loads after it. The inner scope
    // destroys the first runtime before the second one starts.
    Install("fixture_aa_needs_good", "aa_needs_good.so");
    Install("fixture_good");
    {
        HostRuntime host(Options());
        host.Start();
        EXPECT_TRUE(host.Messages().empty());
        const PluginInfo* dependent = Find(host, "aa_needs_good.so");
        ASSERT_TRUE(dependent);
        EXPECT_EQ(dependent->state, PluginState::Loaded);
        // Its class derives from a class of the plug-in it depends on.
        InterfacePtr<IFixtureProbe> probe(CreateObject2<IFixtureProbe>(ClassID(0x7E5600)));
        // Class 0x7E5600 reports its own tag, and under the parent probe ID it gives
        // fixture_good's 0x7E5101.
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->Tag(), 0x7E5600u);
        EXPECT_TRUE(probe->SeesSession()) << "reached through the execution context";
        InterfacePtr<IFixtureProbe> inherited(probe, IID_IFIXTUREPARENTPROBE);
        ASSERT_TRUE(inherited);
        EXPECT_EQ(inherited->Tag(), 0x7E5101u);
    }
    // fixture_clash sorts before fixture_good and takes implementation 0x7E5100 first: good is
    // refused, and the dependent with it, naming it.
    Install("fixture_clash");
    // The second runtime sees all three libraries. The clash is decided by name order, and the
    // refusal of good carries over to the plug-in that depends on it.
    HostRuntime host(Options());
    host.Start();
    const PluginInfo* clash = Find(host, "fixture_clash.so");
    const PluginInfo* good = Find(host, "fixture_good.so");
    const PluginInfo* dependent = Find(host, "aa_needs_good.so");
    ASSERT_TRUE(clash && good && dependent);
    EXPECT_EQ(clash->state, PluginState::Loaded);
    EXPECT_EQ(good->state, PluginState::Refused);
    EXPECT_EQ(good->reason, "implementation 0x7E5100 is already registered by plug-in 0x7E5200");
    EXPECT_EQ(dependent->state, PluginState::Refused);
    EXPECT_EQ(dependent->reason, "requires plug-in 0x7E5100 \"Fixture Good\", which was refused");
    // A refused plug-in leaves nothing registered: its classes are unknown.
    EXPECT_EQ(CreateObject(kFixtureParentBoss, IID_IUNKNOWN), nullptr);
}

// The registry answers what a class binds as loaded (parents, add-ins onto a host class and
// aliases as bound) and the factory behind an implementation, aliases followed.
TEST_F(LoaderTest, RegistryReadsBindingsAndFactoryRecordsOfLoadedClasses) {
    using ::testing::Contains;
    using ::testing::ElementsAre;
    using ::testing::Pair;
    Install("fixture_good");
    HostRuntime host(Options());
    host.Start();
    InterfacePtr<IPlugInRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
    ASSERT_TRUE(registry);

    // Collects (interface ID, implementation ID) pairs from a class's entry list. A missing list
    // records a failure and gives an empty vector.
    auto entries = [&](ClassID cls) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        const InterfaceEntryList* list = registry->GetInterfaceEntries(cls);
        EXPECT_TRUE(list) << cls.Get();
        for (int32 n = 0; list && n < list->Length(); ++n)
            out.emplace_back(list->GetInterfaceID(n).Get(), list->ConvertEntry(n).Get());
        return out;
    };
    // The child's four bindings, in order of interface ID. Interface 0x7E5104 is bound to
    // 0x7E5110, and 0x7E5105 is bound to 0x7E5100.
    EXPECT_THAT(entries(kFixtureChildBoss),
                ElementsAre(Pair(0x7E5101u, 0x7E5100u), Pair(0x7E5102u, 0x7E5101u),
                            Pair(0x7E5104u, 0x7E5110u), Pair(0x7E5105u, 0x7E5100u)));
    // Class 0x1C9 holds host bindings alongside fixture_good's add-in binding 0x7E5103 to
    // 0x7E5102, and the whole list is sorted as pairs.
    const auto utilities = entries(ClassID(0x1C9));
    EXPECT_THAT(utilities, Contains(Pair(0x7E5103u, 0x7E5102u)));
    EXPECT_THAT(utilities, Contains(Pair(0x1610Bu, 0xD214u)));
    EXPECT_TRUE(std::is_sorted(utilities.begin(), utilities.end()));
    EXPECT_EQ(registry->GetInterfaceEntries(ClassID(0x7E5FFF)), nullptr);
    const InterfaceEntryList* child = registry->GetInterfaceEntries(kFixtureChildBoss);
    EXPECT_EQ(child, registry->GetInterfaceEntries(kFixtureChildBoss)) << "one list per class";
    // An index one past the end, or -1, gives the invalid implementation and interface IDs instead
    // of an error.
    EXPECT_EQ(child->ConvertEntry(child->Length()), kInvalidImpl);
    EXPECT_EQ(child->GetInterfaceID(-1), kInvalidInterfaceID);

    struct Record {
        uint32_t impl;
        uint32_t made;  // 0: no record
        bool streams;
    };
    // Each case names the implementation asked for, the ID of the record expected (0 for none) and
    // whether the record streams. Implementation 0x7E5110 yields the record of 0x7E5100.
    for (const Record& r :
         {Record{0x7E5110, 0x7E5100, false}, Record{0x7E5102, 0x7E5102, false},
          Record{kPersistIntDataImpl.Get(), kPersistIntDataImpl.Get(), true}, Record{0x7E5FFF, 0, false}}) {
        const FactoryEntry* record = registry->QueryFactoryRecord(ImplementationID(r.impl));
        EXPECT_EQ(record ? record->id.Get() : 0u, r.made) << std::hex << r.impl;
        EXPECT_EQ(record && record->readWrite, r.streams) << std::hex << r.impl;
        // Every queried record is released, the null ones included.
        registry->ReleaseFactoryRecord(record);
    }

    // A plug-in that loads after the answers were given: its add-in joins the class's list and
    // its implementation has a record, though both were asked for before; once it unloads,
    // neither is there.
    pagehost::ObjectModel* model = pagehost::ObjectModel::Current();
    ASSERT_NE(model, nullptr);
    const auto before = entries(kFixtureChildBoss);
    const ImplementationID lateImpl(0x7E5F01);
    EXPECT_EQ(registry->QueryFactoryRecord(lateImpl), nullptr);
    // The late entry copies a persistent host record, then takes its own ID and no next. It lives
    // on the stack and its plug-in is removed before the test ends.
    FactoryEntry late = *registry->QueryFactoryRecord(kPersistIntDataImpl);
    late.id = lateImpl;
    late.next = nullptr;
    pagehost::res::ClassDescription addIn;
    addIn.classID = kFixtureChildBoss.Get();
    addIn.addIn = true;
    addIn.bindings = {{0x7E5F02, lateImpl.Get()}};
    pagehost::res::ResourceSet set;
    set.classes = {addIn};
    // Although the child's list and the record were both asked for before this point, afterwards
    // the list includes the add-in and QueryFactoryRecord returns the address of late itself.
    // RemovePlugin brings back the earlier list and the missing record.
    model->AddPlugin(PluginID(0x7E5F00), {&late}, set);
    EXPECT_THAT(entries(kFixtureChildBoss), Contains(Pair(0x7E5F02u, 0x7E5F01u)));
    EXPECT_EQ(registry->QueryFactoryRecord(lateImpl), &late);
    model->RemovePlugin(PluginID(0x7E5F00));
    EXPECT_EQ(entries(kFixtureChildBoss), before);
    EXPECT_EQ(registry->QueryFactoryRecord(lateImpl), nullptr);
}

TEST_F(LoaderTest, QuitUnloadsAndForgetsEverything) {
    // A process that ends right after Quit leaves the model to its end, but the session stops
    // and the defaults are saved just the same.
    for (const bool processEnds : {false, true}) {
        SCOPED_TRACE(processEnds ? "the process ends at quit" : "the runtime is taken apart");
        Install("fixture_good");
        HostOptions options = Options();
        options.processEndsAtQuit = processEnds;
        {
            HostRuntime host(options);
            host.Start();
            ASSERT_NE(GetExecutionContextSession(), nullptr);
            const std::string defaultsFile = host.DefaultsFile();
            // After Quit the defaults file exists, the plug-in is unloaded, no session is left and
            // its classes can no longer be created. With processEndsAtQuit the resources check is
            // skipped.
            host.Quit();
            EXPECT_TRUE(fs::exists(defaultsFile)) << defaultsFile;
            EXPECT_EQ(Find(host, "fixture_good.so")->state, PluginState::Unloaded);
            if (!processEnds) {
                EXPECT_EQ(host.Resources(PluginID(0x7E5100)), nullptr);
            }
            EXPECT_EQ(GetExecutionContextSession(), nullptr);
            EXPECT_EQ(CreateObject(kFixtureChildBoss, IID_IUNKNOWN), nullptr);
            EXPECT_TRUE(host.Messages().empty());
            // Removing the defaults file means the second round starts without one.
            fs::remove(defaultsFile);
        }
        fs::remove(dir_ / "fixture_good.so");
    }
}

}  // namespace

namespace {

TEST_F(LoaderTest, ABossHeldPastQuitIsReportedAndItsLibraryStaysMapped) {
    Install("fixture_good");
    HostRuntime host(Options());
    host.Start();
    // This boss is held across Quit. Quit reports it in its single message, and the library stays
    // mapped, so Tag and the final reset still run its code.
    InterfacePtr<IFixtureProbe> held(CreateObject2<IFixtureProbe>(kFixtureChildBoss));
    ASSERT_TRUE(held);
    host.Quit();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0],
              "pagehost: still alive at quit: class 0x007E5100: 1 live boss(es), 1 reference(s)");
    // Its code must still be there to use and to destroy it.
    EXPECT_EQ(held->Tag(), 0x7E5100u);
    held.reset();
}

}  // namespace
