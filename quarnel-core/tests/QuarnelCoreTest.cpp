// The core plug-in loaded into a running host, reached the way its callers reach it: through
// the host's utilities, the session and the session workspace.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "HostSettings.h"
#include "IPMStream.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "OffTheNetwork.h"
#include "QuarnelCoreID.h"
#include "SessionWorkspace.h"
#include "StreamFactory.h"
#include "TestHttpServer.h"

namespace fs = std::filesystem;
using quarnel_test::CannedResponse;
using quarnel_test::TestHttpServer;

namespace {

// Used as the stream capacity in every download test: a body of exactly this size must fit, and
// one of kFeedBuffer + 1000 must be refused.
constexpr size_t kFeedBuffer = 16384;  // the smaller of the callers' feed buffers

// Builds `size` bytes that repeat with period 23 from `seed`, so a truncated or shifted copy
// differs from the original. For seed 'A' the bytes run 'A' to 'W' and start over. No byte is
// zero, which DownloadIntoBuffer relies on when it measures what arrived.
std::string Body(size_t size, char seed) {
    std::string body(size, ' ');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(seed + static_cast<char>(i % 23));
    return body;
}

// Every test gets a fresh host folder holding only the core plug-in. The browser setting is
// "print", so OpenURL writes the address to standard output instead of starting a browser.
class QuarnelCoreTest : public HostFixture {
protected:
    void SetUp() override {
        // The plug-in file is added to the folder before Start(), so the host finds it when it
        // loads plug-ins.
        MakeHostFolder("quarnel-core");
        AddPluginFile(QUARNEL_CORE_LIBRARY);
        Start();
        pagehost::SetHostSetting(kQuarnelBrowserSetting, "print");
        // A proxy from the environment must not stand between the tests and their own server.
        ::setenv("no_proxy", "127.0.0.1", 1);
    }

    // forget() hands the raw interface out of the returned smart pointer, so the caller's
    // InterfacePtr takes over that one reference instead of adding another.
    template <class T>
    static T* QueryUtils() {
        return UtilsBoss::QueryUtils<T>().forget();
    }

    // Downloads `url` into a zeroed buffer of `capacity` bytes followed by guard bytes, and
    // checks that nothing beyond the capacity was touched.
    ErrorCode DownloadIntoBuffer(const std::string& url, size_t capacity, std::string& received) {
        // The first `capacity` bytes start as zero so the received length can later be found at
        // the first zero. The 64 bytes after them are guard bytes.
        std::vector<uint8> buffer(capacity + 64, 0);
        // The guard bytes get a non-zero pattern that the check after the download looks for.
        std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(capacity), buffer.end(), 0xAB);
        ErrorCode result = kFailure;
        {
            // The stream is given only `capacity`, not the buffer's full size, so any write past
            // it would land in the guard bytes. The inner scope releases the stream and the
            // utilities before the buffer is inspected.
            InterfacePtr<IPMStream> stream(pagehost::stream::NewPointerWriteStream(buffer.data(), capacity));
            InterfacePtr<IQuarnelDownloadUtils> download(QueryUtils<IQuarnelDownloadUtils>());
            EXPECT_TRUE(stream && download);
            if (!stream || !download) return kFailure;
            result = download->DownloadURL(PMString(url.c_str(), PMString::kNoTranslate), stream.get(), 0);
        }
        // Stops at the first changed guard byte, so one overrun is reported once rather than once
        // per byte.
        for (size_t i = capacity; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], 0xAB) << "byte " << i << " lies past the stream's capacity";
            if (buffer[i] != 0xAB) break;
        }
        // The received length is the position of the first zero within the capacity. A body that
        // fills the whole capacity leaves no zero, so all kFeedBuffer bytes are taken.
        const auto end = std::find(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(capacity), 0);
        received.assign(buffer.begin(), end);
        return result;
    }

    // Runs `action` and answers what it printed on standard output.
    template <class F>
    static std::string Printed(F action) {
        ::testing::internal::CaptureStdout();
        // Everything the action writes to standard output between the capture and its read is
        // returned, trailing newlines included.
        action();
        return ::testing::internal::GetCapturedStdout();
    }
};

// --- Downloads --------------------------------------------------------------------------------

TEST_F(QuarnelCoreTest, DownloadWritesBodiesThatFitAndRefusesLargerOnes) {
    const std::string feed = "<tips><tip id=\"1\">Hold Shift</tip></tips>";
    const std::string exact = Body(kFeedBuffer, 'A');
    const std::string large = Body(kFeedBuffer + 1000, 'a');
    // Each route covers one case: a small body, a body exactly as large as the stream, a body 1000
    // bytes too large, a redirect to the feed, an empty body and a 500. "/missing" is not in the
    // map, so the server answers it with 404.
    TestHttpServer server({{"/feed.xml", CannedResponse::Ok(feed)},
                           {"/exact", CannedResponse::Ok(exact)},
                           {"/large", CannedResponse::Ok(large)},
                           {"/moved", CannedResponse::Redirect("/feed.xml")},
                           {"/empty", CannedResponse::Ok("")},
                           {"/broken", CannedResponse::Status(500, "oops")}});

    std::string received;
    EXPECT_EQ(DownloadIntoBuffer(server.Url("/feed.xml"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, feed);

    EXPECT_EQ(DownloadIntoBuffer(server.Url("/exact"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, exact) << "a body exactly as large as the stream fits";

    // Refusing the large body still allows any prefix to have been written before the refusal,
    // including none; the next two checks allow exactly that.
    EXPECT_NE(DownloadIntoBuffer(server.Url("/large"), kFeedBuffer, received), kSuccess);
    EXPECT_LE(received.size(), kFeedBuffer);
    EXPECT_EQ(received, large.substr(0, received.size())) << "only bytes that arrived, in order";

    // The 302 is followed to /feed.xml, so the redirect's target body arrives under the original
    // address.
    EXPECT_EQ(DownloadIntoBuffer(server.Url("/moved"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, feed);

    // An empty 200 still succeeds: the result follows the status, not the number of bytes.
    EXPECT_EQ(DownloadIntoBuffer(server.Url("/empty"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, "");

    for (const char* path : {"/missing", "/broken"}) {
        // The 404 and 500 responses both carry bodies ("not here", "oops"), and neither may reach
        // the stream.
        EXPECT_NE(DownloadIntoBuffer(server.Url(path), kFeedBuffer, received), kSuccess) << path;
        EXPECT_EQ(received, "") << path << ": an error page is not the resource";
    }
}

TEST_F(QuarnelCoreTest, DownloadFailsWhenTheServerIsDown) {
    std::string received;
    // UnusedPort released its socket, so nothing listens there and the connection is refused.
    const std::string url = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/feed.xml";
    EXPECT_NE(DownloadIntoBuffer(url, kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, "");
}

// Seven addresses: an empty one, a scheme with no host, ftp and gopher pointed at the live server,
// a file path, a javascript address, and an http address with a space in its path.
TEST_F(QuarnelCoreTest, DownloadRefusesBadAddressesWithoutAskingAnyServer) {
    TestHttpServer server({{"/feed.xml", CannedResponse::Ok("data")}});
    const std::string authority = "127.0.0.1:" + std::to_string(server.Port());
    for (const std::string& url : std::vector<std::string>{
             std::string(), std::string("http://"), "ftp://" + authority + "/feed.xml",
             "file:///etc/hostname", std::string("javascript:alert(1)"), "http://" + authority + "/feed .xml",
             "gopher://" + authority + "/feed.xml"}) {
        std::string received;
        EXPECT_NE(DownloadIntoBuffer(url, kFeedBuffer, received), kSuccess) << url;
        EXPECT_EQ(received, "") << url;
    }
    // Answer records a target for every accepted connection, even one that sends nothing. An empty
    // list therefore means no connection was made at all, including for the ftp and gopher
    // addresses aimed at this server's port.
    EXPECT_TRUE(server.Requests().empty());
}

// The address has no scheme, and the download still reaches the server over http.
TEST_F(QuarnelCoreTest, DownloadCompletesAddressesWithoutScheme) {
    TestHttpServer server({{"/zeplo/zeplo.xml", CannedResponse::Ok("<zeplo/>")}});
    std::string received;
    EXPECT_EQ(DownloadIntoBuffer("127.0.0.1:" + std::to_string(server.Port()) + "/zeplo/zeplo.xml",
                                 kFeedBuffer, received),
              kSuccess);
    EXPECT_EQ(received, "<zeplo/>");
}

TEST_F(QuarnelCoreTest, ServerSettingSendsTheMakersAddressesToTheTestServer) {
    TestHttpServer server({{"/hintora/tips.xml", CannedResponse::Ok("<tips/>")}});
    std::string received;
    // Tests start with the maker's server at a closed local port: nothing leaves the machine.
    EXPECT_NE(DownloadIntoBuffer("quarnel.example/hintora/tips.xml", kFeedBuffer, received), kSuccess);

    pagehost::SetHostSetting(kQuarnelServerSetting, server.Url());
    EXPECT_EQ(DownloadIntoBuffer("https://www.quarnel.example/hintora/tips.xml", kFeedBuffer, received),
              kSuccess);
    EXPECT_EQ(received, "<tips/>");
    EXPECT_EQ(DownloadIntoBuffer("quarnel.example/hintora/tips.xml", kFeedBuffer, received), kSuccess);
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/hintora/tips.xml", "/hintora/tips.xml"}));

    // A server setting with an ftp scheme is refused too, and no third request arrives.
    pagehost::SetHostSetting(kQuarnelServerSetting, "ftp://127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_NE(DownloadIntoBuffer("quarnel.example/hintora/tips.xml", kFeedBuffer, received), kSuccess);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(QuarnelCoreTest, WithoutAServerSettingNothingIsFetched) {
    TestHttpServer server({{"/hintora/tips.xml", CannedResponse::Ok("<tips/>")}});
    std::string received;
    // Both an empty setting and a cleared one are tried.
    for (const bool empty : {true, false}) {
        // An empty setting is as none.
        if (empty)
            pagehost::SetHostSetting(kQuarnelServerSetting, "");
        else
            pagehost::ClearHostSetting(kQuarnelServerSetting);
        // Without a usable setting, even the test server's own http address fails, not only the
        // maker's host.
        for (const std::string& url :
             {std::string("quarnel.example/hintora/tips.xml"), server.Url("/hintora/tips.xml")})
            EXPECT_NE(DownloadIntoBuffer(url, kFeedBuffer, received), kSuccess) << url;
    }
    // No request in either pass shows that both refusals happen before any connection.
    EXPECT_TRUE(server.Requests().empty());

    // "maker": every address goes where it says.
    pagehost::SetHostSetting(kQuarnelServerSetting, "maker");
    // With "maker", an ordinary local address is fetched as written.
    EXPECT_EQ(DownloadIntoBuffer(server.Url("/hintora/tips.xml"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, "<tips/>");
}

TEST_F(QuarnelCoreTest, DownloadsAfterTheStartupTakeNoStartupBudget) {
    // The start-up's scheduled work ran when the host started, the core's end of the start-up
    // last: a budget of nothing, or one that is no number of seconds, no longer stops anything.
    // (What the budget does at start-up: integration.feeds-silent-server.)
    TestHttpServer server({{"/feed.xml", CannedResponse::Ok("data")}});
    std::string received;
    // "0" and "soon" stand for an empty budget and one that is not a number of seconds.
    for (const char* budget : {"0", "soon"}) {
        pagehost::SetHostSetting(kQuarnelStartupBudgetSetting, budget);
        EXPECT_EQ(DownloadIntoBuffer(server.Url("/feed.xml"), kFeedBuffer, received), kSuccess) << budget;
        EXPECT_EQ(received, "data");
    }
}

TEST_F(QuarnelCoreTest, DownloadGivesUpAfterTheTimeOut) {
    TestHttpServer server({{"/stall", CannedResponse::Stall()}, {"/feed.xml", CannedResponse::Ok("data")}});
    std::string received;
    // A one-second time-out keeps the stalled request from holding up the test.
    pagehost::SetHostSetting(kQuarnelTimeoutSetting, "1");
    EXPECT_NE(DownloadIntoBuffer(server.Url("/stall"), kFeedBuffer, received), kSuccess);
    EXPECT_EQ(received, "");

    // A time-out that is not a number of seconds fails the download instead of waiting.
    for (const char* bad : {"0", "-3", "soon", "100000"}) {
        // The list covers zero, a negative number, a word and "100000", which the test also
        // expects to be refused.
        pagehost::SetHostSetting(kQuarnelTimeoutSetting, bad);
        EXPECT_NE(DownloadIntoBuffer(server.Url("/feed.xml"), kFeedBuffer, received), kSuccess) << bad;
    }
    // Only the stalled request reached the server, so every refused time-out failed before
    // connecting.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/stall"});
}

TEST_F(QuarnelCoreTest, DownloadIntoFileAndRefusalOfUnusableTargets) {
    // 70000 bytes is over four times kFeedBuffer, so the file stream is shown taking a body larger
    // than the pointer stream could.
    const std::string picture = Body(70000, '0');
    TestHttpServer server({{"/hintora/banner.png", CannedResponse::Ok(picture)}});
    InterfacePtr<IQuarnelDownloadUtils> download(QueryUtils<IQuarnelDownloadUtils>());
    ASSERT_TRUE(download);
    const PMString url(server.Url("/hintora/banner.png").c_str(), PMString::kNoTranslate);

    const std::string path = (dir_ / "banner.png").string();
    {
        InterfacePtr<IPMStream> file(pagehost::stream::NewFileWriteStream(path, true));
        ASSERT_TRUE(file);
        // The scope releases the file stream before the file is read back.
        EXPECT_EQ(download->DownloadURL(url, file.get(), 0), kSuccess);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), picture);

    // A null target and a read-only memory stream are both refused.
    EXPECT_NE(download->DownloadURL(url, nullptr, 0), kSuccess);
    InterfacePtr<IPMStream> reading(pagehost::stream::NewMemoryReadStream({1, 2, 3}));
    EXPECT_NE(download->DownloadURL(url, reading.get(), 0), kSuccess);
    // One request in all: the file download made it, and the two refusals made none.
    EXPECT_EQ(server.Requests().size(), 1u) << "unusable targets are refused before the request";
}

// --- Web pages ------------------------------------------------------------------------------

TEST_F(QuarnelCoreTest, OpenURLRefusesSchemesOtherThanHttpAndHttps) {
    InterfacePtr<IQuarnelBrowserUtils> browser(QueryUtils<IQuarnelBrowserUtils>());
    ASSERT_TRUE(browser);
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:tips@quarnel.example",
                            "ftp://quarnel.example/x", "data:text/html,hi", "", "http://"}) {
        ErrorCode result = kSuccess;
        EXPECT_EQ(Printed([&] { result = browser->OpenURL(PMString(url, PMString::kNoTranslate)); }), "")
            << url;
        EXPECT_NE(result, kSuccess) << url;
    }
}

TEST_F(QuarnelCoreTest, OpenURLPrintsTheAddressWhenNoBrowserCanBeShown) {
    InterfacePtr<IQuarnelBrowserUtils> browser(QueryUtils<IQuarnelBrowserUtils>());
    ASSERT_TRUE(browser);
    ErrorCode result = kFailure;
    EXPECT_EQ(Printed([&] { result = browser->OpenURL(PMString("www.quarnel.example/hintora/")); }),
              "open-url http://www.quarnel.example/hintora/\n");
    EXPECT_EQ(result, kSuccess);
    // An https address with a query string is printed unchanged.
    EXPECT_EQ(Printed([&] { browser->OpenURL(PMString("https://quarnel.example/a?b=c")); }),
              "open-url https://quarnel.example/a?b=c\n");
}

TEST_F(QuarnelCoreTest, OpenURLAtADesktopReportsWhetherTheOpenerStarted) {
    // A person at a terminal with a display: standard input a terminal, DISPLAY set, and PATH
    // holding either nothing or an opener that does nothing.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Standard input is saved here so it can be put back before any assertion can end the test
    // early.
    const int savedStdin = ::dup(STDIN_FILENO);
    ASSERT_EQ(::dup2(terminal, STDIN_FILENO), STDIN_FILENO);
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display ? display : "";
    ::setenv("DISPLAY", ":99", 1);
    const std::filesystem::path bin = dir_ / "bin";
    std::filesystem::create_directories(bin);
    ::setenv("PATH", bin.c_str(), 1);
    pagehost::SetHostSetting(kQuarnelBrowserSetting, "auto");

    InterfacePtr<IQuarnelBrowserUtils> browser(QueryUtils<IQuarnelBrowserUtils>());
    ErrorCode missing = kSuccess;
    ErrorCode started = kFailure;
    if (browser) {
        // The first call is made with no opener on PATH; after it, an opener script that exits 0
        // is written and made executable for the second call.
        missing = browser->OpenURL(PMString("https://quarnel.example/tips"));
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        started = browser->OpenURL(PMString("https://quarnel.example/tips"));
    }

    // Everything is restored before the assertions, because a failing ASSERT returns early and
    // would leave standard input, PATH and DISPLAY changed for later tests.
    pagehost::SetHostSetting(kQuarnelBrowserSetting, "print");
    ::setenv("PATH", savedPath.c_str(), 1);
    if (display)
        ::setenv("DISPLAY", savedDisplay.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);
    ::close(terminal);
    ::close(master);
    ASSERT_TRUE(browser);
    EXPECT_EQ(missing, kFailure);
    EXPECT_EQ(started, kSuccess);
}

TEST_F(QuarnelCoreTest, OpenURLCommandOpensScheduledAddressesAndFailsOnRefusedOnes) {
    // Creates the command and fills its string data with the address; a missing command or data
    // fails the test through EXPECT_TRUE.
    const auto makeCommand = [](const char* url) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kQuarnelOpenURLCmdBoss));
        InterfacePtr<IStringData> data(cmd.get(), UseDefaultIID());
        EXPECT_TRUE(cmd && data);
        if (data) data->Set(PMString(url, PMString::kNoTranslate));
        return cmd;
    };
    {
        InterfacePtr<ICommand> cmd = makeCommand("quarnel.example/tips");
        ASSERT_TRUE(cmd);
        const std::string printed = Printed([&] {
            // A scheduled command does not run until RunIdle, which the test expects to report 1.
            EXPECT_TRUE(CmdUtils::ScheduleCommand(cmd.get(), 0));
            EXPECT_EQ(pagehost::cmd::RunIdle(), 1);
        });
        EXPECT_EQ(printed, "open-url http://quarnel.example/tips\n");
    }
    {
        InterfacePtr<ICommand> cmd = makeCommand("javascript:alert(1)");
        ASSERT_TRUE(cmd);
        ErrorCode result = kSuccess;
        // ProcessCommand runs the refused address at once; it fails and prints nothing.
        EXPECT_EQ(Printed([&] { result = CmdUtils::ProcessCommand(cmd.get()); }), "");
        EXPECT_NE(result, kSuccess);
    }
    // Neither the command that ran nor the refused one leaves an undo step.
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty()) << "opening a page leaves nothing to undo";
    // Clears the global error code the failing command may leave set, so later checks in the
    // fixture do not see it.
    ErrorUtils::PMResetGlobalErrorCode();
}

// --- Products ---------------------------------------------------------------------------------

TEST_F(QuarnelCoreTest, ProductListAnswersLoadedPlugInsAndShowsTheirInformation) {
    // The product list is reached on the session, while the core utilities come from the host's
    // utilities.
    InterfacePtr<IQuarnelProductList> products(host_->Session(), UseDefaultIID());
    InterfacePtr<IQuarnelCoreUtils> core(QueryUtils<IQuarnelCoreUtils>());
    ASSERT_TRUE(products && core);

    const QuarnelProduct* quarnel = products->GetProduct(kQuarnelCorePluginID);
    ASSERT_TRUE(quarnel);
    EXPECT_EQ(quarnel->name, PMString("Quarnel"));
    EXPECT_EQ(quarnel->majorVersion, 1);
    EXPECT_EQ(quarnel->minorVersion, 7);
    // The same pointer on each call, not an equal copy.
    EXPECT_EQ(products->GetProduct(kQuarnelCorePluginID), quarnel) << "the same product every time";
    EXPECT_EQ(products->GetProduct(PluginID(0x0F3000)), nullptr) << "not loaded here";

    EXPECT_EQ(core->ShowProductInfo(quarnel), kSuccess);
    // A null product fails without an alert: the log holds only the first call's alert.
    EXPECT_EQ(core->ShowProductInfo(nullptr), kFailure);
    const auto& log = pagehost::alert::AlertLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, pagehost::alert::AlertKind::Information);
    // The alert text is the name followed by the major and minor numbers; 1 and 7 give "version
    // 1.7".
    EXPECT_EQ(log[0].text, "Quarnel, version 1.7");
}

// --- Update interval --------------------------------------------------------------------------

class QuarnelUpdateIntervalTest : public QuarnelCoreTest {
protected:
    // Reads the interval from the preferences on the session workspace. When they are missing,
    // EXPECT_TRUE fails and -999 is returned.
    int32 Interval() {
        InterfacePtr<IPMUnknown> workspace(pagehost::db::QuerySessionWorkspace());
        InterfacePtr<IQuarnelUpdatePrefs> prefs(workspace.get(), UseDefaultIID());
        EXPECT_TRUE(prefs);
        return prefs ? prefs->GetUpdateInterval() : -999;
    }
    // Goes through the set command rather than the preferences, so each change is recorded as an
    // undo step.
    static ErrorCode SetInterval(int32 days) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kQuarnelSetUpdateIntervalCmdBoss));
        InterfacePtr<IIntData> data(cmd.get(), UseDefaultIID());
        if (!cmd || !data) return kFailure;
        data->Set(days);
        return CmdUtils::ProcessCommand(cmd.get());
    }
};

TEST_F(QuarnelUpdateIntervalTest, SetCommandIsOneUndoStep) {
    EXPECT_EQ(Interval(), kQuarnelDefaultUpdateInterval);
    ASSERT_EQ(SetInterval(0), kSuccess);
    EXPECT_EQ(Interval(), 0);
    // One undo step, named "Set Update Interval", for one set command.
    EXPECT_EQ(pagehost::cmd::UndoHistory(), std::vector<std::string>{"Set Update Interval"});
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Interval(), kQuarnelDefaultUpdateInterval);
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(Interval(), 0);
}

TEST_F(QuarnelUpdateIntervalTest, IntervalIsKeptInTheDefaultsFile) {
    const std::string path = (dir_ / "defaults").string();
    ASSERT_EQ(SetInterval(30), kSuccess);
    std::string error;
    ASSERT_TRUE(pagehost::db::SaveDefaults(path, error)) << error;
    // Changing the interval after the save lets the load visibly bring back 30.
    ASSERT_EQ(SetInterval(2), kSuccess);
    std::vector<std::string> messages;
    ASSERT_TRUE(pagehost::db::LoadDefaults(path, messages));
    // The load reports no messages.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Interval(), 30);
}

TEST_F(QuarnelUpdateIntervalTest, PreferencePageOpensAtItsPageAndAppliesThroughTheSetCommand) {
    InterfacePtr<IQuarnelCoreUtils> core(QueryUtils<IQuarnelCoreUtils>());
    ASSERT_TRUE(core);
    // The core offers exactly one preference page, titled "Quarnel".
    const auto pages = pagehost::ui::PreferencePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].first, kQuarnelPrefsPanelWidgetID);
    EXPECT_EQ(pages[0].second, "Quarnel");

    // The answer is queued before the dialog opens: it fills one field with 14 and presses ok when
    // the panel is shown.
    pagehost::ui::QueueDialogAnswer({{{"0xB4248", "14"}}, "ok", false});
    EXPECT_EQ(core->ShowPreferencesPanel(kQuarnelPrefsPanelWidgetID), kSuccess);
    EXPECT_EQ(Interval(), 14);
    EXPECT_EQ(pagehost::cmd::UndoHistory(), std::vector<std::string>{"Set Update Interval"});

    // Not a whole number of days in range: the page refuses, and with no further answer the
    // dialog is cancelled.
    for (const char* bad : {"-1", "366", "2.5", "soon"}) {
        // Each refused value leaves the interval at 14, since the dialog ends cancelled.
        pagehost::ui::QueueDialogAnswer({{{"0xB4248", bad}}, "ok", false});
        core->ShowPreferencesPanel(kQuarnelPrefsPanelWidgetID);
        EXPECT_EQ(Interval(), 14) << bad;
    }

    // A page nobody offers opens nothing (the host would show its first page instead).
    pagehost::ui::QueueDialogAnswer({{{"0xB4248", "3"}}, "ok", false});
    // An unknown page fails and opens nothing, so the queued answer is still pending.
    EXPECT_EQ(core->ShowPreferencesPanel(WidgetID(0x11B500)), kFailure);
    EXPECT_EQ(pagehost::ui::PendingDialogAnswers().size(), 1u);
    // The leftover answer and any closed dialogs are cleared so they cannot reach later tests.
    pagehost::ui::ClearDialogAnswers();
    pagehost::ui::CollectClosedDialogs();
}

// --- Resources --------------------------------------------------------------------------------

TEST_F(QuarnelCoreTest, PicturesOfTheIconButtonsArePngs) {
    // The plug-in's compiled resources, looked up by its plug-in ID.
    const pagehost::res::ResourceSet* resources = host_->Resources(kQuarnelCorePluginID);
    ASSERT_TRUE(resources);
    // Only the normal picture of each icon is checked; rollover entries are skipped.
    for (const RsrcID id : {kQuarnelPreviousIconRsrcID, kQuarnelNextIconRsrcID}) {
        const auto icon =
            std::find_if(resources->icons.begin(), resources->icons.end(),
                         [&](const pagehost::res::PngIcon& i) { return i.id == id.Get() && !i.rollover; });
        ASSERT_NE(icon, resources->icons.end()) << id.Get();
        // Eight bytes is the length of the PNG signature.
        ASSERT_GE(icon->png.size(), 8u);
        // Bytes 1 to 3 of the PNG signature are the letters "PNG".
        EXPECT_EQ(std::string(icon->png.begin() + 1, icon->png.begin() + 4), "PNG");
    }
}

}  // namespace
