// The show-dialog values on the utilities boss: what an untouched key answers, that keys do not
// share values, and that the values come back from the defaults file in the next run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CreateObject.h"
#include "HostRuntime.h"
#include "IShowDialogUtils.h"
#include "InterfacePtr.h"
#include "HostFixture.h"

namespace fs = std::filesystem;
using pagehost::HostOptions;
using pagehost::HostRuntime;

namespace {

class ShowDialogUtilsTest : public HostFixture {
protected:
    void SetUp() override { MakeHostFolder("showdialog", ""); }
    static InterfacePtr<IShowDialogUtils> Utils() {
        return InterfacePtr<IShowDialogUtils>(UtilsBoss::QueryUtils<IShowDialogUtils>());
    }
};

TEST_F(ShowDialogUtilsTest, AKeyNothingWasStoredUnderOffersTheDialog) {
    Start();
    InterfacePtr<IShowDialogUtils> utils = Utils();
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetShowDialog(0x11AD69), IShowDialogUtils::kShowDialog);
    utils->SetShowDialog(0x11AD69, 0);
    EXPECT_EQ(utils->GetShowDialog(0x11AD69), 0);
    EXPECT_EQ(utils->GetShowDialog(0x11AD6A), IShowDialogUtils::kShowDialog);
}

TEST_F(ShowDialogUtilsTest, ValuesOutlastTheRunAndTheLastOneWins) {
    const struct {
        int32 key;
        int32 first;
        int32 last;
    } cases[] = {{0x11AD69, 1, 0}, {42, 0, 1}, {-5, 0, 7}, {0, 3, 3}};
    Start();
    for (const auto& c : cases) {
        Utils()->SetShowDialog(c.key, c.first);
        Utils()->SetShowDialog(c.key, c.last);
    }
    Quit();

    Start();
    for (const auto& c : cases) EXPECT_EQ(Utils()->GetShowDialog(c.key), c.last) << c.key;
    EXPECT_EQ(Utils()->GetShowDialog(43), IShowDialogUtils::kShowDialog);
}

}  // namespace
