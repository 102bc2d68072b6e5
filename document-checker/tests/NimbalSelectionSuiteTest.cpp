// The checker's selection suite: what the panel's observer re-checks when a command changes the
// selected objects.
#include <gtest/gtest.h>

#include "CreateObject.h"
#include "INimbalSelectionSuite.h"
#include "ISelectionUtils.h"
#include "NimbalHostTest.h"
#include "TextRange.h"

namespace nimbal_test {
namespace {

// Gives each test two lookups: the selection utilities, and the checker's suite for whatever is
// selected now. Suite() comes back empty when nothing is selected, as the test's first expectation
// shows.
class SelectionSuiteTest : public NimbalHostTest {
protected:
    static InterfacePtr<ISelectionUtils> Selection() {
        return InterfacePtr<ISelectionUtils>(UtilsBoss::QueryUtils<ISelectionUtils>());
    }
    static InterfacePtr<INimbalSelectionSuite> Suite() {
        return InterfacePtr<INimbalSelectionSuite>(
            AdoptAs<INimbalSelectionSuite>(Selection()->QuerySuite(IID_INIMBALSELECTIONSUITE)));
    }
};

TEST_F(SelectionSuiteTest, SelectedItemsAndTheSelectedStoryAreCheckedAgain) {
    // The document holds one story with a double space and one page carrying a single stroked
    // spline. Each of them is expected to hold exactly one error once its suite refreshes it.
    IDataBase* db = Open(
        "stories:\n  - text: \"a  b\"\n"
        "spreads:\n  - pages: [{}]\n    items:\n"
        "      - {type: spline, bounds: [10, 10, 50, 50], stroke: Black, attributes: {strokeWeight: 0.1}}\n");
    ASSERT_NE(db, nullptr);
    // Nothing selected: no suite answers.
    EXPECT_FALSE(Suite());

    InterfacePtr<ISpreadList> spreads(InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
    InterfacePtr<ISpread> spread(InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(0), IID_ISPREAD));
    UIDList items(db);
    spread->GetItemsOnPage(0, &items);
    ASSERT_EQ(items.Length(), 1);
    // This list is read before and after RefreshErrors: 0 and then 1 shows that the refresh fills
    // it, not the opening of the document.
    InterfacePtr<INimbalErrorList> itemErrors = ListOf(db, items[0]);
    Selection()->SelectPageItems(items);
    // Suite is queried again after each change of selection, so it answers for what is selected at
    // that moment.
    InterfacePtr<INimbalSelectionSuite> layout = Suite();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->CanRefreshErrors());
    EXPECT_EQ(itemErrors->GetCount(), 0);
    EXPECT_EQ(layout->RefreshErrors(), kSuccess);
    EXPECT_EQ(itemErrors->GetCount(), 1);

    InterfacePtr<INimbalErrorList> storyErrors = ListOf(db, StoryUID(db, 0));
    // The range sits at index 1 with length 0, a caret that covers no characters, yet refreshing
    // it still fills the story's list.
    EXPECT_TRUE(Selection()->SelectTextRange(TextRange(UIDRef(db, StoryUID(db, 0)), 1, 0)));
    InterfacePtr<INimbalSelectionSuite> text = Suite();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->CanRefreshErrors());
    EXPECT_EQ(text->RefreshErrors(), kSuccess);
    EXPECT_EQ(storyErrors->GetCount(), 1);
}

}  // namespace
}  // namespace nimbal_test
