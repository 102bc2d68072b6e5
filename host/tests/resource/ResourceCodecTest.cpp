#include <gtest/gtest.h>

#include <cstring>

#include "ResourceFormat.h"
#include "ResourceSet.h"
#include "ResourceTestUtil.h"

namespace pagehost::res {
namespace {

using testing::Dump;
using testing::MakeFullSet;

// Hand-made blobs, so a test can put exactly the bad bytes it means into a chunk.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& U8(uint8_t x) {
        v.push_back(x);
        return *this;
    }
    Bytes& U16(uint16_t x) { return U8(static_cast<uint8_t>(x)).U8(static_cast<uint8_t>(x >> 8)); }
    Bytes& U32(uint32_t x) { return U16(static_cast<uint16_t>(x)).U16(static_cast<uint16_t>(x >> 16)); }
    Bytes& Str(const std::string& s) {
        U32(static_cast<uint32_t>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Chunk(uint32_t tag, const Bytes& payload) {
        U32(tag).U32(static_cast<uint32_t>(payload.v.size()));
        v.insert(v.end(), payload.v.begin(), payload.v.end());
        return *this;
    }
};

// Wraps a body in a valid header (length and checksum right), as the encoder would.
std::vector<uint8_t> Seal(const std::vector<uint8_t>& body) {
    Bytes b;
    b.U8('P').U8('H').U8('R').U8('S').U16(kResourceFormatVersion).U16(0);
    b.U32(static_cast<uint32_t>(body.size())).U32(ResourceChecksum(body.data(), body.size()));
    b.v.insert(b.v.end(), body.begin(), body.end());
    return b.v;
}

std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& blob) {
    return std::vector<uint8_t>(blob.begin() + kResourceHeaderSize, blob.end());
}

// The checksum is the common CRC-32 (zlib's, PNG's) at every length and alignment: the check
// value of "123456789", and a byte at a time with the polynomial over lengths that end at each
// place of the eight bytes folded in at once and of the 16- and 64-byte blocks folded by
// carry-less multiplication where the processor has it, started at each alignment.
TEST(ResourceCodec, ChecksumIsTheCommonCrc32) {
    const char* check = "123456789";
    EXPECT_EQ(ResourceChecksum(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    EXPECT_EQ(ResourceChecksum(nullptr, 0), 0u);
    std::vector<uint8_t> bytes(16 + 3 * 64 + 40);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    for (size_t start = 0; start < 16; ++start) {
        for (size_t size = 0; start + size <= bytes.size(); ++size) {
            uint32_t c = 0xFFFFFFFFu;
            for (size_t i = start; i < start + size; ++i) {
                c ^= bytes[i];
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            EXPECT_EQ(ResourceChecksum(bytes.data() + start, size), c ^ 0xFFFFFFFFu) << start << " " << size;
        }
    }
}

TEST(ResourceCodec, FullSetSurvivesEncodeAndDecode) {
    const ResourceSet original = MakeFullSet();
    ResourceSet decoded;
    std::string error;
    ASSERT_TRUE(DecodeResources(EncodeResources(original), decoded, error)) << error;
    EXPECT_EQ(Dump(decoded), Dump(original));
}

TEST(ResourceCodec, EmptySetHasNoVersionAfterRoundTrip) {
    ResourceSet decoded = MakeFullSet();
    std::string error;
    ASSERT_TRUE(DecodeResources(EncodeResources(ResourceSet{}), decoded, error)) << error;
    EXPECT_FALSE(decoded.version.has_value());
    EXPECT_EQ(Dump(decoded), Dump(ResourceSet{}));
}

TEST(ResourceCodec, ChunkOfUnknownKindIsSkipped) {
    // A newer compiler may add kinds; an older host must still read the ones it knows.
    Bytes body;
    body.Chunk(ChunkTag('P', 'R', 'O', 'D'), Bytes().U32(7).Str("later"));
    body.Chunk(kChunkImplementations, Bytes().U32(1).U32(0x11AD0A));
    ResourceSet decoded;
    std::string error;
    ASSERT_TRUE(DecodeResources(Seal(body.v), decoded, error)) << error;
    EXPECT_EQ(decoded.implementations, std::vector<uint32_t>{0x11AD0A});
}

// An action's role is optional: a set without roles encodes as it did before roles existed, so
// plug-in files written then read unchanged, and roles read back onto their own actions.
TEST(ResourceCodec, ActionRolesAreOptional) {
    // The actions chunk as written before roles: component, ID, name, area, type, enabling,
    // selectability, editable.
    const Bytes actions = Bytes()
                              .U32(2)
                              .U32(0x11AD00)
                              .U32(0x11AD36)
                              .Str("#ZK#11ADkKestrinToolsSwatch4Key")
                              .Str("#ZK#11ADkKestrinActionAreaKey")
                              .U32(0)
                              .U32(0x1)
                              .U32(0)
                              .U8(1)
                              .U32(0x11AD00)
                              .U32(0x11AD40)
                              .Str("#ZK#11ADkKestrinToolsSwatch4Key")
                              .Str("#ZK#11ADkKestrinActionAreaKey")
                              .U32(0)
                              .U32(0x1)
                              .U32(0)
                              .U8(0);
    struct Case {
        const char* name;
        std::vector<uint8_t> blob;
        const char* apply;   // the role read for 0x11AD36
        const char* assign;  // and for 0x11AD40
    };
    ResourceSet withoutRoles;
    withoutRoles.actions = {{0x11AD00, 0x11AD36, "#ZK#11ADkKestrinToolsSwatch4Key",
                             "#ZK#11ADkKestrinActionAreaKey", 0, 0x1, 0, true, ""},
                            {0x11AD00, 0x11AD40, "#ZK#11ADkKestrinToolsSwatch4Key",
                             "#ZK#11ADkKestrinActionAreaKey", 0, 0x1, 0, false, ""}};
    ResourceSet oneRole = withoutRoles;
    oneRole.actions[1].role = "assign slot";
    ResourceSet bothRoles = oneRole;
    bothRoles.actions[0].role = "apply slot";
    const Case cases[] = {
        {"written before roles", Seal(Bytes().Chunk(kChunkActions, actions).v), "", ""},
        {"encoded without roles", EncodeResources(withoutRoles), "", ""},
        {"one role", EncodeResources(oneRole), "", "assign slot"},
        {"both roles", EncodeResources(bothRoles), "apply slot", "assign slot"},
        {"roles written by hand",
         Seal(Bytes()
                  .Chunk(kChunkActions, actions)
                  .Chunk(kChunkActionRoles,
                         Bytes().U32(2).U32(0x11AD40).Str("assign slot").U32(0x11AD36).Str("apply slot"))
                  .v),
         "apply slot", "assign slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSet decoded;
        std::string error;
        ASSERT_TRUE(DecodeResources(c.blob, decoded, error)) << error;
        ASSERT_EQ(decoded.actions.size(), 2u);
        EXPECT_EQ(decoded.actions[0].actionID, 0x11AD36u);
        EXPECT_EQ(decoded.actions[0].role, c.apply);
        EXPECT_FALSE(decoded.actions[1].userEditable);
        EXPECT_EQ(decoded.actions[1].role, c.assign);
    }
    // Without roles the blob is the one written before roles, byte for byte.
    EXPECT_EQ(EncodeResources(withoutRoles), Seal(Bytes().Chunk(kChunkActions, actions).v));
}

TEST(ResourceCodec, FailedDecodeLeavesTheOutputAlone) {
    ResourceSet out = MakeFullSet();
    std::string error;
    EXPECT_FALSE(DecodeResources({1, 2, 3}, out, error));
    EXPECT_EQ(Dump(out), Dump(MakeFullSet()));
}

struct CorruptCase {
    const char* name;
    std::vector<uint8_t> blob;
    const char* reason;  // expected part of the one-line error
};

std::vector<CorruptCase> CorruptCases() {
    const std::vector<uint8_t> good = EncodeResources(MakeFullSet());
    const std::vector<uint8_t> goodBody = BodyOf(good);
    std::vector<CorruptCase> cases;

    cases.push_back({"empty", {}, "shorter than its header"});
    cases.push_back(
        {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 10), "shorter than its header"});
    auto magic = good;
    magic[0] = 'X';
    cases.push_back({"bad magic", magic, "bad magic"});
    auto version = good;
    version[4] = 2;
    cases.push_back({"newer version", version, "unsupported format version 2"});
    auto flags = good;
    flags[6] = 1;
    cases.push_back({"flags", flags, "unknown header flags"});
    cases.push_back({"body cut", std::vector<uint8_t>(good.begin(), good.end() - 1), "truncated"});
    auto longer = good;
    longer.push_back(0);
    cases.push_back({"stray bytes", longer, "stray bytes"});
    auto flipped = good;
    flipped[good.size() / 2] ^= 0x40;
    cases.push_back({"flipped bit", flipped, "checksum mismatch"});

    cases.push_back({"chunk header cut", Seal({1, 2, 3, 4, 5}), "chunk header cut off"});
    cases.push_back({"chunk past body", Seal(Bytes().U32(kChunkAliases).U32(100).U32(1).v),
                     "runs past the end of the body"});
    auto twice = goodBody;
    twice.insert(twice.end(), goodBody.begin(), goodBody.end());
    cases.push_back({"chunk twice", Seal(twice), "appears twice"});
    cases.push_back(
        {"number cut", Seal(Bytes().Chunk(kChunkVersion, Bytes().U16(1)).v), "chunk ends inside"});
    cases.push_back({"leftover bytes",
                     Seal(Bytes().Chunk(kChunkAliases, Bytes().U32(1).U32(5).U32(6).U8(0)).v),
                     "1 unread bytes"});
    cases.push_back({"huge count", Seal(Bytes().Chunk(kChunkDependencies, Bytes().U32(0xFFFFFFFF)).v),
                     "count 4294967295 runs past the end of the chunk"});
    cases.push_back({"huge string",
                     Seal(Bytes().Chunk(kChunkVersion, Bytes().U32(1).U32(0xFFFFFFF0).U32(0).U32(0)).v),
                     "string length 4294967280 runs past"});
    cases.push_back({"huge icon",
                     Seal(Bytes().Chunk(kChunkIcons, Bytes().U32(1).U32(9).U8(0).U32(1000).U32(0)).v),
                     "data length 1000 runs past"});
    cases.push_back({"bad flag byte",
                     Seal(Bytes().Chunk(kChunkClasses, Bytes().U32(1).U32(1).U32(0).U8(7).U32(0).U32(0)).v),
                     "flag byte 7 is neither 0 nor 1"});
    // A role belongs to an action the actions chunk before it defines, once, and is not empty.
    const Bytes oneAction = Bytes().U32(1).U32(0x11AD00).U32(7).Str("").Str("").U32(0).U32(0).U32(0).U8(1);
    cases.push_back({"role of an undefined action",
                     Seal(Bytes()
                              .Chunk(kChunkActions, oneAction)
                              .Chunk(kChunkActionRoles, Bytes().U32(1).U32(8).Str("x"))
                              .v),
                     "role of action 8, which the actions before it do not define"});
    cases.push_back({"roles before the actions",
                     Seal(Bytes()
                              .Chunk(kChunkActionRoles, Bytes().U32(1).U32(7).Str("x"))
                              .Chunk(kChunkActions, oneAction)
                              .v),
                     "role of action 7, which the actions before it do not define"});
    cases.push_back({"empty role",
                     Seal(Bytes()
                              .Chunk(kChunkActions, oneAction)
                              .Chunk(kChunkActionRoles, Bytes().U32(1).U32(7).Str(""))
                              .v),
                     "empty role for action 7"});
    cases.push_back({"two roles",
                     Seal(Bytes()
                              .Chunk(kChunkActions, oneAction)
                              .Chunk(kChunkActionRoles, Bytes().U32(2).U32(7).Str("a").U32(7).Str("b"))
                              .v),
                     "action 7 given two roles"});
    // Each widget holds one child: deeper than the limit must be refused, not recursed into.
    Bytes deep;
    deep.U32(1).U32(4003).Str("dialog");
    for (int i = 0; i <= kMaxWidgetDepth; ++i) {
        deep.U32(0).Str("group-panel").U32(0).U32(0).U32(0).U32(0).U32(0).Str("").U32(0).U32(1);
    }
    deep.U32(0).Str("separator").U32(0).U32(0).U32(0).U32(0).U32(0).Str("").U32(0).U32(0);
    cases.push_back({"widgets too deep", Seal(Bytes().Chunk(kChunkViews, deep).v), "nested deeper than 64"});
    return cases;
}

TEST(ResourceCodec, CorruptBlobsAreRefusedWithAReason) {
    for (const CorruptCase& c : CorruptCases()) {
        SCOPED_TRACE(c.name);
        ResourceSet out;
        std::string error;
        EXPECT_FALSE(DecodeResources(c.blob, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "reason spans lines: " << error;
        EXPECT_EQ(error.rfind("corrupt resources: ", 0), 0u) << error;
    }
}

TEST(ResourceCodec, EveryTruncationAndByteChangeIsHandledSafely) {
    // With the checksum patched to match, structural checks alone must stop every damaged body;
    // the sanitizers of the test build turn any out-of-bounds read here into a failure.
    const std::vector<uint8_t> body = BodyOf(EncodeResources(MakeFullSet()));
    for (size_t cut = 0; cut < body.size(); ++cut) {
        ResourceSet out;
        std::string error;
        const std::vector<uint8_t> shorter(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut));
        DecodeResources(Seal(shorter), out, error);
    }
    for (size_t at = 0; at < body.size(); ++at) {
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x7F}}) {
            std::vector<uint8_t> changed = body;
            changed[at] = value;
            ResourceSet out;
            std::string error;
            if (!DecodeResources(Seal(changed), out, error)) {
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

}  // namespace
}  // namespace pagehost::res
