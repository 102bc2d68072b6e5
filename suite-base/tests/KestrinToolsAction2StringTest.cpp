// The slot store: its map operations, when it marks itself dirty, the stream it writes, and how
// it reads damaged streams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "KestrinToolsAction2String.h"
#include "StreamFactory.h"

namespace kestrin_test {
namespace {

// The store needs a boss only to forward reference counting; these tests own it on the stack.
class StandInBoss : public IPMUnknown {
public:
    // The store forwards reference counting to this boss, and here that counting does nothing; the
    // stack-owned boss is never freed through it. QueryInterface answers null for every interface
    // ID.
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

// Each entry is one call of the pre-dirty hook. It keeps the implementation that was marked and
// the property ID passed with it.
struct DirtyRecord {
    const IPMUnknown* impl;
    ImplementationID prop;
};
// This points at the running fixture's vector only between SetUp and TearDown. While it is null,
// RecordDirty drops the call, so hook calls made outside a test are not recorded.
std::vector<DirtyRecord>* gDirty = nullptr;
void RecordDirty(IPMUnknown*, IPMUnknown* impl, ImplementationID prop) {
    if (gDirty) gDirty->push_back({impl, prop});
}

// kNoTranslate keeps the text exactly as given, so comparisons against Get are on the literal
// characters.
PMString Text(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Each int is narrowed to uint8, so the tables are written as byte values 0 to 255 or char
// literals such as 'A'.
std::vector<uint8> Bytes(std::initializer_list<int> values) {
    std::vector<uint8> bytes;
    for (int v : values) bytes.push_back(static_cast<uint8>(v));
    return bytes;
}

class SlotStoreTest : public ::testing::Test {
protected:
    // gDirty is set before the hook is installed, so no hook call is lost. The previous hook is
    // kept so TearDown can put it back, and TearDown undoes the two steps in reverse order.
    void SetUp() override {
        gDirty = &dirty_;
        previous_ = pagehost::SetPreDirtyHook(&RecordDirty);
    }
    void TearDown() override {
        pagehost::SetPreDirtyHook(previous_);
        gDirty = nullptr;
    }

    // ReadWrite on a write stream serializes the store. The bytes are copied out of the memory
    // stream before `out` releases it.
    std::vector<uint8> Write(KestrinToolsAction2String& store) {
        InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
        store.ReadWrite(out.get(), kKestrinToolsAction2StringImpl);
        return *pagehost::stream::MemoryStreamBytes(out.get());
    }
    // ReadWrite on a read stream replaces the store's contents. The stream state it leaves is
    // returned, so a test can see whether the data was reported as damaged.
    StreamState Read(KestrinToolsAction2String& store, const std::vector<uint8>& bytes) {
        InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(bytes));
        store.ReadWrite(in.get(), kKestrinToolsAction2StringImpl);
        return in->GetStreamState();
    }

    // boss_ is declared before store_ because members are built in declaration order. That way
    // store_ receives the address of an already constructed boss.
    StandInBoss boss_;
    KestrinToolsAction2String store_{&boss_};
    std::vector<DirtyRecord> dirty_;
    pagehost::PreDirtyHook previous_ = nullptr;
};

// Get on a key with no value answers an empty PMString, so key + 1 reads as empty here.
TEST_F(SlotStoreTest, SetKeepsTheValueAKeyAlreadyHas) {
    store_.Set(kKestrinSwatchSlotKey, Text("RedSWT"));
    store_.Set(kKestrinSwatchSlotKey, Text("BlueSWT"));
    EXPECT_EQ(store_.Get(kKestrinSwatchSlotKey), Text("RedSWT"));
    EXPECT_EQ(store_.GetCount(), 1);
    EXPECT_EQ(store_.Get(kKestrinSwatchSlotKey + 1), PMString());
}

// Keys 0x11AD3F and 0x11AD3D hold the same value. The removal takes 0x11AD3D, the lower key, and
// leaves the other one in place.
TEST_F(SlotStoreTest, RemoveByValueTakesOnlyTheLowestKeyWithTheWholeValue) {
    store_.Set(0x11AD3F, Text("RedSWT"));
    store_.Set(0x11AD3D, Text("RedSWT"));
    store_.Set(kKestrinLayerSlotKey, Text("RedLAY"));
    store_.RemoveByValue(Text("Red"));  // the name without its tag is not the value
    EXPECT_EQ(store_.GetCount(), 3);

    store_.RemoveByValue(Text("RedSWT"));
    EXPECT_EQ(store_.Get(0x11AD3D), PMString());
    EXPECT_EQ(store_.Get(0x11AD3F), Text("RedSWT"));
    // A layer of the same name is another value: the tags tell them apart.
    EXPECT_EQ(store_.Get(kKestrinLayerSlotKey), Text("RedLAY"));
}

TEST_F(SlotStoreTest, ReplacingASlotMovesTheNameOutOfItsOldSlot) {
    store_.Set(kKestrinCharStyleSlotKey + 1, Text("BodySTC"));
    store_.Set(kKestrinCharStyleSlotKey + 4, Text("CaptionSTC"));
    // The writers' protocol: Remove the key, RemoveByValue the tagged name, then Set.
    store_.Remove(kKestrinCharStyleSlotKey + 4);
    store_.RemoveByValue(Text("BodySTC"));
    store_.Set(kKestrinCharStyleSlotKey + 4, Text("BodySTC"));
    EXPECT_EQ(store_.Get(kKestrinCharStyleSlotKey + 1), PMString());
    EXPECT_EQ(store_.Get(kKestrinCharStyleSlotKey + 4), Text("BodySTC"));
    EXPECT_EQ(store_.GetCount(), 1);
}

// The two removals on an empty store find nothing, so they leave dirty_ empty. The five calls
// after them each record exactly one mark, all on the store itself with kInvalidImpl.
TEST_F(SlotStoreTest, OnlyChangesMarkTheStoreDirty) {
    store_.Remove(kKestrinLayerSlotKey);
    store_.RemoveByValue(Text("AbsentLAY"));
    EXPECT_TRUE(dirty_.empty());

    store_.Set(kKestrinLayerSlotKey, Text("TextLAY"));
    store_.Set(kKestrinLayerSlotKey, Text("OtherLAY"));  // refused, but still marked
    store_.RemoveByValue(Text("TextLAY"));
    store_.Set(kKestrinLayerSlotKey, Text("TextLAY"));
    store_.Remove(kKestrinLayerSlotKey);
    ASSERT_EQ(dirty_.size(), 5u);
    for (const DirtyRecord& r : dirty_) {
        EXPECT_EQ(r.impl, static_cast<const IPMUnknown*>(&store_));
        EXPECT_EQ(r.prop, kInvalidImpl);
    }
}

// The format is: the count as a little-endian int32, then for each pair the key as a little-endian
// int32, the length in characters as an int32, and the characters as two-byte little-endian units.
// For example, key 1400 = 0x578 is written as 78 05 00 00.
TEST_F(SlotStoreTest, StreamHoldsTheCountThenPairsInAscendingKeyOrder) {
    store_.Set(1400, Text("ASTL"));
    store_.Set(0x11AD28, Text("BLAY"));
    const std::vector<uint8> expected = Bytes({
        0x02, 0x00, 0x00, 0x00,                                  // count
        0x78, 0x05, 0x00, 0x00,                                  // key 1400
        0x04, 0x00, 0x00, 0x00, 'A', 0, 'S', 0, 'T', 0, 'L', 0,  // "ASTL"
        0x28, 0xAD, 0x11, 0x00,                                  // key 0x11AD28
        0x04, 0x00, 0x00, 0x00, 'B', 0, 'L', 0, 'A', 0, 'Y', 0,  // "BLAY"
    });
    EXPECT_EQ(Write(store_), expected);

    // The copy starts with key 7 so the test can show that reading replaces the old contents
    // rather than merging with them.
    KestrinToolsAction2String copy(&boss_);
    copy.Set(7, Text("stale"));
    EXPECT_EQ(Read(copy, expected), kStreamStateGood);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.Get(7), PMString());
    EXPECT_EQ(copy.Get(1400), Text("ASTL"));
    EXPECT_EQ(copy.Get(0x11AD28), Text("BLAY"));
}

TEST_F(SlotStoreTest, AnEmptyStoreWritesACountOfZeroAndReadsBackEmpty) {
    const std::vector<uint8> bytes = Write(store_);
    EXPECT_EQ(bytes, Bytes({0, 0, 0, 0}));
    KestrinToolsAction2String copy(&boss_);
    copy.Set(1000, Text("XSTC"));
    EXPECT_EQ(Read(copy, bytes), kStreamStateGood);
    EXPECT_EQ(copy.GetCount(), 0);
}

// A damaged stream stops the reader at the fault; the pairs before it stay and the stream says
// the data was corrupt, so the host can report it.
TEST_F(SlotStoreTest, DamagedStreamsStopTheReaderAndAreReported) {
    // onePair is a complete pair: key 0x10, length 1, then "A" as one two-byte unit. Several cases
    // below reuse it.
    const std::vector<uint8> onePair = Bytes({0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'A', 0});
    struct Case {
        const char* what;
        std::vector<uint8> bytes;
        int32 keptCount;
    };
    // In these cases the count itself is bad: it is negative, it is cut to two bytes, or it is
    // 0x7FFFFFFF with no pairs after it. In each case nothing is kept.
    std::vector<Case> cases = {
        {"negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), 0},
        {"count cut off", Bytes({0x01, 0x00}), 0},
        {"giant count", Bytes({0xFF, 0xFF, 0xFF, 0x7F}), 0},
    };
    // The count claims three pairs but only one follows, so that first pair is kept.
    std::vector<uint8> moreThanHeld = Bytes({0x03, 0x00, 0x00, 0x00});
    moreThanHeld.insert(moreThanHeld.end(), onePair.begin(), onePair.end());
    cases.push_back({"count larger than the pairs held", moreThanHeld, 1});
    std::vector<uint8> cutString = Bytes({0x02, 0x00, 0x00, 0x00});
    cutString.insert(cutString.end(), onePair.begin(), onePair.end());
    // The second pair, key 0x11, claims five characters but holds only one.
    cutString.insert(cutString.end(), {0x11, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 'B', 0});
    cases.push_back({"string cut off", cutString, 1});
    std::vector<uint8> negativeLength = Bytes({0x02, 0x00, 0x00, 0x00});
    negativeLength.insert(negativeLength.end(), onePair.begin(), onePair.end());
    // The second pair's length is 0xFFFFFFFF, which is -1 as an int32.
    negativeLength.insert(negativeLength.end(), {0x11, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
    cases.push_back({"negative string length", negativeLength, 1});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses a fresh store holding key 99. An empty Get(99) afterwards shows that the
        // old contents are cleared even when the read fails.
        KestrinToolsAction2String store(&boss_);
        store.Set(99, Text("before"));
        EXPECT_EQ(Read(store, c.bytes), kStreamStateFailure);
        EXPECT_EQ(store.GetCount(), c.keptCount);
        EXPECT_EQ(store.Get(99), PMString());
        if (c.keptCount == 1) {
            EXPECT_EQ(store.Get(0x10), Text("A"));
        }
    }
}

}  // namespace
}  // namespace kestrin_test
