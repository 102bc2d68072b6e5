/*
 * Reads and writes swatches, graphic attributes and swatch lists as YAML, naming each swatch in
 * the text by a word: a named swatch's name or an unnamed colour's id. SwatchRefs holds the map
 * between words and UIDs that every reader and writer here shares. ReadSwatches parses all entries
 * first, creates them in passes so an entry may refer to one listed later, records each new id in
 * SwatchRefs, and finally sets panel positions. The attribute and list readers need that
 * SwatchRefs filled first. Every problem becomes a FixtureError carrying the 1-based line of the
 * offending node.
 */
#include "SwatchFixture.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "ISwatchList.h"
#include "InterfacePtr.h"
#include "SwatchEdit.h"
#include "swatch/GraphicAttrCatalog.h"

namespace pagehost::swatch {
namespace {

// yaml-cpp marks are zero-based, fixture errors one-based.
int Line(const YAML::Node& node) { return node.Mark().line + 1; }

void Fault(std::vector<FixtureError>& errors, const YAML::Node& node, const std::string& reason) {
    errors.push_back(FixtureError{Line(node), reason});
}

// Accepts only a finite scalar. A missing node, a map, a non-numeric text, inf or nan all record
// "<what> must be a number" at the node and return false.
bool Number(const YAML::Node& node, double& value, std::vector<FixtureError>& errors, const char* what) {
    try {
        if (node && node.IsScalar()) {
            value = node.as<double>();
            if (std::isfinite(value)) return true;
        }
    } catch (const YAML::Exception&) {
    }
    Fault(errors, node, std::string(what) + " must be a number");
    return false;
}

// Any scalar counts, numbers included, so 42 reads as the text 42.
bool Text(const YAML::Node& node, std::string& value, std::vector<FixtureError>& errors, const char* what) {
    if (node && node.IsScalar()) {
        value = node.Scalar();
        return true;
    }
    Fault(errors, node, std::string(what) + " must be a text");
    return false;
}

// Components are written as people read them: RGB 0-255, CMYK in percent, Lab as it is.
double Scale(int32 space) { return space == kRGBColorSpace ? 255 : space == kLabColorSpace ? 1 : 100; }

// Fixture words for colour spaces, used both ways: reading matches a word to a space, and writing
// matches a space to a word, with devicen as the fallback.
struct SpaceWord {
    const char* word;
    int32 space;
};
constexpr SpaceWord kSpaces[] = {{"rgb", kRGBColorSpace},
                                 {"cmyk", kCMYKColorSpace},
                                 {"lab", kLabColorSpace},
                                 {"devicen", kDeviceNColorSpace}};
// Ink words indexed by ink type plus one, so undefined reads as -1 and registration as 2;
// WriteSwatches adds the one back.
constexpr const char* kInks[] = {"undefined", "process", "spot", "registration"};

// One entry, parsed; references kept as words until the swatches they name exist.
struct Entry {
    // Kept for error lines after parsing, when the entry is created or positioned.
    YAML::Node node;
    SwatchValues values;
    bool named = true;
    // The unnamed colour's id, which is the word other entries use for it.
    std::string id;
    // The word for a tint's base, resolved into values.base.
    std::string base;
    std::vector<std::string> refs;  // gradient stops or mixed inks, in order
    int32 panel = -1;               // position in the panel order, from 1; -1: where it comes
    // Stays kInvalidUID until the swatch is made; the creation passes use this test to skip
    // entries already made.
    UID uid;
};

// Parses one entry without touching the database; range and reference rules are left to NewSwatch.
// Only colour values are scaled; tint, stop and ink percents are stored as written.
bool ParseEntry(const YAML::Node& node, Entry& e, std::vector<FixtureError>& errors) {
    e.node = node;
    if (!node.IsMap()) {
        Fault(errors, node, "a swatch is a map");
        return false;
    }
    std::string text;
    if (node["name"] && !Text(node["name"], text, errors, "name")) return false;
    e.values.name = PMString(text.c_str(), PMString::kNoTranslate);
    // unnamed takes the id, and a name may still be given; only a named entry requires a name.
    if (node["unnamed"]) {
        e.named = false;
        if (!Text(node["unnamed"], e.id, errors, "unnamed")) return false;
    } else if (text.empty()) {
        Fault(errors, node, "a swatch needs a name, or an unnamed colour an id (unnamed: ID)");
        return false;
    }
    if (node["panel"]) {
        double panel;
        if (!Number(node["panel"], panel, errors, "panel")) return false;
        // Truncated toward zero, so 2.7 means position 2. Values below 1 leave the swatch where
        // creation put it.
        e.panel = static_cast<int32>(panel);
    }
    int kinds = 0;
    // Exactly one kind key is allowed: none, or two such as color with tint, is refused.
    for (const char* key : {"color", "tint", "gradient", "mixedInk"}) kinds += node[key] ? 1 : 0;
    if (kinds != 1) {
        Fault(errors, node, "a swatch is one of color, tint, gradient, mixedInk");
        return false;
    }
    SwatchValues& v = e.values;
    if (const YAML::Node c = node["color"]) {
        v.kind = kColorSwatchKind;
        std::string space, ink = "process";
        if (!c.IsMap() || !Text(c["space"], space, errors, "color space")) return false;
        v.space = kNoColorSpace;
        for (const SpaceWord& s : kSpaces)
            if (space == s.word) v.space = s.space;
        if (v.space == kNoColorSpace) {
            Fault(errors, c["space"], "unknown colour space " + space + " (rgb, cmyk, lab, devicen)");
            return false;
        }
        if (!c["values"] || !c["values"].IsSequence()) {
            Fault(errors, c, "a colour needs values: [...]");
            return false;
        }
        for (const YAML::Node& n : c["values"]) {
            double d;
            if (!Number(n, d, errors, "a colour value")) return false;
            // For example, rgb [255, 128, 0] becomes 1, about 0.502, 0.
            v.components.push_back(d / Scale(v.space));
        }
        if (c["ink"] && !Text(c["ink"], ink, errors, "ink")) return false;
        // Ink defaults to process when the key is absent; -2 marks a word with no match.
        v.inkType = -2;
        for (int i = 0; i < 4; ++i)
            if (ink == kInks[i]) v.inkType = i - 1;
        if (v.inkType == -2) {
            Fault(errors, c["ink"], "unknown ink " + ink + " (undefined, process, spot, registration)");
            return false;
        }
    } else if (const YAML::Node t = node["tint"]) {
        v.kind = kTintSwatchKind;
        double percent;
        if (!t.IsMap() || !Text(t["base"], e.base, errors, "tint base") ||
            !Number(t["percent"], percent, errors, "tint percent"))
            return false;
        v.tint = percent;
    } else if (const YAML::Node g = node["gradient"]) {
        v.kind = kGradientSwatchKind;
        std::string type = "linear";
        if (!g.IsMap() || (g["type"] && !Text(g["type"], type, errors, "gradient type"))) return false;
        if (type != "linear" && type != "radial") {
            Fault(errors, g["type"], "unknown gradient type " + type + " (linear, radial)");
            return false;
        }
        v.gradientType = type == "radial" ? kRadialGradient : kLinearGradient;
        if (!g["stops"] || !g["stops"].IsSequence()) {
            Fault(errors, g, "a gradient needs stops: [...]");
            return false;
        }
        for (const YAML::Node& s : g["stops"]) {
            std::string ref;
            // Midpoint defaults to 50 when absent.
            double location, midpoint = 50;
            if (!s.IsMap() || !Text(s["swatch"], ref, errors, "stop swatch") ||
                !Number(s["location"], location, errors, "stop location") ||
                (s["midpoint"] && !Number(s["midpoint"], midpoint, errors, "stop midpoint")))
                return false;
            e.refs.push_back(ref);
            // Stop UIDs are filled in by Resolve once the swatches they name exist.
            v.stops.push_back(GradientStop{kInvalidUID, location, midpoint});
        }
    } else {
        const YAML::Node m = node["mixedInk"];
        v.kind = kMixedInkSwatchKind;
        if (!m.IsMap() || !m["inks"] || !m["inks"].IsSequence()) {
            Fault(errors, m, "a mixed ink needs inks: [...]");
            return false;
        }
        for (const YAML::Node& i : m["inks"]) {
            std::string ref;
            double percent;
            if (!i.IsMap() || !Text(i["ink"], ref, errors, "ink") ||
                !Number(i["percent"], percent, errors, "ink percent"))
                return false;
            e.refs.push_back(ref);
            v.inks.push_back(MixedInkPart{kInvalidUID, percent});
        }
    }
    return true;
}

// Resolves an entry's words; false while one names a swatch not made yet.
bool Resolve(Entry& e, const SwatchRefs& refs) {
    // UIDs are assigned as words resolve, so a partly resolved entry keeps some of them; the next
    // pass assigns them all again.
    if (e.values.kind == kTintSwatchKind && (e.values.base = refs.Find(e.base)) == kInvalidUID) return false;
    for (size_t i = 0; i < e.refs.size(); ++i) {
        const UID uid = refs.Find(e.refs[i]);
        if (uid == kInvalidUID) return false;
        if (e.values.kind == kGradientSwatchKind)
            e.values.stops[i].swatch = uid;
        else
            e.values.inks[i].ink = uid;
    }
    return true;
}

}  // namespace

// Numbers unnamed colours u1, u2, … in colour-list order and records named swatches under their
// names, so written fixtures get stable words. ids_ stays empty until AddId.
SwatchRefs::SwatchRefs(IDataBase* db) : db_(db) {
    InterfacePtr<ISwatchList> list(QuerySwatchList(db));
    for (int32 i = 0, n = 0; list && i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        const SwatchValues* v = ValuesOf(db, uid);
        if (!v) continue;
        words_[uid] = list->IndexOfSwatch(uid) >= 0 ? v->name.GetUTF8String() : "u" + std::to_string(++n);
    }
}

// Ids take precedence over swatch names; a word that is neither gives kInvalidUID.
UID SwatchRefs::Find(const std::string& word) const {
    auto id = ids_.find(word);
    if (id != ids_.end()) return id->second;
    InterfacePtr<ISwatchList> list(QuerySwatchList(db_));
    const UIDRef found =
        list ? list->FindSwatch(PMString(word.c_str(), PMString::kNoTranslate)) : UIDRef::gNull;
    return found.GetDataBase() ? found.GetUID() : kInvalidUID;
}

// Falls back to the stored name for a UID not recorded, and to an empty string when there is no
// such swatch.
std::string SwatchRefs::Word(UID uid) const {
    auto it = words_.find(uid);
    if (it != words_.end()) return it->second;
    const SwatchValues* v = ValuesOf(db_, uid);
    return v ? v->name.GetUTF8String() : std::string();
}

// Records both directions, so that a later write uses the id the fixture gave.
void SwatchRefs::AddId(const std::string& id, UID uid) {
    ids_[id] = uid;
    words_[uid] = id;
}

// Fails at the first bad entry; swatches already made stay made, since each NewSwatch is its own
// edit.
bool ReadSwatches(IDataBase* db, const YAML::Node& section, SwatchRefs& refs,
                  std::vector<FixtureError>& errors) {
    if (!section.IsSequence()) {
        Fault(errors, section, "swatches: is a list");
        return false;
    }
    std::vector<Entry> entries;
    for (const YAML::Node& node : section) {
        Entry e;
        if (!ParseEntry(node, e, errors)) return false;
        // Find also matches names of existing swatches, so an id equal to one of those is refused
        // as well.
        if (!e.named && refs.Find(e.id) != kInvalidUID) {
            Fault(errors, node, "the id " + e.id + " is used twice");
            return false;
        }
        entries.push_back(std::move(e));
    }
    // Each pass makes the entries whose swatches exist; an entry may name one listed after it.
    for (bool progress = true; progress;) {
        progress = false;
        for (Entry& e : entries) {
            // An entry whose words do not all resolve waits for a later pass; e.g. a tint listed
            // before its base colour is made on the second pass. The loop ends after a pass that
            // makes nothing.
            if (e.uid != kInvalidUID || !Resolve(e, refs)) continue;
            std::string error;
            e.uid = NewSwatch(db, e.values, e.named, error);
            if (e.uid == kInvalidUID) {
                Fault(errors, e.node, error);
                return false;
            }
            // Only now does the id become findable, which is what lets later passes resolve
            // entries that name it.
            if (!e.named) refs.AddId(e.id, e.uid);
            progress = true;
        }
    }
    for (const Entry& e : entries) {
        // Any entry left unmade names a word that no entry or existing swatch provides, or sits in
        // a cycle of references.
        if (e.uid == kInvalidUID) {
            Fault(errors, e.node, "it names a swatch the fixture does not have");
            return false;
        }
    }
    // Panel positions, lowest first, so that each move leaves the earlier ones in place.
    std::vector<const Entry*> placed;
    for (const Entry& e : entries)
        if (e.named && e.panel > 0) placed.push_back(&e);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Entry* a, const Entry* b) { return a->panel < b->panel; });
    for (const Entry* e : placed) {
        std::string error;
        // Panel numbers are 1-based in the fixture and MoveSwatch positions 0-based. A number
        // beyond the list fails there and is reported at the panel key.
        if (!MoveSwatch(db, e->uid, e->panel - 1, error)) {
            Fault(errors, e->node["panel"], error);
            return false;
        }
    }
    return true;
}

// Writes every colour of the list except the standard swatches, in colour-list order, as entries
// ReadSwatches accepts. Unnamed colours carry their SwatchRefs word as id, and named ones their
// 1-based panel position.
void WriteSwatches(IDataBase* db, YAML::Emitter& out) {
    InterfacePtr<ISwatchList> list(QuerySwatchList(db));
    SwatchRefs refs(db);
    out << YAML::BeginSeq;
    for (int32 i = 0; list && i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        const SwatchValues* v = ValuesOf(db, uid);
        bool standard = false;
        for (int32 s = ISwatchList::kNoneSwatch; s <= ISwatchList::kRegistrationSwatch; ++s)
            standard =
                standard || list->GetStandardSwatch(static_cast<ISwatchList::StandardSwatch>(s)) == uid;
        if (!v || standard) continue;
        out << YAML::BeginMap;
        if (list->IndexOfSwatch(uid) < 0) out << YAML::Key << "unnamed" << YAML::Value << refs.Word(uid);
        if (!v->name.IsEmpty()) out << YAML::Key << "name" << YAML::Value << v->name.GetUTF8String();
        if (list->IndexOfSwatch(uid) >= 0)
            out << YAML::Key << "panel" << YAML::Value << list->IndexOfSwatch(uid) + 1;
        switch (v->kind) {
            case kTintSwatchKind:
                out << YAML::Key << "tint" << YAML::Value << YAML::Flow << YAML::BeginMap << YAML::Key
                    << "base" << YAML::Value << refs.Word(v->base) << YAML::Key << "percent" << YAML::Value
                    << v->tint.ToDouble() << YAML::EndMap;
                break;
            case kGradientSwatchKind:
                out << YAML::Key << "gradient" << YAML::Value << YAML::BeginMap << YAML::Key << "type"
                    << YAML::Value << (v->gradientType == kRadialGradient ? "radial" : "linear") << YAML::Key
                    << "stops" << YAML::Value << YAML::BeginSeq;
                for (const GradientStop& s : v->stops)
                    out << YAML::Flow << YAML::BeginMap << YAML::Key << "swatch" << YAML::Value
                        << refs.Word(s.swatch) << YAML::Key << "location" << YAML::Value
                        << s.location.ToDouble() << YAML::Key << "midpoint" << YAML::Value
                        << s.midpoint.ToDouble() << YAML::EndMap;
                out << YAML::EndSeq << YAML::EndMap;
                break;
            case kMixedInkSwatchKind:
                out << YAML::Key << "mixedInk" << YAML::Value << YAML::BeginMap << YAML::Key << "inks"
                    << YAML::Value << YAML::BeginSeq;
                for (const MixedInkPart& p : v->inks)
                    out << YAML::Flow << YAML::BeginMap << YAML::Key << "ink" << YAML::Value
                        << refs.Word(p.ink) << YAML::Key << "percent" << YAML::Value << p.percent.ToDouble()
                        << YAML::EndMap;
                out << YAML::EndSeq << YAML::EndMap;
                break;
            default: {
                const char* space = "devicen";
                for (const SpaceWord& s : kSpaces)
                    if (s.space == v->space) space = s.word;
                out << YAML::Key << "color" << YAML::Value << YAML::Flow << YAML::BeginMap << YAML::Key
                    << "space" << YAML::Value << space << YAML::Key << "values" << YAML::Value << YAML::Flow
                    << YAML::BeginSeq;
                // Reverses the read scaling, e.g. 0.5 in CMYK writes 50.
                for (PMReal c : v->components) out << c.ToDouble() * Scale(v->space);
                // The clamp keeps the index inside kInks for an out-of-range ink type.
                out << YAML::EndSeq << YAML::Key << "ink" << YAML::Value
                    << kInks[std::clamp<int32>(v->inkType, kUndefinedInk, kRegistrationInk) + 1]
                    << YAML::EndMap;
            }
        }
        out << YAML::EndMap;
    }
    out << YAML::EndSeq;
}

// Each key is either effectColors or a plain attribute from the catalog. The value is read by the
// catalog's type and appended to values in map order. The first unknown key or bad value stops
// reading.
bool ReadGraphicAttributes(const YAML::Node& node, const SwatchRefs& refs,
                           std::vector<GraphicAttrValue>& values, std::vector<FixtureError>& errors) {
    if (!node.IsMap()) {
        Fault(errors, node, "graphic attributes are a map");
        return false;
    }
    int32 count = 0;
    const AttrClassInfo* classes = AttrClasses(count);
    for (const auto& pair : node) {
        const std::string key = pair.first.Scalar();
        const YAML::Node value = pair.second;
        if (key == "effectColors") {
            if (!value.IsMap()) {
                Fault(errors, value, "effectColors is a map of effect codes");
                return false;
            }
            for (const auto& effect : value) {
                GraphicAttrValue v = DefaultValue(kEffectColorAttrBoss);
                double code;
                if (!Number(effect.first, code, errors, "an effect code")) return false;
                v.code = static_cast<int32>(code);
                double number;
                // A scalar that names a swatch sets swatch; otherwise it must be a number, which
                // sets real. The number's own error is discarded, so the message names the missing
                // swatch instead.
                if (effect.second.IsScalar() &&
                    (v.swatch = refs.Find(effect.second.Scalar())) == kInvalidUID) {
                    std::vector<FixtureError> ignored;
                    if (!Number(effect.second, number, ignored, "")) {
                        Fault(errors, effect.second, "no swatch " + effect.second.Scalar());
                        return false;
                    }
                    v.real = number;
                }
                values.push_back(v);
            }
            continue;
        }
        const AttrClassInfo* info = nullptr;
        // The last matching entry in the catalog wins.
        for (int32 i = 0; i < count; ++i)
            if (key == classes[i].key) info = &classes[i];
        // Effect colours are accepted only under effectColors, keyed by code.
        if (!info || info->cls == kEffectColorAttrBoss) {
            Fault(errors, pair.first, "unknown graphic attribute " + key);
            return false;
        }
        GraphicAttrValue v = DefaultValue(info->cls);
        std::string text;
        double number;
        switch (info->type) {
            case GraphicAttrValue::kSwatch:
                if (!Text(value, text, errors, key.c_str())) return false;
                if ((v.swatch = refs.Find(text)) == kInvalidUID) {
                    Fault(errors, value, "no swatch " + text);
                    return false;
                }
                break;
            case GraphicAttrValue::kReal:
                if (!Number(value, number, errors, key.c_str())) return false;
                v.real = number;
                break;
            case GraphicAttrValue::kBoolean:
                if (!Text(value, text, errors, key.c_str())) return false;
                if (text != "true" && text != "false") {
                    Fault(errors, value, key + " is true or false");
                    return false;
                }
                v.integer = text == "true" ? 1 : 0;
                break;
            case GraphicAttrValue::kClass:
                if (!Text(value, text, errors, key.c_str())) return false;
                if (text != "rounded" && text != "none") {
                    Fault(errors, value, key + " is rounded or none");
                    return false;
                }
                // The two words map to fixed class values. WriteGraphicAttributes maps them back,
                // and any other value is written as none.
                v.integer = text == "rounded" ? 0x5A15 : 0x5A14;
                break;
            default: {
                if (!Text(value, text, errors, key.c_str())) return false;
                int32 found = -1;
                // Choice words map to their index in the catalog's choices; a class without
                // choices rejects every word.
                for (int32 i = 0; info->choices && i < info->choiceCount; ++i)
                    if (text == info->choices[i]) found = i;
                if (found < 0) {
                    Fault(errors, value, "unknown " + key + " " + text);
                    return false;
                }
                v.integer = found;
            }
        }
        values.push_back(v);
    }
    return true;
}

// Writes plain attributes first, in their order, then gathers every effect colour into one
// effectColors map keyed by code, the shape ReadGraphicAttributes expects. Classes the catalog
// lacks are left out.
void WriteGraphicAttributes(const std::vector<GraphicAttrValue>& values, const SwatchRefs& refs,
                            YAML::Emitter& out) {
    out << YAML::Flow << YAML::BeginMap;
    bool effects = false;
    for (const GraphicAttrValue& v : values) {
        const AttrClassInfo* info = FindAttrClass(v.cls);
        if (!info) continue;
        if (v.cls == kEffectColorAttrBoss) {
            effects = true;
            continue;
        }
        out << YAML::Key << info->key << YAML::Value;
        switch (v.type) {
            case GraphicAttrValue::kSwatch:
                out << refs.Word(v.swatch);
                break;
            case GraphicAttrValue::kReal:
                out << v.real.ToDouble();
                break;
            case GraphicAttrValue::kBoolean:
                out << (v.integer ? "true" : "false");
                break;
            case GraphicAttrValue::kClass:
                out << (v.integer == 0x5A15 ? "rounded" : "none");
                break;
            default:
                // An index outside the choices is written as the bare number.
                if (info->choices && v.integer >= 0 && v.integer < info->choiceCount)
                    out << info->choices[v.integer];
                else
                    out << v.integer;
        }
    }
    if (effects) {
        out << YAML::Key << "effectColors" << YAML::Value << YAML::Flow << YAML::BeginMap;
        for (const GraphicAttrValue& v : values) {
            if (v.cls != kEffectColorAttrBoss) continue;
            out << YAML::Key << v.code << YAML::Value;
            // Effect colours without a swatch are written as their real value.
            if (v.swatch != kInvalidUID)
                out << refs.Word(v.swatch);
            else
                out << v.real.ToDouble();
        }
        out << YAML::EndMap;
    }
    out << YAML::EndMap;
}

// Appends the UID for each word in order, stopping at the first one that is not text or names no
// swatch; uids may be partly filled on failure.
bool ReadSwatchList(const YAML::Node& node, const SwatchRefs& refs, std::vector<UID>& uids,
                    std::vector<FixtureError>& errors) {
    if (!node.IsSequence()) {
        Fault(errors, node, "a colour list is a list of swatches");
        return false;
    }
    for (const YAML::Node& n : node) {
        std::string word;
        if (!Text(n, word, errors, "a swatch")) return false;
        const UID uid = refs.Find(word);
        if (uid == kInvalidUID) {
            Fault(errors, n, "no swatch " + word);
            return false;
        }
        uids.push_back(uid);
    }
    return true;
}

// Writes one flow sequence of words, the inverse of ReadSwatchList.
void WriteSwatchList(const std::vector<UID>& uids, const SwatchRefs& refs, YAML::Emitter& out) {
    out << YAML::Flow << YAML::BeginSeq;
    for (UID uid : uids) out << refs.Word(uid);
    out << YAML::EndSeq;
}

}  // namespace pagehost::swatch
