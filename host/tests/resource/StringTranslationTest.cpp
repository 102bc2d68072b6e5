#include <gtest/gtest.h>

#include "ResourceSet.h"
#include "StringTranslation.h"

namespace pagehost::res {
namespace {

constexpr uint32_t kFirst = 0x7F0001;
constexpr uint32_t kSecond = 0x7F0002;

ResourceSet TablesOf(std::vector<StringTable> tables, std::vector<LocaleIndex> indexes = {}) {
    ResourceSet set;
    set.stringTables = std::move(tables);
    set.localeIndexes = std::move(indexes);
    return set;
}

// The registry and the locale are host-wide, so every test leaves them as it found them.
class StringTranslation : public ::testing::Test {
protected:
    void TearDown() override {
        UnregisterStringTables(kFirst);
        UnregisterStringTables(kSecond);
        SetCurrentLocale("enUS");
    }
};

TEST_F(StringTranslation, TranslatesEveryKeyFormAndLeavesUnknownKeysAsTheyAre) {
    RegisterStringTables(kFirst, TablesOf({{2001,
                                            "enUS",
                                            {{"#ZK#11ADkKestrinActionAreaKey", "Kestrin Tools"},
                                             {"0x1099#ZK#kZeploTextFilesKey", "Text Files"},
                                             {"0x0f30#ZK#kHintoraShowKey", "Show"},
                                             {"#ZK#11ADkKestrinToolsMissingItemKey", " (missing)"}}}},
                                          {{2000, "strings", {{"enUS", 2001}}}}));
    EXPECT_EQ(Translate("#ZK#11ADkKestrinActionAreaKey"), "Kestrin Tools");
    EXPECT_EQ(Translate("0x1099#ZK#kZeploTextFilesKey"), "Text Files");
    EXPECT_EQ(Translate("0x0f30#ZK#kHintoraShowKey"), "Show");
    EXPECT_EQ(Translate("#ZK#11ADkKestrinToolsMissingItemKey"), " (missing)");
    EXPECT_EQ(Translate("#ZK#11ADkNobodyHasThisKey"), "#ZK#11ADkNobodyHasThisKey");

    std::string text = "untouched";
    EXPECT_FALSE(TranslateKey("#ZK#11ADkNobodyHasThisKey", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(TranslateKey("#ZK#11ADkKestrinActionAreaKey", text));
    EXPECT_EQ(text, "Kestrin Tools");
}

TEST_F(StringTranslation, FirstRegisteredPluginWinsUntilItUnloads) {
    RegisterStringTables(kFirst, TablesOf({{1, "enUS", {{"#ZK#k", "first"}}}}));
    RegisterStringTables(kSecond,
                         TablesOf({{1, "enUS", {{"#ZK#k", "second"}, {"#ZK#only", "only second"}}}}));
    EXPECT_EQ(Translate("#ZK#k"), "first");
    EXPECT_EQ(Translate("#ZK#only"), "only second");

    // Registering again replaces the tables but keeps the plug-in's place in the order.
    RegisterStringTables(kFirst, TablesOf({{1, "enUS", {{"#ZK#k", "first again"}}}}));
    EXPECT_EQ(Translate("#ZK#k"), "first again");

    UnregisterStringTables(kFirst);
    EXPECT_EQ(Translate("#ZK#k"), "second");
    UnregisterStringTables(kSecond);
    EXPECT_EQ(Translate("#ZK#k"), "#ZK#k");
}

// A table's keys are found by their hash: every key of a large table, keys that differ only at
// their end, the empty key and one that only starts like a registered key; of two equal keys in
// one table the first is kept.
TEST_F(StringTranslation, EveryKeyOfATableIsFoundAndTheFirstOfTwoEqualKeysWins) {
    StringTable table{2001, "enUS", {}};
    for (int i = 0; i < 700; ++i)
        table.entries.emplace_back("#ZK#k" + std::to_string(i), "text " + std::to_string(i));
    table.entries.emplace_back("#ZK#k7", "a later text of an earlier key");
    table.entries.emplace_back("", "empty key");
    RegisterStringTables(kFirst, TablesOf({table}));
    for (int i = 0; i < 700; ++i)
        EXPECT_EQ(Translate("#ZK#k" + std::to_string(i)), "text " + std::to_string(i));
    EXPECT_EQ(Translate(""), "empty key");
    EXPECT_EQ(Translate("#ZK#k700"), "#ZK#k700");
    EXPECT_EQ(Translate("#ZK#k"), "#ZK#k");
    // A table without entries answers nothing and breaks no lookup after it.
    RegisterStringTables(kSecond, TablesOf({{1, "enUS", {}}, {2, "enUS", {{"#ZK#only", "only second"}}}}));
    EXPECT_EQ(Translate("#ZK#only"), "only second");
}

TEST_F(StringTranslation, WithinAPluginTheFirstIndexedTableWins) {
    RegisterStringTables(
        kFirst, TablesOf({{2001, "enUS", {{"#ZK#k", "from 2001"}}}, {2101, "enUS", {{"#ZK#k", "from 2101"}}}},
                         {{2100, "strings", {{"enUS", 2101}}}, {2000, "strings", {{"enUS", 2001}}}}));
    EXPECT_EQ(Translate("#ZK#k"), "from 2101");
}

TEST_F(StringTranslation, LocaleIndexesDecideWhichLocaleATableServes) {
    RegisterStringTables(kFirst, TablesOf({{2001, "enUS", {{"#ZK#hello", "Hello"}}},
                                           {2201, "enUS", {{"#ZK#hello", "Bonjour"}}},
                                           {2301, "deDE", {{"#ZK#hello", "Hallo"}}}},
                                          // 2201 is reached as the French table; 2301 through no index.
                                          {{2000, "strings", {{"enUS", 2001}, {"frFR", 2201}}},
                                           {2400, "strings", {{"itIT", 9999}}},
                                           {4002, "view", {{"enUS", 2301}}}}));
    EXPECT_EQ(Translate("#ZK#hello"), "Hello");
    SetCurrentLocale("frFR");
    EXPECT_EQ(CurrentLocale(), "frFR");
    EXPECT_EQ(Translate("#ZK#hello"), "Bonjour");
    SetCurrentLocale("deDE");
    EXPECT_EQ(Translate("#ZK#hello"), "Hallo");
    // A locale without tables falls back to English rather than showing raw keys.
    SetCurrentLocale("itIT");
    EXPECT_EQ(Translate("#ZK#hello"), "Hello");
}

TEST(TranslationKeys, RecognisesTheKeyForms) {
    struct Case {
        const char* text;
        bool key;
    };
    const Case cases[] = {
        {"#ZK#11ADkKestrinActionAreaKey", true},
        {"0x1099#ZK#kZeploExportToTextFileMenuItemKey", true},
        {"0x0f30#ZK#kHintoraShowOnStartupDisabledKey", true},
        {"#ZK#", true},
        {"Kestrin Tools", false},
        {"&Kestrin Tools", false},
        {"", false},
        {"0x#ZK#k", false},
        {"0x10g9#ZK#k", false},
        {"x1099#ZK#k", false},
        {"Main", false},
        {" #ZK#k", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTranslationKey(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace pagehost::res
