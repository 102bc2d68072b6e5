// Encoding and decoding of compiled resource blobs. The decoder trusts nothing in the blob: every
// count and length is checked against the bytes left before anything is allocated or read, so a
// corrupt plug-in file yields a one-line reason instead of a crash or a huge allocation.
#include <array>
#include <cstring>
#include <set>

#include "resource/ResourceFormat.h"
#include "resource/ResourceSet.h"

namespace pagehost::res {

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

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
    void Version(const res::Version& v) {
        U16(v.major);
        U16(v.minor);
    }

private:
    std::vector<uint8_t>& out_;
};

void WriteWidget(Writer& w, const Widget& widget) {
    w.U32(widget.widgetID);
    w.Str(widget.kind);
    w.U32(widget.bossClass);
    for (int32_t f : widget.frame) w.I32(f);
    w.Str(widget.text);
    w.Count(widget.properties.size());
    for (const auto& [name, value] : widget.properties) {
        w.Str(name);
        w.Str(value);
    }
    w.Count(widget.children.size());
    for (const Widget& child : widget.children) WriteWidget(w, child);
}

// Appends one chunk whose payload `fill` writes, patching the length in afterwards.
template <typename Fill>
void WriteChunk(std::vector<uint8_t>& body, uint32_t tag, Fill fill) {
    Writer w(body);
    w.U32(tag);
    const size_t lengthAt = body.size();
    w.U32(0);
    const size_t start = body.size();
    fill(w);
    const auto length = static_cast<uint32_t>(body.size() - start);
    for (int i = 0; i < 4; ++i) body[lengthAt + i] = static_cast<uint8_t>(length >> (8 * i));
}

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

    uint8_t U8() {
        uint8_t v = 0;
        Take(&v, 1, "a byte");
        return v;
    }
    uint16_t U16() {
        uint8_t b[2] = {0, 0};
        Take(b, 2, "a 16-bit number");
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint32_t U32() {
        uint8_t b[4] = {0, 0, 0, 0};
        Take(b, 4, "a 32-bit number");
        return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64() {
        uint8_t b[8] = {};
        Take(b, 8, "a real number");
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    bool Bool() {
        const uint8_t v = U8();
        if (v > 1) Fail("flag byte " + std::to_string(v) + " is neither 0 nor 1");
        return v == 1;
    }
    // A count of elements that each take at least `minSize` bytes; refuses counts the remaining
    // bytes cannot hold, which keeps a corrupt count from reserving gigabytes.
    uint32_t Count(size_t minSize) {
        const uint32_t n = U32();
        if (ok() && minSize > 0 && n > left() / minSize) {
            Fail("count " + std::to_string(n) + " runs past the end of the chunk");
            return 0;
        }
        return ok() ? n : 0;
    }
    std::string Str() {
        const uint32_t n = U32();
        if (!ok()) return {};
        if (n > left()) {
            Fail("string length " + std::to_string(n) + " runs past the end of the chunk");
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    std::vector<uint8_t> Bytes() {
        const uint32_t n = U32();
        if (!ok()) return {};
        if (n > left()) {
            Fail("data length " + std::to_string(n) + " runs past the end of the chunk");
            return {};
        }
        std::vector<uint8_t> v(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return v;
    }
    res::Version Version() {
        res::Version v;
        v.major = U16();
        v.minor = U16();
        return v;
    }

private:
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

// Smallest encodings, used to bound element counts.
constexpr size_t kMinWidget = 4 + 4 + 4 + 16 + 4 + 4 + 4;

Widget ReadWidget(Reader& r, int depth) {
    Widget widget;
    if (depth > kMaxWidgetDepth) {
        r.Fail("widgets nested deeper than " + std::to_string(kMaxWidgetDepth) + " levels");
        return widget;
    }
    widget.widgetID = r.U32();
    widget.kind = r.Str();
    widget.bossClass = r.U32();
    for (int32_t& f : widget.frame) f = r.I32();
    widget.text = r.Str();
    const uint32_t props = r.Count(8);
    for (uint32_t i = 0; i < props && r.ok(); ++i) {
        std::string name = r.Str();
        std::string value = r.Str();
        widget.properties[name] = std::move(value);
    }
    if (r.ok() && widget.properties.size() != props) r.Fail("widget property named twice");
    const uint32_t children = r.Count(kMinWidget);
    for (uint32_t i = 0; i < children && r.ok(); ++i) widget.children.push_back(ReadWidget(r, depth + 1));
    return widget;
}

void ReadChunk(uint32_t tag, Reader& r, ResourceSet& set) {
    switch (tag) {
        case kChunkVersion: {
            PluginVersion v;
            v.pluginID = r.U32();
            v.name = r.Str();
            v.version = r.Version();
            v.hostVersion = r.Version();
            set.version = v;
            break;
        }
        case kChunkDependencies: {
            const uint32_t n = r.Count(12);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                Dependency d;
                d.pluginID = r.U32();
                d.name = r.Str();
                d.version = r.Version();
                set.dependencies.push_back(d);
            }
            break;
        }
        case kChunkClasses: {
            const uint32_t n = r.Count(17);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                ClassDescription c;
                c.classID = r.U32();
                c.parentID = r.U32();
                c.addIn = r.Bool();
                c.line = r.I32();
                const uint32_t bindings = r.Count(8);
                for (uint32_t b = 0; b < bindings && r.ok(); ++b) {
                    InterfaceBinding binding;
                    binding.interfaceID = r.U32();
                    binding.implementationID = r.U32();
                    c.bindings.push_back(binding);
                }
                set.classes.push_back(c);
            }
            break;
        }
        case kChunkImplementations: {
            const uint32_t n = r.Count(4);
            for (uint32_t i = 0; i < n && r.ok(); ++i) set.implementations.push_back(r.U32());
            break;
        }
        case kChunkAliases: {
            const uint32_t n = r.Count(8);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                ImplementationAlias a;
                a.aliasID = r.U32();
                a.targetID = r.U32();
                set.aliases.push_back(a);
            }
            break;
        }
        case kChunkStrings: {
            const uint32_t n = r.Count(12);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                StringTable t;
                t.id = r.U32();
                t.locale = r.Str();
                const uint32_t entries = r.Count(8);
                for (uint32_t e = 0; e < entries && r.ok(); ++e) {
                    std::string key = r.Str();
                    std::string text = r.Str();
                    t.entries.emplace_back(std::move(key), std::move(text));
                }
                set.stringTables.push_back(std::move(t));
            }
            break;
        }
        case kChunkLocaleIndexes: {
            const uint32_t n = r.Count(12);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                LocaleIndex x;
                x.id = r.U32();
                x.kind = r.Str();
                const uint32_t entries = r.Count(8);
                for (uint32_t e = 0; e < entries && r.ok(); ++e) {
                    std::string locale = r.Str();
                    x.entries.emplace_back(std::move(locale), r.U32());
                }
                set.localeIndexes.push_back(std::move(x));
            }
            break;
        }
        case kChunkActions: {
            const uint32_t n = r.Count(29);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                ActionDef a;
                a.componentBoss = r.U32();
                a.actionID = r.U32();
                a.name = r.Str();
                a.area = r.Str();
                a.type = r.U32();
                a.enabling = r.U32();
                a.selectability = r.U32();
                a.userEditable = r.Bool();
                set.actions.push_back(std::move(a));
            }
            break;
        }
        case kChunkMenus: {
            const uint32_t n = r.Count(20);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                MenuDef m;
                m.actionID = r.U32();
                m.path = r.Str();
                m.position = r.F64();
                m.flags = r.U32();
                set.menus.push_back(std::move(m));
            }
            break;
        }
        case kChunkViews: {
            const uint32_t n = r.Count(8 + kMinWidget);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                View v;
                v.id = r.U32();
                v.type = r.Str();
                v.root = ReadWidget(r, 1);
                set.views.push_back(std::move(v));
            }
            break;
        }
        case kChunkPanels: {
            const uint32_t n = r.Count(30);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                PanelDef p;
                p.viewID = r.U32();
                p.widgetID = r.U32();
                p.showActionID = r.U32();
                p.name = r.Str();
                p.shown = r.Bool();
                p.menuPath = r.Str();
                p.menuPosition = r.F64();
                set.panels.push_back(std::move(p));
            }
            break;
        }
        case kChunkButtonTips: {
            const uint32_t n = r.Count(8);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                ButtonTipTable t;
                t.id = r.U32();
                const uint32_t tips = r.Count(8);
                for (uint32_t k = 0; k < tips && r.ok(); ++k) {
                    ButtonTip tip;
                    tip.widgetID = r.U32();
                    tip.text = r.Str();
                    t.tips.push_back(std::move(tip));
                }
                set.buttonTips.push_back(std::move(t));
            }
            break;
        }
        case kChunkIcons: {
            const uint32_t n = r.Count(9);
            for (uint32_t i = 0; i < n && r.ok(); ++i) {
                PngIcon icon;
                icon.id = r.U32();
                icon.rollover = r.Bool();
                icon.png = r.Bytes();
                set.icons.push_back(std::move(icon));
            }
            break;
        }
        default:
            // A kind added after this reader was written: skipping it keeps older hosts working.
            break;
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

bool IsKnownChunk(uint32_t tag) {
    switch (tag) {
        case kChunkVersion:
        case kChunkDependencies:
        case kChunkClasses:
        case kChunkImplementations:
        case kChunkAliases:
        case kChunkStrings:
        case kChunkLocaleIndexes:
        case kChunkActions:
        case kChunkMenus:
        case kChunkViews:
        case kChunkPanels:
        case kChunkButtonTips:
        case kChunkIcons:
            return true;
        default:
            return false;
    }
}

uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

uint32_t ResourceChecksum(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> EncodeResources(const ResourceSet& set) {
    std::vector<uint8_t> body;
    if (set.version) {
        WriteChunk(body, kChunkVersion, [&](Writer& w) {
            w.U32(set.version->pluginID);
            w.Str(set.version->name);
            w.Version(set.version->version);
            w.Version(set.version->hostVersion);
        });
    }
    if (!set.dependencies.empty()) {
        WriteChunk(body, kChunkDependencies, [&](Writer& w) {
            w.Count(set.dependencies.size());
            for (const Dependency& d : set.dependencies) {
                w.U32(d.pluginID);
                w.Str(d.name);
                w.Version(d.version);
            }
        });
    }
    if (!set.classes.empty()) {
        WriteChunk(body, kChunkClasses, [&](Writer& w) {
            w.Count(set.classes.size());
            for (const ClassDescription& c : set.classes) {
                w.U32(c.classID);
                w.U32(c.parentID);
                w.Bool(c.addIn);
                w.I32(c.line);
                w.Count(c.bindings.size());
                for (const InterfaceBinding& b : c.bindings) {
                    w.U32(b.interfaceID);
                    w.U32(b.implementationID);
                }
            }
        });
    }
    if (!set.implementations.empty()) {
        WriteChunk(body, kChunkImplementations, [&](Writer& w) {
            w.Count(set.implementations.size());
            for (uint32_t id : set.implementations) w.U32(id);
        });
    }
    if (!set.aliases.empty()) {
        WriteChunk(body, kChunkAliases, [&](Writer& w) {
            w.Count(set.aliases.size());
            for (const ImplementationAlias& a : set.aliases) {
                w.U32(a.aliasID);
                w.U32(a.targetID);
            }
        });
    }
    if (!set.stringTables.empty()) {
        WriteChunk(body, kChunkStrings, [&](Writer& w) {
            w.Count(set.stringTables.size());
            for (const StringTable& t : set.stringTables) {
                w.U32(t.id);
                w.Str(t.locale);
                w.Count(t.entries.size());
                for (const auto& [key, text] : t.entries) {
                    w.Str(key);
                    w.Str(text);
                }
            }
        });
    }
    if (!set.localeIndexes.empty()) {
        WriteChunk(body, kChunkLocaleIndexes, [&](Writer& w) {
            w.Count(set.localeIndexes.size());
            for (const LocaleIndex& x : set.localeIndexes) {
                w.U32(x.id);
                w.Str(x.kind);
                w.Count(x.entries.size());
                for (const auto& [locale, id] : x.entries) {
                    w.Str(locale);
                    w.U32(id);
                }
            }
        });
    }
    if (!set.actions.empty()) {
        WriteChunk(body, kChunkActions, [&](Writer& w) {
            w.Count(set.actions.size());
            for (const ActionDef& a : set.actions) {
                w.U32(a.componentBoss);
                w.U32(a.actionID);
                w.Str(a.name);
                w.Str(a.area);
                w.U32(a.type);
                w.U32(a.enabling);
                w.U32(a.selectability);
                w.Bool(a.userEditable);
            }
        });
    }
    if (!set.menus.empty()) {
        WriteChunk(body, kChunkMenus, [&](Writer& w) {
            w.Count(set.menus.size());
            for (const MenuDef& m : set.menus) {
                w.U32(m.actionID);
                w.Str(m.path);
                w.F64(m.position);
                w.U32(m.flags);
            }
        });
    }
    if (!set.views.empty()) {
        WriteChunk(body, kChunkViews, [&](Writer& w) {
            w.Count(set.views.size());
            for (const View& v : set.views) {
                w.U32(v.id);
                w.Str(v.type);
                WriteWidget(w, v.root);
            }
        });
    }
    if (!set.panels.empty()) {
        WriteChunk(body, kChunkPanels, [&](Writer& w) {
            w.Count(set.panels.size());
            for (const PanelDef& p : set.panels) {
                w.U32(p.viewID);
                w.U32(p.widgetID);
                w.U32(p.showActionID);
                w.Str(p.name);
                w.Bool(p.shown);
                w.Str(p.menuPath);
                w.F64(p.menuPosition);
            }
        });
    }
    if (!set.buttonTips.empty()) {
        WriteChunk(body, kChunkButtonTips, [&](Writer& w) {
            w.Count(set.buttonTips.size());
            for (const ButtonTipTable& t : set.buttonTips) {
                w.U32(t.id);
                w.Count(t.tips.size());
                for (const ButtonTip& tip : t.tips) {
                    w.U32(tip.widgetID);
                    w.Str(tip.text);
                }
            }
        });
    }
    if (!set.icons.empty()) {
        WriteChunk(body, kChunkIcons, [&](Writer& w) {
            w.Count(set.icons.size());
            for (const PngIcon& icon : set.icons) {
                w.U32(icon.id);
                w.Bool(icon.rollover);
                w.Count(icon.png.size());
                for (uint8_t b : icon.png) w.U8(b);
            }
        });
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
        ReadChunk(tag, r, set);
        if (!r.ok()) return fail(name + ": " + r.error());
        // Known chunks must be consumed exactly; leftovers mean the payload is not what it says.
        if (IsKnownChunk(tag) && r.left() != 0) {
            return fail(name + ": " + std::to_string(r.left()) + " unread bytes at its end");
        }
        pos += length;
    }
    out = std::move(set);
    error.clear();
    return true;
}

}  // namespace pagehost::res
