// What a run leaves behind: the unload carries out the requests and restores or backs up the
// host's defaults; the responder keeps the recent-documents list. Each test runs a host on a
// folder of its own with Zedovovi, Kestrin Tools and the core stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "IPMStream.h"
#include "IZedovoviOptions.h"
#include "InterfacePtr.h"
#include "RecentDocuments.h"
#include "ServiceIDs.h"
#include "ServiceRegistry.h"
#include "StreamUtil.h"
#include "ZedovoviHostTest.h"
#include "UIDRef.h"

namespace zedovovi_test {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that run the host and let its unload act on request files in the Zedovovi
// folder, then inspect that folder and the roaming files.
class ZedovoviRunTest : public ZedovoviHostTest {
protected:
    // A request as the page writes it: the archive's path, then eight options.
    static void WriteRequest(const fs::path& file, const std::string& archive,
                             const ZedovoviSectionValues& options) {
        // ASSERT_TRUE in this void helper returns only from the helper, so a caller's later steps
        // still run after a stream that could not be created.
        InterfacePtr<IPMStream> out(StreamUtil::CreateFileStreamWriteLazy(IDFile(file.string())));
        ASSERT_TRUE(out);
        IDFile path(archive);
        path.ReadWrite(out.get());
        ZedovoviSectionValues values = options;
        // Each option is written as one int32 in the options' order, after the archive path.
        for (int32 value : values) out->XferInt32(value);
        out->Close();
    }
    // The files of the Zedovovi folder.
    std::set<std::string> OwnFiles() const {
        std::set<std::string> names;
        // directory_iterator lists only the folder's own entries, not nested ones; a directory
        // such as Zedovovi.restore appears by its name like a file.
        for (const auto& entry : fs::directory_iterator(Roaming() / "Zedovovi"))
            names.insert(entry.path().filename());
        return names;
    }
};

// Only the fourth option is 1; with it the round-trip test below gets Color Settings back from the
// archive.
constexpr ZedovoviSectionValues kColorSettingsOnly{0, 0, 0, 1, 0, 0, 0, 0};

// Table-driven: each case sets up requests and a restore file, quits, and checks the folder's
// files and where the defaults ended up.
TEST_F(ZedovoviRunTest, TheUnloadCarriesOutRequestsAndRestoresOrBacksUpTheDefaults) {
    struct Case {
        const char* what;
        bool exportRequest;
        bool exportCreatable;
        bool importRequest;
        const char* restore;  // null: no restore request; "dir": one that cannot be copied
        // The exact set of names expected in the Zedovovi folder after the quit; in "export not
        // creatable" it holds no import marker at all.
        std::set<std::string> files;
        // Whether "InDesign Defaults" ends up holding the restore file's text.
        bool defaultsRestored;
    };
    const std::vector<Case> cases = {
        {"no request", false, false, false, nullptr, {"Zedovovi.config", "Zedovovi.defaults"}, false},
        {"both requests",
         true,
         true,
         true,
         nullptr,
         {"Zedovovi.config", "Zedovovi.defaults", "Zedovovi.export.finished", "Zedovovi.import.finished"},
         false},
        {"export not creatable",
         true,
         false,
         true,
         nullptr,
         {"Zedovovi.config", "Zedovovi.defaults", "Zedovovi.export.failed"},
         false},
        {"restore", false, false, false, "restored", {"Zedovovi.config", "Zedovovi.restore.finished"}, true},
        {"restore copy failing",
         false,
         false,
         false,
         "dir",
         {"Zedovovi.config", "Zedovovi.defaults", "Zedovovi.restore"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the tree left by the previous case, so no marker, request or backup of an
        // earlier case is seen by this one.
        fs::remove_all(dir_ / "root");
        Start();
        Write(Roaming() / "Color Settings", "colour");
        // A backup of known content, so a failed restore can be told apart from a fresh backup.
        Write(Own("Zedovovi.defaults"), "backup");
        const std::string archive =
            c.exportCreatable ? (dir_ / "out.prefs").string() : (dir_ / "missing" / "out.prefs").string();
        if (c.exportRequest) WriteRequest(Own("Zedovovi.export"), archive, kColorSettingsOnly);
        if (c.importRequest) {
            // The import reads the archive the export just wrote.
            Write(dir_ / "out.prefs", "");
            WriteRequest(Own("Zedovovi.import"), (dir_ / "out.prefs").string(), kColorSettingsOnly);
        }
        // A directory named Zedovovi.restore cannot be copied over the defaults; the case expects
        // it and the old backup to stay.
        if (c.restore && std::string(c.restore) == "dir")
            fs::create_directories(Own("Zedovovi.restore"));
        else if (c.restore)
            Write(Own("Zedovovi.restore"), c.restore);
        // Quit runs the unload, which acts on the request and restore files written above.
        Quit();

        EXPECT_EQ(OwnFiles(), c.files);
        const std::string defaults = Read(Roaming() / "InDesign Defaults");
        // Three outcomes: a restore replaced the defaults; no restore, so the backup equals what
        // the host just saved; a failed restore, so the backup is untouched.
        if (c.defaultsRestored) {
            EXPECT_EQ(defaults, "restored");
        } else if (!c.restore) {
            // A fresh backup of what the host saved at this quit.
            EXPECT_FALSE(defaults.empty());
            EXPECT_EQ(Read(Own("Zedovovi.defaults")), defaults);
        } else {
            EXPECT_EQ(Read(Own("Zedovovi.defaults")), "backup");
        }
        if (c.exportRequest && c.exportCreatable) {
            EXPECT_TRUE(fs::exists(dir_ / "out.prefs"));
        }
    }
}

// Export in one run, change the file in the next, then import on that run's quit must bring the
// exported content back.
TEST_F(ZedovoviRunTest, AnExportedColourSettingsFileComesBackByImport) {
    Start();
    Write(Roaming() / "Color Settings", "colour");
    WriteRequest(Own("Zedovovi.export"), (dir_ / "out.prefs").string(), kColorSettingsOnly);
    Quit();
    Start();
    Write(Roaming() / "Color Settings", "changed");
    WriteRequest(Own("Zedovovi.import"), (dir_ / "out.prefs").string(), kColorSettingsOnly);
    Quit();
    EXPECT_EQ(Read(Roaming() / "Color Settings"), "colour");
    EXPECT_TRUE(fs::exists(Own("Zedovovi.import.finished")));
}

// The saved list is in reverse of the host's order: entries added C, B, A put A first in the host,
// yet the file holds C, B, A.
TEST_F(ZedovoviRunTest, TheResponderKeepsTheRecentListLastEntryFirst) {
    Start();
    auto& recent = pagehost::file::ApplicationRecentDocuments();
    // With the list still empty the signal must not create Zedovovi.mru.
    pagehost::service::SendDocumentSignal(kAfterRecentDocsChangedSignal, UIDRef());
    EXPECT_FALSE(fs::exists(Own("Zedovovi.mru"))) << "an empty list is not saved";

    for (const char* path : {"/docs/C.phd", "/docs/B.phd", "/docs/A.phd"}) recent.AddDocument(IDFile(path));
    ASSERT_EQ(recent.GetNthDocument(0).GetPath(), "/docs/A.phd");
    pagehost::service::SendDocumentSignal(kAfterRecentDocsChangedSignal, UIDRef());

    // Reads the file back in the layout the start-up reads: magic, version, count, then count
    // paths.
    InterfacePtr<IPMStream> in(StreamUtil::CreateFileStreamRead(IDFile(Own("Zedovovi.mru").string())));
    ASSERT_TRUE(in);
    int32 magic = 0, version = 0, count = 0;
    in->XferInt32(magic);
    in->XferInt32(version);
    in->XferInt32(count);
    EXPECT_EQ(magic, 0x01FE23DC);
    EXPECT_EQ(version, 0x00010000);
    // ASSERT stops here so the loop below never reads a count the file does not hold.
    ASSERT_EQ(count, 3);
    std::vector<std::string> paths;
    for (int32 n = 0; n < count; ++n) {
        IDFile entry;
        entry.ReadWrite(in.get());
        paths.push_back(entry.GetPath());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/docs/C.phd", "/docs/B.phd", "/docs/A.phd"}));
    in->Close();
    in.reset();
    Quit();
}

}  // namespace
}  // namespace zedovovi_test
