/*
 * Reads and writes a document's object styles as a YAML list of maps with name, optional basedOn,
 * group path, categoriesOff and attributes. Reading runs in three passes. Parse checks every item
 * into an Entry before anything changes. Make then finds or creates each style and its group path.
 * Only after that does Settle link each style to its parent by name and apply category and
 * attribute settings in one named edit per style. A failure records a FixtureError with the YAML
 * line and stops the read, leaving earlier changes in place. Writing walks the document's styles,
 * skips the root, and emits the same keys, with categories as hex numbers that Parse accepts.
 */
#include "ObjectStyleFixture.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>

#include "IGraphicStyleDescriptor.h"
#include "IObjectStyleCategories.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleInfo.h"
#include "IStyleGroupHierarchy.h"
#include "InterfacePtr.h"
#include "ObjectStyleEdit.h"
#include "ObjectStyleIDs.h"
#include "swatch/EditCommand.h"

namespace pagehost::style {
namespace {

using swatch::FixtureError;

// YAML marks count lines from zero, so the +1 gives the one-based line a person sees in the file.
void Fault(std::vector<FixtureError>& errors, const YAML::Node& node, const std::string& reason) {
    errors.push_back(FixtureError{node.Mark().line + 1, reason});
}

template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid, PMIID iid) {
    // A missing database or an invalid UID yields an empty pointer without calling Instantiate, so
    // callers can chain lookups and test the result once.
    return InterfacePtr<I>(db && uid != kInvalidUID ? static_cast<I*>(db->Instantiate(uid, iid)) : nullptr);
}

// One parsed list item; node is kept so the later passes can report faults at the item's line.
struct Entry {
    YAML::Node node;
    std::string name;
    // With no basedOn key the style is based on the style of this name, which Make treats as the
    // root.
    std::string basedOn = "[None]";
    std::vector<std::string> group;
    // Category class IDs to switch off, each already accepted by IsObjectStyleCategory.
    std::vector<uint32> off;
    std::vector<GraphicAttrValue> values;
};

// Fills e from one item and returns false at the first malformed part after recording it; nothing
// in the document is touched here.
bool Parse(const YAML::Node& node, const swatch::SwatchRefs& refs, Entry& e,
           std::vector<FixtureError>& errors) {
    e.node = node;
    if (!node.IsMap() || !node["name"] || !node["name"].IsScalar() || node["name"].Scalar().empty()) {
        Fault(errors, node, "an object style is a map with a name");
        return false;
    }
    e.name = node["name"].Scalar();
    if (node["basedOn"]) {
        if (!node["basedOn"].IsScalar()) {
            Fault(errors, node["basedOn"], "basedOn names a style");
            return false;
        }
        e.basedOn = node["basedOn"].Scalar();
    }
    // Both lists share the shape checks; only what is done with each element differs.
    for (const char* key : {"group", "categoriesOff"}) {
        const YAML::Node list = node[key];
        if (!list) continue;
        if (!list.IsSequence()) {
            Fault(errors, list, std::string(key) + " is a list");
            return false;
        }
        for (const YAML::Node& n : list) {
            if (!n.IsScalar()) {
                Fault(errors, n, std::string(key) + " holds texts");
                return false;
            }
            if (std::string(key) == "group") {
                e.group.push_back(n.Scalar());
                continue;
            }
            unsigned long id = 0;
            try {
                // Base 0 reads "0x1A" as 26, "032" as octal and "26" as decimal, so the hex that
                // WriteObjectStyles emits reads back; text that is no number leaves id at 0, which
                // then goes through the same category check.
                id = std::stoul(n.Scalar(), nullptr, 0);
            } catch (const std::exception&) {
            }
            if (!IsObjectStyleCategory(ClassID{static_cast<uint32>(id)})) {
                Fault(errors, n, "no settings category " + n.Scalar());
                return false;
            }
            e.off.push_back(static_cast<uint32>(id));
        }
    }
    // Attributes are optional; when present, ReadGraphicAttributes resolves them into e.values,
    // using refs, and records its own faults.
    return !node["attributes"] || swatch::ReadGraphicAttributes(node["attributes"], refs, e.values, errors);
}

// The group at `path` below the root, made when missing.
UID GroupAt(IDataBase* db, const std::vector<std::string>& path, std::string& error) {
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    UID group = manager ? manager->GetRootHierarchyUID() : kInvalidUID;
    for (const std::string& name : path) {
        auto h = Get<IStyleGroupHierarchy>(db, group, IID_ISTYLEGROUPHIERARCHY);
        UID found;
        // Every child is compared, so when two groups share a name the later child is used.
        for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
            auto info = Get<IStyleGroupInfo>(db, h->GetChildUID(i), IID_ISTYLEGROUPINFO);
            if (info && info->GetName().GetUTF8String() == name) found = h->GetChildUID(i);
        }
        // A missing level is made under the current group, so the path ["A", "B"] makes A and then
        // B inside it.
        if (found == kInvalidUID)
            found = NewObjectStyleGroup(db, PMString(name.c_str(), PMString::kNoTranslate), group, error);
        // error then holds the reason that NewObjectStyleGroup gave.
        if (found == kInvalidUID) return kInvalidUID;
        group = found;
    }
    return group;
}

// Makes the style where the fixture puts it (based on the root for now); an existing one (a
// standard style) is taken as it is.
UID Make(IDataBase* db, const Entry& e, std::vector<FixtureError>& errors) {
    // Relies on the manager that ReadObjectStyles has already checked; it is not tested for null
    // here.
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    const PMString name(e.name.c_str(), PMString::kNoTranslate);
    std::string error;
    UID style = manager->FindByName(name);
    if (style == manager->GetRootStyleUID()) {
        Fault(errors, e.node, "[None] is the root style and takes no settings");
        return kInvalidUID;
    }
    // The group path only places newly made styles; an existing style stays in the group it is in.
    if (style == kInvalidUID) {
        const UID group = GroupAt(db, e.group, error);
        if (group != kInvalidUID) style = NewObjectStyle(db, name, kInvalidUID, group, error);
    }
    // error holds the reason from GroupAt or NewObjectStyle.
    if (style == kInvalidUID) Fault(errors, e.node, error);
    return style;
}

// Runs only after every listed style exists, so basedOn may name any listed style or one already
// in the document.
bool Settle(IDataBase* db, const Entry& e, UID style, std::vector<FixtureError>& errors) {
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    const UID basedOn = manager->FindByName(PMString(e.basedOn.c_str(), PMString::kNoTranslate));
    // Faults point at the basedOn key when it is written, else at the item, since the default
    // "[None]" has no node of its own.
    const YAML::Node where = e.node["basedOn"] ? e.node["basedOn"] : e.node;
    if (basedOn == kInvalidUID) {
        Fault(errors, where, "no object style " + e.basedOn);
        return false;
    }
    std::string error;
    // The parent link is set directly, before and outside the edit command below.
    if (!SetBasedOn(db, style, basedOn, error)) {
        Fault(errors, where, error);
        return false;
    }
    // A missing category or descriptor interface makes the body return false, so the command fails
    // with ProcessEdit's general message.
    const bool ok = swatch::ProcessEdit(
        db, PMString("Object Style Options", PMString::kNoTranslate),
        [&](std::string&) {
            auto cats = Get<IObjectStyleCategories>(db, style, IID_IOBJECTSTYLECATEGORIES);
            auto attrs = Get<IGraphicStyleDescriptor>(db, style, IID_IGRAPHICSTYLEDESCRIPTOR);
            if (!cats || !attrs) return false;
            // Categories are only turned off; those not listed keep whatever state the style has.
            for (uint32 id : e.off) cats->SetCategoryApplied(ClassID{id}, kFalse);
            for (const GraphicAttrValue& v : e.values) attrs->SetValue(v);
            return true;
        },
        error);
    if (!ok) Fault(errors, e.node, error);
    return ok;
}

// Writes 26 as "0x1A", a form Parse reads back with base 0.
std::string Hex(uint32 id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

}  // namespace

bool ReadObjectStyles(IDataBase* db, const YAML::Node& section, const swatch::SwatchRefs& refs,
                      std::vector<FixtureError>& errors) {
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    if (!manager) {
        Fault(errors, section, "the document has no object styles");
        return false;
    }
    if (!section.IsSequence()) {
        Fault(errors, section, "objectStyles: is a list");
        return false;
    }
    std::vector<Entry> entries;
    // Every item is parsed before any style is made, so a malformed item anywhere in the list
    // leaves the document untouched.
    for (const YAML::Node& node : section) {
        Entry e;
        if (!Parse(node, refs, e, errors)) return false;
        entries.push_back(std::move(e));
    }
    // Every style first, in the listed order, so that a style may be based on one listed after it.
    std::vector<UID> styles;
    for (const Entry& e : entries) {
        styles.push_back(Make(db, e, errors));
        if (styles.back() == kInvalidUID) return false;
    }
    // styles[i] belongs to entries[i]; both vectors are filled in list order.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!Settle(db, entries[i], styles[i], errors)) return false;
    }
    return true;
}

void WriteObjectStyles(IDataBase* db, YAML::Emitter& out) {
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    swatch::SwatchRefs refs(db);
    out << YAML::BeginSeq;
    for (UID uid : ObjectStyles(db)) {
        // With no manager every style is skipped and an empty list is written; the root style
        // never appears.
        if (!manager || uid == manager->GetRootStyleUID()) continue;
        auto info = Get<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO);
        auto basedOn =
            Get<IObjectStyleInfo>(db, info ? info->GetBasedOn() : kInvalidUID, IID_IOBJECTSTYLEINFO);
        if (!info) continue;
        out << YAML::BeginMap << YAML::Key << "name" << YAML::Value << info->GetName().GetUTF8String();
        // basedOn is written only when the parent resolves to a style with info; a read without
        // the key falls back to "[None]".
        if (basedOn) out << YAML::Key << "basedOn" << YAML::Value << basedOn->GetName().GetUTF8String();
        std::vector<std::string> path;
        auto h = Get<IStyleGroupHierarchy>(db, uid, IID_ISTYLEGROUPHIERARCHY);
        // Climbs from the style's parent up to the root hierarchy, putting each name in front so
        // the path reads from the top down. The UID count bounds the climb, so a parent chain that
        // loops still ends.
        for (UID g = h ? h->GetParentUID() : kInvalidUID;
             g != kInvalidUID && g != manager->GetRootHierarchyUID() &&
             path.size() < static_cast<size_t>(db->CountUIDs());) {
            auto group = Get<IStyleGroupInfo>(db, g, IID_ISTYLEGROUPINFO);
            auto up = Get<IStyleGroupHierarchy>(db, g, IID_ISTYLEGROUPHIERARCHY);
            if (!group || !up) break;
            path.insert(path.begin(), group->GetName().GetUTF8String());
            g = up->GetParentUID();
        }
        if (!path.empty()) out << YAML::Key << "group" << YAML::Value << YAML::Flow << path;
        auto cats = Get<IObjectStyleCategories>(db, uid, IID_IOBJECTSTYLECATEGORIES);
        std::vector<std::string> off;
        // Every category class in the range that the style does not apply is listed, for example
        // ID 26 as "0x1A".
        for (uint32 id = kFirstCategoryClass; cats && id <= kLastCategoryClass; ++id)
            if (IsObjectStyleCategory(ClassID{id}) && !cats->IsCategoryApplied(ClassID{id}))
                off.push_back(Hex(id));
        if (!off.empty()) out << YAML::Key << "categoriesOff" << YAML::Value << YAML::Flow << off;
        auto attrs = Get<IGraphicStyleDescriptor>(db, uid, IID_IGRAPHICSTYLEDESCRIPTOR);
        std::vector<GraphicAttrValue> values;
        // All of the descriptor's values are written, in descriptor order.
        for (int32 i = 0; attrs && i < attrs->CountAttributes(); ++i)
            values.push_back(*attrs->GetNthValue(i));
        if (!values.empty()) {
            out << YAML::Key << "attributes" << YAML::Value;
            swatch::WriteGraphicAttributes(values, refs, out);
        }
        out << YAML::EndMap;
    }
    out << YAML::EndSeq;
}

}  // namespace pagehost::style
