// Saved data across plug-in versions, over real runs of the prefs probe: the 1.2 probe converts
// what 1.0 and 1.1 wrote through its two conversion steps; data it cannot convert or read leaves
// only its own preferences at their defaults, with one warning, and the file kept aside; and
// the data of a plug-in that is not installed outlives a run without it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "HostRuntime.h"
#include "PMString.h"
#include "RecentDocuments.h"
#include "SessionWorkspace.h"
#include "StreamFactory.h"

namespace fs = std::filesystem;
namespace al = pagehost::alert;
using pagehost::HostOptions;
using pagehost::HostRuntime;

namespace {

constexpr uint32_t kProbePrefsImpl = 0x7B0007;

// One record of the defaults file, as laid out on disk.
struct FileRecord {
    uint32_t uid, cls, impl, plugin;
    uint16_t major, minor;
    std::vector<uint8> bytes;
};

// Bytes the way the probe's data is streamed: int32 and PMString values in order.
class Data {
public:
    Data& Int(int32 value) {
        stream_->XferInt32(value);
        return *this;
    }
    Data& Text(const char* text) {
        PMString value(text, PMString::kNoTranslate);
        value.ReadWrite(stream_.get());
        return *this;
    }
    std::vector<uint8> Bytes() const { return *pagehost::stream::MemoryStreamBytes(stream_.get()); }

private:
    struct Release {
        void operator()(IPMStream* s) const { s->Release(); }
    };
    std::unique_ptr<IPMStream, Release> stream_{pagehost::stream::NewMemoryWriteStream()};
};

class ConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagehost-conversion-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "none");
    }
    void TearDown() override {
        if (host_) Quit();
        fs::remove_all(dir_);
    }

    // `plugins`: a fixture's own build folder (each holds just that library), or "none". The
    // libraries are loaded from where they were built, so that a library kept mapped between
    // runs still finds its resources under the path it first recorded.
    void Start(const char* plugins) {
        const fs::path folder =
            std::string(plugins) == "none" ? dir_ / plugins : fs::path(PAGEHOST_TEST_PLUGINS_DIR) / plugins;
        host_ = std::make_unique<HostRuntime>(HostOptions{folder.string(), (dir_ / "root").string()});
        host_->Start();
        ASSERT_TRUE(host_->Messages().empty()) << host_->Messages().front();
    }
    void Quit() {
        host_->Quit();
        host_.reset();
    }

    fs::path DefaultsPath() const { return dir_ / "root" / "Roaming" / kDefaultsFileName; }

    std::vector<FileRecord> ReadFile() const {
        std::ifstream in(DefaultsPath(), std::ios::binary);
        const std::vector<uint8> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t at = 8;
        auto u32 = [&] {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b.at(at++)) << (8 * i);
            return v;
        };
        auto u16 = [&] {
            const uint16_t v = static_cast<uint16_t>(b.at(at) | (b.at(at + 1) << 8));
            at += 2;
            return v;
        };
        u32();  // format version
        std::vector<FileRecord> records(u32());
        for (FileRecord& r : records) {
            r.uid = u32();
            r.cls = u32();
            r.impl = u32();
            r.plugin = u32();
            r.major = u16();
            r.minor = u16();
            const uint32_t n = u32();
            r.bytes.assign(b.begin() + static_cast<std::ptrdiff_t>(at),
                           b.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
        }
        return records;
    }
    void WriteFile(const std::vector<FileRecord>& records) const {
        std::vector<uint8> b = {'P', 'H', 'D', 'E', 'F', 'L', 'T', '1'};
        auto put = [&b](uint32_t v, int size) {
            for (int i = 0; i < size; ++i) b.push_back(static_cast<uint8>(v >> (8 * i)));
        };
        put(1, 4);
        put(static_cast<uint32_t>(records.size()), 4);
        for (const FileRecord& r : records) {
            put(r.uid, 4);
            put(r.cls, 4);
            put(r.impl, 4);
            put(r.plugin, 4);
            put(r.major, 2);
            put(r.minor, 2);
            put(static_cast<uint32_t>(r.bytes.size()), 4);
            b.insert(b.end(), r.bytes.begin(), r.bytes.end());
        }
        std::ofstream out(DefaultsPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // The probe's record as the running host would save it now.
    static pagehost::db::PersistentRecord ProbeRecord() {
        for (auto& r : pagehost::db::CollectWorkspaceRecords()) {
            if (r.impl.Get() == kProbePrefsImpl) return r;
        }
        ADD_FAILURE() << "no probe record";
        return {};
    }
    static std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const al::AlertRecord& r : al::AlertLog()) {
            if (r.kind == al::AlertKind::Warning) texts.push_back(r.text);
        }
        return texts;
    }

    fs::path dir_;
    std::unique_ptr<HostRuntime> host_;
};

TEST_F(ConversionTest, OlderDataGoesThroughEveryStepAndBadDataLeavesOnlyItsOwnDefaults) {
    // A first run of the old probe, with a recent document, gives a file with the host's own
    // records beside the probe's; each case swaps the probe's record for another one.
    Start("fixture_prefs_probe");
    pagehost::file::ApplicationRecentDocuments().AddDocument(IDFile("/tmp/kept.phd"));
    Quit();
    const std::vector<FileRecord> base = ReadFile();
    size_t probeAt = base.size();
    for (size_t i = 0; i < base.size(); ++i) {
        if (base[i].impl == kProbePrefsImpl) probeAt = i;
    }
    ASSERT_LT(probeAt, base.size());
    EXPECT_EQ(base[probeAt].major, 1);
    EXPECT_EQ(base[probeAt].minor, 0);

    const std::vector<uint8> defaults = Data().Text("start").Int(0).Text("new in 1.2").Bytes();
    struct Case {
        const char* what;
        uint16_t major, minor;
        std::vector<uint8> bytes;
        std::vector<uint8> expected;  // the probe's 1.2 data after the start
        const char* warning;          // empty: none
    };
    const std::vector<Case> cases = {
        {"1.0 through both steps", 1, 0, Data().Int(5).Text("old").Bytes(),
         Data().Text("old").Int(5).Text("converted from 1.1").Bytes(), ""},
        {"1.1 through the second step", 1, 1, Data().Text("mid").Int(6).Bytes(),
         Data().Text("mid").Int(6).Text("converted from 1.1").Bytes(), ""},
        {"1.2 as it is", 1, 2, Data().Text("now").Int(7).Text("kept").Bytes(),
         Data().Text("now").Int(7).Text("kept").Bytes(), ""},
        {"no step from 0.9", 0, 9, Data().Int(5).Text("older").Bytes(), defaults, "(no conversion from 0.9)"},
        {"a failing step", 1, 0, Data().Int(5).Bytes(), defaults, "(the conversion from 1.0 failed)"},
        {"newer than installed", 1, 3, Data().Text("later").Int(8).Text("x").Bytes(), defaults,
         "(version 1.3) cannot be read by this version"},
        {"refused by ReadWrite", 1, 2, Data().Text("neg").Int(-1).Text("x").Bytes(), defaults, "is damaged"},
        {"truncated", 1, 2, Data().Text("cut").Int(3).Bytes(), defaults, "is damaged"},
    };
    int aside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileRecord> records = base;
        records[probeAt].major = c.major;
        records[probeAt].minor = c.minor;
        records[probeAt].bytes = c.bytes;
        WriteFile(records);
        Start("fixture_prefs_probe_v2");

        const pagehost::db::PersistentRecord probe = ProbeRecord();
        EXPECT_EQ(probe.bytes, c.expected);
        EXPECT_EQ(probe.major, 1);
        EXPECT_EQ(probe.minor, 2);
        const std::vector<std::string> warnings = Warnings();
        if (*c.warning) {
            ++aside;
            const std::string copy = DefaultsPath().string() + ".corrupt-" + std::to_string(aside);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("0x7B0007"), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(copy), std::string::npos) << warnings[0];
            std::ifstream kept(copy, std::ios::binary);
            EXPECT_TRUE(kept.good());
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
        // The other records were read: the recent document is back.
        ASSERT_EQ(pagehost::file::ApplicationRecentDocuments().GetCount(), 1);
        EXPECT_EQ(pagehost::file::ApplicationRecentDocuments().GetNthDocument(0).GetPath(), "/tmp/kept.phd");
        Quit();
        // What the run saved is 1.2 data, so the next start reads it without conversion.
        for (const FileRecord& r : ReadFile()) {
            if (r.impl != kProbePrefsImpl) continue;
            EXPECT_EQ(r.minor, 2);
            EXPECT_EQ(r.bytes, c.expected);
        }
    }
}

TEST_F(ConversionTest, DataOfAPlugInNotInstalledOutlivesARunWithoutIt) {
    Start("fixture_prefs_probe_v2");
    Quit();
    std::vector<FileRecord> records = ReadFile();
    const std::vector<uint8> saved = Data().Text("mine").Int(41).Text("kept").Bytes();
    for (FileRecord& r : records) {
        if (r.impl == kProbePrefsImpl) r.bytes = saved;
    }
    WriteFile(records);

    Start("none");
    Quit();
    bool found = false;
    for (const FileRecord& r : ReadFile()) {
        if (r.impl != kProbePrefsImpl) continue;
        found = true;
        EXPECT_EQ(r.plugin, 0x7B0000u);
        EXPECT_EQ(r.minor, 2);
        EXPECT_EQ(r.bytes, saved);
    }
    EXPECT_TRUE(found);

    Start("fixture_prefs_probe_v2");
    EXPECT_EQ(ProbeRecord().bytes, saved);
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
