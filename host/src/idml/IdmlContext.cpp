/*
 * Implements the state one open shares: parts are read through the package and then parsed or
 * scanned against a single budget, and the first failure leaves its reason in `error`. The
 * NotRepresented calls record kinds in notRepresented_, matched by their plural word `many`.
 * Report turns each kind into one line, in the order the kinds were first counted. SettingFamily
 * maps a setting key to a readable family name for those lines.
 */
#include "idml/IdmlContext.h"

#include <algorithm>
#include <string_view>

namespace pagehost::idml {

// Matches only direct children of the designmap; a child without a `src` attribute is skipped.
std::vector<std::string> IdmlContext::PartsOf(const std::string& element) const {
    std::vector<std::string> parts;
    for (const IdmlNode& child : designmap.children)
        if (child.name == element)
            if (const std::string* src = child.Find("src")) parts.push_back(*src);
    return parts;
}

// The shared budget makes the package's caps apply to the whole open, not to each part.
bool IdmlContext::ReadPart(const std::string& part, IdmlNode& root) {
    std::string bytes;
    if (!package->Read(part, bytes, error)) return false;
    return ParseIdmlPart(part, bytes, root, error, &budget);
}

bool IdmlContext::ScanPart(const std::string& part, const IdmlChildVisitor& visit) {
    std::string bytes;
    if (!package->Read(part, bytes, error)) return false;
    return ScanIdmlPart(part, bytes, visit, error, &budget);
}

// A count of zero or less is ignored, so no kind is created without something to report. A kind is
// found by `many` alone, and the `one` of its first call is kept.
void IdmlContext::NotRepresented(const std::string& one, const std::string& many, int count) {
    if (count <= 0) return;
    for (Kind& kind : notRepresented_) {
        if (kind.many == many) {
            kind.count += count;
            return;
        }
    }
    notRepresented_.push_back(Kind{one, many, count, {}, {}, {}});
}

// A key already met for the kind leaves the count unchanged; a new kind starts at 1 with its key.
void IdmlContext::NotRepresentedOnce(const std::string& one, const std::string& many,
                                     const std::string& key) {
    for (Kind& kind : notRepresented_) {
        if (kind.many == many) {
            if (kind.keys.insert(key).second) {
                ++kind.count;
                kind.named.push_back(key);
            }
            return;
        }
    }
    notRepresented_.push_back(Kind{one, many, 1, {key}, {key}, {}});
}

// A setting just counted is the last in `named`. A setting met twice in a row is still last there,
// so the find below keeps it from being listed twice in its family.
void IdmlContext::NotRepresentedSetting(const std::string& one, const std::string& many,
                                        const std::string& setting) {
    NotRepresentedOnce(one, many, setting);
    for (Kind& kind : notRepresented_) {
        if (kind.many != many || kind.named.empty() || kind.named.back() != setting) continue;
        // Counted just now (a setting met before is not named again).
        const std::string family = SettingFamily(setting);
        auto at = std::find_if(kind.families.begin(), kind.families.end(),
                               [&](const auto& known) { return known.first == family; });
        // A new family goes at the end, keeping the families in the order first met.
        if (at == kind.families.end()) at = kind.families.insert(kind.families.end(), {family, {}});
        if (std::find(at->second.begin(), at->second.end(), setting) == at->second.end())
            at->second.push_back(setting);
    }
}

// The first matching prefix wins, so the table's order decides ties: HyphenateLadderLimit matches
// "Hyphenat".
std::string SettingFamily(const std::string& setting) {
    // The first entry whose prefix the setting starts with names its family.
    static constexpr std::pair<std::string_view, const char*> kFamilies[] = {
        {"Hyphenat", "hyphenation"},
        {"AllowArbitraryHyphenation", "hyphenation"},
        {"ProviderHyphenationStyle", "hyphenation"},
        {"HyphenWeight", "hyphenation"},
        {"DesiredWordSpacing", "justification"},
        {"MaximumWordSpacing", "justification"},
        {"MinimumWordSpacing", "justification"},
        {"DesiredLetterSpacing", "justification"},
        {"MaximumLetterSpacing", "justification"},
        {"MinimumLetterSpacing", "justification"},
        {"DesiredGlyphScaling", "justification"},
        {"MaximumGlyphScaling", "justification"},
        {"MinimumGlyphScaling", "justification"},
        {"SingleWordJustification", "justification"},
        {"LastLineIndent", "justification"},
        {"BalanceRaggedLines", "justification"},
        {"ParagraphJustification", "justification"},
        {"Kashida", "justification"},
        {"ParagraphKashida", "justification"},
        {"Composer", "composer"},
        {"Bullet", "bullets and numbering"},
        {"Numbering", "bullets and numbering"},
        {"AppliedNumberingList", "bullets and numbering"},
        {"EmptyNestedStyles", "nested and GREP styles"},
        {"EmptyLineStyles", "nested and GREP styles"},
        {"EmptyGrepStyles", "nested and GREP styles"},
        {"DropcapDetail", "drop caps"},
        {"RuleAbove", "paragraph rules"},
        {"RuleBelow", "paragraph rules"},
        {"KeepRuleAboveInFrame", "paragraph rules"},
        {"ParagraphBorder", "paragraph borders"},
        {"MergeConsecutiveParaBorders", "paragraph borders"},
        {"ParagraphShading", "paragraph shading"},
        {"Underline", "underline options"},
        {"StrikeThrough", "strikethrough options"},
        {"OTF", "OpenType features"},
        {"OpenTypeFeatures", "OpenType features"},
        {"PositionalForm", "OpenType features"},
        {"GlyphForm", "OpenType features"},
        {"DigitsType", "OpenType features"},
        {"Kerning", "kerning"},
        {"KeepWithPrevious", "keep options"},
        {"StartParagraph", "keep options"},
        {"SpanColumn", "span and split columns"},
        {"SpanSplitColumn", "span and split columns"},
        {"SplitColumn", "span and split columns"},
        {"Ruby", "ruby"},
        {"Kenten", "emphasis marks (kenten)"},
        {"Warichu", "inline notes (warichu)"},
        {"Tatechuyoko", "horizontal in vertical (tate-chu-yoko)"},
        {"AutoTcy", "horizontal in vertical (tate-chu-yoko)"},
        {"Rensuuji", "horizontal in vertical (tate-chu-yoko)"},
        {"Shatai", "slanted type (shatai)"},
        {"Kinsoku", "Japanese composition"},
        {"BunriKinshi", "Japanese composition"},
        {"Mojikumi", "Japanese composition"},
        {"Tsume", "Japanese composition"},
        {"LeadingAki", "Japanese composition"},
        {"TrailingAki", "Japanese composition"},
        {"Jidori", "Japanese composition"},
        {"TreatIdeographicSpaceAsSpace", "Japanese composition"},
        {"RotateSingleByteCharacters", "Japanese composition"},
        {"CharacterRotation", "Japanese composition"},
        {"CharacterAlignment", "Japanese composition"},
        {"CjkGridTracking", "layout grid"},
        {"Grid", "layout grid"},
        {"ParagraphGyoudori", "layout grid"},
        {"AppliedNamedGrid", "layout grid"},
        {"ScaleAffectsLineHeight", "leading"},
        {"LeadingModel", "leading"},
        {"Gradient", "gradient fills and strokes"},
        {"Overprint", "overprint"},
        {"StrokeAlignment", "text stroke"},
        {"EndJoin", "text stroke"},
        {"MiterLimit", "text stroke"},
        {"CharacterDirection", "writing direction"},
        {"ParagraphDirection", "writing direction"},
        {"KeyboardDirection", "writing direction"},
        {"DiacriticPosition", "diacritics"},
        {"XOffsetDiacritic", "diacritics"},
        {"YOffsetDiacritic", "diacritics"},
        {"AppliedLanguage", "language"},
        {"PageNumberType", "page numbers"},
        {"IgnoreEdgeAlignment", "optical margin"},
    };
    // A package's open asks this for each of a few hundred settings: each prefix is compared
    // where it stands, its first letter first.
    const std::string_view name(setting);
    for (const auto& [prefix, family] : kFamilies) {
        // Checking the size first makes name[0] valid, and every prefix in the table is non-empty,
        // so comparing first letters rejects most entries cheaply.
        if (name.size() >= prefix.size() && name[0] == prefix[0] &&
            name.compare(0, prefix.size(), prefix) == 0)
            return family;
    }
    // Its own words: a capital starts a word; a run of capitals (an abbreviation) stays as it is.
    auto upper = [&](size_t i) { return i < setting.size() && setting[i] >= 'A' && setting[i] <= 'Z'; };
    auto lower = [&](size_t i) { return i < setting.size() && setting[i] >= 'a' && setting[i] <= 'z'; };
    std::string words;
    for (size_t i = 0; i < setting.size(); ++i) {
        char c = setting[i];
        // A space goes before a capital that follows a non-capital, or before one that follows a
        // capital but is itself followed by a lower-case letter, starting a word after an
        // abbreviation.
        if (upper(i) && i > 0 && (!upper(i - 1) || lower(i + 1))) words += ' ';
        // A capital is lowered only when it stands alone: neither the letter before it nor the one
        // after it is a capital.
        if (upper(i) && !(i > 0 && upper(i - 1)) && !upper(i + 1)) c = static_cast<char>(c - 'A' + 'a');
        words += c;
    }
    return words;
}

// Kinds of settings list their families; kinds counted by key list their keys. A kind counted only
// with NotRepresented has neither, so its line is the count and its words alone. Without `all`, at
// most kNamed names are given, with ", ..." when there are more.
std::vector<std::string> IdmlContext::Report(bool all) const {
    constexpr size_t kNamed = 5;
    std::vector<std::string> lines;
    for (const Kind& kind : notRepresented_) {
        // A count of 1 takes the singular word: "1 text path opened as a plain frame".
        std::string line = std::to_string(kind.count) + " " + (kind.count == 1 ? kind.one : kind.many);
        if (!kind.families.empty()) {
            const size_t n = kind.families.size();
            line += std::string(", in ") + (n == 1 ? "one family" : std::to_string(n) + " families");
            for (size_t i = 0; i < n && (all || i < kNamed); ++i) {
                line += (i == 0 ? ": " : ", ") + kind.families[i].first;
                if (!all) continue;
                const auto& settings = kind.families[i].second;
                // With `all`, each family is followed by its settings in parentheses, in the order
                // met.
                for (size_t k = 0; k < settings.size(); ++k) line += (k == 0 ? " (" : ", ") + settings[k];
                line += ")";
            }
            if (!all && n > kNamed) line += ", ...";
            lines.push_back(line);
            continue;
        }
        for (size_t i = 0; i < kind.named.size() && (all || i < kNamed); ++i)
            line += (i == 0 ? ": " : ", ") + kind.named[i];
        if (!all && kind.named.size() > kNamed) line += ", ...";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace pagehost::idml
