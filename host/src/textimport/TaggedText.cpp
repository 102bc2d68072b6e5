// Reading the tagged-text subset (docs/tagged-text.md).
#include "textimport/TaggedText.h"

#include "types/PMString.h"

#include <iconv.h>

#include <array>
#include <cctype>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace pagehost::textimport {
namespace {

// The characters of bytes 0x80-0xFF in the header's 8-bit encoding, made once from iconv's
// tables.
using HighTable = std::array<char16_t, 128>;

HighTable MakeHighTable(const char* encoding) {
    HighTable table{};
    iconv_t cd = iconv_open("UTF-16LE", encoding);
    for (int b = 0; b < 128; ++b) {
        table[static_cast<size_t>(b)] = u'\uFFFD';
        if (cd == reinterpret_cast<iconv_t>(-1)) continue;
        char in = static_cast<char>(0x80 + b);
        unsigned char out[4] = {};
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) && outLeft == 2)
            table[static_cast<size_t>(b)] = static_cast<char16_t>(out[0] | (out[1] << 8));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return table;
}

const HighTable& MacTable() {
    static const HighTable table = MakeHighTable("MACINTOSH");
    return table;
}
const HighTable& WinTable() {
    static const HighTable table = MakeHighTable("CP1252");
    return table;
}

bool IsTagName(std::string_view s, size_t& nameEnd) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    size_t i = 1;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '-'))
        ++i;
    nameEnd = i;
    return true;
}

class Reader {
public:
    Reader(const std::string& bytes, TaggedText& out, std::string& error)
        : bytes_(bytes), out_(out), error_(error) {}

    bool Read() {
        if (!ReadHeader()) return false;
        out_.paragraphs.emplace_back();
        while (pos_ < bytes_.size()) {
            const unsigned char c = static_cast<unsigned char>(bytes_[pos_]);
            if (c == '\r' || c == '\n') {
                ++pos_;
                if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
                ++line_;
                // A line end closes its paragraph; the file's last one is the story's own return.
                if (pos_ < bytes_.size()) out_.paragraphs.emplace_back(NextParagraph());
                continue;
            }
            if (c == '<') {
                if (!ReadTag()) return false;
                continue;
            }
            if (c == '\\' && pos_ + 1 < bytes_.size() &&
                (bytes_[pos_ + 1] == '\\' || bytes_[pos_ + 1] == '<' || bytes_[pos_ + 1] == '>')) {
                Append(static_cast<char16_t>(bytes_[pos_ + 1]));
                pos_ += 2;
                continue;
            }
            if (c < 0x20 && c != '\t' && c != 0x08) return Fail("control byte " + Hex(c) + " is not text");
            Append(Decode(c));
            ++pos_;
        }
        return true;
    }

private:
    bool ReadHeader() {
        for (const char* header : {"<ASCII-MAC>", "<ASCII-WIN>"}) {
            const std::string h(header);
            if (bytes_.compare(0, h.size(), h) == 0) {
                mac_ = h == "<ASCII-MAC>";
                pos_ = h.size();
                if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
                if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
                if (pos_ > h.size()) ++line_;
                return true;
            }
        }
        return Fail("the file does not start with <ASCII-MAC> or <ASCII-WIN>");
    }

    TaggedParagraph NextParagraph() const {
        TaggedParagraph p;
        p.paraStyle = paraStyle_;
        p.runs.push_back(TaggedRun{u"", charStyle_});
        return p;
    }

    char16_t Decode(unsigned char c) const {
        if (c < 0x80) return c;
        return (mac_ ? MacTable() : WinTable())[c - 0x80];
    }

    void Append(char16_t unit) {
        TaggedParagraph& p = out_.paragraphs.back();
        if (p.runs.empty() || p.runs.back().charStyle != charStyle_) {
            if (!p.runs.empty() && p.runs.back().text.empty())
                p.runs.back().charStyle = charStyle_;
            else
                p.runs.push_back(TaggedRun{u"", charStyle_});
        }
        p.runs.back().text += unit;
    }

    // The tag's end: the '>' that closes the '<' at `from`, nested tags and escapes skipped, on
    // this line; npos when there is none. One scan answers for every '<' it meets (the state
    // of a scan at a '<' it meets is that of a scan starting there), and the reading asks in
    // the text's order: a line of many '<' without '>' is scanned once, not once for each.
    size_t TagEnd(size_t from) {
        while (nextMatch_ < matches_.size() && matches_[nextMatch_].first < from) ++nextMatch_;
        if (nextMatch_ < matches_.size() && matches_[nextMatch_].first == from)
            return matches_[nextMatch_].second;
        matches_.clear();
        nextMatch_ = 0;
        std::vector<size_t> open;  // the '<' not yet closed, as indexes into matches_
        for (size_t i = from; i < bytes_.size(); ++i) {
            const char c = bytes_[i];
            if (c == '\r' || c == '\n') break;
            if (c == '\\' && i + 1 < bytes_.size()) {
                ++i;
                continue;
            }
            if (c == '<') {
                open.push_back(matches_.size());
                matches_.emplace_back(i, std::string::npos);
            } else if (c == '>' && !open.empty()) {
                matches_[open.back()].second = i;
                open.pop_back();
                if (open.empty()) break;
            }
        }
        return matches_.empty() ? std::string::npos : matches_.front().second;
    }

    std::string Unescape(const std::string& raw) const {
        std::u16string s;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() &&
                (raw[i + 1] == '\\' || raw[i + 1] == '<' || raw[i + 1] == '>'))
                ++i;
            s += Decode(static_cast<unsigned char>(raw[i]));
        }
        return PMString(s).GetUTF8String();
    }

    // Whether a tag's body is a character code, "0x" and what follows.
    static bool IsCode(std::string_view body) {
        return body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
    }
    // The value of a code's 1 to 6 hex digits, up to 0x10FFFF; false when it has no such value.
    static bool CodeValue(std::string_view body, unsigned long& cp) {
        const std::string_view digits = body.substr(2);
        if (digits.size() < 1 || digits.size() > 6 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        cp = std::stoul(std::string(digits), nullptr, 16);
        return cp <= 0x10FFFF;
    }

    bool ReadTag() {
        const size_t end = TagEnd(pos_);
        if (end == std::string::npos) {
            Append(u'<');
            ++pos_;
            return true;
        }
        // Seen in place, not copied: a '<' that turns out to be text costs nothing for the
        // length of what follows it.
        const std::string_view body(bytes_.data() + pos_ + 1, end - pos_ - 1);
        if (IsCode(body)) {
            unsigned long cp = 0;
            if (!CodeValue(body, cp)) return Fail("bad character code <" + std::string(body) + ">");
            if (cp > 0xFFFF) {
                Append(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                Append(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else if (cp >= 0xD800 && cp < 0xE000) {
                // Half of a surrogate pair: a high half comes with the low half's code right
                // after it; a half alone is no character.
                unsigned long low = 0;
                const size_t next = end + 1;
                const size_t nextEnd =
                    next < bytes_.size() && bytes_[next] == '<' ? TagEnd(next) : std::string::npos;
                const std::string_view second =
                    nextEnd == std::string::npos
                        ? std::string_view()
                        : std::string_view(bytes_.data() + next + 1, nextEnd - next - 1);
                if (cp >= 0xDC00 || !IsCode(second) || !CodeValue(second, low) || low < 0xDC00 ||
                    low >= 0xE000)
                    return Fail("bad character code <" + std::string(body) +
                                ">: half of a surrogate pair alone");
                Append(static_cast<char16_t>(cp));
                Append(static_cast<char16_t>(low));
                pos_ = nextEnd + 1;
                return true;
            } else {
                Append(static_cast<char16_t>(cp));
            }
            pos_ = end + 1;
            return true;
        }
        size_t nameEnd = 0;
        if (!IsTagName(body, nameEnd) || nameEnd >= body.size() || body[nameEnd] != ':') {
            // Not a tag: the '<' is text, and so is what follows it.
            Append(u'<');
            ++pos_;
            return true;
        }
        const std::string name(body.substr(0, nameEnd));
        const std::string value(body.substr(nameEnd + 1));
        if (name == "ParaStyle") {
            // In effect from this paragraph on, until the next.
            paraStyle_ = Unescape(value);
            out_.paragraphs.back().paraStyle = paraStyle_;
        } else if (name == "CharStyle") {
            charStyle_ = Unescape(value);
        } else if (name == "DefineParaStyle" || name == "DefineCharStyle") {
            if (!ReadDefinition(name == "DefineParaStyle", value)) return false;
        } else {
            return Fail("unsupported tag <" + name + ":...>");
        }
        pos_ = end + 1;
        return true;
    }

    // NAME or NAME=<BasedOn:X><Nextstyle:Y>.
    bool ReadDefinition(bool paragraph, const std::string& value) {
        TaggedStyleDefinition def;
        def.paragraph = paragraph;
        size_t eq = std::string::npos;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\') {
                ++i;
            } else if (value[i] == '=') {
                eq = i;
                break;
            }
        }
        def.name = Unescape(value.substr(0, eq));
        if (def.name.empty()) return Fail("a style definition without a name");
        if (eq != std::string::npos) {
            const std::string list = value.substr(eq + 1);
            size_t i = 0;
            while (i < list.size()) {
                if (list[i] != '<') return Fail("bad style definition of \"" + def.name + "\"");
                size_t close = i + 1;
                while (close < list.size() && list[close] != '>') close += list[close] == '\\' ? 2 : 1;
                if (close >= list.size()) return Fail("bad style definition of \"" + def.name + "\"");
                const std::string item = list.substr(i + 1, close - i - 1);
                const size_t colon = item.find(':');
                const std::string key = item.substr(0, colon);
                const std::string arg = colon == std::string::npos ? "" : Unescape(item.substr(colon + 1));
                if (key == "BasedOn")
                    def.basedOn = arg;
                else if (key == "Nextstyle" && paragraph)
                    def.next = arg;
                else
                    return Fail("unsupported style setting <" + key + ":...> in \"" + def.name + "\"");
                i = close + 1;
            }
        }
        if (out_.definitions.size() >= kMaxTaggedStyleDefinitions)
            return Fail("more than " + std::to_string(kMaxTaggedStyleDefinitions) + " style definitions");
        out_.definitions.push_back(def);
        return true;
    }

    static std::string Hex(unsigned c) {
        static const char* digits = "0123456789ABCDEF";
        return std::string("0x") + digits[c >> 4] + digits[c & 15];
    }

    bool Fail(const std::string& why) {
        error_ = "line " + std::to_string(line_) + ": " + why;
        out_ = TaggedText{};
        return false;
    }

    const std::string& bytes_;
    TaggedText& out_;
    std::string& error_;
    size_t pos_ = 0;
    // What the last scan for a tag's end found: each '<' it met and its '>' (npos: none).
    std::vector<std::pair<size_t, size_t>> matches_;
    size_t nextMatch_ = 0;
    int line_ = 1;
    bool mac_ = true;
    std::string paraStyle_;
    std::string charStyle_;
};

}  // namespace

bool ReadTaggedText(const std::string& bytes, TaggedText& text, std::string& error) {
    text = TaggedText{};
    Reader reader(bytes, text, error);
    if (!reader.Read()) return false;
    // Runs left empty by a style change at a paragraph's end say nothing.
    for (TaggedParagraph& p : text.paragraphs) {
        std::vector<TaggedRun> runs;
        for (TaggedRun& r : p.runs)
            if (!r.text.empty()) runs.push_back(std::move(r));
        p.runs = std::move(runs);
    }
    return true;
}

}  // namespace pagehost::textimport
