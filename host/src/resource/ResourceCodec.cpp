// Encoding and decoding of compiled resource blobs. The decoder trusts nothing in the blob: every
// count and length is checked against the bytes left before anything is allocated or read, so a
// corrupt plug-in file yields a one-line reason instead of a crash or a huge allocation.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <set>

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
// caller checks ok() once at the end of the chunk.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    size_t left() const { return size_ - pos_; }
    void Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
    }

    void U32(uint32_t& v) {
        uint8_t b[4] = {0, 0, 0, 0};
        Take(b, 4, "a 32-bit number");
        v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
            (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    void I32(int32_t& v) {
        uint32_t u = 0;
        U32(u);
        v = static_cast<int32_t>(u);
    }
    void F64(double& v) {
        uint8_t b[8] = {};
        Take(b, 8, "a real number");
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
        std::memcpy(&v, &bits, sizeof v);
    }
    void Bool(bool& v) {
        uint8_t b = 0;
        Take(&b, 1, "a byte");
        if (b > 1) Fail("flag byte " + std::to_string(b) + " is neither 0 nor 1");
        v = b == 1;
    }
    void Str(std::string& s) {
        const size_t n = Length("string");
        s.assign(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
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
    void Map(std::map<std::string, std::string>& map) {
        const uint32_t n = Count(8);
        for (uint32_t i = 0; i < n && ok(); ++i) {
            std::string name;
            Str(name);
            Str(map[name]);
        }
        if (ok() && map.size() != n) Fail("widget property named twice");
    }
    template <typename T, typename Each>
    void One(std::optional<T>& value, Each each) {
        each(value.emplace());
    }
    // Each element takes at least `minSize` bytes: a count the remaining bytes cannot hold is
    // refused before anything is reserved, which keeps a corrupt count from asking for gigabytes.
    template <typename T, typename Each>
    void List(std::vector<T>& items, size_t minSize, Each each) {
        const uint32_t n = Count(minSize);
        for (uint32_t i = 0; i < n && ok(); ++i) {
            T item{};
            each(item);
            items.push_back(std::move(item));
        }
    }
    // Each role goes to the action of its ID, which the actions chunk read before defines.
    template <typename Each>
    void Roles(std::vector<ActionDef>& actions, Each each) {
        const uint32_t n = Count(8);
        for (uint32_t i = 0; i < n && ok(); ++i) {
            uint32_t id = 0;
            std::string role;
            each(id, role);
            if (!ok()) return;
            const auto action = std::find_if(actions.begin(), actions.end(),
                                             [id](const ActionDef& a) { return a.actionID == id; });
            if (action == actions.end())
                Fail("role of action " + std::to_string(id) + ", which the actions before it do not define");
            else if (role.empty())
                Fail("empty role for action " + std::to_string(id));
            else if (!action->role.empty())
                Fail("action " + std::to_string(id) + " given two roles");
            else
                action->role = std::move(role);
        }
    }
    bool Enter(int depth) {
        if (depth <= kMaxWidgetDepth) return true;
        Fail("widgets nested deeper than " + std::to_string(kMaxWidgetDepth) + " levels");
        return false;
    }

private:
    uint16_t U16() {
        uint8_t b[2] = {0, 0};
        Take(b, 2, "a 16-bit number");
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint32_t Count(size_t minSize) {
        uint32_t n = 0;
        U32(n);
        if (ok() && minSize > 0 && n > left() / minSize) {
            Fail("count " + std::to_string(n) + " runs past the end of the chunk");
            return 0;
        }
        return ok() ? n : 0;
    }
    // The length of a string or of data that follows; 0 (and a fault) when it runs past the end.
    size_t Length(const char* what) {
        uint32_t n = 0;
        U32(n);
        if (!ok()) return 0;
        if (n > left()) {
            Fail(std::string(what) + " length " + std::to_string(n) + " runs past the end of the chunk");
            return 0;
        }
        return n;
    }
    void Take(uint8_t* into, size_t n, const char* what) {
        if (!ok()) return;
        if (left() < n) {
            Fail(std::string("chunk ends inside ") + what);
            return;
        }
        std::memcpy(into, data_ + pos_, n);
        pos_ += n;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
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

}  // namespace

uint32_t ResourceChecksum(const uint8_t* data, size_t size) {
    static const CrcTables t = MakeCrcTables();
    uint32_t c = 0xFFFFFFFFu;
    size_t i = 0;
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
    const auto fail = [&error](const std::string& why) {
        error = "corrupt resources: " + why;
        return false;
    };
    if (blob.size() < kResourceHeaderSize) {
        return fail("blob of " + std::to_string(blob.size()) + " bytes is shorter than its header");
    }
    if (std::memcmp(blob.data(), kResourceMagic, sizeof kResourceMagic) != 0) return fail("bad magic");
    const uint16_t version = static_cast<uint16_t>(blob[4] | (blob[5] << 8));
    if (version != kResourceFormatVersion) {
        return fail("unsupported format version " + std::to_string(version) + " (this host reads " +
                    std::to_string(kResourceFormatVersion) + ")");
    }
    const uint16_t flags = static_cast<uint16_t>(blob[6] | (blob[7] << 8));
    if (flags != 0) return fail("unknown header flags " + std::to_string(flags));
    const uint32_t bodyLength = LoadU32(blob.data() + 8);
    const size_t available = blob.size() - kResourceHeaderSize;
    if (bodyLength > available) {
        return fail("truncated: header announces " + std::to_string(bodyLength) + " bytes, " +
                    std::to_string(available) + " present");
    }
    if (bodyLength < available)
        return fail(std::to_string(available - bodyLength) + " stray bytes after the body");
    const uint8_t* body = blob.data() + kResourceHeaderSize;
    if (ResourceChecksum(body, bodyLength) != LoadU32(blob.data() + 12)) return fail("checksum mismatch");

    ResourceSet set;
    std::set<uint32_t> seen;
    size_t pos = 0;
    while (pos < bodyLength) {
        if (bodyLength - pos < 8) return fail("chunk header cut off at offset " + std::to_string(pos));
        const uint32_t tag = LoadU32(body + pos);
        const uint32_t length = LoadU32(body + pos + 4);
        pos += 8;
        const std::string name = "'" + TagName(tag) + "' chunk";
        if (length > bodyLength - pos) return fail(name + " runs past the end of the body");
        if (!seen.insert(tag).second) return fail(name + " appears twice");
        Reader r(body + pos, length);
        // A kind added after this reader was written is skipped: that keeps older hosts working.
        const bool known = TransferChunk(r, tag, set);
        if (!r.ok()) return fail(name + ": " + r.error());
        // Known chunks must be consumed exactly; leftovers mean the payload is not what it says.
        if (known && r.left() != 0) {
            return fail(name + ": " + std::to_string(r.left()) + " unread bytes at its end");
        }
        pos += length;
    }
    out = std::move(set);
    error.clear();
    return true;
}

}  // namespace pagehost::res
