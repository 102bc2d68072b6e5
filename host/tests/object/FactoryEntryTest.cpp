// The factory entry's layout and what the two macros put in it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <type_traits>

#include "CPMUnknown.h"
#include "FactoryEntry.h"

namespace {

// A standard-layout type makes offsetof on its fields well-defined, which the next test depends
// on.
static_assert(std::is_standard_layout<FactoryEntry>::value, "the entry is a plain record");

TEST(FactoryEntry, FieldsLieInTheirFixedOrder) {
    // The fields must lie in this order: id at offset 0, then create, destroy, size, readWrite,
    // zero1, zero2 and next. Each offset must be greater than the one before, and iid must come
    // after next.
    const size_t offsets[] = {offsetof(FactoryEntry, id),        offsetof(FactoryEntry, create),
                              offsetof(FactoryEntry, destroy),   offsetof(FactoryEntry, size),
                              offsetof(FactoryEntry, readWrite), offsetof(FactoryEntry, zero1),
                              offsetof(FactoryEntry, zero2),     offsetof(FactoryEntry, next)};
    EXPECT_EQ(offsets[0], 0u);
    for (size_t i = 1; i < std::size(offsets); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i;
    // id is 4 bytes wide.
    EXPECT_EQ(sizeof(FactoryEntry().id), 4u);
    EXPECT_EQ(offsets[6], offsets[5] + 4) << "the two zero words are 32-bit and adjacent";
    EXPECT_GT(offsetof(FactoryEntry, iid), offsets[7]) << "the interface comes after the fixed fields";
}

// A test interface with its own default IID. PlainDummy, PersistentDummy and DerivedDummy
// implement it.
class IDummy : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7E0F01 };
};

// gStreamed takes the implementation ID that ReadWrite was called with. gDestroyed counts
// destructor runs.
int gStreamed = 0;
int gDestroyed = 0;

class PlainDummy : public CPMUnknown<IDummy> {
public:
    explicit PlainDummy(IPMUnknown* boss) : CPMUnknown<IDummy>(boss) {}
    ~PlainDummy() override { ++gDestroyed; }
    // The payload makes PlainDummy larger than its base, so a size() equal to sizeof(PlainDummy)
    // proves the entry records the full class size.
    double payload[5] = {};
};

class PersistentDummy : public CPMUnknown<IDummy> {
public:
    explicit PersistentDummy(IPMUnknown* boss) : CPMUnknown<IDummy>(boss) {}
    // Records the ID it was called with, so the test can see that calling readWrite through the
    // entry reaches this member.
    void ReadWrite(IPMStream*, ImplementationID prop) { gStreamed = static_cast<int>(prop.Get()); }
};

// Implements no interface of its own.
class BareDummy : public CPMUnknown<IPMUnknown> {
public:
    explicit BareDummy(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss) {}
};

// An implementation derived from another keeps its base's interface.
class DerivedDummy : public PersistentDummy {
public:
    using PersistentDummy::PersistentDummy;
};

// Each macro adds an entry to the module's factory list, keyed by the ID given. Find looks them up
// by that ID.
CREATE_PMINTERFACE(PlainDummy, 0x7E0F01);
CREATE_PERSIST_PMINTERFACE(PersistentDummy, 0x7E0F02);
CREATE_PMINTERFACE(BareDummy, 0x7E0F03);
CREATE_PMINTERFACE(DerivedDummy, 0x7E0F04);

// Walks the list from its head through next and returns the first entry with the ID, or nullptr
// when none has it.
const FactoryEntry* Find(uint32_t id) {
    for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
        if (e->id.Get() == id) return e;
    }
    return nullptr;
}

TEST(FactoryEntry, MacrosFillTheEntryAndPushOnTheHead) {
    const FactoryEntry* plain = Find(0x7E0F01);
    const FactoryEntry* persistent = Find(0x7E0F02);
    ASSERT_TRUE(plain && persistent);
    // Pushed on the head: the entry defined later comes first.
    EXPECT_EQ(persistent->next, plain);
    // Only the persistent macro fills readWrite, and both macros leave the two zero words at 0.
    EXPECT_EQ(plain->readWrite, nullptr);
    EXPECT_NE(persistent->readWrite, nullptr);
    EXPECT_EQ(plain->zero1 | plain->zero2 | persistent->zero1 | persistent->zero2, 0u);
    EXPECT_EQ(plain->size(), sizeof(PlainDummy));
    // Given null memory, create returns null and constructs nothing.
    EXPECT_EQ(plain->create(nullptr, nullptr), nullptr) << "no memory, no object";
}

TEST(FactoryEntry, EachEntryRecordsTheInterfaceItsClassImplements) {
    const struct {
        uint32_t impl;
        PMIID iid;
    } cases[] = {{0x7E0F01, PMIID(IDummy::kDefaultIID)},
                 {0x7E0F02, PMIID(IDummy::kDefaultIID)},
                 {0x7E0F03, kInvalidInterfaceID},
                 {0x7E0F04, PMIID(IDummy::kDefaultIID)}};
    // BareDummy implements no interface of its own, so its entry records kInvalidInterfaceID.
    // DerivedDummy records IDummy's IID, inherited from its base.
    for (const auto& c : cases) {
        const FactoryEntry* entry = Find(c.impl);
        ASSERT_TRUE(entry) << std::hex << c.impl;
        EXPECT_EQ(entry->iid, c.iid) << std::hex << c.impl;
    }
}

TEST(FactoryEntry, CreateConstructsInPlaceDestroyDoesNotFree) {
    const FactoryEntry* plain = Find(0x7E0F01);
    const FactoryEntry* persistent = Find(0x7E0F02);
    ASSERT_TRUE(plain && persistent);
    // create constructs into memory the caller owns. The object it returns, cast back to
    // PlainDummy, starts at that same address.
    void* memory = std::malloc(plain->size());
    IPMUnknown* object = plain->create(memory, nullptr);
    EXPECT_EQ(static_cast<void*>(static_cast<PlainDummy*>(object)), memory);
    gDestroyed = 0;
    // destroy runs the destructor once, raising gDestroyed to 1, and leaves the memory for the
    // test to free.
    plain->destroy(object);
    EXPECT_EQ(gDestroyed, 1);
    std::free(memory);  // still ours to free: destroy must not have freed it (ASan would tell)

    void* memory2 = std::malloc(persistent->size());
    IPMUnknown* object2 = persistent->create(memory2, nullptr);
    // Calling readWrite through the entry reaches PersistentDummy::ReadWrite with the ID passed
    // in.
    persistent->readWrite(object2, nullptr, ImplementationID(0x7E0F02));
    EXPECT_EQ(gStreamed, 0x7E0F02);
    persistent->destroy(object2);
    std::free(memory2);
}

}  // namespace
