// The start-up command's handling of damaged or unwritable files of the Zedovovi folder. Each
// test prepares the folder, then starts a host (Zedovovi, Kestrin Tools, the core stand-in),
// whose start-up runs the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "RecentDocuments.h"
#include "StreamUtil.h"
#include "ZedovoviHostTest.h"

namespace zedovovi_test {
namespace {

namespace fs = std::filesystem;

class ZedovoviStartupTest : public ZedovoviHostTest {
protected:
    // "Zedovovi.mru" with `count`, then `paths`, then, when not 0, the unit count of a path cut
    // short.
    void WriteSavedList(int32 count, const std::vector<std::string>& paths, int32 cut = 0) {
        InterfacePtr<IPMStream> out(
            StreamUtil::CreateFileStreamWriteLazy(IDFile(Own("Zedovovi.mru").string())));
        ASSERT_TRUE(out);
        int32 magic = 0x01FE23DC, version = 0x00010000;
        out->XferInt32(magic);
        out->XferInt32(version);
        out->XferInt32(count);
        for (const std::string& path : paths) IDFile(path).ReadWrite(out.get());
        if (cut) out->XferInt32(cut);
        out->Close();
    }
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        for (const auto& record : pagehost::alert::AlertLog()) texts.push_back(record.text);
        return texts;
    }
};

TEST_F(ZedovoviStartupTest, AConfigThatDoesNotReadWholeCountsAsMissingAndStays) {
    // Magic, version and one setting (false): the second is missing.
    const std::string cut("\xDC\x23\xFE\x01\x00\x00\x01\x00\x00\x00", 10);
    std::ofstream(Own("Zedovovi.config"), std::ios::binary) << cut;
    // A backup and no signature: with the settings read as true, the question comes.
    std::ofstream(Own("Zedovovi.defaults"), std::ios::binary) << "backup";
    MakeHost();
    pagehost::alert::QueueAlertAnswer({"No"});
    Start();
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{"InDesign forgot your preferences. Do you want to zedovovi it?"});
    EXPECT_EQ(Read(Own("Zedovovi.config")), cut);
}

TEST_F(ZedovoviStartupTest, ARestoreThatCannotBePreparedSaysSoAndAsksNoRelaunch) {
    std::ofstream(Own("Zedovovi.defaults"), std::ios::binary) << "backup";
    fs::create_directories(Own("Zedovovi.restore"));  // cannot be replaced by a copy
    Start();
    ASSERT_EQ(AlertTexts().size(), 2u);
    EXPECT_EQ(AlertTexts()[1], "Can't open file '" + Own("Zedovovi.restore").string() + "' for writing.");
    EXPECT_EQ(pagehost::alert::AlertLog()[1].kind, pagehost::alert::AlertKind::Error);
}

TEST_F(ZedovoviStartupTest, ASavedListIsReadUpToItsFirstDamagedPathAndEmptyPathsAreSkipped) {
    // A fourth path is announced, longer than what is left.
    WriteSavedList(4, {"/docs/old.phd", "", "/docs/new.phd"}, 50);
    std::ofstream(Own("Zedovovi.mru.import"));
    Start();
    EXPECT_EQ(pagehost::file::ApplicationRecentDocuments().Paths(),
              (std::vector<std::string>{"/docs/new.phd", "/docs/old.phd"}));
    EXPECT_FALSE(fs::exists(Own("Zedovovi.mru.import")));
}

TEST_F(ZedovoviStartupTest, ANegativeCountAddsNothing) {
    const std::string negative("\xDC\x23\xFE\x01\x00\x00\x01\x00\xFF\xFF\xFF\xFF", 12);
    std::ofstream(Own("Zedovovi.mru"), std::ios::binary) << negative;
    std::ofstream(Own("Zedovovi.mru.import"));
    Start();
    EXPECT_EQ(pagehost::file::ApplicationRecentDocuments().GetCount(), 0);
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(ZedovoviStartupTest, ReportsComeInTheirOrderAndTheirMarkersGo) {
    for (const char* marker : {"Zedovovi.import.failed", "Zedovovi.export.failed", "Zedovovi.import.finished",
                               "Zedovovi.export.finished", "Zedovovi.restore.finished"})
        Write(Own(marker), "");
    Write(Own("Zedovovi.import.partly"),
          "Workspaces, \"a/b\": its name is not a plain file name\n"
          "Color Settings: the file could not be written\n");
    Start();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                                "The restore of preferences completed successfully.",
                                "The export of preferences completed successfully.",
                                "The import of preferences completed successfully.",
                                "The import of preferences completed, but these entries were not written:\n"
                                "Workspaces, \"a/b\": its name is not a plain file name\n"
                                "Color Settings: the file could not be written",
                                "Export failed.",
                                "Import failed.",
                            }));
    EXPECT_EQ(pagehost::alert::AlertLog()[3].kind, pagehost::alert::AlertKind::Warning);
    EXPECT_EQ(pagehost::alert::AlertLog()[4].kind, pagehost::alert::AlertKind::Error);
    EXPECT_EQ(std::distance(fs::directory_iterator(Own("")), fs::directory_iterator()), 1)
        << "only Zedovovi.config is left";
}

TEST_F(ZedovoviStartupTest, AnImportedListIsAddedWithoutAQuestionWhateverTheSetting) {
    Start();
    pagehost::file::ApplicationRecentDocuments().AddDocument(IDFile("/docs/kept.phd"));
    Quit();
    // Both settings off, a list in the host, and an imported list of one entry.
    Write(Own("Zedovovi.config"), std::string("\xDC\x23\xFE\x01\x00\x00\x01\x00\x00\x00\x00\x00", 12));
    WriteSavedList(1, {"/im.phd"});
    Write(Own("Zedovovi.mru.import"), "");
    Start();
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(pagehost::file::ApplicationRecentDocuments().Paths(),
              (std::vector<std::string>{"/im.phd", "/docs/kept.phd"}));
    EXPECT_FALSE(fs::exists(Own("Zedovovi.mru.import")));
}

}  // namespace
}  // namespace zedovovi_test
