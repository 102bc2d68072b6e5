#pragma once
// Fixture documents in tests: one opened from fixture text (the test fails with the reason when
// the text is refused), and its stories. Tests that use it link pagehost_fixtures.
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"
#include "IDataBase.h"
#include "IStoryList.h"
#include "InterfacePtr.h"

/// The document built from fixture text `yaml` (called `name` in messages), or null with a
/// failure of the running test.
inline IDataBase* OpenFixtureDocument(const std::string& yaml, const std::string& name) {
    std::string error;
    IDataBase* db = pagehost::fixture::OpenFixtureText(yaml, name, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

/// Story `n` (from 0) of the user-accessible stories of `db`, kInvalidUID when there is none.
inline UID NthStoryUID(IDataBase* db, int32 n) {
    InterfacePtr<IStoryList> stories(
        db ? static_cast<IStoryList*>(db->Instantiate(db->GetRootUID(), PMIID(IStoryList::kDefaultIID)))
           : nullptr);
    return stories ? stories->GetNthUserAccessibleStoryUID(n) : kInvalidUID;
}
