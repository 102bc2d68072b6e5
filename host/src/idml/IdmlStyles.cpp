// Paragraph, character, object, table and cell styles of a package with their groups, based-on
// chains, next styles and formatting. Styles are made first, their based-on and next styles set
// once all exist (a package may name a style defined after it), then their formatting.
#include <functional>

#include "document/IStyleInfo.h"
#include "idml/IdmlResources.h"
#include "idml/IdmlTableAttributes.h"
#include "idml/IdmlTextAttributes.h"
#include "idml/IdmlValues.h"
#include "object/InterfacePtr.h"
#include "style/IObjectStyleGroupManager.h"
#include "style/ObjectStyleEdit.h"
#include "swatch/EditCommand.h"
#include "swatch/GraphicAttrTypes.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "tablestyle/TableStyleEdit.h"
#include "text/IStyleGroupManager.h"
#include "text/TextEdit.h"

namespace pagehost::idml {
namespace {

using tablestyle::StyleKind;

// The package's standard object styles and the host's of the same role.
struct StandardObjectStyle {
    // The package's stored Name, compared whole against each ObjectStyle's Name attribute, with no
    // unescaping.
    const char* name;
    // Called on the object style manager to get the document's own style for this role, which then
    // stands for the package's style in objectStyles.
    UID (IObjectStyleGroupManager::*uid)() const;
};
// A Name that matches none of these entries leaves the style unmatched, so ObjectGroup makes a new
// style for it instead.
const StandardObjectStyle kStandardObjectStyles[] = {
    {"$ID/[None]", &IObjectStyleGroupManager::GetRootStyleUID},
    {"$ID/[Normal Graphics Frame]", &IObjectStyleGroupManager::GetDefaultGraphicStyleUID},
    {"$ID/[Normal Text Frame]", &IObjectStyleGroupManager::GetDefaultTextStyleUID},
};

// The object-style formatting the model keeps: fill, stroke and their tints, the stroke weight.
struct GraphicSetting {
    const char* name;
    // The attribute class the value is stored under (GraphicAttrValue::cls).
    uint32 cls;
    // True: the setting holds a swatch Self, looked up in c_.swatches and skipped when absent.
    // False: it holds a number, and a negative one is stored as 100.
    bool swatch;
};
// Values are pushed in this array's order, and only for settings the style actually has.
constexpr GraphicSetting kGraphicSettings[] = {{"FillColor", 0x6E77, true},    {"StrokeColor", 0x6E76, true},
                                               {"GapColor", 0x6E89, true},     {"FillTint", 0x6E68, false},
                                               {"StrokeTint", 0x6E64, false},  {"GapTint", 0x6E8A, false},
                                               {"StrokeWeight", 0x6E65, false}};

// A style made or matched in the first pass and waiting for its based-on style, next style and
// formatting. `node` points into the tree passed to Read, so it is used only while Read runs.
struct Pending {
    const IdmlNode* node;
    UID uid;
    // True when `uid` is a style the document already had, matched by its built-in name, rather
    // than one made here.
    bool standard;
};

// Reads all groups in one pass, making styles and recording each Self in the context's maps and in
// a Pending list. A second pass then settles them. One reader serves one Read call.
class StylesReader {
public:
    StylesReader(IdmlContext& context, const std::string& part) : c_(context), part_(part) {}

    // Every style of every kind exists before any based-on or next style is resolved. The first
    // false stops the read with c_.error set, and styles made before it stay in the document.
    bool Read(const IdmlNode& root) {
        for (const IdmlNode& child : root.children) {
            if (child.name == "RootParagraphStyleGroup" && !TextGroup(child, true, kInvalidUID)) return false;
            if (child.name == "RootCharacterStyleGroup" && !TextGroup(child, false, kInvalidUID))
                return false;
            if (child.name == "RootObjectStyleGroup" && !ObjectGroup(child, kInvalidUID)) return false;
            if (child.name == "RootTableStyleGroup" && !TableGroup(child, StyleKind::kTable, kInvalidUID))
                return false;
            if (child.name == "RootCellStyleGroup" && !TableGroup(child, StyleKind::kCell, kInvalidUID))
                return false;
        }
        return SettleText(paragraphs_, true) && SettleText(characters_, false) && SettleObjects() &&
               SettleTables(StyleKind::kCell) && SettleTables(StyleKind::kTable);
    }

private:
    // Returns false so callers can write `return Fail(...)`, with the part's path before the
    // reason.
    bool Fail(const std::string& reason) {
        c_.error = part_ + ": " + reason;
        return false;
    }

    // The unescaped Name attribute, untranslated. Unlike object, table and cell styles, text
    // styles skip PlainName.
    static PMString Name(const IdmlNode& node) {
        return PMString(UnescapeName(node.Get("Name")).c_str(), PMString::kNoTranslate);
    }

    // The style's full path as its `Self` writes it ("ParagraphStyle/Heads%3aBody" ->
    // "Heads:Body"): the name a style takes when its own is taken in another group, since the
    // model's names are unique across groups.
    static PMString PathName(const std::string& self) {
        // A Self without a slash is used whole.
        const size_t slash = self.find('/');
        return PMString(UnescapeName(slash == std::string::npos ? self : self.substr(slash + 1)).c_str(),
                        PMString::kNoTranslate);
    }
    // Counted with the other renames and reported as one entry, once per style that had to take
    // its path name.
    void Renamed() {
        c_.NotRepresented("style named by its full path (its name is taken in another group)",
                          "styles named by their full paths (their names are taken in other groups)");
    }

    // Recurses into nested groups, making each group under `parent` (kInvalidUID at the root
    // group). Styles are therefore recorded in document order, depth first.
    bool TextGroup(const IdmlNode& group, bool paragraph, UID parent) {
        InterfacePtr<IStyleGroupManager> manager(text::QueryStyleManager(c_.db, paragraph));
        if (!manager) return Fail("the document has no text styles");
        const char* styleTag = paragraph ? "ParagraphStyle" : "CharacterStyle";
        const char* groupTag = paragraph ? "ParagraphStyleGroup" : "CharacterStyleGroup";
        SelfMap& map = paragraph ? c_.paragraphStyles : c_.characterStyles;
        std::vector<Pending>& pending = paragraph ? paragraphs_ : characters_;
        for (const IdmlNode& child : group.children) {
            std::string why;
            if (child.name == groupTag) {
                const UID made = text::NewTextStyleGroup(c_.db, paragraph, Name(child), parent, why);
                if (made == kInvalidUID) return Fail(child.Get("Self") + ": " + why);
                if (!TextGroup(child, paragraph, made)) return false;
                continue;
            }
            if (child.name != styleTag) continue;
            const std::string self = child.Get("Self");
            // The package's root and default styles are the document's own.
            const std::string stored = child.Get("Name");
            // Only names starting with "$ID/" are looked up among the document's styles. Such a
            // name the document lacks falls through, and a new style is made under its unescaped
            // name.
            const UID standard = stored.rfind("$ID/", 0) == 0
                                     ? manager->FindByName(PMString(stored.c_str(), PMString::kNoTranslate))
                                     : kInvalidUID;
            if (standard != kInvalidUID) {
                map[self] = standard;
                pending.push_back(Pending{&child, standard, true});
                continue;
            }
            // The first attempt uses the style's own name. The path name is tried only when that
            // fails because the name already exists; any other failure is reported at once.
            UID made = text::NewTextStyle(c_.db, paragraph, Name(child), kInvalidUID, parent, {}, why);
            if (made == kInvalidUID && manager->FindByName(Name(child)) != kInvalidUID) {
                made = text::NewTextStyle(c_.db, paragraph, PathName(self), kInvalidUID, parent, {}, why);
                if (made != kInvalidUID) Renamed();
            }
            // `why` holds the reason from the last attempt made.
            if (made == kInvalidUID) return Fail(self + ": " + why);
            map[self] = made;
            pending.push_back(Pending{&child, made, false});
        }
        return true;
    }

    // A reference to a style: its Self, or (as the package writes built-in ones) its name.
    static UID Find(const SelfMap& map, const std::string& prefix, const std::string& ref) {
        auto found = map.find(ref);
        if (found == map.end()) found = map.find(prefix + ref);
        return found == map.end() ? kInvalidUID : found->second;
    }

    // Runs after every text style exists, in the order TextGroup recorded them.
    bool SettleText(const std::vector<Pending>& styles, bool paragraph) {
        const SelfMap& map = paragraph ? c_.paragraphStyles : c_.characterStyles;
        const std::string prefix = paragraph ? "ParagraphStyle/" : "CharacterStyle/";
        InterfacePtr<IStyleGroupManager> manager(text::QueryStyleManager(c_.db, paragraph));
        std::string why;
        for (const Pending& p : styles) {
            const std::string self = p.node->Get("Self");
            // The root style only takes formatting: any BasedOn or NextStyle it carries is not
            // looked at.
            if (p.uid == manager->GetRootStyleUID()) {
                // The root style's formatting is what existing text gets where no other style
                // sets a class; the text defaults (Preferences.xml) are for new text.
                const text::AttrSet values = ReadTextAttributes(c_, *p.node);
                if (!values.empty() && !text::SetStyleAttributes(c_.db, p.uid, values, why))
                    return Fail(self + ": " + why);
                continue;
            }
            if (const std::string* basedOn = FindSetting(*p.node, "BasedOn")) {
                const UID base = Find(map, prefix, *basedOn);
                // An unresolved based-on style fails the whole read rather than being dropped.
                if (base == kInvalidUID)
                    return Fail(self + ": it is based on \"" + *basedOn +
                                "\", which the package does not define");
                if (!text::SetTextStyleBasedOn(c_.db, p.uid, base, why)) return Fail(self + ": " + why);
            }
            if (paragraph) {
                if (const std::string* next = p.node->Find("NextStyle")) {
                    const UID style = Find(map, prefix, *next);
                    if (style == kInvalidUID)
                        return Fail(self + ": its next style \"" + *next + "\" is not defined");
                    // A style whose next style is itself skips the call; it is still resolved, so
                    // an undefined one fails.
                    if (style != p.uid && !text::SetNextStyle(c_.db, p.uid, style, why))
                        return Fail(self + ": " + why);
                }
            }
            const text::AttrSet values = ReadTextAttributes(c_, *p.node);
            if (!values.empty() && !text::SetStyleAttributes(c_.db, p.uid, values, why))
                return Fail(self + ": " + why);
        }
        return true;
    }

    // Mirrors TextGroup, but built-in styles are matched only by the three fixed names. The node
    // is also recorded in objectStyleNodes under its Self, next to its UID.
    bool ObjectGroup(const IdmlNode& group, UID parent) {
        InterfacePtr<IObjectStyleGroupManager> manager(style::QueryObjectStyleManager(c_.db));
        if (!manager) return Fail("the document has no object styles");
        for (const IdmlNode& child : group.children) {
            std::string why;
            if (child.name == "ObjectStyleGroup") {
                const UID made = style::NewObjectStyleGroup(c_.db, Name(child), parent, why);
                if (made == kInvalidUID) return Fail(child.Get("Self") + ": " + why);
                if (!ObjectGroup(child, made)) return false;
                continue;
            }
            if (child.name != "ObjectStyle") continue;
            const std::string self = child.Get("Self");
            UID standard = kInvalidUID;
            for (const StandardObjectStyle& s : kStandardObjectStyles)
                if (child.Get("Name") == s.name) standard = (manager.get()->*s.uid)();
            if (standard != kInvalidUID) {
                c_.objectStyles[self] = standard;
                c_.objectStyleNodes[self] = child;
                objects_.push_back(Pending{&child, standard, true});
                continue;
            }
            // The name passes through UnescapeName and then PlainName before the style is made.
            PMString name(PlainName(UnescapeName(child.Get("Name"))).c_str(), PMString::kNoTranslate);
            UID made = style::NewObjectStyle(c_.db, name, kInvalidUID, parent, why);
            if (made == kInvalidUID && manager->FindByName(name) != kInvalidUID) {
                made = style::NewObjectStyle(c_.db, PathName(self), kInvalidUID, parent, why);
                if (made != kInvalidUID) Renamed();
            }
            if (made == kInvalidUID) return Fail(self + ": " + why);
            c_.objectStyles[self] = made;
            c_.objectStyleNodes[self] = child;
            objects_.push_back(Pending{&child, made, false});
        }
        return true;
    }

    bool SettleObjects() {
        InterfacePtr<IObjectStyleGroupManager> manager(style::QueryObjectStyleManager(c_.db));
        std::string why;
        // Counts, over all object styles, each child element outside the four kinds named below;
        // the total is reported once after the loop.
        int settings = 0;
        for (const Pending& p : objects_) {
            const std::string self = p.node->Get("Self");
            if (const std::string* basedOn = FindSetting(*p.node, "BasedOn")) {
                const UID base = Find(c_.objectStyles, "ObjectStyle/", *basedOn);
                if (base == kInvalidUID)
                    return Fail(self + ": it is based on \"" + *basedOn +
                                "\", which the package does not define");
                // The based-on reference of the root style must still resolve, but the root style
                // is never given one.
                if (p.uid != manager->GetRootStyleUID() && !style::SetBasedOn(c_.db, p.uid, base, why))
                    return Fail(self + ": " + why);
            }
            std::vector<GraphicAttrValue> values;
            for (const GraphicSetting& s : kGraphicSettings) {
                const std::string* text = FindSetting(*p.node, s.name);
                if (!text) continue;
                GraphicAttrValue v;
                v.cls = ClassID{s.cls};
                if (s.swatch) {
                    const auto found = c_.swatches.find(*text);
                    if (found == c_.swatches.end()) continue;
                    v.type = GraphicAttrValue::kSwatch;
                    v.swatch = found->second;
                } else {
                    double number = 0;
                    if (!ParseNumber(*text, number)) continue;
                    v.type = GraphicAttrValue::kReal;
                    // A negative value is stored as 100: "-1" gives 100, "50" gives 50.
                    v.real = number < 0 ? 100 : number;
                }
                values.push_back(v);
            }
            // The anchoring, wrap and text-frame settings reach the items that apply the style.
            for (const IdmlNode& child : p.node->children)
                if (child.name != "Properties" && child.name != "AnchoredObjectSetting" &&
                    child.name != "TextWrapPreference" && child.name != "TextFramePreference")
                    ++settings;
            // A style with no fill, stroke, gap or weight values has no edit, but its other
            // setting groups have already been counted.
            if (values.empty()) continue;
            // The values go in as one named edit; a style that has no graphic style descriptor
            // makes the lambda return false, and the read fails.
            const bool ok = swatch::ProcessEdit(
                c_.db, PMString("Object Style Options", PMString::kNoTranslate),
                [&](std::string&) {
                    InterfacePtr<IGraphicStyleDescriptor> attrs(
                        InstantiateAs<IGraphicStyleDescriptor>(c_.db, p.uid, IID_IGRAPHICSTYLEDESCRIPTOR));
                    if (!attrs) return false;
                    for (const GraphicAttrValue& v : values) attrs->SetValue(v);
                    return true;
                },
                why);
            if (!ok) return Fail(self + ": " + why);
        }
        c_.NotRepresented("object-style setting group (frame fitting, effects, ...) not kept",
                          "object-style setting groups (frame fitting, effects, ...) not kept", settings);
        return true;
    }

    // Table and cell styles: made with their formatting in their groups; the package's built-in
    // ones ("$ID/[Basic Table]") are the document's own.
    bool TableGroup(const IdmlNode& group, StyleKind kind, UID parent) {
        // Table and cell styles share this code and the tables_ list; `kind` picks the tags, the
        // map and the style manager.
        const bool table = kind == StyleKind::kTable;
        const std::string styleTag = table ? "TableStyle" : "CellStyle";
        SelfMap& map = table ? c_.tableStyles : c_.cellStyles;
        for (const IdmlNode& child : group.children) {
            std::string why;
            // Groups are tagged by the style tag plus "Group", e.g. "CellStyleGroup" holding
            // "CellStyle" elements.
            if (child.name == styleTag + "Group") {
                const UID made = tablestyle::NewStyleGroup(c_.db, kind, Name(child), parent, why);
                if (made == kInvalidUID) return Fail(child.Get("Self") + ": " + why);
                if (!TableGroup(child, kind, made)) return false;
                continue;
            }
            if (child.name != styleTag) continue;
            const std::string self = child.Get("Self");
            const std::string stored = child.Get("Name");
            const UID standard =
                stored.rfind("$ID/", 0) == 0
                    ? tablestyle::FindStyle(c_.db, kind, PMString(stored.c_str(), PMString::kNoTranslate))
                    : kInvalidUID;
            if (standard != kInvalidUID) {
                map[self] = standard;
                tables_.push_back(Pending{&child, standard, true});
                continue;
            }
            // As for object styles, the unescaped name passes through PlainName; the path name is
            // the fallback only when the name is already taken.
            const PMString name(PlainName(UnescapeName(stored)).c_str(), PMString::kNoTranslate);
            UID made = tablestyle::NewStyle(c_.db, kind, name, kInvalidUID, parent, nullptr, why);
            if (made == kInvalidUID && tablestyle::FindStyle(c_.db, kind, name) != kInvalidUID) {
                made = tablestyle::NewStyle(c_.db, kind, PathName(self), kInvalidUID, parent, nullptr, why);
                if (made != kInvalidUID) Renamed();
            }
            if (made == kInvalidUID) return Fail(self + ": " + why);
            map[self] = made;
            tables_.push_back(Pending{&child, made, false});
        }
        return true;
    }

    // Based-on styles once every style exists, and formatting. The root styles ("[No table
    // style]", "[None]") keep none: the model's class defaults stand for them.
    bool SettleTables(StyleKind kind) {
        // tables_ holds both kinds, so each call skips styles of the other kind through IsStyle.
        // Read settles cell styles first, then table styles.
        const bool table = kind == StyleKind::kTable;
        const SelfMap& map = table ? c_.tableStyles : c_.cellStyles;
        InterfacePtr<IStyleGroupManager> manager(tablestyle::QueryStyleManager(c_.db, kind));
        if (!manager) return Fail("the document has no table styles");
        int regions = 0;
        for (const Pending& p : tables_) {
            // The root style is skipped before its BasedOn is read, so an undefined based-on style
            // there does not fail.
            if (!tablestyle::IsStyle(c_.db, p.uid, kind) || p.uid == manager->GetRootStyleUID()) continue;
            const std::string self = p.node->Get("Self");
            tablestyle::StyleEdit edit;
            if (const std::string* basedOn = FindSetting(*p.node, "BasedOn")) {
                const UID base = Find(map, table ? "TableStyle/" : "CellStyle/", *basedOn);
                if (base == kInvalidUID)
                    return Fail(self + ": it is based on \"" + *basedOn +
                                "\", which the package does not define");
                InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(c_.db, p.uid, IID_ISTYLEINFO));
                // The based-on style is set only when it differs from the current one, or when the
                // style's info cannot be had.
                if (!info || info->GetBasedOn() != base) edit.basedOn = base;
            }
            const table::TableAttrSet values =
                ReadTableAttributes(c_, *p.node, table ? IdmlTableScope::kTable : IdmlTableScope::kCell);
            // `list` lives for this iteration only; edit.attributes points to it until EditStyle
            // has run.
            AttributeBossList list;
            table::FillList(values, list);
            // With no values, `attributes` stays null and only a based-on change, if any, is made.
            if (!values.empty()) edit.attributes = &list;
            std::string why;
            // A style with nothing to change makes no edit at all.
            if ((edit.basedOn != kInvalidUID || edit.attributes) &&
                !tablestyle::EditStyle(c_.db, p.uid, edit, why))
                return Fail(self + ": " + why);
            // Counted once per table style, however many of its regions name a cell style.
            if (table && NamesRegionCellStyle(*p.node)) ++regions;
        }
        c_.NotRepresented("table style's cell styles of regions (header, footer, body, columns) not kept",
                          "table styles' cell styles of regions (header, footer, body, columns) not kept",
                          regions);
        return true;
    }

    // Whether a table style gives a region of its tables a cell style ("n" and the root "[None]"
    // give none).
    bool NamesRegionCellStyle(const IdmlNode& style) const {
        // Without a cell style manager, any region naming a known cell style counts.
        InterfacePtr<IStyleGroupManager> cells(tablestyle::QueryStyleManager(c_.db, StyleKind::kCell));
        for (const char* region : {"HeaderRegionCellStyle", "FooterRegionCellStyle", "BodyRegionCellStyle",
                                   "LeftColumnRegionCellStyle", "RightColumnRegionCellStyle"}) {
            // A missing attribute reads as "n". A name that resolves to no recorded cell style
            // counts as none, as does one that resolves to the cell root style.
            const UID named = Find(c_.cellStyles, "CellStyle/", style.Get(region, "n"));
            if (named != kInvalidUID && (!cells || named != cells->GetRootStyleUID())) return true;
        }
        return false;
    }

    IdmlContext& c_;
    // A reference to the caller's string, which must outlive the reader; ReadIdmlStyles keeps both
    // within one call.
    const std::string& part_;
    std::vector<Pending> paragraphs_;
    std::vector<Pending> characters_;
    std::vector<Pending> objects_;
    std::vector<Pending> tables_;  // table and cell styles alike
};

}  // namespace

// The reader is temporary, so the tree under `root` only needs to live for this call. False with
// context.error set on the first failure.
bool ReadIdmlStyles(IdmlContext& context, const std::string& part, const IdmlNode& root) {
    return StylesReader(context, part).Read(root);
}

}  // namespace pagehost::idml
