// Colours, tints, gradients and mixed inks of a package, mapped onto the document's swatches.
// A colour the package keeps out of the swatch list (Visible="false") becomes an unnamed colour,
// which keeps its name unless the package gives it none ("$ID/").
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "idml/IdmlResources.h"
#include "idml/IdmlValues.h"
#include "object/InterfacePtr.h"
#include "swatch/ISwatchInfo.h"
#include "swatch/ISwatchList.h"
#include "swatch/SwatchEdit.h"

namespace pagehost::idml {
namespace {

// The package's own IDs of the four swatches every document has.
struct Standard {
    const char* self;
    ISwatchList::StandardSwatch which;
};
constexpr Standard kStandard[] = {{"Swatch/None", ISwatchList::kNoneSwatch},
                                  {"Color/Registration", ISwatchList::kRegistrationSwatch},
                                  {"Color/Paper", ISwatchList::kPaperSwatch},
                                  {"Color/Black", ISwatchList::kBlackSwatch}};

constexpr const char* kProcessInks[] = {"$ID/Process Cyan", "$ID/Process Magenta", "$ID/Process Yellow",
                                        "$ID/Process Black"};

class GraphicReader {
public:
    GraphicReader(IdmlContext& context, const std::string& part) : c_(context), part_(part) {}

    // Makes every swatch of the part in a fixed order of kinds: colours, inks, mixed inks, tints,
    // gradients, mixed ink groups. A gradient can then name a colour, tint or mixed ink that the
    // part writes after it. The first failure stops the read, with c_.error set by Fail.
    bool Read(const IdmlNode& root) {
        InterfacePtr<ISwatchList> list(swatch::QuerySwatchList(c_.db));
        if (!list) return Fail("the document has no swatch list");
        // The four standard IDs are mapped before any node is read. ReadOne then finds them in
        // c_.swatches and does not make them again, and a tint or stop naming "Color/Black"
        // resolves through Base.
        for (const Standard& s : kStandard) c_.swatches[s.self] = list->GetStandardSwatch(s.which);
        // What a swatch rests on is made before it, whatever the part's order.
        for (const char* kind : {"Color", "Ink", "MixedInk", "Tint", "Gradient", "MixedInkGroup"}) {
            // Tints are handled as a whole by ReadTints, not node by node, because a tint may rest
            // on another tint written later in the part.
            if (std::string(kind) == "Tint") {
                if (!ReadTints(root)) return false;
                continue;
            }
            for (const IdmlNode& node : root.children) {
                if (node.name != kind) continue;
                if (!ReadOne(node)) return false;
            }
        }
        // Ordering runs last because it only moves swatches that already exist in the list.
        return Order();
    }

private:
    // Always returns false, so a caller can write `return Fail(...)`. The message is prefixed with
    // the part name, as in "part: Color Color/Red: reason".
    bool Fail(const std::string& reason) {
        c_.error = part_ + ": " + reason;
        return false;
    }
    bool Fail(const IdmlNode& node, const std::string& reason) {
        return Fail(node.name + " " + node.Get("Self") + ": " + reason);
    }

    bool ReadOne(const IdmlNode& node) {
        const std::string self = node.Get("Self");
        if (node.name == "Ink") return ReadInk(node);
        // A mixed ink group makes no swatch. Returning true lets the rest of the part still be
        // read.
        if (node.name == "MixedInkGroup") {
            c_.NotRepresented("mixed ink group opened without its group",
                              "mixed ink groups opened without their groups");
            return true;
        }
        // For the standard IDs only the Color nodes are read, which matters for Paper. A standard
        // node of another kind, such as "Swatch/None", is skipped and never reaches panel_.
        if (c_.swatches.count(self) && IsStandard(self))
            return node.name == "Color" ? ReadStandard(node) : true;
        // Only one of the four value readers below runs, because node.name matches at most one
        // kind. An Ink node has already returned above.
        SwatchValues values;
        if (node.name == "Color" && !ColorValues(node, values)) return false;
        if (node.name == "Tint" && !TintValues(node, values)) return false;
        if (node.name == "Gradient" && !GradientValues(node, values)) return false;
        if (node.name == "MixedInk" && !MixedInkValues(node, values)) return false;
        bool visible = true;
        ParseBool(node.Get("Visible", "true"), visible);
        const std::string name = node.Get("Name");
        // A hidden colour still gets its name in values.name but is made with named false and
        // never enters panel_. Only "$ID/" leaves a swatch without a name.
        const bool named = visible && !IsNoName(name);
        if (!IsNoName(name)) values.name = PMString(PlainName(name).c_str(), PMString::kNoTranslate);
        std::string why;
        const UID made = swatch::NewSwatch(c_.db, values, named, why);
        if (made == kInvalidUID) return Fail(node, why);
        // The mapping is recorded only after a successful NewSwatch. Later tints, stops and Order
        // look swatches up by this Self.
        c_.swatches[self] = made;
        if (named) panel_.push_back(self);
        return true;
    }

    // A tint may rest on another tint of the part, written before or after it: the tints it
    // rests on are made first. Tints that rest on each other in a cycle are refused, naming it.
    bool ReadTints(const IdmlNode& root) {
        // The tints by Self, for following BaseColor links. emplace keeps the first node when two
        // tints share a Self.
        std::map<std::string, const IdmlNode*> tints;
        for (const IdmlNode& node : root.children)
            if (node.name == "Tint") tints.emplace(node.Get("Self"), &node);
        // Tints already made, so that a tint reached as the base of an earlier chain is not made a
        // second time.
        std::set<const IdmlNode*> made;
        for (const IdmlNode& node : root.children) {
            if (node.name != "Tint" || made.count(&node)) continue;
            // The chain of tints not made yet, from this one down to what it rests on.
            std::vector<const IdmlNode*> chain{&node};
            std::set<const IdmlNode*> onChain{&node};
            // Follows BaseColor links down the chain. It stops at a base that is already a valid
            // swatch, at a base that is no tint of this part (TintValues then resolves or refuses
            // it), or at a tint already made.
            while (true) {
                const std::string base = chain.back()->Get("BaseColor");
                const auto known = c_.swatches.find(base);
                if (known != c_.swatches.end() && known->second != kInvalidUID) break;
                const auto tint = tints.find(base);
                if (tint == tints.end() || made.count(tint->second)) break;
                // Reaching a tint already on the chain means a cycle. With T1 resting on T2 and T2
                // on T1, the chain is [T1, T2] and the message reads "T1 -> T2 -> T1".
                if (onChain.count(tint->second)) {
                    const auto again = std::find(chain.begin(), chain.end(), tint->second);
                    std::string cycle;
                    for (auto it = again; it != chain.end(); ++it) cycle += (*it)->Get("Self") + " -> ";
                    return Fail(**again,
                                "the tints name each other in a cycle: " + cycle + (*again)->Get("Self"));
                }
                chain.push_back(tint->second);
                onChain.insert(tint->second);
            }
            // Makes the chain from its deepest base up. For A on B on C the chain is [A, B, C], so
            // C is made first, then B, then A. Each tint's base exists when it is read.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!ReadOne(**it)) return false;
                made.insert(*it);
            }
        }
        return true;
    }

    static bool IsStandard(const std::string& self) {
        return std::any_of(std::begin(kStandard), std::end(kStandard),
                           [&](const Standard& s) { return self == s.self; });
    }

    // The standard swatches are the document's own; only Paper's colour may differ.
    bool ReadStandard(const IdmlNode& node) {
        // Each standard colour read from the part joins the panel order, whether or not it is
        // marked visible.
        panel_.push_back(node.Get("Self"));
        if (node.Get("Self") != "Color/Paper") return true;
        SwatchValues values;
        if (!ColorValues(node, values)) return false;
        const UID paper = c_.swatches["Color/Paper"];
        const SwatchValues* now = swatch::ValuesOf(c_.db, paper);
        // Nothing changes when the current values cannot be read or already match in both space
        // and components. Only those two fields are replaced; the rest are kept from the current
        // Paper.
        if (!now || (now->space == values.space && now->components == values.components)) return true;
        SwatchValues changed = *now;
        changed.space = values.space;
        changed.components = values.components;
        std::string why;
        return swatch::ChangeSwatch(c_.db, paper, changed, why) || Fail(node, why);
    }

    // Scales the package's numbers to fractions. CMYK percentages are divided by 100, so "0 100 50
    // 0" becomes 0, 1, 0.5, 0. RGB is divided by 255. LAB is kept as given, with scale 1.
    bool ColorValues(const IdmlNode& node, SwatchValues& values) {
        values.kind = kColorSwatchKind;
        const std::string space = node.Get("Space");
        double scale = 1;
        size_t count = 0;
        if (space == "CMYK") {
            values.space = kCMYKColorSpace;
            scale = 100;
            count = 4;
        } else if (space == "RGB") {
            values.space = kRGBColorSpace;
            scale = 255;
            count = 3;
        } else if (space == "LAB") {
            values.space = kLabColorSpace;
            count = 3;
        } else {
            return Fail(node, "colour space \"" + space + "\" is not CMYK, RGB or LAB");
        }
        std::vector<double> numbers;
        // The count must match the space exactly: four numbers for CMYK, three for RGB or LAB.
        if (!ParseNumbers(node.Get("ColorValue"), numbers) || numbers.size() != count)
            return Fail(node, "ColorValue \"" + node.Get("ColorValue") + "\" is not " +
                                  std::to_string(count) + " numbers");
        for (double n : numbers) values.components.push_back(PMReal(n / scale));
        const std::string model = node.Get("Model", "Process");
        // Any model other than Spot or Registration is made a process ink. Only unknown models are
        // reported below.
        values.inkType = model == "Spot"           ? kSpotInk
                         : model == "Registration" ? kRegistrationInk
                                                   : kProcessInk;
        if (model != "Process" && model != "Spot" && model != "Registration")
            c_.NotRepresented("colour of another model opened as a process colour",
                              "colours of other models opened as process colours");
        if (node.Get("AlternateSpace", "NoAlternateColor") != "NoAlternateColor")
            c_.NotRepresented("colour's alternate space not kept", "colours' alternate spaces not kept");
        return true;
    }

    // Resolves a Self to a made swatch. An unknown Self and an entry holding kInvalidUID both
    // fail, with a message naming the node that refers to it.
    bool Base(const IdmlNode& node, const std::string& self, UID& uid) {
        const auto found = c_.swatches.find(self);
        if (found == c_.swatches.end() || found->second == kInvalidUID)
            return Fail(node, "it names \"" + self + "\", which the package does not define");
        uid = found->second;
        return true;
    }

    bool TintValues(const IdmlNode& node, SwatchValues& values) {
        values.kind = kTintSwatchKind;
        double percent = 0;
        if (!ParseNumber(node.Get("TintValue"), percent))
            return Fail(node, "TintValue \"" + node.Get("TintValue") + "\" is no number");
        // The tint is kept as a percentage, unscaled, unlike colour components.
        values.tint = percent;
        if (!Base(node, node.Get("BaseColor"), values.base)) return false;
        // A tint of a tint rests on the colour beneath (made first, so itself resting on a
        // colour or a mixed ink) at the product of the two percentages.
        const SwatchValues* base = swatch::ValuesOf(c_.db, values.base);
        // Folds one level. A 50% tint of an 80% tint of Blue becomes a 40% tint of Blue. One step
        // suffices because the base tint was itself folded when made. A non-finite percent is not
        // folded.
        if (base && base->kind == kTintSwatchKind && std::isfinite(percent)) {
            values.tint = percent * base->tint.ToDouble() / 100;
            values.base = base->base;
            c_.NotRepresented("tint of a tint opened as a tint of the colour beneath",
                              "tints of tints opened as tints of the colours beneath");
        }
        return true;
    }

    // Any Type other than "Radial" is linear. Stops are kept in child order. A stop without
    // Midpoint gets 50, and its StopColor must already be made; otherwise the error names the
    // gradient, not the stop.
    bool GradientValues(const IdmlNode& node, SwatchValues& values) {
        values.kind = kGradientSwatchKind;
        values.gradientType = node.Get("Type") == "Radial" ? kRadialGradient : kLinearGradient;
        for (const IdmlNode& stop : node.children) {
            if (stop.name != "GradientStop") continue;
            GradientStop s;
            double location = 0, midpoint = 50;
            if (!ParseNumber(stop.Get("Location"), location) ||
                !ParseNumber(stop.Get("Midpoint", "50"), midpoint))
                return Fail(node, "a stop's Location or Midpoint is no number");
            s.location = location;
            s.midpoint = midpoint;
            if (!Base(node, stop.Get("StopColor"), s.swatch)) return false;
            values.stops.push_back(s);
        }
        return true;
    }

    // A mixed ink lists inks; the model mixes colours, so each ink stands for the colour that
    // prints it: a spot ink for the spot colour of its name, a process ink for the process
    // colour of that plate alone (made unnamed when the package has none).
    bool MixedInkValues(const IdmlNode& node, SwatchValues& values) {
        values.kind = kMixedInkSwatchKind;
        values.space = kDeviceNColorSpace;
        values.inkType = kMixedInk;
        std::vector<double> percents;
        if (!ParseNumbers(node.Get("ColorValue"), percents))
            return Fail(node, "ColorValue \"" + node.Get("ColorValue") + "\" is not numbers");
        std::vector<std::string> inks;
        if (const IdmlNode* properties = node.Child("Properties"))
            if (const IdmlNode* list = properties->Child("InkList"))
                for (const IdmlNode& item : list->children)
                    if (item.name == "ListItem") inks.push_back(item.text);
        // Each ink needs exactly one value: two ListItems need a ColorValue such as "30 70".
        if (inks.size() != percents.size())
            return Fail(node, "it lists " + std::to_string(inks.size()) + " inks for " +
                                  std::to_string(percents.size()) + " values");
        for (size_t i = 0; i < inks.size(); ++i) {
            MixedInkPart part;
            part.percent = percents[i];
            // Any ink that cannot be resolved refuses the whole mixed ink.
            if (!InkColor(node, inks[i], part.ink)) return false;
            values.inks.push_back(part);
        }
        return true;
    }

    // Results are cached in c_.inks by the ink's Self, so each process ink makes at most one
    // unnamed swatch. rfind at position 0 tests for the "Ink/" prefix.
    bool InkColor(const IdmlNode& node, const std::string& inkSelf, UID& uid) {
        const auto known = c_.inks.find(inkSelf);
        if (known != c_.inks.end()) {
            uid = known->second;
            return true;
        }
        const std::string inkName = inkSelf.rfind("Ink/", 0) == 0 ? inkSelf.substr(4) : inkSelf;
        // The plate index is the component set to 1. "$ID/Process Magenta" is index 1, giving
        // components 0, 1, 0, 0.
        for (size_t plate = 0; plate < 4; ++plate) {
            if (inkName != kProcessInks[plate]) continue;
            SwatchValues values;
            values.components.assign(4, PMReal(0));
            values.components[plate] = 1;
            std::string why;
            uid = swatch::NewSwatch(c_.db, values, false, why);
            if (uid == kInvalidUID) return Fail(node, why);
            c_.inks[inkSelf] = uid;
            return true;
        }
        InterfacePtr<ISwatchList> list(swatch::QuerySwatchList(c_.db));
        // Otherwise the ink must be a spot colour swatch of the same name. It exists already
        // because Color nodes are read before MixedInk.
        const UIDRef spot = list->FindSwatch(PMString(inkName.c_str(), PMString::kNoTranslate));
        const SwatchValues* values = swatch::ValuesOf(c_.db, spot.GetUID());
        if (!values || values->kind != kColorSwatchKind || values->inkType != kSpotInk)
            return Fail(node, "its ink \"" + inkName + "\" is no process ink and no spot colour");
        uid = spot.GetUID();
        c_.inks[inkSelf] = uid;
        return true;
    }

    bool ReadInk(const IdmlNode& node) {
        const std::string name = node.Get("Name");
        // The four process inks need nothing. Any other ink makes no swatch and is only counted as
        // not represented.
        if (std::find(std::begin(kProcessInks), std::end(kProcessInks), name) != std::end(kProcessInks))
            return true;
        c_.NotRepresented("ink's print settings (angle, frequency, trap order) not kept",
                          "inks' print settings (angle, frequency, trap order) not kept");
        return true;
    }

    // The panel order: designmap's root colour group where it lists the swatches, else the
    // part's order. Swatches of the package's other colour groups join the one list.
    bool Order() {
        std::vector<std::string> order;
        std::set<std::string> seen;
        int groups = 0;
        // Without a root group the document's four come first, as in any new document.
        if (std::none_of(c_.designmap.children.begin(), c_.designmap.children.end(),
                         [](const IdmlNode& n) { return n.name == "ColorGroup"; }))
            for (const Standard& s : kStandard)
                if (seen.insert(s.self).second) order.push_back(s.self);
        for (const IdmlNode& group : c_.designmap.children) {
            if (group.name != "ColorGroup") continue;
            bool root = false;
            ParseBool(group.Get("IsRootColorGroup", "false"), root);
            // Only non-root groups are counted, as the number passed to NotRepresented.
            if (!root) ++groups;
            AddGroup(group, order, seen);
        }
        c_.NotRepresented("colour group opened as part of the one swatch list",
                          "colour groups opened as part of the one swatch list", groups);
        // Named swatches that no group listed follow in the part's order. seen keeps each Self
        // once.
        for (const std::string& self : panel_)
            if (seen.insert(self).second) order.push_back(self);
        InterfacePtr<ISwatchList> list(swatch::QuerySwatchList(c_.db));
        int32 position = 0;
        // position counts only swatches found in the list. Unknown references and swatches with no
        // index are skipped without taking a slot. For [None, Paper, Black, X] the targets are 0,
        // 1, 2, 3, and a swatch moves only when its index differs.
        for (const std::string& self : order) {
            const auto found = c_.swatches.find(self);
            if (found == c_.swatches.end() || list->IndexOfSwatch(found->second) < 0) continue;
            if (list->IndexOfSwatch(found->second) != position) {
                std::string why;
                if (!swatch::MoveSwatch(c_.db, found->second, position, why)) return Fail(why);
            }
            ++position;
        }
        return true;
    }

    // Walks depth first, so a nested group's swatches take the place of that group among its
    // parent's swatches. A Self listed twice keeps its first place.
    void AddGroup(const IdmlNode& group, std::vector<std::string>& order, std::set<std::string>& seen) {
        for (const IdmlNode& child : group.children) {
            if (child.name == "ColorGroupSwatch") {
                const std::string ref = child.Get("SwatchItemRef");
                if (seen.insert(ref).second) order.push_back(ref);
            } else if (child.name == "ColorGroup") {
                AddGroup(child, order, seen);
            }
        }
    }

    // Shared state across the read: the database, the Self to UID maps for swatches and inks, the
    // designmap, and the error text set by Fail.
    IdmlContext& c_;
    // Held by reference: the caller's string must outlive the reader. ReadIdmlGraphic keeps it
    // alive for the one Read call.
    const std::string& part_;
    std::vector<std::string> panel_;  // the named swatches, in the part's order
};

}  // namespace

// Makes a fresh reader for each part, so panel_ starts empty. Returns false with context.error set
// when any swatch is refused.
bool ReadIdmlGraphic(IdmlContext& context, const std::string& part, const IdmlNode& root) {
    return GraphicReader(context, part).Read(root);
}

}  // namespace pagehost::idml
