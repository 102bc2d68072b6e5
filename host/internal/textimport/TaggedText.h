#pragma once
// The host's tagged-text subset (docs/tagged-text.md): what the import command reads and what
// plug-ins write for it. Reading is a pure function of the bytes; nothing here touches a
// document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pagehost::textimport {

/// A run of text in one character style ("" is the root character style, "no style").
struct TaggedRun {
    std::u16string text;
    std::string charStyle;
};

/// A paragraph: its style (the last `<ParaStyle:>` up to here; "" when none yet: the document's
/// default) and its runs.
/// A paragraph's return is not part of its runs.
struct TaggedParagraph {
    std::string paraStyle;
    std::vector<TaggedRun> runs;
};

/// A style the file defines (`<DefineParaStyle:NAME>` or `<DefineCharStyle:NAME>`, with an
/// optional `=<BasedOn:NAME><Nextstyle:NAME>` list).
struct TaggedStyleDefinition {
    bool paragraph = true;
    std::string name;
    std::string basedOn;  ///< "" for none
    std::string next;     ///< "" for none (paragraph styles only)
};

struct TaggedText {
    std::vector<TaggedStyleDefinition> definitions;
    std::vector<TaggedParagraph> paragraphs;  ///< at least one once read
};

/// The largest file the importer reads.
constexpr std::uint64_t kMaxTaggedTextBytes = 16ull << 20;

/// The most style definitions a file may hold, well above the styles of any document (the style
/// tools' report defines every style of the document it describes): a file of the largest size
/// holds at most 883,011 of the shortest definitions, `<DefineCharStyle:X>`.
constexpr std::size_t kMaxTaggedStyleDefinitions = 1000000;

/// Reads `bytes` as tagged text. False with `error` set to "line N: reason" when the bytes are
/// not in the subset (no "<ASCII-MAC>"/"<ASCII-WIN>" header, an unknown tag of the form
/// `<Name:...>`, an unterminated tag or escape, a bad `<0x...>` code); `text` is left empty then.
bool ReadTaggedText(const std::string& bytes, TaggedText& text, std::string& error);

}  // namespace pagehost::textimport
