/*
 * Turns a package element's text formatting into the host's sorted attribute set, one value per
 * class. Each attribute and each `Properties` child goes through the same path: non-formatting
 * names are dropped, the name is looked up in the mapping table, automatic rule values are
 * skipped, and the text is converted by kind and put into the set. A `TabList` child is taken
 * separately as the Tabs attribute. Reading a `FontStyle` that names a width sets
 * `context.widthAsked`, so `NoteWidthSubstitutions` only reports after the formatting has been
 * read and the stories exist.
 */
#include "idml/IdmlTextAttributes.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "font/BuiltInFonts.h"
#include "font/IDocFontMgr.h"
#include "font/IPMFont.h"
#include "compose/ITextUtils.h"
#include "object/CreateObject.h"
#include "text/IComposeScanner.h"
#include "idml/IdmlValues.h"
#include "object/InterfacePtr.h"
#include "text/TabStops.h"
#include "types/PMRect.h"

namespace pagehost::idml {
namespace {

// The kinds of value; the rule kinds (weights, offsets, colours and tints of underlines and
// strikethroughs) have an automatic value, following the face or the text, that is not kept.
enum class Kind {
    kReal,
    kBool,
    kInt,
    kSwatch,
    kEnum,
    kFontStyle,
    kFont,
    kLeading,
    kTint,
    kRuleWeight,
    kRuleOffset,
    kRuleSwatch,
    kRuleTint
};

// One word the package writes for an enumerated setting, with the integer stored for it.
struct Word {
    const char* word;
    int32 value;
};

// One formatting name: the attribute class its value is made for, how the text is read, and for
// `kEnum` alone the words it accepts.
struct Mapping {
    const char* name;
    uint32 cls;
    Kind kind;
    const Word* words = nullptr;
    size_t wordCount = 0;
};

// Matching is exact and case-sensitive: a word not listed here makes `Convert` fail, and the
// setting is counted as not kept.
constexpr Word kCapitalization[] = {{"Normal", 0}, {"AllCaps", 1}, {"SmallCaps", 2}, {"CapToSmallCap", 3}};
constexpr Word kPosition[] = {{"Normal", 0},        {"Superscript", 1}, {"Subscript", 2},
                              {"OTSuperscript", 3}, {"OTSubscript", 4}, {"OTNumerator", 5},
                              {"OTDenominator", 6}};
constexpr Word kJustification[] = {{"LeftAlign", 0},      {"CenterAlign", 1},     {"RightAlign", 2},
                                   {"LeftJustified", 3},  {"CenterJustified", 4}, {"RightJustified", 5},
                                   {"FullyJustified", 6}, {"ToBindingSide", 7},   {"AwayFromBindingSide", 8}};

// Expands to the pointer and the element count, so it must be given an array and not a pointer.
#define WORDS(list) list, sizeof(list) / sizeof(list[0])
// Looked up by `FindMapping`; if a name appears twice, only its first entry is ever used.
const Mapping kMappings[] = {
    {"PointSize", 0x1B03, Kind::kReal},
    {"Leading", 0x1B1B, Kind::kLeading},
    {"AutoLeading", 0x1B1A, Kind::kReal},
    {"FillColor", 0x1B01, Kind::kSwatch},
    {"FillTint", 0x1B42, Kind::kTint},
    {"StrokeColor", 0x1B12, Kind::kSwatch},
    {"StrokeTint", 0x1B41, Kind::kTint},
    {"StrokeWeight", 0x1B0A, Kind::kReal},
    {"FontStyle", 0x1B02, Kind::kFontStyle},
    {"AppliedFont", 0x1B2B, Kind::kFont},
    {"HorizontalScale", 0x1B06, Kind::kReal},
    {"VerticalScale", 0x1B15, Kind::kReal},
    {"Tracking", 0x1B0B, Kind::kReal},
    {"BaselineShift", 0x1B10, Kind::kReal},
    {"Skew", 0x1B4B, Kind::kReal},
    {"Underline", 0x1B2A, Kind::kBool},
    {"StrikeThru", 0x1B3D, Kind::kBool},
    {"UnderlineWeight", 0x1B94, Kind::kRuleWeight},
    {"UnderlineOffset", 0x1B91, Kind::kRuleOffset},
    {"UnderlineColor", 0x1B8D, Kind::kRuleSwatch},
    {"UnderlineTint", 0x1B93, Kind::kRuleTint},
    {"StrikeThroughWeight", 0x1B9E, Kind::kRuleWeight},
    {"StrikeThroughOffset", 0x1B9A, Kind::kRuleOffset},
    {"StrikeThroughColor", 0x1B96, Kind::kRuleSwatch},
    {"StrikeThroughTint", 0x1B9C, Kind::kRuleTint},
    {"Ligatures", 0x1B08, Kind::kBool},
    {"NoBreak", 0x1B24, Kind::kBool},
    {"Capitalization", 0x1B11, Kind::kEnum, WORDS(kCapitalization)},
    {"Position", 0x1B3C, Kind::kEnum, WORDS(kPosition)},
    {"Justification", 0x1B7E, Kind::kEnum, WORDS(kJustification)},
    {"LeftIndent", 0x1B16, Kind::kReal},
    {"RightIndent", 0x1B17, Kind::kReal},
    {"FirstLineIndent", 0x1B18, Kind::kReal},
    {"SpaceBefore", 0x1B26, Kind::kReal},
    {"SpaceAfter", 0x1B27, Kind::kReal},
    {"Hyphenation", 0x1B1F, Kind::kBool},
    {"HyphenateCapitalizedWords", 0x1B22, Kind::kBool},
    {"KeepAllLinesTogether", 0x1B38, Kind::kBool},
    {"KeepLinesTogether", 0x1B40, Kind::kBool},
    {"KeepWithNext", 0x1B39, Kind::kInt},
    {"KeepFirstLines", 0x1B3A, Kind::kInt},
    {"KeepLastLines", 0x1B3B, Kind::kInt},
    {"DropCapCharacters", 0x1B0D, Kind::kInt},
    {"DropCapLines", 0x1B0E, Kind::kInt},
    {"DesiredWordSpacing", 0x1B2D, Kind::kReal},
    {"MaximumWordSpacing", 0x1B2E, Kind::kReal},
    {"MinimumWordSpacing", 0x1B2F, Kind::kReal},
    {"MaximumLetterSpacing", 0x1B31, Kind::kReal},
};
#undef WORDS

// What a style or range element carries besides formatting.
constexpr const char* kNotFormatting[] = {"Self",
                                          "Name",
                                          "Imported",
                                          "NextStyle",
                                          "BasedOn",
                                          "KeyboardShortcut",
                                          "PreviewColor",
                                          "SplitDocument",
                                          "EmitCss",
                                          "IncludeClass",
                                          "ExtendedKeyboardShortcut",
                                          "StyleUniqueId",
                                          "AppliedParagraphStyle",
                                          "AppliedCharacterStyle",
                                          "ParagraphBreakType",
                                          "AppliedConditions",
                                          "TabList",
                                          "StyleExportTagMaps",
                                          "AllNestedStyles",
                                          "AllLineStyles",
                                          "AllGREPStyles",
                                          "Content",
                                          "Br"};

// Both tables are asked for every attribute and property of every style, range and default a
// package holds: each is looked up by a hash of the name rather than walked name by name.
bool IsFormatting(const std::string& name) {
    // Built once from the literals in `kNotFormatting`, whose static storage keeps the views
    // valid; the `std::string` argument converts to a view for the lookup.
    static const std::unordered_set<std::string_view> notFormatting(std::begin(kNotFormatting),
                                                                    std::end(kNotFormatting));
    return notFormatting.count(name) == 0;
}

const Mapping* FindMapping(const std::string& name) {
    // Keys view the literal names and values point into `kMappings`, both static, so the map never
    // dangles.
    static const std::unordered_map<std::string_view, const Mapping*> byName = [] {
        std::unordered_map<std::string_view, const Mapping*> made;
        for (const Mapping& m : kMappings) made.emplace(m.name, &m);  // the first of a name, as a walk finds
        return made;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// Answers `kInvalidUID` when the built-in font library has no family of that name or the
// document's font manager cannot be had; otherwise it asks the manager for that family's UID.
UID FontFamily(IdmlContext& context, const std::string& family) {
    if (font::FindFamily(family) < 0) return kInvalidUID;
    InterfacePtr<IDocFontMgr> fonts(
        InstantiateAs<IDocFontMgr>(context.db, context.db->GetRootUID(), PMIID(IDocFontMgr::kDefaultIID)));
    return fonts ? fonts->GetOrAddFontFamily(PMString(family.c_str(), PMString::kNoTranslate)) : kInvalidUID;
}

// True for a rule setting's automatic value: -9999 for an offset, any negative weight or tint,
// the text's colour.
bool IsAutomatic(const Mapping& m, const std::string& text) {
    // Examples: a weight of "-1" is automatic and skipped; "0" is kept. An offset of "-9999" is
    // automatic, "-10" is not. Unparsable text is not automatic, so `Convert` then fails and it is
    // counted.
    double number = 0;
    switch (m.kind) {
        case Kind::kRuleWeight:
        case Kind::kRuleTint:
            return ParseNumber(text, number) && number < 0;
        case Kind::kRuleOffset:
            return ParseNumber(text, number) && number <= -9999;
        case Kind::kRuleSwatch:
            return text == "Text Color";
        default:
            return false;
    }
}

// Reads one setting; false when the value cannot be taken (counted by the caller).
bool Convert(IdmlContext& context, const Mapping& m, const std::string& text, text::TextAttrValue& value) {
    // Starts from the class default so that fields a kind does not set keep their defaults.
    value = text::DefaultTextValue(ClassID{m.cls});
    double number = 0;
    bool flag = false;
    switch (m.kind) {
        case Kind::kReal:
        case Kind::kRuleWeight:
        case Kind::kRuleOffset:
        case Kind::kRuleTint:
            if (!ParseNumber(text, number)) return false;
            value.real = number;
            return true;
        case Kind::kTint:
            // -1 is the package's "no tint of its own": full strength.
            if (!ParseNumber(text, number)) return false;
            // "-1" gives 100 and "40" gives 40.
            value.real = number < 0 ? 100 : number;
            return true;
        case Kind::kLeading:
            if (text == "Auto") {
                // -1 stands for automatic leading in the stored value.
                value.real = -1;
                return true;
            }
            if (!ParseNumber(text, number)) return false;
            value.real = number;
            return true;
        case Kind::kInt:
            if (!ParseNumber(text, number)) return false;
            // The cast truncates toward zero: "2.7" becomes 2.
            value.integer = static_cast<int32>(number);
            return true;
        case Kind::kBool:
            if (!ParseBool(text, flag)) return false;
            value.integer = flag ? 1 : 0;
            return true;
        case Kind::kEnum:
            for (size_t i = 0; i < m.wordCount; ++i) {
                if (text == m.words[i].word) {
                    value.integer = m.words[i].value;
                    return true;
                }
            }
            // No listed word matched.
            return false;
        case Kind::kFontStyle:
            // Every font style is accepted as written; only the flag records that a width was
            // asked for, for `NoteWidthSubstitutions` to check later.
            if (font::StyleWidth(text) != 0) context.widthAsked = true;
            value.string = PMString(text.c_str(), PMString::kNoTranslate);
            return true;
        case Kind::kSwatch:
        case Kind::kRuleSwatch: {
            const auto found = context.swatches.find(text);
            // The swatch must already be in the context's map with a valid UID; an unknown swatch
            // or an invalid UID fails.
            if (found == context.swatches.end() || found->second == kInvalidUID) return false;
            value.uid = found->second;
            return true;
        }
        case Kind::kFont: {
            UID family = FontFamily(context, text);
            if (family == kInvalidUID) {
                // Set in the fallback family, whose faces of the run's weight and slant the
                // composer picks by the run's style name.
                NoteMissingFamily(context, text);
                family = FontFamily(context, font::FallbackFamily(text));
                if (family == kInvalidUID) return false;
            }
            value.uid = family;
            return true;
        }
    }
    return false;
}

// Keeps the set sorted by class ID with one value per class: a later value for the same class
// replaces the earlier one instead of being added beside it.
void Put(text::AttrSet& set, const text::TextAttrValue& value) {
    const auto at = std::lower_bound(
        set.begin(), set.end(), value,
        [](const text::TextAttrValue& a, const text::TextAttrValue& b) { return a.cls.Get() < b.cls.Get(); });
    if (at != set.end() && at->cls == value.cls) {
        *at = value;
    } else {
        set.insert(at, value);
    }
}

constexpr Word kTabAlignment[] = {{"LeftAlign", text::TabStop::kLeft},
                                  {"CenterAlign", text::TabStop::kCenter},
                                  {"RightAlign", text::TabStop::kRight},
                                  {"CharacterAlign", text::TabStop::kDecimal}};

// A tab list's stops (records of Alignment, AlignmentCharacter, Leader, Position) as the "Tabs"
// attribute; a stop of a kind or position the model cannot take is left out and counted. An
// empty list sets nothing (the default interval, as a list that names no stop).
void TakeTabList(IdmlContext& context, const IdmlNode& list, text::AttrSet& set) {
    std::vector<text::TabStop> stops;
    for (const IdmlNode& item : list.children) {
        if (item.name != "ListItem") continue;
        text::TabStop stop;
        const IdmlNode* alignment = item.Child("Alignment");
        const IdmlNode* position = item.Child("Position");
        const auto kind =
            std::find_if(std::begin(kTabAlignment), std::end(kTabAlignment), [&](const Word& w) {
                // A stop with no `Alignment` child counts as left-aligned.
                return alignment ? alignment->text == w.word : std::string(w.word) == "LeftAlign";
            });
        // The stop is dropped if its alignment word is unknown, its position is missing or not a
        // number, or `IsCoordinate` rejects it.
        if (kind == std::end(kTabAlignment) || !position || !ParseNumber(position->text, stop.position) ||
            !IsCoordinate(stop.position)) {
            context.NotRepresented("tab stop of a kind or place the model cannot take not kept",
                                   "tab stops of kinds or places the model cannot take not kept");
            continue;
        }
        stop.alignment = kind->value;
        if (const IdmlNode* character = item.Child("AlignmentCharacter")) {
            const std::u16string c = PMString(character->text.c_str(), PMString::kNoTranslate).GetUTF16();
            // Only the first UTF-16 unit is kept. If that unit is a surrogate, the character lies
            // outside the basic plane and `alignOn` keeps its default.
            if (!c.empty() && (c[0] < 0xD800 || c[0] > 0xDFFF)) stop.alignOn = c[0];
        }
        if (const IdmlNode* leader = item.Child("Leader")) stop.leader = leader->text;
        stops.push_back(stop);
    }
    if (stops.empty()) return;
    // A stable sort keeps stops at the same position in their written order; stops written at 72
    // then 36 come out as 36, 72.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const text::TabStop& a, const text::TabStop& b) { return a.position < b.position; });
    text::TextAttrValue value = text::DefaultTextValue(kTextAttrTabsBoss);
    value.string = PMString(text::FormatTabStops(stops).c_str(), PMString::kNoTranslate);
    Put(set, value);
}

void Take(IdmlContext& context, const std::string& name, const std::string& text, text::AttrSet& set) {
    // Names every element carries besides formatting are skipped without being counted.
    if (!IsFormatting(name)) return;
    const Mapping* m = FindMapping(name);
    if (!m) {
        context.NotRepresentedSetting("kind of text setting without a place in the model not kept",
                                      "kinds of text setting without a place in the model not kept", name);
        return;
    }
    // Automatic rule values are left unset, so the class default applies, and nothing is counted.
    if (IsAutomatic(*m, text)) return;
    text::TextAttrValue value;
    if (!Convert(context, *m, text, value)) {
        // A font that fails has already been reported by `NoteMissingFamily`.
        if (m->kind != Kind::kFont)
            context.NotRepresented("text setting with a value the model cannot take not kept",
                                   "text settings with values the model cannot take not kept");
        return;
    }
    Put(set, value);
}

}  // namespace

void NoteMissingFamily(IdmlContext& context, const std::string& family) {
    // Reported once per family name, however many runs use it.
    context.NotRepresentedOnce("font family this host lacks (its text set in the fallback family)",
                               "font families this host lacks (their text set in the fallback family)",
                               family);
}

void NoteWidthSubstitutions(IdmlContext& context) {
    // Nothing to check unless some `FontStyle` read earlier named a width.
    if (!context.widthAsked) return;
    InterfacePtr<ITextUtils> utils = UtilsBoss::QueryUtils<ITextUtils>();
    if (!utils) return;
    for (const auto& [self, story] : context.stories) {
        InterfacePtr<IComposeScanner> scanner = InstantiateAs<IComposeScanner>(context.db, story);
        if (!scanner) continue;
        TextDrawStyle style;
        int32 length = 0;
        // Advances by at least one so the walk always moves forward, even when the scanner reports
        // a run length of zero.
        for (int32 pos = 0; scanner->GetDrawStyle(pos, style, &length); pos += std::max<int32>(length, 1)) {
            const std::string asked = style.fontStyle.GetUTF8String();
            const int32 width = font::StyleWidth(asked);
            if (width == 0) continue;
            InterfacePtr<IPMFont> set(utils->QueryDrawStyleFont(context.db, style));
            if (!set) continue;
            const std::string family = set->GetFamilyName().GetUTF8String();
            const std::string face = set->GetStyleName().GetUTF8String();
            const font::BuiltInFace* drawn = font::FindFace(family, face);
            // Only faces of the built-in library can be compared; a face of the width asked for is
            // no substitution.
            if (!drawn || drawn->Width() == width) continue;
            context.NotRepresentedOnce("font width no installed face has",
                                       "font widths no installed face has",
                                       "\"" + family + "\" " + asked + " set in " + family + " " + face);
        }
    }
}

const std::string* FindSetting(const IdmlNode& node, const std::string& name) {
    // A `Properties` child takes precedence over an attribute of the same name.
    if (const IdmlNode* properties = node.Child("Properties"))
        if (const IdmlNode* setting = properties->Child(name)) return &setting->text;
    return node.Find(name);
}

text::AttrSet ReadTextAttributes(IdmlContext& context, const IdmlNode& node) {
    text::AttrSet set;
    // Attributes are read first and `Properties` second; because `Put` replaces values by class, a
    // `Properties` value wins when both set the same class.
    for (const auto& attribute : node.attributes) Take(context, attribute.first, attribute.second, set);
    if (const IdmlNode* properties = node.Child("Properties")) {
        for (const IdmlNode& setting : properties->children) {
            if (setting.name == "TabList")
                TakeTabList(context, setting, set);
            else
                Take(context, setting.name, setting.text, set);
        }
    }
    return set;
}

// The copy has no name. Its attributes are filtered like `Take` filters them, and `Properties` is
// copied whole because `ReadTextAttributes` filters its children itself.
std::unique_ptr<const IdmlNode> CopyTextFormatting(const IdmlNode& node) {
    std::unique_ptr<IdmlNode> copy;
    for (const auto& attribute : node.attributes) {
        if (!IsFormatting(attribute.first)) continue;
        if (!copy) copy = std::make_unique<IdmlNode>();
        copy->attributes.push_back(attribute);
    }
    const IdmlNode* properties = node.Child("Properties");
    if (properties && !properties->children.empty()) {
        if (!copy) copy = std::make_unique<IdmlNode>();
        copy->children.push_back(*properties);
    }
    return copy;
}

}  // namespace pagehost::idml
