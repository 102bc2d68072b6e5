// A database's objects by UID, whatever order and spacing their UIDs come in (a saved file may
// hold any): each is found, the walk answers them in rising order, deleting leaves the others,
// and a new UID lies above every UID the database ever held.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../command/CoreDataFixture.h"
#include "../swatch/TestItemClass.h"
#include "DataInterfaces.h"
#include "HostIDs.h"
#include "IDataBase.h"
#include "IPMPersist.h"
#include "IObserver.h"
#include "InterfacePtr.h"
#include "database/DataBaseInternal.h"

namespace coredata_test {
namespace {

using UIDs = std::vector<uint32>;

class DataBaseUIDsTest : public CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::db::NewDataBase(kPrefsObjectBoss, "uids");
        ASSERT_NE(db_, nullptr);
    }
    void TearDown() override {
        pagehost::db::CloseDataBase(db_);
        CoreDataTest::TearDown();
    }
    UIDs Walk() const {
        UIDs out;
        const std::unique_ptr<UIDIterator> uids(db_->NewUIDIterator());
        for (UID uid = uids->First(); uid != kInvalidUID; uid = uids->Next()) out.push_back(uid.Get());
        return out;
    }
    // Every UID of `expected` is an object of the test class that answers its interface, and no
    // UID next to one of them is, unless listed.
    void ExpectExactly(const UIDs& expected) const {
        EXPECT_EQ(Walk(), expected);
        EXPECT_EQ(db_->CountUIDs(), static_cast<int32>(expected.size()));
        auto listed = [&](uint32 n) {
            return std::find(expected.begin(), expected.end(), n) != expected.end();
        };
        for (const uint32 n : expected) {
            EXPECT_TRUE(db_->IsValidUID(UID(n))) << n;
            EXPECT_EQ(db_->GetClass(UID(n)), kPrefsObjectBoss) << n;
            InterfacePtr<IPMUnknown> prefs(db_->Instantiate(UID(n), IID_ITESTPREFS));
            EXPECT_NE(prefs, nullptr) << n;
            for (const uint32 near : {n - 1, n + 1}) {
                if (listed(near)) continue;
                EXPECT_FALSE(db_->IsValidUID(UID(near))) << near;
                EXPECT_EQ(db_->GetClass(UID(near)), kInvalidClass) << near;
                EXPECT_EQ(db_->Instantiate(UID(near), IID_ITESTPREFS), nullptr) << near;
            }
        }
    }

    IDataBase* db_ = nullptr;
};

TEST_F(DataBaseUIDsTest, ObjectsReadInAnyOrderAreFoundAndWalkedInRisingOrder) {
    struct Case {
        const char* name;
        UIDs read;  // after the root, in this order
        UIDs deleted;
    };
    const Case cases[] = {
        {"dense", {2, 3, 4, 5}, {3, 5}},
        // Far beyond the others first; the UIDs read later reach it one step at a time.
        {"far first, then up to it", {5000, 1000, 4990, 5001, 3}, {5000, 5001}},
        {"near the top", {0xFFFFFF00, 7, 0x80000000, 6}, {0x80000000, 7}},
        {"a gap of more than the objects held", {2, 9000, 9001, 4500}, {9001, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagehost::db::CloseDataBase(db_);
        db_ = pagehost::db::NewDataBase(kPrefsObjectBoss, c.name);
        ASSERT_NE(db_, nullptr);
        UIDs all{1};
        for (const uint32 n : c.read) {
            ASSERT_TRUE(pagehost::db::NewUIDWithID(db_, UID(n), kPrefsObjectBoss)) << n;
            all.push_back(n);
            EXPECT_FALSE(pagehost::db::NewUIDWithID(db_, UID(n), kPrefsObjectBoss)) << "taken twice: " << n;
        }
        std::sort(all.begin(), all.end());
        ExpectExactly(all);

        for (const uint32 n : c.deleted) {
            ASSERT_TRUE(db_->DeleteUID(UID(n))) << n;
            EXPECT_FALSE(db_->DeleteUID(UID(n))) << "deleted twice: " << n;
            all.erase(std::find(all.begin(), all.end(), n));
        }
        ExpectExactly(all);

        // Never a UID handed out before, even one whose object is gone.
        const uint32 highest = *std::max_element(c.read.begin(), c.read.end());
        const UID made = db_->NewUID(kPrefsObjectBoss);
        EXPECT_EQ(made.Get(), highest + 1);
        all.push_back(made.Get());
        ExpectExactly(all);
    }
}

TEST_F(DataBaseUIDsTest, TheTopUIDAndTheInvalidOneAreNeverObjects) {
    EXPECT_FALSE(pagehost::db::NewUIDWithID(db_, kInvalidUID, kPrefsObjectBoss));
    EXPECT_FALSE(pagehost::db::NewUIDWithID(db_, UID(0xFFFFFFFF), kPrefsObjectBoss));
    EXPECT_FALSE(db_->IsValidUID(kInvalidUID));
    EXPECT_FALSE(db_->DeleteUID(db_->GetRootUID()));
    ExpectExactly({1});
}

// Typed instantiation answers the object as the type asked for, empty where there is none; in
// debug builds an object taken for another interface than it implements stops the program.
TEST_F(DataBaseUIDsTest, InstantiateAsAnswersItsTypeAndStopsOnAnotherInDebugBuilds) {
    const UID made = db_->NewUID(kPrefsObjectBoss);
    ASSERT_NE(made, kInvalidUID);
    InterfacePtr<ITestPrefs> prefs = InstantiateAs<ITestPrefs>(db_, made);
    ASSERT_TRUE(prefs);
    prefs->SetNumber(7);
    EXPECT_EQ(InstantiateAs<ITestPrefs>(UIDRef(db_, made), IID_ITESTPREFS)->GetNumber(), 7);
    EXPECT_FALSE(InstantiateAs<ITestPrefs>(nullptr, made));
    EXPECT_FALSE(InstantiateAs<ITestPrefs>(db_, kInvalidUID));
    EXPECT_FALSE(InstantiateAs<IObserver>(db_, made)) << "the boss carries no observer";
#ifdef NDEBUG
    GTEST_SKIP() << "the type check is made in debug builds";
#else
    EXPECT_DEATH(
        InstantiateAs<IObserver>(db_, made, IID_ITESTPREFS),
        "implementation 0x7F0A10 of class 0x7F4000 implements interface 0x7F0010, not the 0x11A it is "
        "taken for");
    EXPECT_DEATH(InstantiateAs<IObserver>(UIDRef(db_, made), IID_ITESTPREFS),
                 "not the 0x11A it is taken for");
#endif
}

// An object's marks (what changed of it since its database was last unmodified, which a scan
// before saving asks through NeedsMarking) for each of its persistent implementations, however
// many are marked, round after round; and where objects live, as each interface tells.
TEST_F(DataBaseUIDsTest, MarksHoldEveryImplementationOfARoundAndObjectsTellWhereTheyLive) {
    constexpr ClassID kFourData{0x7F5500};
    const std::vector<std::pair<PMIID, ImplementationID>> data{{PMIID(0x7F5501), kPersistIntDataImpl},
                                                               {PMIID(0x7F5502), kPersistIntDataImpl2},
                                                               {PMIID(0x7F5503), kPersistBoolDataImpl},
                                                               {PMIID(0x7F5504), kPersistBoolDataImpl2}};
    std::vector<pagehost::res::InterfaceBinding> bindings{{IID_IPMPERSIST.Get(), kPMPersistImpl.Get()}};
    for (const auto& [iid, impl] : data) bindings.push_back({iid.Get(), impl.Get()});
    AddTestItemClass(kFourData, bindings);
    const UID uid = db_->NewUID(kFourData);
    ASSERT_NE(uid, kInvalidUID);
    InterfacePtr<IPMPersist> persist = InstantiateAs<IPMPersist>(db_, uid, IID_IPMPERSIST);
    ASSERT_TRUE(persist);
    // Which of the four still need marking.
    auto needing = [&] {
        std::string out;
        for (const auto& [iid, impl] : data) out += persist->NeedsMarking(iid) ? '1' : '0';
        return out;
    };
    struct Step {
        std::vector<size_t> mark;  // the implementations changed, by their index in `data`
        bool unmodifiedBefore;     // the database marked unmodified first: a new round
        const char* needing;
    };
    const Step steps[] = {
        {{}, false, "1111"},        {{1}, false, "1011"}, {{1, 3}, false, "1010"},
        {{0, 2}, false, "0000"},    {{}, true, "1111"},   {{3}, false, "1110"},
        {{2, 1, 0}, false, "0000"}, {{2}, true, "1101"},  {{2, 2}, false, "1101"},
    };
    for (size_t n = 0; n < std::size(steps); ++n) {
        if (steps[n].unmodifiedBefore) db_->SetModified(kFalse);
        for (const size_t i : steps[n].mark) persist->PreDirty(data[i].second, kTrue);
        EXPECT_EQ(needing(), steps[n].needing) << "step " << n;
    }

    // Every interface answers its object's database and UID, until the object is deleted.
    InterfacePtr<IPMUnknown> some(db_->Instantiate(uid, data[2].first));
    EXPECT_EQ(::GetUIDRef(some.get()), UIDRef(db_, uid));
    EXPECT_EQ(::GetUIDRef(persist.get()), UIDRef(db_, uid));
    InterfacePtr<IPMUnknown> boss(persist, IID_IUNKNOWN);
    EXPECT_EQ(pagehost::db::AdoptObject(db_, boss.get()), kInvalidUID) << "it lives in the database already";
    ASSERT_TRUE(db_->DeleteUID(uid));
    EXPECT_EQ(::GetUIDRef(some.get()), UIDRef::gNull);
    const UID adopted = pagehost::db::AdoptObject(db_, boss.get());
    ASSERT_NE(adopted, kInvalidUID);
    EXPECT_NE(adopted, uid);
    EXPECT_EQ(::GetUIDRef(some.get()), UIDRef(db_, adopted));
    EXPECT_EQ(needing(), "1111") << "a new object, never changed";
}

}  // namespace
}  // namespace coredata_test
