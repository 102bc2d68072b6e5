// Objects made and deleted inside commands: undo and redo take them away and bring them back
// under their own UIDs with their data, and abort, roll back and a failed command leave none of
// the objects they made.
#include <gtest/gtest.h>

#include <functional>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CoreDataFixture.h"
#include "database/DataBaseInternal.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"

namespace coredata_test {
namespace {

using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using pagehost::cmd::UndoHistory;
using Names = std::vector<std::string>;

class ObjectUndoTest : public CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::db::GetWorkspaceDataBase();
        ASSERT_NE(db_, nullptr);
    }
    // Makes an object carrying the test preferences with `number`; kInvalidUID when it fails.
    UID Make(int32 number, const char* text = "made") {
        const UID uid = db_->NewUID(kPrefsObjectBoss);
        InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uid, IID_ITESTPREFS));
        if (!prefs) return kInvalidUID;
        prefs->SetNumber(number);
        prefs->SetText(PMString(text, PMString::kNoTranslate));
        return uid;
    }
    UID MakeInCommand(int32 number) {
        UID uid;
        EXPECT_EQ(Run([&] { return (uid = Make(number)) != kInvalidUID; }), kSuccess);
        return uid;
    }
    // The number and text of `uid`, or {-1, ""} when it is not there.
    std::pair<int32, std::string> Data(UID uid) {
        InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uid, IID_ITESTPREFS));
        if (!prefs) return {-1, ""};
        return {prefs->GetNumber(), prefs->GetText().GetUTF8String()};
    }

    IDataBase* db_ = nullptr;
};

TEST_F(ObjectUndoTest, UndoTakesAMadeObjectAwayAndRedoBringsItBackUnderItsUID) {
    const int32 before = db_->CountUIDs();
    const UID uid = MakeInCommand(42);
    ASSERT_TRUE(db_->IsValidUID(uid));
    EXPECT_EQ(UndoHistory(), (Names{"Run Test Body"}));

    ASSERT_TRUE(Undo());
    EXPECT_FALSE(db_->IsValidUID(uid));
    EXPECT_EQ(db_->CountUIDs(), before);
    EXPECT_EQ(db_->Instantiate(uid, IID_ITESTPREFS), nullptr);

    // A UID once handed out is not handed out again, so redo finds its own UID free.
    const UID other = db_->NewUID(kPrefsObjectBoss);
    EXPECT_NE(other, uid);

    ASSERT_TRUE(Redo());
    ASSERT_TRUE(db_->IsValidUID(uid));
    EXPECT_EQ(db_->GetClass(uid), kPrefsObjectBoss);
    EXPECT_EQ(Data(uid), (std::pair<int32, std::string>{42, "made"}));

    ASSERT_TRUE(Undo());
    EXPECT_FALSE(db_->IsValidUID(uid));
    EXPECT_TRUE(db_->IsValidUID(other));
}

TEST_F(ObjectUndoTest, AbortAndAFailedCommandLeaveNoneOfTheirObjectsAndNoStep) {
    SetNumber(1, PMString("Before", PMString::kNoTranslate));
    const int32 before = db_->CountUIDs();

    IAbortableCmdSeq* seq = CmdUtils::BeginAbortableCmdSeq();
    const UID first = MakeInCommand(1);
    const UID second = MakeInCommand(2);
    // Deleting one of them inside the sequence must not bring it back when the rest is aborted.
    EXPECT_EQ(Run([&] { return db_->DeleteUID(first) == kTrue; }), kSuccess);
    CmdUtils::AbortCommandSequence(seq);
    EXPECT_FALSE(db_->IsValidUID(first));
    EXPECT_FALSE(db_->IsValidUID(second));
    EXPECT_EQ(db_->CountUIDs(), before);
    EXPECT_EQ(UndoHistory(), (Names{"Before"}));

    UID made;
    EXPECT_EQ(Run([&] {
                  made = Make(3);
                  return false;
              }),
              kTestError);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_FALSE(db_->IsValidUID(made));
    EXPECT_EQ(db_->CountUIDs(), before);
    EXPECT_EQ(UndoHistory(), (Names{"Before"}));
}

TEST_F(ObjectUndoTest, AnUnrecordedBuildKeepsItsDatabaseOutOfEveryStepUntilItEnds) {
    SetNumber(1, PMString("Before", PMString::kNoTranslate));
    IDataBase* built = pagehost::db::NewDataBase(kPrefsObjectBoss, "built");
    ASSERT_NE(built, nullptr);
    auto numberOf = [&](UID uid) {
        InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(built, uid, IID_ITESTPREFS));
        return prefs ? prefs->GetNumber() : -1;
    };
    auto setNumber = [&](UID uid, int32 number) {
        return Run([&] {
            InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(built, uid, IID_ITESTPREFS));
            if (prefs) prefs->SetNumber(number);
            return prefs != nullptr;
        });
    };
    UID made;
    {
        pagehost::cmd::UnrecordedBuild unrecorded(built);
        IAbortableCmdSeq* seq = CmdUtils::BeginAbortableCmdSeq();
        EXPECT_EQ(Run([&] {
                      made = built->NewUID(kPrefsObjectBoss);
                      InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(built, made, IID_ITESTPREFS));
                      if (prefs) prefs->SetNumber(7);
                      return prefs != nullptr;
                  }),
                  kSuccess);
        // A change of another database in the same sequence is recorded as ever.
        SetNumber(2);
        CmdUtils::AbortCommandSequence(seq);
        EXPECT_TRUE(built->IsValidUID(made));
        EXPECT_EQ(numberOf(made), 7);
        EXPECT_TRUE(built->IsModified());
        InterfacePtr<ITestPrefs> prefs(QueryPrefs());
        EXPECT_EQ(prefs->GetNumber(), 1) << "the other database's change was taken back";

        EXPECT_EQ(setNumber(made, 8), kSuccess);
        EXPECT_EQ(UndoHistory(), (Names{"Before"}));
    }
    // Once the build is over its database is recorded as any other.
    EXPECT_EQ(setNumber(made, 9), kSuccess);
    EXPECT_EQ(UndoHistory(), (Names{"Before", "Run Test Body"}));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(numberOf(made), 8);
    pagehost::db::CloseDataBase(built);
    EXPECT_EQ(UndoHistory(), (Names{"Before"}));
}

TEST_F(ObjectUndoTest, RollBackRemovesOnlyTheObjectsMadeSinceTheMark) {
    IAbortableCmdSeq* seq = CmdUtils::BeginAbortableCmdSeq();
    seq->SetName(PMString("Fit", PMString::kNoTranslate));
    const UID kept = MakeInCommand(10);
    const SequenceMark mark = CmdUtils::SetSequenceMark(seq);
    UID trial = MakeInCommand(11);
    EXPECT_EQ(Run([&] { return db_->DeleteUID(kept) == kTrue; }), kSuccess);
    CmdUtils::RollBackCommandSequence(seq, mark);
    EXPECT_FALSE(db_->IsValidUID(trial));
    EXPECT_EQ(Data(kept), (std::pair<int32, std::string>{10, "made"}));

    trial = MakeInCommand(12);
    CmdUtils::EndCommandSequence(seq);
    EXPECT_EQ(UndoHistory(), (Names{"Fit"}));
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(db_->IsValidUID(kept));
    EXPECT_FALSE(db_->IsValidUID(trial));
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Data(kept), (std::pair<int32, std::string>{10, "made"}));
    EXPECT_EQ(Data(trial), (std::pair<int32, std::string>{12, "made"}));
}

// An object made in a step and changed by the step's later commands: each point a failure, an
// abort or a roll back can still go back to finds it as it was there, and undo and redo of the
// whole step take it away and bring it back as the step left it.
TEST_F(ObjectUndoTest, AnObjectMadeAndChangedInOneStepGoesBackToEveryPointStillOpen) {
    auto change = [&](UID uid, int32 number, bool fail = false) {
        const ErrorCode code = Run([&] {
            InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uid, IID_ITESTPREFS));
            if (prefs) prefs->SetNumber(number);
            return prefs && !fail;
        });
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        return code;
    };
    using Value = std::pair<int32, std::string>;
    struct Case {
        const char* name;
        // Changes the object from 2 to 3 and goes back to where it was 2.
        std::function<void(IAbortableCmdSeq*, UID)> goBack;
    };
    const Case cases[] = {
        {"a failed command",
         [&](IAbortableCmdSeq*, UID made) { EXPECT_EQ(change(made, 3, true), kTestError); }},
        {"a failed command inside a command",
         [&](IAbortableCmdSeq*, UID made) {
             EXPECT_EQ(Run([&] { return change(made, 3, true) == kTestError; }), kSuccess);
         }},
        {"a roll back to a mark",
         [&](IAbortableCmdSeq* seq, UID made) {
             const SequenceMark mark = CmdUtils::SetSequenceMark(seq);
             EXPECT_EQ(change(made, 3), kSuccess);
             CmdUtils::RollBackCommandSequence(seq, mark);
         }},
        {"an aborted inner sequence",
         [&](IAbortableCmdSeq*, UID made) {
             IAbortableCmdSeq* inner = CmdUtils::BeginAbortableCmdSeq();
             EXPECT_EQ(change(made, 3), kSuccess);
             CmdUtils::AbortCommandSequence(inner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAbortableCmdSeq* seq = CmdUtils::BeginAbortableCmdSeq();
        seq->SetName(PMString(c.name, PMString::kNoTranslate));
        const UID made = MakeInCommand(1);
        EXPECT_EQ(change(made, 2), kSuccess);
        c.goBack(seq, made);
        EXPECT_EQ(Data(made), (Value{2, "made"}));
        EXPECT_EQ(change(made, 4), kSuccess);
        EXPECT_EQ(change(made, 5), kSuccess);
        CmdUtils::EndCommandSequence(seq);
        EXPECT_EQ(UndoHistory().back(), c.name);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(Undo());
            EXPECT_FALSE(db_->IsValidUID(made));
            ASSERT_TRUE(Redo());
            EXPECT_EQ(Data(made), (Value{5, "made"}));
        }
    }
}

TEST_F(ObjectUndoTest, UndoOfADeleteBringsTheObjectBackWithItsData) {
    // Made outside any command: the object itself stays, only the later step is undone.
    const UID uid = Make(99, "kept data");
    ASSERT_TRUE(db_->IsValidUID(uid));

    EXPECT_EQ(Run([&] {
                  InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uid, IID_ITESTPREFS));
                  prefs->SetNumber(5);
                  prefs.reset();
                  return db_->DeleteUID(uid) == kTrue;
              }),
              kSuccess);
    EXPECT_FALSE(db_->IsValidUID(uid));
    db_->SetModified(kFalse);

    ASSERT_TRUE(Undo());
    EXPECT_TRUE(db_->IsModified());
    EXPECT_EQ(db_->GetClass(uid), kPrefsObjectBoss);
    EXPECT_EQ(Data(uid), (std::pair<int32, std::string>{99, "kept data"}));

    ASSERT_TRUE(Redo());
    EXPECT_FALSE(db_->IsValidUID(uid));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Data(uid), (std::pair<int32, std::string>{99, "kept data"}));
    EXPECT_FALSE(Undo());
    EXPECT_TRUE(db_->IsValidUID(uid));
}

// One command over many objects: each changed, every other one deleted, the rest changed again
// and new ones made in the freed places. Undo brings every object back as it was; redo replays.
TEST_F(ObjectUndoTest, OneCommandChangingAndDeletingManyObjectsUndoesAndRedoesWhole) {
    std::vector<UID> uids;
    for (int32 i = 0; i < 50; ++i) uids.push_back(Make(i, "original"));
    std::vector<UID> made;
    EXPECT_EQ(Run([&] {
                  for (size_t i = 0; i < uids.size(); ++i) {
                      InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uids[i], IID_ITESTPREFS));
                      prefs->SetNumber(100 + static_cast<int32>(i));
                      prefs.reset();
                      if (i % 2 == 0 && !db_->DeleteUID(uids[i])) return false;
                      if (i % 2 == 0) made.push_back(Make(200 + static_cast<int32>(i), "new"));
                  }
                  for (size_t i = 1; i < uids.size(); i += 2) {
                      InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(db_, uids[i], IID_ITESTPREFS));
                      prefs->SetText(PMString("changed", PMString::kNoTranslate));
                  }
                  return true;
              }),
              kSuccess);

    ASSERT_TRUE(Undo());
    for (size_t i = 0; i < uids.size(); ++i)
        EXPECT_EQ(Data(uids[i]), (std::pair<int32, std::string>{static_cast<int32>(i), "original"})) << i;
    for (UID uid : made) EXPECT_FALSE(db_->IsValidUID(uid));

    ASSERT_TRUE(Redo());
    for (size_t i = 0; i < uids.size(); ++i) {
        const std::pair<int32, std::string> expected =
            i % 2 == 0 ? std::pair<int32, std::string>{-1, ""}
                       : std::pair{100 + static_cast<int32>(i), "changed"};
        EXPECT_EQ(Data(uids[i]), expected) << i;
    }
    for (size_t k = 0; k < made.size(); ++k)
        EXPECT_EQ(Data(made[k]), (std::pair<int32, std::string>{200 + 2 * static_cast<int32>(k), "new"}))
            << k;
}

}  // namespace
}  // namespace coredata_test
