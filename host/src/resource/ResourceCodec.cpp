// Encoding and decoding of compiled resource blobs. The decoder trusts nothing in the blob: every
// count and length is checked against the bytes left before anything is allocated or read, so a
// corrupt plug-in file yields a one-line reason instead of a crash or a huge allocation.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PAGEHOST_CRC_BY_CLMUL 1
#endif

#include "resource/ResourceFormat.h"
#include "resource/ResourceSet.h"

namespace pagehost::res {

namespace {

// The CRC of each byte value (row 0), and in row k the CRC of that byte followed by k zero bytes:
// eight bytes are folded in at once, each by its own row.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (size_t row = 1; row < tables.size(); ++row) {
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t c = tables[row - 1][i];
            tables[row][i] = (c >> 8) ^ tables[0][c & 0xFF];
        }
    }
    return tables;
}

// Each record is transferred by one function template (TransferChunk, TransferWidget) that
// both the Writer and the Reader run, as streams' ReadWrite does: the order and kind of every
// field is written once, so the encoder and the decoder cannot drift apart.

// ---- writing ----

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t v) { out_.push_back(v); }
    void U16(uint16_t v) {
        for (int i = 0; i < 2; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F64(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U64(bits);
    }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void Count(size_t n) { U32(static_cast<uint32_t>(n)); }
    void Str(const std::string& s) {
        Count(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Bytes(const std::vector<uint8_t>& bytes) {
        Count(bytes.size());
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    void Version(const res::Version& v) {
        U16(v.major);
        U16(v.minor);
    }
    void Map(const std::map<std::string, std::string>& map) {
        Count(map.size());
        for (const auto& [name, value] : map) {
            Str(name);
            Str(value);
        }
    }
    template <typename T, typename Each>
    void One(const std::optional<T>& value, Each each) {
        if (value) each(*value);
    }
    template <typename T, typename Each>
    void List(const std::vector<T>& items, size_t /*minSize*/, Each each) {
        Count(items.size());
        for (const T& item : items) each(item);
    }
    // The actions that have a role, each as (action ID, role).
    template <typename Each>
    void Roles(const std::vector<ActionDef>& actions, Each each) {
        Count(static_cast<size_t>(std::count_if(actions.begin(), actions.end(),
                                                [](const ActionDef& a) { return !a.role.empty(); })));
        for (const ActionDef& a : actions) {
            if (!a.role.empty()) each(a.actionID, a.role);
        }
    }
    bool Enter(int /*depth*/) { return true; }

private:
    std::vector<uint8_t>& out_;
};

// ---- reading ----

// Reads one chunk's payload. The first fault sticks: later reads answer zero values and the
// caller checks ok() once at the end of the chunk. The reads themselves are small and inline;
// only the fault's message is built out of line.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    size_t left() const { return size_ - pos_; }
    void Fail(const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        error_ = why;
    }

    [[gnu::always_inline]] void U32(uint32_t& v) {
        v = ok_ && left() >= 4 ? Load32() : Short("a 32-bit number");
    }
    void I32(int32_t& v) {
        uint32_t u = 0;
        U32(u);
        v = static_cast<int32_t>(u);
    }
    void F64(double& v) {
        uint64_t bits = 0;
        if (ok_ && left() >= 8) {
            for (int i = 7; i >= 0; --i) bits = (bits << 8) | data_[pos_ + static_cast<size_t>(i)];
            pos_ += 8;
        } else {
            Short("a real number");
        }
        std::memcpy(&v, &bits, sizeof v);
    }
    void Bool(bool& v) {
        if (!ok_ || left() < 1) {
            Short("a byte");
            v = false;
            return;
        }
        const uint8_t b = data_[pos_++];
        if (b > 1) BadFlag(b);
        v = b == 1;
    }
    [[gnu::always_inline]] void Str(std::string& s) {
        const std::string_view view = View("string");
        s = std::string(view);
    }
    void Bytes(std::vector<uint8_t>& bytes) {
        const size_t n = Length("data");
        bytes.assign(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
    }
    void Version(res::Version& v) {
        v.major = U16();
        v.minor = U16();
    }
    // The encoder writes a map in its order, so each name goes at the end; a name out of order is
    // placed where it belongs, and a name given twice is refused once the map is read.
    void Map(std::map<std::string, std::string>& map) {
        const uint32_t n = Count(8);
        bool twice = false;
        for (uint32_t i = 0; i < n && ok_; ++i) {
            const std::string_view name = View("string");
            const std::string_view value = View("string");
            if (!ok_) return;
            const size_t before = map.size();
            map.emplace_hint(map.end(), std::piecewise_construct, std::forward_as_tuple(name),
                             std::forward_as_tuple(value));
            if (map.size() == before) twice = true;
        }
        if (ok_ && twice) Fail("widget property named twice");
    }
    template <typename T, typename Each>
    void One(std::optional<T>& value, Each each) {
        each(value.emplace());
    }
    // Each element takes at least `minSize` bytes: a count the remaining bytes cannot hold is
    // refused before anything is reserved, which keeps a corrupt count from asking for gigabytes.
    // Room is made for the whole list at once, up to kMaxReserved elements: a count the bytes
    // could hold but whose elements turn out damaged reserves little at each level of nesting.
    template <typename T, typename Each>
    void List(std::vector<T>& items, size_t minSize, Each each) {
        const uint32_t n = Count(minSize);
        items.reserve(items.size() + std::min<size_t>(n, kMaxReserved));
        for (uint32_t i = 0; i < n && ok_; ++i) each(items.emplace_back());
    }
    // Each role goes to the action of its ID, which the actions chunk read before defines (the
    // first action of that ID, found through the actions sorted by ID once per chunk).
    template <typename Each>
    void Roles(std::vector<ActionDef>& actions, Each each) {
        const uint32_t n = Count(8);
        if (n == 0) return;
        std::vector<std::pair<uint32_t, size_t>> byID;
        byID.reserve(actions.size());
        for (size_t i = 0; i < actions.size(); ++i) byID.emplace_back(actions[i].actionID, i);
        std::sort(byID.begin(), byID.end());
        for (uint32_t i = 0; i < n && ok_; ++i) {
            uint32_t id = 0;
            std::string role;
            each(id, role);
            if (!ok_) return;
            const auto found = std::lower_bound(byID.begin(), byID.end(), std::make_pair(id, size_t{0}));
            if (found == byID.end() || found->first != id) {
                Fail("role of action " + std::to_string(id) + ", which the actions before it do not define");
                continue;
            }
            ActionDef& action = actions[found->second];
            if (role.empty())
                Fail("empty role for action " + std::to_string(id));
            else if (!action.role.empty())
                Fail("action " + std::to_string(id) + " given two roles");
            else
                action.role = std::move(role);
        }
    }
    bool Enter(int depth) {
        if (depth <= kMaxWidgetDepth) return true;
        Fail("widgets nested deeper than " + std::to_string(kMaxWidgetDepth) + " levels");
        return false;
    }

private:
    uint32_t Load32() {
        const uint8_t* p = data_ + pos_;
        pos_ += 4;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    uint16_t U16() {
        if (!ok_ || left() < 2) return static_cast<uint16_t>(Short("a 16-bit number"));
        const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t Count(size_t minSize) {
        uint32_t n = 0;
        U32(n);
        if (ok_ && minSize > 0 && n > left() / minSize) {
            TooMany(n);
            return 0;
        }
        return ok_ ? n : 0;
    }
    // The length of a string or of data that follows; 0 (and a fault) when it runs past the end.
    [[gnu::always_inline]] size_t Length(const char* what) {
        uint32_t n = 0;
        U32(n);
        if (!ok_) return 0;
        if (n > left()) {
            TooLong(what, n);
            return 0;
        }
        return n;
    }
    // The bytes of a string that follows, read in place: empty after a fault.
    [[gnu::always_inline]] std::string_view View(const char* what) {
        const size_t n = Length(what);
        const std::string_view view(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return view;
    }
    // The faults, out of line: the reads above stay small enough to be inlined.
    [[gnu::noinline, gnu::cold]] uint32_t Short(const char* what) {
        Fail(std::string("chunk ends inside ") + what);
        return 0;
    }
    [[gnu::noinline, gnu::cold]] void BadFlag(uint8_t b) {
        Fail("flag byte " + std::to_string(b) + " is neither 0 nor 1");
    }
    [[gnu::noinline, gnu::cold]] void TooMany(uint32_t n) {
        Fail("count " + std::to_string(n) + " runs past the end of the chunk");
    }
    [[gnu::noinline, gnu::cold]] void TooLong(const char* what, uint32_t n) {
        Fail(std::string(what) + " length " + std::to_string(n) + " runs past the end of the chunk");
    }

    static constexpr size_t kMaxReserved = 1024;

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
    std::string error_;
};

// ---- the records, for both ----

// Smallest encodings, used to bound element counts.
constexpr size_t kMinWidget = 4 + 4 + 4 + 16 + 4 + 4 + 4;

template <typename X, typename W>
void TransferWidget(X& x, W& widget, int depth) {
    if (!x.Enter(depth)) return;
    x.U32(widget.widgetID);
    x.Str(widget.kind);
    x.U32(widget.bossClass);
    for (auto& f : widget.frame) x.I32(f);
    x.Str(widget.text);
    x.Map(widget.properties);
    x.List(widget.children, kMinWidget, [&](auto& child) { TransferWidget(x, child, depth + 1); });
}

// The chunk kinds, in the order they are written.
constexpr uint32_t kChunkOrder[] = {kChunkVersion,         kChunkDependencies, kChunkClasses,
                                    kChunkImplementations, kChunkAliases,      kChunkStrings,
                                    kChunkLocaleIndexes,   kChunkActions,      kChunkActionRoles,
                                    kChunkMenus,           kChunkViews,        kChunkPanels,
                                    kChunkButtonTips,      kChunkIcons};

// Transfers the payload of the chunk `tag` of `set` (a const set when writing); answers false
// for a kind this host does not know.
template <typename X, typename Set>
bool TransferChunk(X& x, uint32_t tag, Set& set) {
    switch (tag) {
        case kChunkVersion:
            x.One(set.version, [&](auto& v) {
                x.U32(v.pluginID);
                x.Str(v.name);
                x.Version(v.version);
                x.Version(v.hostVersion);
            });
            return true;
        case kChunkDependencies:
            x.List(set.dependencies, 12, [&](auto& d) {
                x.U32(d.pluginID);
                x.Str(d.name);
                x.Version(d.version);
            });
            return true;
        case kChunkClasses:
            x.List(set.classes, 17, [&](auto& c) {
                x.U32(c.classID);
                x.U32(c.parentID);
                x.Bool(c.addIn);
                x.I32(c.line);
                x.List(c.bindings, 8, [&](auto& b) {
                    x.U32(b.interfaceID);
                    x.U32(b.implementationID);
                });
            });
            return true;
        case kChunkImplementations:
            x.List(set.implementations, 4, [&](auto& id) { x.U32(id); });
            return true;
        case kChunkAliases:
            x.List(set.aliases, 8, [&](auto& a) {
                x.U32(a.aliasID);
                x.U32(a.targetID);
            });
            return true;
        case kChunkStrings:
            x.List(set.stringTables, 12, [&](auto& t) {
                x.U32(t.id);
                x.Str(t.locale);
                x.List(t.entries, 8, [&](auto& e) {
                    x.Str(e.first);
                    x.Str(e.second);
                });
            });
            return true;
        case kChunkLocaleIndexes:
            x.List(set.localeIndexes, 12, [&](auto& index) {
                x.U32(index.id);
                x.Str(index.kind);
                x.List(index.entries, 8, [&](auto& e) {
                    x.Str(e.first);
                    x.U32(e.second);
                });
            });
            return true;
        case kChunkActions:
            x.List(set.actions, 29, [&](auto& a) {
                x.U32(a.componentBoss);
                x.U32(a.actionID);
                x.Str(a.name);
                x.Str(a.area);
                x.U32(a.type);
                x.U32(a.enabling);
                x.U32(a.selectability);
                x.Bool(a.userEditable);
            });
            return true;
        case kChunkActionRoles:
            x.Roles(set.actions, [&](auto& id, auto& role) {
                x.U32(id);
                x.Str(role);
            });
            return true;
        case kChunkMenus:
            x.List(set.menus, 20, [&](auto& m) {
                x.U32(m.actionID);
                x.Str(m.path);
                x.F64(m.position);
                x.U32(m.flags);
            });
            return true;
        case kChunkViews:
            x.List(set.views, 8 + kMinWidget, [&](auto& v) {
                x.U32(v.id);
                x.Str(v.type);
                TransferWidget(x, v.root, 1);
            });
            return true;
        case kChunkPanels:
            x.List(set.panels, 30, [&](auto& p) {
                x.U32(p.viewID);
                x.U32(p.widgetID);
                x.U32(p.showActionID);
                x.Str(p.name);
                x.Bool(p.shown);
                x.Str(p.menuPath);
                x.F64(p.menuPosition);
            });
            return true;
        case kChunkButtonTips:
            x.List(set.buttonTips, 8, [&](auto& t) {
                x.U32(t.id);
                x.List(t.tips, 8, [&](auto& tip) {
                    x.U32(tip.widgetID);
                    x.Str(tip.text);
                });
            });
            return true;
        case kChunkIcons:
            x.List(set.icons, 9, [&](auto& icon) {
                x.U32(icon.id);
                x.Bool(icon.rollover);
                x.Bytes(icon.png);
            });
            return true;
        default:
            return false;
    }
}

std::string TagName(uint32_t tag) {
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((tag >> (8 * i)) & 0xFF);
        name += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return name;
}

uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

#ifdef PAGEHOST_CRC_BY_CLMUL
// `a` carried forward (its low half times the low half of `k`, its high half times the high
// half), then the next 16 bytes added.
__attribute__((target("pclmul,sse4.1"))) inline __m128i CrcFold(__m128i a, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)),
                         next);
}

// The CRC state `c` carried over `size` bytes (a multiple of 16, at least 64) by carry-less
// multiplication: four 16-byte lanes are folded forward 64 bytes at a time, then into one lane,
// which is reduced to 64 and then to 32 bits (Barrett). The constants are powers of x modulo the
// polynomial, bit-reflected as the bytes are: x^(512+32), x^(512-32) fold 64 bytes ahead,
// x^(128+32), x^(128-32) 16 bytes, x^64 the last 64 bits, and the polynomial with its quotient
// x^64 / P for the reduction.
__attribute__((target("pclmul,sse4.1"))) uint32_t CrcFoldByClmul(const uint8_t* data, size_t size,
                                                                 uint32_t c) {
    const __m128i fold64 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i fold16 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i fold8 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    const auto load = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };

    __m128i x1 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = load(data + 16);
    __m128i x3 = load(data + 32);
    __m128i x4 = load(data + 48);
    size_t at = 64;
    for (; at + 64 <= size; at += 64) {
        x1 = CrcFold(x1, fold64, load(data + at));
        x2 = CrcFold(x2, fold64, load(data + at + 16));
        x3 = CrcFold(x3, fold64, load(data + at + 32));
        x4 = CrcFold(x4, fold64, load(data + at + 48));
    }
    x1 = CrcFold(x1, fold16, x2);
    x1 = CrcFold(x1, fold16, x3);
    x1 = CrcFold(x1, fold16, x4);
    for (; at + 16 <= size; at += 16) x1 = CrcFold(x1, fold16, load(data + at));

    // 128 bits to 64: the low half times x^(128-32) onto the high half.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, fold16, 0x10));
    // 64 to 32 bits, then the Barrett reduction.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), fold8, 0x00));
    __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), barrett, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, q), 1));
}
#endif

}  // namespace

uint32_t ResourceChecksum(const uint8_t* data, size_t size) {
    static const CrcTables t = MakeCrcTables();
    uint32_t c = 0xFFFFFFFFu;
    size_t i = 0;
#ifdef PAGEHOST_CRC_BY_CLMUL
    static const bool clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    if (clmul && size >= 64) {
        const size_t folded = size & ~size_t{15};
        c = CrcFoldByClmul(data, folded, c);
        i = folded;
    }
#endif
    for (; i + 8 <= size; i += 8) {
        const uint32_t a = LoadU32(data + i) ^ c;
        const uint32_t b = LoadU32(data + i + 4);
        c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][b & 0xFF] ^
            t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
    }
    for (; i < size; ++i) c = t[0][(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> EncodeResources(const ResourceSet& set) {
    std::vector<uint8_t> body;
    for (uint32_t tag : kChunkOrder) {
        Writer w(body);
        const size_t chunkAt = body.size();
        w.U32(tag);
        w.U32(0);
        const size_t start = body.size();
        TransferChunk(w, tag, set);
        const size_t length = body.size() - start;
        // A kind the set has nothing of is left out: its payload is no more than an empty count
        // (every record takes bytes of its own, so a list with one is longer).
        if (length <= 4) {
            body.resize(chunkAt);
            continue;
        }
        for (int i = 0; i < 4; ++i) body[start - 4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }

    std::vector<uint8_t> blob;
    blob.reserve(kResourceHeaderSize + body.size());
    blob.insert(blob.end(), std::begin(kResourceMagic), std::end(kResourceMagic));
    Writer w(blob);
    w.U16(kResourceFormatVersion);
    w.U16(0);
    w.Count(body.size());
    w.U32(ResourceChecksum(body.data(), body.size()));
    blob.insert(blob.end(), body.begin(), body.end());
    return blob;
}

bool DecodeResources(const std::vector<uint8_t>& blob, ResourceSet& out, std::string& error) {
    return DecodeResources(blob.data(), blob.size(), out, error);
}

bool DecodeResources(const uint8_t* data, size_t size, ResourceSet& out, std::string& error) {
    const auto fail = [&error](const std::string& why) {
        error = "corrupt resources: " + why;
        return false;
    };
    if (size < kResourceHeaderSize) {
        return fail("blob of " + std::to_string(size) + " bytes is shorter than its header");
    }
    if (std::memcmp(data, kResourceMagic, sizeof kResourceMagic) != 0) return fail("bad magic");
    const uint16_t version = static_cast<uint16_t>(data[4] | (data[5] << 8));
    if (version != kResourceFormatVersion) {
        return fail("unsupported format version " + std::to_string(version) + " (this host reads " +
                    std::to_string(kResourceFormatVersion) + ")");
    }
    const uint16_t flags = static_cast<uint16_t>(data[6] | (data[7] << 8));
    if (flags != 0) return fail("unknown header flags " + std::to_string(flags));
    const uint32_t bodyLength = LoadU32(data + 8);
    const size_t available = size - kResourceHeaderSize;
    if (bodyLength > available) {
        return fail("truncated: header announces " + std::to_string(bodyLength) + " bytes, " +
                    std::to_string(available) + " present");
    }
    if (bodyLength < available)
        return fail(std::to_string(available - bodyLength) + " stray bytes after the body");
    const uint8_t* body = data + kResourceHeaderSize;
    if (ResourceChecksum(body, bodyLength) != LoadU32(data + 12)) return fail("checksum mismatch");

    ResourceSet set;
    // The kinds read so far: those this host knows by their place in kChunkOrder, others by tag.
    uint32_t seenKnown = 0;
    static_assert(std::size(kChunkOrder) <= 32, "one bit a known kind");
    std::set<uint32_t> seenOthers;
    size_t pos = 0;
    while (pos < bodyLength) {
        if (bodyLength - pos < 8) return fail("chunk header cut off at offset " + std::to_string(pos));
        const uint32_t tag = LoadU32(body + pos);
        const uint32_t length = LoadU32(body + pos + 4);
        pos += 8;
        const auto name = [tag] { return "'" + TagName(tag) + "' chunk"; };
        if (length > bodyLength - pos) return fail(name() + " runs past the end of the body");
        const auto kind = std::find(std::begin(kChunkOrder), std::end(kChunkOrder), tag);
        bool again = false;
        if (kind != std::end(kChunkOrder)) {
            const uint32_t bit = 1u << (kind - std::begin(kChunkOrder));
            again = (seenKnown & bit) != 0;
            seenKnown |= bit;
        } else {
            again = !seenOthers.insert(tag).second;
        }
        if (again) return fail(name() + " appears twice");
        Reader r(body + pos, length);
        // A kind added after this reader was written is skipped: that keeps older hosts working.
        const bool known = TransferChunk(r, tag, set);
        if (!r.ok()) return fail(name() + ": " + r.error());
        // Known chunks must be consumed exactly; leftovers mean the payload is not what it says.
        if (known && r.left() != 0) {
            return fail(name() + ": " + std::to_string(r.left()) + " unread bytes at its end");
        }
        pos += length;
    }
    out = std::move(set);
    error.clear();
    return true;
}

}  // namespace pagehost::res
