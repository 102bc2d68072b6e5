// Reads resources out of real linked files: the sample library built with its resources, the
// host library (which carries none), and damaged copies of the sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ResourceFormat.h"
#include "ResourceSet.h"
#include "ResourceTestUtil.h"

namespace pagehost::res {
namespace {

using testing::TempDir;

// A built library that carries a resource section; the damaged copies in the refusal test are all
// made from its bytes.
const std::string kSample = PAGEHOST_BINARY_DIR "/test-data/rescomp_sample.so";
// The compiler is a plain executable: sections aplenty, but no resources.
const std::string kPlainElf = PAGEHOST_BINARY_DIR "/bin/pagehost_rescomp";
// The rollover icon read from the source tree, compared with the bytes recovered from the library.
const std::string kSampleIcon = PAGEHOST_SOURCE_DIR "/host/tools/rescomp/testdata/icons/info-over.png";

// Returns an empty string when the file cannot be opened; the refusal test asserts that the sample
// is not empty.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ResourceFile, ReadsTheSectionOfABuiltLibrary) {
    ResourceSet set;
    std::string error;
    ASSERT_TRUE(ReadResourcesFromFile(kSample, set, error)) << error;
    ASSERT_TRUE(set.version.has_value());
    EXPECT_EQ(set.version->pluginID, 0x7E0004u);
    EXPECT_EQ(set.version->name, "Resource Sample");
    EXPECT_EQ(set.version->hostVersion.major, 5);
    ASSERT_EQ(set.dependencies.size(), 1u);
    EXPECT_EQ(set.dependencies[0].pluginID, 0x0B4200u);
    // Implementation ids must come back in the order they were written, not sorted.
    EXPECT_EQ(set.implementations, (std::vector<uint32_t>{0x7E001E, 0x7E000A}));
    ASSERT_EQ(set.stringTables.size(), 2u);
    EXPECT_EQ(set.stringTables[0].entries.at(4).first, "0x1099#ZK#kSampleDialogTitleKey");
    // The second string table has no entries and still survives the round trip through the
    // library.
    EXPECT_TRUE(set.stringTables[1].entries.empty());
    ASSERT_EQ(set.panels.size(), 1u);
    EXPECT_TRUE(set.panels[0].shown);
    ASSERT_EQ(set.buttonTips.size(), 2u);
    EXPECT_TRUE(set.buttonTips[0].tips.empty());
    ASSERT_EQ(set.icons.size(), 2u);
    const std::string rollover(set.icons[1].png.begin(), set.icons[1].png.end());
    EXPECT_EQ(rollover, ReadAll(kSampleIcon));
}

TEST(ResourceFile, RefusesFilesWithoutUsableResources) {
    TempDir dir;
    const std::string sample = ReadAll(kSample);
    ASSERT_FALSE(sample.empty());
    // The first "PHRS" in the file is taken as the start of the resource blob, and every offset
    // below is counted from it.
    const size_t blobAt = sample.find("PHRS");
    ASSERT_NE(blobAt, std::string::npos);

    std::string corrupt = sample;
    // Flipping the low bit of one byte 20 bytes past the header alters the payload, so only the
    // checksum can catch it.
    corrupt[blobAt + kResourceHeaderSize + 20] ^= 0x01;
    std::string newer = sample;
    // Byte 4 of the blob is set to 9, which the reader must report as an unsupported format
    // version.
    newer[blobAt + 4] = 9;
    // The first 64 bytes are the size of an ELF64 header; byte 4 is its class field, and 1 marks a
    // 32-bit file.
    std::string elf32 = sample.substr(0, 64);
    elf32[4] = 1;  // ELFCLASS32
    // Read as little-endian, the eight bytes give e_shoff 0x7F00000000, far beyond the end of any
    // test library.
    std::string badSectionTable = sample;
    // e_shoff lives at offset 40 of the ELF header; point it far past the end of the file.
    for (int i = 0; i < 8; ++i) badSectionTable[40 + i] = static_cast<char>(i == 4 ? 0x7F : 0);

    // Each damaged input, paired with the substring its error must contain.
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing file", (dir.path() / "nothing.so").string(), "cannot open"},
        {"empty file", dir.Write("empty.so", ""), "not an ELF file"},
        {"text file", dir.Write("text.so", "plain text, not a library\n"), "not an ELF file"},
        {"32-bit file", dir.Write("elf32.so", elf32), "not a 64-bit ELF file"},
        {"header only", dir.Write("head.so", sample.substr(0, 40)), "ELF header cut off"},
        {"cut in half", dir.Write("half.so", sample.substr(0, sample.size() / 2)), "section"},
        {"section table elsewhere", dir.Write("far.so", badSectionTable), "outside the file"},
        {"no section", kPlainElf, "no .pagehost_res section"},
        {"damaged blob", dir.Write("corrupt.so", corrupt), "corrupt resources: checksum mismatch"},
        {"newer format", dir.Write("newer.so", newer), "unsupported format version 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSet set;
        std::string error;
        EXPECT_FALSE(ReadResourcesFromFile(c.path, set, error));
        // rfind with start position 0 only matches at the beginning, so this checks that the error
        // starts with the path and ": ".
        EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Each error must fit on one line, whatever the cause.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace pagehost::res
