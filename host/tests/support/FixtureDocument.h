#pragma once
// Fixture documents in tests: one opened from fixture text (the test fails with the reason when
// the text is refused), and its stories. Tests that use it link pagehost_fixtures.
#include <gtest/gtest.h>

#include <string>

#include "CreateObject.h"
#include "Fixture.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "LayoutIDs.h"
#include "InterfacePtr.h"

/// The document built from fixture text `yaml` (called `name` in messages), or null with a
/// failure of the running test.
inline IDataBase* OpenFixtureDocument(const std::string& yaml, const std::string& name) {
    std::string error;
    IDataBase* db = pagehost::fixture::OpenFixtureText(yaml, name, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

/// The host's selection utilities (adopted), which select and deselect in the active context.
inline InterfacePtr<ISelectionUtils> SelectionUtils() { return UtilsBoss::QueryUtils<ISelectionUtils>(); }

/// The selection manager of the session's active context, no new reference; null without one.
inline ISelectionManager* ContextSelection() {
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    return context ? context->GetContextSelection() : nullptr;
}

/// Story `n` (from 0) of the user-accessible stories of `db`, kInvalidUID when there is none.
inline UID NthStoryUID(IDataBase* db, int32 n) {
    InterfacePtr<IStoryList> stories(
        db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), PMIID(IStoryList::kDefaultIID)) : nullptr);
    return stories ? stories->GetNthUserAccessibleStoryUID(n) : kInvalidUID;
}

/// Item `n` (from 0) of the page items on the first page of `db`'s first spread, in the order the
/// fixture listed them; kInvalidUID when there is none.
inline UID NthFirstPageItemUID(IDataBase* db, int32 n) {
    InterfacePtr<ISpreadList> spreads(db ? InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST)
                                         : nullptr);
    InterfacePtr<ISpread> spread(
        spreads ? InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(0), IID_ISPREAD) : nullptr);
    if (!spread) return kInvalidUID;
    UIDList items(db);
    spread->GetItemsOnPage(0, &items);
    return n < items.Length() ? items[n] : kInvalidUID;
}
