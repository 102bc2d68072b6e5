// Bosses built from class descriptions: reference counting, parents, add-ins, aliases and the
// checks the loader relies on. Classes are declared in code; implementations come from this test
// program's own factory list.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FactoryEntry.h"
#include "InterfacePtr.h"
#include "LeakLedger.h"
#include "object/ObjectModel.h"

namespace {

// Log of probe constructions and destructions in order, as "make N" and "drop N". SetUp clears it,
// so each test compares it against an exact sequence to see which implementations were built or
// destroyed, and in what order.
std::vector<std::string> gEvents;

// Probe interface whose default ID 0x7E0001 equals kIID1. The refusal messages below name 0x7E0001
// as "the interface implemented" for every ITestProbe implementation.
class ITestProbe : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7E0001 };
    virtual uint32_t Tag() const = 0;
    virtual int Bump() = 0;
};

// Each kTag gives a distinct implementation type. Tag() returns kTag, and the padding makes the
// instance size grow with kTag (TestProbe<40> carries 320 bytes). The host therefore cannot assume
// one size for all implementations.
template <uint32_t kTag>
class TestProbe : public CPMUnknown<ITestProbe> {
public:
    explicit TestProbe(IPMUnknown* boss) : CPMUnknown<ITestProbe>(boss) {
        gEvents.push_back("make " + std::to_string(kTag));
    }
    ~TestProbe() override { gEvents.push_back("drop " + std::to_string(kTag)); }
    uint32_t Tag() const override { return kTag; }
    // The counter is per instance, so the first call answers 1. Tests call Bump through two
    // pointers to tell whether they reach one shared instance or two separate ones.
    int Bump() override { return ++count_; }

private:
    int count_ = 0;
    char padding_[kTag * 8] = {};  // instances of differing sizes: the host must ask size()
};

using ProbeA = TestProbe<1>;
using ProbeB = TestProbe<2>;
using ProbeC = TestProbe<3>;
// Pair each probe type with an implementation ID. These equal kImplA, kImplB and kImplC, which the
// class descriptions below bind.
CREATE_PMINTERFACE(ProbeA, 0x7E0A01);
CREATE_PMINTERFACE(ProbeB, 0x7E0A02);
CREATE_PMINTERFACE(ProbeC, 0x7E0A03);

// Too large for a boss's block, with its interface past the start of its memory (behind a base
// of its own), and one merely too large.
struct ProbeHead {
    // The virtual destructor and 300 bytes come before the CPMUnknown base in OffsetProbe. Its
    // ITestProbe subobject therefore lies past the start of the object's memory, as the pointer
    // comparison in the allocation test checks.
    virtual ~ProbeHead() = default;
    char bytes[300] = {};
};
// Answers tag 6. Bump increments bytes[0] from zero, so the first call returns 1, just like the
// counter in TestProbe.
class OffsetProbe : public ProbeHead, public CPMUnknown<ITestProbe> {
public:
    explicit OffsetProbe(IPMUnknown* boss) : CPMUnknown<ITestProbe>(boss) {
        gEvents.push_back("make offset");
    }
    ~OffsetProbe() override { gEvents.push_back("drop offset"); }
    uint32_t Tag() const override { return 6; }
    int Bump() override { return ++bytes[0]; }
};
using ProbeLarge = TestProbe<40>;
CREATE_PMINTERFACE(OffsetProbe, 0x7E0A06);
// TestProbe<40> becomes ProbeLarge under ID 0x7E0A07. Its 320 bytes of padding alone exceed the
// other probes.
CREATE_PMINTERFACE(ProbeLarge, 0x7E0A07);

// A second interface, for bindings that name the wrong one.
class IOtherProbe : public IPMUnknown {
public:
    // Default ID 0x7E0005, used as kIIDOther in the binding checks. Binding it to an ITestProbe
    // implementation is refused, and so is binding kIID1 to OtherProbe.
    enum { kDefaultIID = 0x7E0005 };
};
// Implementation 0x7E0A05 (kOther), the one implementation here of IOtherProbe rather than
// ITestProbe.
class OtherProbe : public CPMUnknown<IOtherProbe> {
public:
    explicit OtherProbe(IPMUnknown* boss) : CPMUnknown<IOtherProbe>(boss) {}
};
CREATE_PMINTERFACE(OtherProbe, 0x7E0A05);

// The plug-in ID the fixture loads the host under. The refusal messages name it as "plug-in
// 0x7E0000".
constexpr PluginID kTestHost{0x7E0000};
constexpr PluginID kTestPlugin{0x7E0100};
// kIID1 is ITestProbe's default ID. kIID2 to kIID4 are further IDs that classes bind to ITestProbe
// implementations, so one interface type is reachable under several IDs.
constexpr PMIID kIID1{0x7E0001}, kIID2{0x7E0002}, kIID3{0x7E0003}, kIID4{0x7E0004};
// kAliasOfA has no factory of its own. It resolves only through a plug-in's alias list that maps
// it to kImplA, so binding it builds a ProbeA.
constexpr uint32_t kImplA = 0x7E0A01, kImplB = 0x7E0A02, kImplC = 0x7E0A03, kAliasOfA = 0x7E0AA1;

// Builds one class description. Parent 0 means no parent. With addIn true, the description adds
// its bindings onto an existing class of that ID, which is why several tests reuse 0x7E1000 and
// 0x7E1001 with parent 0 without replacing the host's parentage.
pagehost::res::ClassDescription Class(uint32_t id, uint32_t parent,
                                      std::vector<pagehost::res::InterfaceBinding> bindings,
                                      bool addIn = false) {
    pagehost::res::ClassDescription c;
    c.classID = id;
    c.parentID = parent;
    c.addIn = addIn;
    c.bindings = std::move(bindings);
    return c;
}

// Follows the next links from the module's factory list head until null, keeping list order. It
// gives the host the implementations this test program defines.
std::vector<const FactoryEntry*> OwnEntries() {
    std::vector<const FactoryEntry*> entries;
    for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) entries.push_back(e);
    return entries;
}

class ObjectModelTest : public ::testing::Test {
protected:
    // The model is made current before anything loads, so the free CreateObject functions and the
    // ledger used by the tests reach model_. The previously current model is kept for TearDown.
    // The host binds kIID1 to A and kIID2 to B on 0x7E1000. Its child 0x7E1001 inherits kIID1 and
    // overrides kIID2 with C.
    void SetUp() override {
        gEvents.clear();
        previous_ = pagehost::ObjectModel::SetCurrent(&model_);
        // The "host": the three implementations, a base boss 0x7E1000 and a boss 0x7E1001
        // deriving from it.
        pagehost::res::ResourceSet host;
        host.classes = {Class(0x7E1000, 0, {{kIID1.Get(), kImplA}, {kIID2.Get(), kImplB}}),
                        Class(0x7E1001, 0x7E1000, {{kIID2.Get(), kImplC}})};
        host.implementations = {kImplA, kImplB, kImplC};
        model_.AddPlugin(kTestHost, OwnEntries(), host);
    }
    // Restores whichever model was current before this test. model_ itself is destroyed with the
    // fixture afterwards.
    void TearDown() override { pagehost::ObjectModel::SetCurrent(previous_); }

    pagehost::ObjectModel model_;
    pagehost::ObjectModel* previous_ = nullptr;
};

// Makes a boss of cls and asks it for iid. It answers that implementation's tag, or 0 when
// creation or the query fails. The InterfacePtr releases at return, so each call uses a fresh boss
// that dies before the next.
uint32_t TagOf(ClassID cls, PMIID iid) {
    InterfacePtr<ITestProbe> probe(CreateObject2<ITestProbe>(cls, iid));
    return probe ? probe->Tag() : 0;
}

// Asking for kIID2 builds only ProbeB. A later query for kIID1 builds ProbeA then. Leaving the
// scopes destroys the instances in reverse order of making.
TEST_F(ObjectModelTest, OneCountPerBossAndImplementationsBuiltOnDemandDroppedInReverse) {
    {
        InterfacePtr<ITestProbe> b(CreateObject2<ITestProbe>(ClassID(0x7E1000), kIID2));
        ASSERT_TRUE(b);
        EXPECT_EQ(gEvents, (std::vector<std::string>{"make 2"}));
        // The ledger is keyed by class ID. It counts live bosses of the class and references held
        // on them.
        auto counts = pagehost::LedgerSnapshot()[ClassID(0x7E1000)];
        EXPECT_EQ(counts.liveBosses, 1);
        EXPECT_EQ(counts.references, 1);
        {
            // A reference taken through another interface counts on the same boss.
            InterfacePtr<ITestProbe> a(b, kIID1);
            ASSERT_TRUE(a);
            // The second reference through another interface raises the same boss's count from 1
            // to 2. Counts are kept per boss, not per interface.
            EXPECT_EQ(pagehost::LedgerSnapshot()[ClassID(0x7E1000)].references, 2);
            InterfacePtr<IPMUnknown> fromA(a, IID_IUNKNOWN), fromB(b, IID_IUNKNOWN);
            // Both interfaces answer one IPMUnknown, the boss's identity.
            EXPECT_EQ(fromA.get(), fromB.get());
        }
        // Releasing one interface's last reference must not destroy the boss.
        EXPECT_EQ(gEvents, (std::vector<std::string>{"make 2", "make 1"}));
        // The ProbeB instance is still the one made first, untouched by the kIID1 query, so its
        // first Bump answers 1.
        EXPECT_EQ(b->Bump(), 1);
    }
    // ProbeA was made after ProbeB, so it is dropped first.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"make 2", "make 1", "drop 1", "drop 2"}));
    // Once the last reference goes, the class leaves the snapshot entirely instead of staying with
    // zero counts.
    EXPECT_EQ(pagehost::LedgerSnapshot().count(ClassID(0x7E1000)), 0u);
}

// An unknown class, an unbound interface and a class whose parent is unknown all give null. None
// of them leaves a live boss or constructs any implementation.
TEST_F(ObjectModelTest, MissingClassOrInterfaceAnswersNullAndLeavesNoBoss) {
    EXPECT_EQ(CreateObject(ClassID(0x7E9999), kIID1), nullptr);
    EXPECT_EQ(CreateObject(ClassID(0x7E1000), kIID4), nullptr);
    pagehost::res::ResourceSet orphan;
    orphan.classes = {Class(0x7E2000, 0x7E9999, {{kIID1.Get(), kImplA}})};
    // A plug-in may declare classes with an empty factory list. Its bindings here name host
    // implementations.
    model_.AddPlugin(kTestPlugin, {}, orphan);
    EXPECT_EQ(CreateObject(ClassID(0x7E2000), kIID1), nullptr) << "a boss whose parent is unknown";
    EXPECT_EQ(pagehost::LiveBossCount(), 0);
    EXPECT_TRUE(gEvents.empty());
}

// The add-ins go onto the parent 0x7E1000, onto 0x7E3000 (which no loaded plug-in declares yet)
// and onto the child 0x7E1001. The alias makes kIID4 build ProbeA.
TEST_F(ObjectModelTest, ParentsAddInsAndAliasesResolve) {
    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E1000, 0, {{kIID3.Get(), kImplC}}, true),     // onto the parent
                      Class(0x7E3000, 0, {{kIID4.Get(), kAliasOfA}}, true),  // onto a later class
                      Class(0x7E1001, 0, {{kIID4.Get(), kAliasOfA}}, true)};
    plugin.aliases = {{kAliasOfA, kImplA}};
    model_.AddPlugin(kTestPlugin, {}, plugin);

    struct Case {
        uint32_t cls;
        PMIID iid;
        uint32_t tag;  // 0: no such interface
    } cases[] = {
        {0x7E1001, kIID1, 1},                        // inherited from the parent
        {0x7E1001, kIID2, 3},                        // the child's own binding overrides the parent's
        {0x7E1000, kIID2, 2}, {0x7E1001, kIID3, 3},  // an add-in onto the parent reaches the child
        {0x7E1001, kIID4, 1},                        // an alias builds its target's class
        {0x7E1000, kIID4, 0},
    };
    // The last case shows that an add-in onto the child does not reach its parent. The kIID3 case
    // shows that one onto the parent does reach the child.
    for (const Case& c : cases) {
        // On failure, prints the class and interface in hex.
        EXPECT_EQ(TagOf(ClassID(c.cls), c.iid), c.tag) << std::hex << c.cls << " " << c.iid.Get();
    }

    // The add-in onto 0x7E3000 was accepted before that class existed. It takes effect once
    // plug-in 0x7E0200 declares the class, even with no bindings of its own, so kIID4 then builds
    // ProbeA (tag 1).
    pagehost::res::ResourceSet later;
    later.classes = {Class(0x7E3000, 0, {})};
    model_.AddPlugin(PluginID(0x7E0200), {}, later);
    EXPECT_EQ(TagOf(ClassID(0x7E3000), kIID4), 1u);
}

// Binds must agree with ResolveBindings for every case. 0x7E2000's parent 0x7E9999 is unknown, so
// even its own kIID1 binding does not count. 0x7E2001 below it fails the same way, as do class 0
// and an unknown class.
TEST_F(ObjectModelTest, WhetherAClassBindsAnInterfaceIsWhatResolvingItAnswers) {
    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E1000, 0, {{kIID3.Get(), kImplC}}, true),     // onto the parent
                      Class(0x7E1001, 0, {{kIID4.Get(), kAliasOfA}}, true),  // onto the child
                      Class(0x7E2000, 0x7E9999, {{kIID1.Get(), kImplA}}),    // its parent unknown
                      Class(0x7E2001, 0x7E2000, {{kIID2.Get(), kImplB}})};   // below that one
    plugin.aliases = {{kAliasOfA, kImplA}};
    model_.AddPlugin(kTestPlugin, {}, plugin);

    struct Case {
        uint32_t cls;
        PMIID iid;
        bool binds;
    } cases[] = {
        {0x7E1000, kIID1, true},  {0x7E1000, kIID3, true},  {0x7E1000, kIID4, false},
        {0x7E1001, kIID1, true},  {0x7E1001, kIID2, true},  {0x7E1001, kIID3, true},
        {0x7E1001, kIID4, true},  {0x7E2000, kIID1, false}, {0x7E2001, kIID2, false},
        {0x7E9999, kIID1, false}, {0, kIID1, false},
    };
    for (const Case& c : cases) {
        std::map<PMIID, ImplementationID> bindings;
        // The && short-circuits, so the map is read only after a resolution that succeeded.
        const bool resolved = model_.ResolveBindings(ClassID(c.cls), bindings) && bindings.count(c.iid);
        EXPECT_EQ(model_.Binds(ClassID(c.cls), c.iid), c.binds) << std::hex << c.cls << " " << c.iid.Get();
        EXPECT_EQ(resolved, c.binds) << std::hex << c.cls << " " << c.iid.Get();
    }
}

// kIID1 and kIID3 both name kImplA and share one instance. kIID2 names the alias of that same
// factory and gets a separate instance.
TEST_F(ObjectModelTest, AliasGetsAnInstanceOfItsOwnWhileOneIDOnTwoInterfacesShares) {
    pagehost::res::ResourceSet plugin;
    plugin.aliases = {{kAliasOfA, kImplA}};
    plugin.classes = {
        Class(0x7E4000, 0, {{kIID1.Get(), kImplA}, {kIID2.Get(), kAliasOfA}, {kIID3.Get(), kImplA}})};
    model_.AddPlugin(kTestPlugin, {}, plugin);

    InterfacePtr<ITestProbe> one(CreateObject2<ITestProbe>(ClassID(0x7E4000), kIID1));
    InterfacePtr<ITestProbe> alias(one, kIID2), same(one, kIID3);
    ASSERT_TRUE(one && alias && same);
    EXPECT_EQ(one.get(), same.get());
    EXPECT_NE(one.get(), alias.get());
    // The first Bump on the shared instance leaves its counter at 1, so the second through same
    // answers 2. The alias's own instance starts at 1.
    one->Bump();
    EXPECT_EQ(same->Bump(), 2);
    EXPECT_EQ(alias->Bump(), 1);
}

// BindingsOf hands out the resolved table by shared pointer. The same class asked twice gives the
// same pointer until a plug-in changes the classes.
TEST_F(ObjectModelTest, AClassIsResolvedOnceUntilItsClassesChange) {
    const auto table = model_.BindingsOf(ClassID(0x7E1001));
    ASSERT_TRUE(table);
    EXPECT_EQ(model_.BindingsOf(ClassID(0x7E1001)), table) << "shared, not resolved again";
    // The child resolves to two entries: kIID1 inherited as A, then kIID2 as the child's C in
    // place of the parent's B. The test expects them in that order.
    ASSERT_EQ(table->byIID.size(), 2u);
    EXPECT_EQ(table->byIID[0].impl, ImplementationID(kImplA));
    EXPECT_EQ(table->byIID[1].impl, ImplementationID(kImplC)) << "the child's own binding overrides";
    EXPECT_EQ(table->Find(kIID3), nullptr);
    // An unknown class has no table.
    EXPECT_FALSE(model_.BindingsOf(ClassID(0x7E9999)));

    // An add-in onto the parent reaches the child's next boss; a boss made before keeps its
    // table and takes the add-in up when asked.
    InterfacePtr<ITestProbe> early(CreateObject2<ITestProbe>(ClassID(0x7E1001), kIID2));
    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E1000, 0, {{kIID3.Get(), kImplB}}, true)};
    // The add-in onto the parent reaches the child. Its table is built anew, so the earlier
    // pointer still names the old two-entry table.
    model_.AddPlugin(kTestPlugin, {}, plugin);
    const auto grown = model_.BindingsOf(ClassID(0x7E1001));
    ASSERT_TRUE(grown && grown != table);
    ASSERT_NE(grown->Find(kIID3), nullptr);
    EXPECT_EQ(grown->Find(kIID3)->impl, ImplementationID(kImplB));
    // kIID3 is now bound to kImplB, so a new boss answers ProbeB's tag 2.
    EXPECT_EQ(TagOf(ClassID(0x7E1001), kIID3), 2u);
    // The boss made before the add-in still answers kIID3 when queried.
    EXPECT_TRUE(InterfacePtr<ITestProbe>(early, kIID3));
    model_.RemovePlugin(kTestPlugin);
    // Removing the plug-in takes the add-in out of the child's resolved table again.
    EXPECT_EQ(model_.BindingsOf(ClassID(0x7E1001))->Find(kIID3), nullptr);
}

// InstanceImplementation finds which implementation of the given boss an instance pointer is. The
// boss pointer itself, or an instance of another boss, answers an invalid ID.
TEST_F(ObjectModelTest, AnInstanceTellsItsImplementationWithoutMakingOthers) {
    InterfacePtr<ITestProbe> c(CreateObject2<ITestProbe>(ClassID(0x7E1001), kIID2));
    ASSERT_TRUE(c);
    // Cleared so that only implementations made by the lookups below would show up.
    gEvents.clear();
    const IPMUnknown* boss = InterfacePtr<IPMUnknown>(c, IID_IUNKNOWN).get();
    EXPECT_EQ(pagehost::InstanceImplementation(boss, c.get()), ImplementationID(kImplC));
    EXPECT_FALSE(pagehost::InstanceImplementation(boss, boss).IsValid());
    EXPECT_TRUE(gEvents.empty()) << "no other implementation made to compare with";
    // A second boss of the same class holds its own ProbeC. Asked against the first boss, that
    // instance is not found.
    InterfacePtr<ITestProbe> other(CreateObject2<ITestProbe>(ClassID(0x7E1001), kIID2));
    EXPECT_FALSE(pagehost::InstanceImplementation(boss, other.get()).IsValid());
}

TEST_F(ObjectModelTest, InstancesAllocatedAloneAreFoundToldAndDroppedInReverseWhereverTheirInterfaceLies) {
    // Together too large for the boss's block: each instance is allocated alone, one of them
    // starting before its interface.
    pagehost::res::ResourceSet plugin;
    // The three bindings are OffsetProbe (over 300 bytes, interface offset), ProbeLarge (320 bytes
    // of padding) and the small ProbeA.
    plugin.classes = {
        Class(0x7E6000, 0, {{kIID1.Get(), 0x7E0A06}, {kIID2.Get(), 0x7E0A07}, {kIID3.Get(), kImplA}})};
    plugin.implementations = {0x7E0A06, 0x7E0A07};
    model_.AddPlugin(kTestPlugin, {}, plugin);
    {
        InterfacePtr<ITestProbe> large(CreateObject2<ITestProbe>(ClassID(0x7E6000), kIID2));
        ASSERT_TRUE(large);
        InterfacePtr<ITestProbe> offset(large, kIID1);
        InterfacePtr<ITestProbe> small(large, kIID3);
        ASSERT_TRUE(offset && small);
        // The interface pointer differs from the address of the whole OffsetProbe, because
        // ProbeHead lies first.
        EXPECT_NE(static_cast<const void*>(offset.get()),
                  static_cast<const void*>(dynamic_cast<OffsetProbe*>(offset.get())));
        EXPECT_EQ(offset->Tag(), 6u);
        EXPECT_EQ(offset->Bump(), 1);
        EXPECT_EQ(large->Tag(), 40u);
        EXPECT_EQ(small->Tag(), 1u);
        // Reaching kIID1 from another interface returns the existing OffsetProbe instance, not a
        // new one.
        EXPECT_EQ(InterfacePtr<ITestProbe>(small, kIID1).get(), offset.get()) << "one instance a place";
        const IPMUnknown* boss = InterfacePtr<IPMUnknown>(large, IID_IUNKNOWN).get();
        EXPECT_EQ(pagehost::InstanceImplementation(boss, offset.get()), ImplementationID(0x7E0A06));
        EXPECT_EQ(pagehost::InstanceImplementation(boss, large.get()), ImplementationID(0x7E0A07));
        EXPECT_EQ(pagehost::InstanceImplementation(boss, small.get()), ImplementationID(kImplA));
        // The instance reports the interface it implements. That is kIID1, ITestProbe's default
        // ID.
        EXPECT_EQ(pagehost::ImplementedInterface(offset.get()), kIID1);
    }
    // The instances are made in the order they were first queried (kIID2, kIID1, kIID3) and
    // dropped in exactly the reverse order. This holds whether they were allocated alone or not.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"make 40", "make offset", "make 1", "drop 1", "drop offset",
                                                 "drop 40"}));
    // Removed while model_ stays current, so only the host remains for TearDown.
    model_.RemovePlugin(kTestPlugin);
}

// Removing the plug-in removes its own class 0x7E5000, its add-in onto the host's class (kIID3
// answers 0 again) and its alias. The host's class 0x7E1000 remains.
TEST_F(ObjectModelTest, RemovingAPluginTakesItsClassesAddInsAndAliasesAway) {
    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E5000, 0, {{kIID1.Get(), kImplA}}),
                      Class(0x7E1000, 0, {{kIID3.Get(), kImplC}}, true)};
    plugin.aliases = {{kAliasOfA, kImplA}};
    model_.AddPlugin(kTestPlugin, {}, plugin);
    // While the plug-in is loaded, kIID3 builds ProbeC, tag 3.
    EXPECT_EQ(TagOf(ClassID(0x7E1000), kIID3), 3u);
    model_.RemovePlugin(kTestPlugin);
    EXPECT_FALSE(model_.HasClass(ClassID(0x7E5000)));
    EXPECT_EQ(TagOf(ClassID(0x7E1000), kIID3), 0u);
    EXPECT_EQ(model_.FindFactory(ImplementationID(kAliasOfA)), nullptr);
    EXPECT_TRUE(model_.HasClass(ClassID(0x7E1000)));
}

// With both loaded, the later plug-in's kImplB wins on each class, giving tag 2. After it is
// removed, the earlier plug-in's kImplA comes back, giving tag 1. This holds even though the
// second plug-in lists the classes in the opposite order.
TEST_F(ObjectModelTest, AddInsOfSeveralPluginsApplyInTheOrderThePluginsLoaded) {
    // Two plug-ins add onto the same classes, listed in opposite orders: on each class the
    // plug-in loaded later wins, and removing it gives the earlier one's back.
    pagehost::res::ResourceSet first, second;
    first.classes = {Class(0x7E1001, 0, {{kIID3.Get(), kImplA}}, true),
                     Class(0x7E1000, 0, {{kIID4.Get(), kImplA}}, true)};
    second.classes = {Class(0x7E1000, 0, {{kIID4.Get(), kImplB}}, true),
                      Class(0x7E1001, 0, {{kIID3.Get(), kImplB}}, true)};
    model_.AddPlugin(kTestPlugin, {}, first);
    constexpr PluginID kLater{0x7E0200};
    model_.AddPlugin(kLater, {}, second);
    struct Case {
        uint32_t cls;
        PMIID iid;
        uint32_t later, earlier;  // the tag with both plug-ins, then with the first alone
    } cases[] = {
        {0x7E1001, kIID3, 2, 1},
        {0x7E1000, kIID4, 2, 1},
        {0x7E1001, kIID4, 2, 1},  // an add-in onto the parent reaches the child
        {0x7E1000, kIID3, 0, 0},
    };
    // The last case is 0 both ways, since neither plug-in adds kIID3 onto the parent.
    for (const Case& c : cases)
        EXPECT_EQ(TagOf(ClassID(c.cls), c.iid), c.later) << std::hex << c.cls << " " << c.iid.Get();
    model_.RemovePlugin(kLater);
    for (const Case& c : cases)
        EXPECT_EQ(TagOf(ClassID(c.cls), c.iid), c.earlier) << std::hex << c.cls << " " << c.iid.Get();
}

// A factory entry that sets only its ID and, optionally, the interface it records. All other
// fields are null or zero, so these entries serve the checks below and never build an instance.
FactoryEntry MakeEntry(uint32_t id, PMIID iid = kInvalidInterfaceID) {
    return FactoryEntry{ImplementationID(id), nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr, iid};
}

// CheckRegistrations answers an empty string to accept, or the reason for refusing. Listed IDs may
// come in any order, as the first case reverses them. A list mismatch is reported in either
// direction. Where there are several faults, the first entry at fault decides which reason is
// given.
TEST_F(ObjectModelTest, RegistrationChecks) {
    FactoryEntry e1 = MakeEntry(0x7E6001), e2 = MakeEntry(0x7E6002), again = MakeEntry(0x7E6001),
                 taken = MakeEntry(kImplB);
    struct Case {
        std::vector<const FactoryEntry*> entries;
        std::vector<uint32_t> listed;
        std::string reason;  // empty: accepted
    } cases[] = {
        {{&e1, &e2}, {0x7E6002, 0x7E6001}, ""},
        {{&e1, &again}, {0x7E6001}, "implementation 0x7E6001 is registered twice"},
        {{&taken}, {kImplB}, "implementation 0x7E0A02 is already registered by plug-in 0x7E0000"},
        {{&e1},
         {0x7E6001, 0x7E6003},
         "implementation list differs from the registered implementations: listed but not registered "
         "0x7E6003"},
        {{&e1, &e2},
         {0x7E6001},
         "implementation list differs from the registered implementations: registered but not listed "
         "0x7E6002"},
        // The first entry at fault is named, a repeat before a taken one and the other way round.
        {{&e2, &e1, &again, &taken},
         {0x7E6001, 0x7E6002, kImplB},
         "implementation 0x7E6001 is registered twice"},
        {{&e1, &taken, &again},
         {0x7E6001, kImplB},
         "implementation 0x7E0A02 is already registered by plug-in 0x7E0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(model_.CheckRegistrations(c.entries, c.listed), c.reason);
}

// CheckClasses reports the first fault in declaration order. In twiceThenHost the repeat of
// 0x7E7000 (third entry) comes before the host's 0x7E1000 (fourth). In hostThenTwice the host's
// 0x7E1001 (second entry) comes before the repeat (third).
TEST_F(ObjectModelTest, ClassChecksRefuseDuplicateClassesAndAliases) {
    pagehost::res::ResourceSet twice;
    twice.classes = {Class(0x7E7000, 0, {}), Class(0x7E7000, 0, {})};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, twice), "class 0x7E7000 is declared twice");
    pagehost::res::ResourceSet twiceThenHost;
    twiceThenHost.classes = {Class(0x7E7001, 0, {}), Class(0x7E7000, 0, {}), Class(0x7E7000, 0, {}),
                             Class(0x7E1000, 0, {})};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, twiceThenHost), "class 0x7E7000 is declared twice");
    pagehost::res::ResourceSet hostThenTwice;
    hostThenTwice.classes = {Class(0x7E7000, 0, {}), Class(0x7E1001, 0, {}), Class(0x7E7000, 0, {})};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, hostThenTwice),
              "class 0x7E1001 is already declared by plug-in 0x7E0000");
    pagehost::res::ResourceSet aliasTwice;
    // 0x7E0AA2 appears twice in one set and is refused as already in use, even though no loaded
    // plug-in holds it.
    aliasTwice.aliases = {{0x7E0AA2, kImplA}, {0x7E0AA3, kImplA}, {0x7E0AA2, kImplB}};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, aliasTwice),
              "implementation alias 0x7E0AA2 is already in use");
    pagehost::res::ResourceSet hostClass;
    hostClass.classes = {Class(0x7E1000, 0, {})};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, hostClass),
              "class 0x7E1000 is already declared by plug-in 0x7E0000");
    pagehost::res::ResourceSet addIn;
    // An add-in onto a host class is not a redeclaration, so it is accepted.
    addIn.classes = {Class(0x7E1000, 0, {}, true)};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, addIn), "");
    pagehost::res::ResourceSet alias;
    // An alias ID that is already a registered implementation ID (kImplA) is refused like a
    // repeated alias.
    alias.aliases = {{kImplA, kImplB}};
    EXPECT_EQ(model_.CheckClasses(kTestPlugin, alias), "implementation alias 0x7E0A01 is already in use");
}

// An implementation that records its interface may be bound only under IDs that are not another
// recorded interface's ID. kIID2 and 0x7E0009 are free to bind to anything. The check follows
// aliases to their target's recorded interface but names the alias in the message, and add-ins are
// described as such.
TEST_F(ObjectModelTest, BindingChecksRefuseAnInterfacesDefaultIDBoundToAnotherInterface) {
    constexpr uint32_t kOther = 0x7E0A05, kIIDOther = 0x7E0005;
    FactoryEntry bare = MakeEntry(0x7E6001);  // records no interface: bound unchecked
    auto set = [](std::vector<pagehost::res::ClassDescription> classes,
                  std::vector<pagehost::res::ImplementationAlias> aliases = {}) {
        pagehost::res::ResourceSet r;
        r.classes = std::move(classes);
        r.aliases = std::move(aliases);
        return r;
    };
    struct Case {
        pagehost::res::ResourceSet resources;
        std::string reason;  // empty: accepted
    } cases[] = {
        {set({Class(0x7E7000, 0, {{kIID1.Get(), kImplA}, {kIID2.Get(), kImplA}, {kIIDOther, kOther}})}), ""},
        {set({Class(0x7E7000, 0, {{0x7E0009, kOther}, {kIID1.Get(), 0x7E6001}, {kIIDOther, 0x7E6001}})}), ""},
        {set({Class(0x7E7000, 0, {{kIIDOther, kImplA}})}),
         "class 0x7E7000 binds interface 0x7E0005 to implementation 0x7E0A01, which implements interface "
         "0x7E0001"},
        {set({Class(0x7E1000, 0, {{kIID1.Get(), kOther}}, true)}),
         "add-in onto class 0x7E1000 binds interface 0x7E0001 to implementation 0x7E0A05, which implements "
         "interface 0x7E0005"},
        {set({Class(0x7E7000, 0, {{kIIDOther, 0x7E0AA9}})}, {{0x7E0AA9, kImplB}}),
         "class 0x7E7000 binds interface 0x7E0005 to implementation 0x7E0AA9, which implements interface "
         "0x7E0001"},
    };
    // bare is passed as the plug-in's own entries. Because it records no interface, it passes
    // under both kIID1 and kIIDOther.
    for (const Case& c : cases) EXPECT_EQ(model_.CheckBindings({&bare}, c.resources), c.reason);
}

TEST_F(ObjectModelTest, PluginsRemovedInAnyOrderTakeAwayWhatTheyHoldAndNothingElse) {
    // Three plug-ins whose IDs interleave with one another's and the host's; the third declares
    // again a class and implementations of the other two, and the later declaration holds the ID
    // (removing its plug-in takes the ID away, removing the earlier one's leaves it). After each
    // removal, in every order, the model answers what maps filled and emptied the same way hold,
    // down to the host's removal, which empties it.
    constexpr PMIID kIID9{0x7E0009}, kIIDA{0x7E000A};
    // p3a re-registers p1a's 0x7E6001 with another interface, and p3b re-registers p2b's 0x7E6102.
    // With all three loaded, plug-in 3 owns both IDs.
    FactoryEntry p1a = MakeEntry(0x7E6001, kIID1), p1b = MakeEntry(0x7E6101, kIID3),
                 p2a = MakeEntry(0x7E6002), p2b = MakeEntry(0x7E6102, kIID9),
                 p3a = MakeEntry(0x7E6001, kIIDA), p3b = MakeEntry(0x7E6102, kIID3),
                 p3c = MakeEntry(0x7E0A04);
    struct Plugin {
        PluginID id;
        std::vector<const FactoryEntry*> entries;
        pagehost::res::ResourceSet resources;
    } plugins[3] = {{PluginID(0x7E0100), {&p1a, &p1b}, {}},
                    {PluginID(0x7E0200), {&p2a, &p2b}, {}},
                    {PluginID(0x7E0300), {&p3a, &p3b, &p3c}, {}}};
    plugins[0].resources.classes = {Class(0x7E7001, 0, {{kIID1.Get(), 0x7E6001}}),
                                    Class(0x7E7101, 0, {{kIID3.Get(), 0x7E6101}, {kIID1.Get(), kImplA}}),
                                    Class(0x7E1000, 0, {{kIID4.Get(), 0x7E6A01}}, true)};
    // This alias lets plug-in 1's add-in onto the host base bind kIID4 to 0x7E6101 indirectly.
    plugins[0].resources.aliases = {{0x7E6A01, 0x7E6101}};
    plugins[1].resources.classes = {Class(0x7E7002, 0, {{kIID9.Get(), 0x7E6102}}),
                                    Class(0x7E0F00, 0, {{kIID2.Get(), kImplB}})};
    plugins[1].resources.aliases = {{0x7E6A02, kImplA}, {0x7E0AFF, 0x7E6002}};
    plugins[2].resources.classes = {Class(0x7E7001, 0, {{kIIDA.Get(), 0x7E6001}, {kIID2.Get(), kImplC}}),
                                    Class(0x7E7003, 0, {{kIID3.Get(), 0x7E6102}})};
    plugins[2].resources.aliases = {{0x7E6A03, 0x7E6001}};

    // Expected state kept in plain maps. Each value pairs the owning plug-in with its data. Add
    // overwrites, so the latest declarer owns an ID. Remove erases only what that plug-in owns, so
    // a declaration that was overwritten earlier does not come back.
    struct Reference {
        std::map<uint32_t, std::pair<PluginID, const FactoryEntry*>> factories;
        std::map<uint32_t, std::pair<PluginID, uint32_t>> aliases;
        std::map<uint32_t, std::pair<PluginID, std::map<PMIID, ImplementationID>>> classes;
        // This records every add-in regardless of its target class, since in this test only
        // plug-in 1 has one, and it targets 0x7E1000.
        std::vector<std::pair<PluginID, PMIID>> addInsOntoHostBase;
        void Add(PluginID id, const std::vector<const FactoryEntry*>& entries,
                 const pagehost::res::ResourceSet& r) {
            for (const FactoryEntry* e : entries) factories[e->id.Get()] = {id, e};
            for (const auto& a : r.aliases) aliases[a.aliasID] = {id, a.targetID};
            for (const auto& c : r.classes) {
                if (c.addIn) {
                    for (const auto& b : c.bindings)
                        addInsOntoHostBase.emplace_back(id, PMIID(b.interfaceID));
                    continue;
                }
                // Replaces any earlier holder's bindings wholly instead of merging them.
                auto& held = classes[c.classID] = {id, {}};
                for (const auto& b : c.bindings)
                    held.second[PMIID(b.interfaceID)] = ImplementationID(b.implementationID);
            }
        }
        void Remove(PluginID id) {
            // Works on any map whose value is pair<PluginID, ...>. erase returns the following
            // iterator, so the loop advances only past kept entries.
            auto drop = [id](auto& map) {
                for (auto it = map.begin(); it != map.end();)
                    it = it->second.first == id ? map.erase(it) : ++it;
            };
            drop(factories);
            drop(aliases);
            drop(classes);
            addInsOntoHostBase.erase(std::remove_if(addInsOntoHostBase.begin(), addInsOntoHostBase.end(),
                                                    [id](const auto& a) { return a.first == id; }),
                                     addInsOntoHostBase.end());
        }
        // Follows aliases until it reaches a factory ID or an ID that is neither a factory nor an
        // alias. For example, 0x7E6A03 goes to 0x7E6001, which gives p3a while plug-in 3 is
        // loaded.
        const FactoryEntry* Entry(uint32_t id) const {
            for (;;) {
                if (const auto f = factories.find(id); f != factories.end()) return f->second.second;
                const auto a = aliases.find(id);
                if (a == aliases.end()) return nullptr;
                id = a->second.second;
            }
        }
    };
    // The same host base class as the fixture's, loaded into a fresh model for each order.
    pagehost::res::ResourceSet host;
    host.classes = {Class(0x7E1000, 0, {{kIID1.Get(), kImplA}, {kIID2.Get(), kImplB}})};

    auto expectAsReference = [&](const pagehost::ObjectModel& model, const Reference& ref,
                                 const std::string& step) {
        SCOPED_TRACE(step);
        // An implementation ID must be owned by the plug-in the reference names, or by none.
        for (uint32_t id : {0x7E6001u, 0x7E6101u, 0x7E6002u, 0x7E6102u, 0x7E0A04u, kImplA, kImplB}) {
            const auto held = ref.factories.find(id);
            EXPECT_EQ(
                model.FactoryOwner(ImplementationID(id)),
                held == ref.factories.end() ? std::nullopt : std::optional<PluginID>(held->second.first))
                << std::hex << id;
        }
        for (uint32_t id : {0x7E6001u, 0x7E6102u, 0x7E6A01u, 0x7E6A02u, 0x7E6A03u, 0x7E0AFFu, kImplA})
            EXPECT_EQ(model.FindFactory(ImplementationID(id)), ref.Entry(id)) << std::hex << id;
        // Class ownership and resolved bindings must match. A class the reference lacks must
        // neither have an owner nor resolve.
        for (uint32_t id : {0x7E7001u, 0x7E7101u, 0x7E7002u, 0x7E0F00u, 0x7E7003u, 0x7E1000u}) {
            const auto held = ref.classes.find(id);
            std::map<PMIID, ImplementationID> bindings;
            if (held == ref.classes.end()) {
                EXPECT_FALSE(model.ClassOwner(ClassID(id))) << std::hex << id;
                EXPECT_FALSE(model.ResolveBindings(ClassID(id), bindings)) << std::hex << id;
                continue;
            }
            EXPECT_EQ(model.ClassOwner(ClassID(id)), held->second.first) << std::hex << id;
            ASSERT_TRUE(model.ResolveBindings(ClassID(id), bindings)) << std::hex << id;
            auto expected = held->second.second;
            // Resolution reports the alias 0x7E6A01 as the bound ID, not its target, so each
            // add-in's interface is expected mapped to that alias.
            if (id == 0x7E1000)
                for (const auto& addIn : ref.addInsOntoHostBase)
                    expected[addIn.second] = ImplementationID(0x7E6A01);
            EXPECT_EQ(bindings, expected) << std::hex << id;
        }
        // A binding of an interface that an accepted implementation records, to an
        // implementation of another, is refused while such an implementation is there (and the
        // one bound is known).
        for (PMIID iid : {kIID3, kIID9, kIIDA, PMIID(0x7E0005)}) {
            bool recorded = false;
            for (const auto& [id, held] : ref.factories) recorded = recorded || held.second->iid == iid;
            pagehost::res::ResourceSet probe;
            probe.classes = {Class(0x7E7F00, 0, {{iid.Get(), kImplA}})};
            const bool refused = recorded && ref.Entry(kImplA);
            EXPECT_EQ(model.CheckBindings({}, probe).empty(), !refused) << std::hex << iid.Get();
        }
    };

    // next_permutation starts from the sorted order and visits all six removal orders, each on a
    // fresh model.
    int order[] = {0, 1, 2};
    do {
        // This local model is never made current. It is queried directly, while the fixture's
        // model_ stays current and unused.
        pagehost::ObjectModel model;
        Reference ref;
        model.AddPlugin(kTestHost, OwnEntries(), host);
        ref.Add(kTestHost, OwnEntries(), host);
        for (const Plugin& p : plugins) {
            model.AddPlugin(p.id, p.entries, p.resources);
            ref.Add(p.id, p.entries, p.resources);
        }
        // Names each stage in the trace, so a failure shows which removal order and step produced
        // it.
        std::string step = "all loaded";
        expectAsReference(model, ref, step);
        for (int n : order) {
            model.RemovePlugin(plugins[n].id);
            ref.Remove(plugins[n].id);
            step += ", " + std::to_string(n + 1) + " removed";
            expectAsReference(model, ref, step);
        }
        // Removing the host last leaves nothing, not even the base class the plug-ins added onto.
        model.RemovePlugin(kTestHost);
        ref.Remove(kTestHost);
        expectAsReference(model, ref, step + ", the host removed");
        EXPECT_FALSE(model.HasClass(ClassID(0x7E1000)));
        // The emptied model takes plug-ins again.
        model.AddPlugin(plugins[1].id, plugins[1].entries, plugins[1].resources);
        ref.Add(plugins[1].id, plugins[1].entries, plugins[1].resources);
        expectAsReference(model, ref, step + ", the host removed, 2 loaded again");
    } while (std::next_permutation(std::begin(order), std::end(order)));
}

// The class inherits kIID1 (A) and kIID2 (B) from the host base and binds kIID3 to OtherProbe.
// QueryAs without an ID uses ITestProbe's default kIID1, so it answers tag 1.
TEST_F(ObjectModelTest, TypedAndOtherIDQueriesAnswerTheirTypeAndStopOnAnotherInDebugBuilds) {
    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E7100, 0x7E1000, {{kIID3.Get(), 0x7E0A05}})};
    model_.AddPlugin(kTestPlugin, {}, plugin);
    // Created by class alone, so the pointer is the boss's IPMUnknown itself.
    InterfacePtr<IPMUnknown> boss(CreateObject(ClassID(0x7E7100)));
    ASSERT_TRUE(boss);
    InterfacePtr<ITestProbe> byDefault = QueryAs<ITestProbe>(boss);
    InterfacePtr<ITestProbe> byOther = QueryAs<ITestProbe>(boss, kIID2);
    ASSERT_TRUE(byDefault && byOther);
    EXPECT_EQ(byDefault->Tag(), 1u);
    EXPECT_EQ(byOther->Tag(), 2u);
    // The ProbeB reached under kIID2 still implements kIID1, the ID its interface records.
    EXPECT_EQ(pagehost::ImplementedInterface(byOther), kIID1);
    EXPECT_EQ(pagehost::ImplementedInterface(boss), kInvalidInterfaceID) << "the boss is no implementation";
    // A null boss and an unbound ID both give an empty pointer rather than stopping.
    EXPECT_FALSE(QueryAs<ITestProbe>(nullptr));
    EXPECT_FALSE(QueryAs<ITestProbe>(boss, kIID4));
    EXPECT_TRUE(QueryAs<IOtherProbe>(boss, kIID3));
    EXPECT_EQ(InterfacePtr<ITestProbe>(boss, kIID2)->Tag(), 2u) << "another ID of the same interface";
    EXPECT_TRUE(InterfacePtr<IOtherProbe>(boss, kIID3));
    // A base-interface query asks for the interface implemented and keeps the answer as its base.
    static_assert(std::is_constructible_v<InterfacePtr<IPMUnknown>, InterfacePtr<ITestProbe>&&>);
    static_assert(!std::is_convertible_v<InterfacePtr<ITestProbe>&&, InterfacePtr<IPMUnknown>>, "explicit");
    static_assert(!std::is_constructible_v<InterfacePtr<ITestProbe>, InterfacePtr<IOtherProbe>&&>);
    // The base pointer keeps the ProbeB answer, so it still reports kIID1.
    InterfacePtr<IPMUnknown> asBase(QueryAs<ITestProbe>(boss, kIID2));
    EXPECT_EQ(pagehost::ImplementedInterface(asBase), kIID1);
#ifdef NDEBUG
    GTEST_SKIP() << "the type check is made in debug builds";
#else
    // Taking the OtherProbe bound under kIID3 as ITestProbe stops the program through every route.
    // The message names the implementation, the class, the interface it implements and the one it
    // is taken for.
    EXPECT_DEATH(QueryAs<ITestProbe>(boss, kIID3),
                 "implementation 0x7E0A05 of class 0x7E7100 implements interface 0x7E0005, not the 0x7E0001 "
                 "it is taken for");
    EXPECT_DEATH(AdoptAs<ITestProbe>(boss->QueryInterface(kIID3)), "not the 0x7E0001 it is taken for");
    EXPECT_DEATH(InterfacePtr<ITestProbe>(boss, kIID3), "not the 0x7E0001 it is taken for");
    EXPECT_DEATH(InterfacePtr<ITestProbe>::Query(boss, kIID3), "not the 0x7E0001 it is taken for");
#endif
}

}  // namespace

// A boss made before any plug-in loads gains the plug-in's add-ins later. kIID3 becomes reachable
// on it, building ProbeC, tag 3.
TEST_F(ObjectModelTest, BossMadeBeforeAPlugInLoadedTakesUpItsAddIns) {
    // The host's session is made before any plug-in, and plug-ins add interfaces onto it.
    InterfacePtr<ITestProbe> early(CreateObject2<ITestProbe>(ClassID(0x7E1000), kIID1));
    ASSERT_TRUE(early);
    EXPECT_FALSE(InterfacePtr<ITestProbe>(early, kIID3));

    pagehost::res::ResourceSet plugin;
    plugin.classes = {Class(0x7E1000, 0, {{kIID3.Get(), kImplC}, {kIID1.Get(), kImplB}}, true)};
    model_.AddPlugin(kTestPlugin, {}, plugin);

    InterfacePtr<ITestProbe> late(early, kIID3);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Tag(), 3u);
    // The add-in rebinds kIID1 to kImplB, but this boss already holds ProbeA for kIID1, so the
    // query returns that same instance.
    InterfacePtr<ITestProbe> kept(early, kIID1);
    EXPECT_EQ(kept.get(), early.get()) << "an interface the boss has keeps its implementation";
}
