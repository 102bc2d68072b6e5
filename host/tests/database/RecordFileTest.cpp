// The record file writer: records added whole and streamed, a streamed record that fails leaves
// nothing behind, and what it writes parses back to the same records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/RecordFile.h"

namespace {

using pagehost::db::PersistentRecord;
using pagehost::db::RecordFileWriter;

constexpr pagehost::db::RecordFileMagic kMagic = {'T', 'E', 'S', 'T', 'R', 'E', 'C', '1'};

PersistentRecord Make(uint32 uid, uint32 impl, std::vector<uint8> bytes) {
    PersistentRecord r;
    r.uid = UID(uid);
    r.cls = ClassID(0x7F1000);
    r.impl = ImplementationID(impl);
    r.plugin = PluginID(0x7F0000);
    r.major = 3;
    r.minor = 1;
    r.bytes = std::move(bytes);
    return r;
}

std::vector<PersistentRecord> Parse(const RecordFileWriter& writer) {
    const std::vector<uint8> bytes(writer.Data(), writer.Data() + writer.Size());
    std::vector<PersistentRecord> records;
    std::string why;
    EXPECT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "test file", records, why)) << why;
    return records;
}

void ExpectSame(const std::vector<PersistentRecord>& got, const std::vector<PersistentRecord>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].uid, want[i].uid) << i;
        EXPECT_EQ(got[i].cls, want[i].cls) << i;
        EXPECT_EQ(got[i].impl, want[i].impl) << i;
        EXPECT_EQ(got[i].plugin, want[i].plugin) << i;
        EXPECT_EQ(got[i].major, want[i].major) << i;
        EXPECT_EQ(got[i].minor, want[i].minor) << i;
        EXPECT_EQ(got[i].bytes, want[i].bytes) << i;
    }
}

TEST(RecordFileWriterTest, StreamedAndWholeRecordsParseBackAndAFailedOneLeavesNothing) {
    // Reserving less than the file needs only makes the buffer grow.
    RecordFileWriter writer(kMagic, 16);
    const PersistentRecord whole = Make(1, 0, {});
    writer.Add(whole);
    const PersistentRecord streamed = Make(2, 0x7F0A01, {9, 8, 7, 6, 5});
    EXPECT_TRUE(writer.AddStreamed(streamed, [&](IPMStream* s) {
        std::vector<uint8> bytes = streamed.bytes;
        return s->XferByte(bytes.data(), static_cast<int32>(bytes.size())) == 5;
    }));
    // Failures after writing a lot: by answer, and by leaving the stream bad.
    const std::vector<uint8> junk(4096, 0xEE);
    auto failing = [&](bool answer) {
        return [&junk, answer](IPMStream* s) {
            std::vector<uint8> bytes = junk;
            s->XferByte(bytes.data(), static_cast<int32>(bytes.size()));
            if (answer) s->SetStreamState(kStreamStateFailure);  // a failed stream stays failed
            return answer;
        };
    };
    EXPECT_FALSE(writer.AddStreamed(Make(3, 0x7F0A02, {}), failing(false)));
    EXPECT_FALSE(writer.AddStreamed(Make(3, 0x7F0A03, {}), failing(true)));
    const PersistentRecord last = Make(4, 0x7F0A04, {1, 2});
    writer.Add(last);
    ExpectSame(Parse(writer), {whole, streamed, last});

    // A failure as the last record: the file ends before its bytes.
    EXPECT_FALSE(writer.AddStreamed(Make(5, 0x7F0A05, {}), failing(false)));
    ExpectSame(Parse(writer), {whole, streamed, last});
}

TEST(RecordFileWriterTest, WriteRecordFileOfNoRecordsIsAHeaderOnly) {
    const std::vector<uint8> bytes = pagehost::db::WriteRecordFile(kMagic, {});
    EXPECT_EQ(bytes.size(), 16u);
    std::vector<PersistentRecord> records;
    std::string why;
    EXPECT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "test file", records, why)) << why;
    EXPECT_TRUE(records.empty());
}

// Opening reads records in place: the views lie inside the file's bytes and hold what the
// copying parse holds, and a damaged file is refused by both with the same reason.
TEST(RecordFileParseTest, RecordsReadInPlaceMatchTheCopiesAndDamageIsRefusedAlike) {
    RecordFileWriter writer(kMagic);
    const std::vector<PersistentRecord> want = {Make(1, 0, {}), Make(2, 0x7F0A01, {9, 8, 7}),
                                                Make(2, 0x7F0A02, std::vector<uint8>(300, 0x5A))};
    for (const PersistentRecord& r : want) writer.Add(r);
    const std::vector<uint8> good(writer.Data(), writer.Data() + writer.Size());

    std::vector<pagehost::db::RecordView> views;
    std::string why;
    ASSERT_TRUE(pagehost::db::ParseRecordFile(good, kMagic, "test file", views, why)) << why;
    std::vector<PersistentRecord> owned;
    for (const pagehost::db::RecordView& v : views) {
        EXPECT_GE(v.data, good.data());
        EXPECT_LE(v.data + v.size, good.data() + good.size());
        owned.push_back(v.Owned());
    }
    ExpectSame(owned, want);

    const auto changed = [&good](size_t at, std::vector<uint8> with, size_t cut = 0) {
        std::vector<uint8> bytes = good;
        std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        bytes.resize(bytes.size() - cut);
        return bytes;
    };
    std::vector<uint8> trailing = good;
    trailing.push_back(0);
    // The first record's header starts at 16, the second's at 40 (the first has no bytes).
    struct Case {
        std::vector<uint8> bytes;
        const char* why;
    };
    const Case cases[] = {
        {changed(0, {'X'}), "not a test file"},
        {changed(8, {2}), "unknown format version 2"},
        {changed(12, {0xFF, 0xFF, 0xFF, 0x7F}), "truncated at record 4"},
        {changed(0, {}, 1), "truncated at record 3"},
        {changed(0, {}, good.size() - 50), "truncated at record 2"},
        {changed(40, {0xFF, 0xFF, 0xFF, 0xFF}), "record 2 has UID 0xFFFFFFFF, which no object may have"},
        {trailing, "unexpected bytes after the last record"},
    };
    for (const Case& c : cases) {
        std::vector<pagehost::db::RecordView> inPlace;
        std::vector<PersistentRecord> copies;
        std::string whyInPlace, whyCopies;
        EXPECT_FALSE(pagehost::db::ParseRecordFile(c.bytes, kMagic, "test file", inPlace, whyInPlace));
        EXPECT_FALSE(pagehost::db::ParseRecordFile(c.bytes, kMagic, "test file", copies, whyCopies));
        EXPECT_EQ(whyInPlace, c.why);
        EXPECT_EQ(whyCopies, c.why);
    }
}

}  // namespace
