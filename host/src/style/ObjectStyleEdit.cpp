// Making and changing object styles, the object-style utilities, and the standard styles every
// workspace gets.
#include "style/ObjectStyleEdit.h"

#include <algorithm>
#include <memory>

#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "style/IObjectStyleAttrList.h"
#include "style/IObjectStyleCategories.h"
#include "style/IObjectStyleGroupManager.h"
#include "document/IObjectStyleInfo.h"
#include "style/IObjectStyleUtils.h"
#include "style/IStyleGroupHierarchy.h"
#include "document/ISwatchUtils.h"
#include "object/InterfacePtr.h"
#include "style/ObjectStyleIDs.h"
#include "style/ObjectStyleNames.h"
#include "style/IObjectSettings.h"
#include "swatch/SwatchEdit.h"
#include "swatch/EditCommand.h"
#include "swatch/GraphicAttrCatalog.h"
#include "swatch/WorkspaceSetup.h"

namespace pagehost::style {
namespace {

using swatch::ProcessEdit;

constexpr ImplementationID kObjectStyleUtilsImpl{0x33008};
constexpr ImplementationID kObjectStylePrepUtilsImpl{0x33009};
constexpr ImplementationID kStyleServiceProviderImpl{0x3300B};
constexpr ImplementationID kStyleResponderImpl{0x3300C};
constexpr ImplementationID kStyleStartupImpl{0x3300D};

// Yields an empty pointer for a null database or kInvalidUID, so callers can look up UIDs that may
// be unset without checking first.
template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid, PMIID iid) {
    return InterfacePtr<I>(db && uid != kInvalidUID ? InstantiateAs<I>(db, uid, iid) : nullptr);
}

// Style and group checks go by the boss class stored for the UID, not by which interfaces happen
// to instantiate.
bool IsStyle(IDataBase* db, UID uid) {
    return db && uid != kInvalidUID && db->GetClass(uid) == kObjectStyleBoss;
}

bool IsGroup(IDataBase* db, UID uid) {
    return db && uid != kInvalidUID && db->GetClass(uid) == kObjectStyleGroupBoss;
}

// Puts `child` at the end of `group`'s children.
void Attach(IDataBase* db, UID group, UID child) {
    // Links both sides: the group lists the child, and the child points back at the group. A side
    // without a hierarchy interface is skipped.
    if (auto parent = Get<IStyleGroupHierarchy>(db, group, IID_ISTYLEGROUPHIERARCHY)) parent->AddChild(child);
    if (auto own = Get<IStyleGroupHierarchy>(db, child, IID_ISTYLEGROUPHIERARCHY)) own->SetParentUID(group);
}

// Rejects an empty name, and a name that another style already holds. `self` is the style being
// renamed, so keeping its own name passes. Example: renaming style 40 to a name FindByName maps to
// 40 succeeds, while a name that maps to 41 fails.
bool Named(const PMString& name, InterfacePtr<IObjectStyleGroupManager>& manager, UID self,
           std::string& error) {
    if (name.IsEmpty()) {
        error = "an object style needs a name";
        return false;
    }
    const UID same = manager->FindByName(name);
    if (same != kInvalidUID && same != self) {
        error = "there is already an object style named " + name.GetUTF8String();
        return false;
    }
    return true;
}

// Whether basing `style` on `basedOn` would make a cycle.
bool MakesCycle(IDataBase* db, UID style, UID basedOn) {
    // Follows the based-on chain from the proposed base, looking for `style`. Example: B is based
    // on A, and A is to be based on B; the walk visits B, then A, and reports a cycle. A chain
    // that reaches a UID without style info gives false; one longer than CountUIDs() steps counts
    // as a cycle.
    for (int32 steps = 0; basedOn != kInvalidUID && steps <= db->CountUIDs(); ++steps) {
        if (basedOn == style) return true;
        auto info = Get<IObjectStyleInfo>(db, basedOn, IID_IOBJECTSTYLEINFO);
        if (!info) return false;
        basedOn = info->GetBasedOn();
    }
    return basedOn != kInvalidUID;
}

// Every check runs before NewUID, so a refused request creates nothing. A missing basedOn defaults
// to the root style, and a missing group to the root group.
UID MakeStyle(IDataBase* db, InterfacePtr<IObjectStyleGroupManager>& manager, const PMString& name,
              UID basedOn, UID group, std::string& error) {
    if (!Named(name, manager, kInvalidUID, error)) return kInvalidUID;
    if (basedOn == kInvalidUID) basedOn = manager->GetRootStyleUID();
    if (!IsStyle(db, basedOn)) {
        error = "the based-on style is no object style of this document";
        return kInvalidUID;
    }
    if (group == kInvalidUID) group = manager->GetRootHierarchyUID();
    if (!IsGroup(db, group)) {
        error = "no such style group";
        return kInvalidUID;
    }
    const UID uid = db->NewUID(kObjectStyleBoss);
    auto info = Get<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO);
    if (!info) {
        error = "cannot make an object style";
        return kInvalidUID;
    }
    info->SetName(name);
    info->SetBasedOn(basedOn);
    Attach(db, group, uid);
    // Noted after the name is set, so the index sees the new name.
    NoteObjectStyle(manager.get(), uid);
    return uid;
}

// Copies one settings record when both sides carry it.
template <class I>
void CopyValues(const IPMUnknown* from, IPMUnknown* to) {
    // Both sides are queried by the interface's default ID; a record missing on either side is
    // skipped without error.
    InterfacePtr<I> source(from, UseDefaultIID());
    InterfacePtr<I> target(to, UseDefaultIID());
    if (source && target) target->SetValues(source->GetValues());
}

// The frame settings an item and its style share: wrap, contour and anchoring, which the
// "other settings" category (0x1B942) governs when a style is applied.
constexpr ClassID kFrameSettingsCategory{0x1B942};
void CopyFrameSettings(const IPMUnknown* from, IPMUnknown* to) {
    CopyValues<ITextWrap>(from, to);
    CopyValues<IContourOptions>(from, to);
    CopyValues<IAnchoredSettings>(from, to);
}

// Copies the working object's (or another style's) categories, attributes and settings onto `to`.
void CopySettings(const IPMUnknown* from, IPMUnknown* to) {
    CopyFrameSettings(from, to);
    CopyValues<IStoryOptions>(from, to);
    CopyValues<ITextFrameOptions>(from, to);
    InterfacePtr<IObjectStyleCategories> fromCats(from, IID_IOBJECTSTYLECATEGORIES);
    InterfacePtr<IObjectStyleCategories> toCats(to, IID_IOBJECTSTYLECATEGORIES);
    // Every category ID from first to last is copied, the off state as well as the on state.
    for (uint32 id = kFirstCategoryClass; fromCats && toCats && id <= kLastCategoryClass; ++id)
        toCats->SetCategoryApplied(ClassID{id}, fromCats->IsCategoryApplied(ClassID{id}));
    InterfacePtr<IGraphicStyleDescriptor> fromAttrs(from, IID_IGRAPHICSTYLEDESCRIPTOR);
    InterfacePtr<IGraphicStyleDescriptor> toAttrs(to, IID_IGRAPHICSTYLEDESCRIPTOR);
    if (fromAttrs && toAttrs) {
        // The target is cleared first, so attributes the source lacks do not survive the copy.
        toAttrs->RemoveAll();
        for (int32 i = 0; i < fromAttrs->CountAttributes(); ++i)
            toAttrs->SetValue(*fromAttrs->GetNthValue(i));
    }
    InterfacePtr<IUIDData> fromPara(from, IID_IOBJECTSTYLEPARASTYLE);
    InterfacePtr<IUIDData> toPara(to, IID_IOBJECTSTYLEPARASTYLE);
    // The paragraph style travels as a bare UID; no database is passed with it.
    if (fromPara && toPara) toPara->Set(nullptr, fromPara->GetItem());
    InterfacePtr<IBoolData> fromNext(from, IID_IOBJECTSTYLEAPPLYNEXT);
    InterfacePtr<IBoolData> toNext(to, IID_IOBJECTSTYLEAPPLYNEXT);
    if (fromNext && toNext) toNext->Set(fromNext->Get());
}

IDataBase* DataBaseOf(IPMUnknown* workspace) { return workspace ? ::GetDataBase(workspace) : nullptr; }

// Swatch-valued attributes must name swatches of the style's own database.
bool SwatchesBelong(IDataBase* db, const IGraphicStyleDescriptor* attrs, std::string& error) {
    for (int32 i = 0; attrs && i < attrs->CountAttributes(); ++i) {
        const GraphicAttrValue* v = attrs->GetNthValue(i);
        // Only swatch-typed values that name a swatch are checked; kInvalidUID passes.
        if (v->type == GraphicAttrValue::kSwatch && v->swatch != kInvalidUID &&
            !swatch::ValuesOf(db, v->swatch)) {
            error = "an attribute names no swatch of this document";
            return false;
        }
    }
    return true;
}

}  // namespace

// forget() hands the reference to the caller, so the result must be taken over by an InterfacePtr,
// as every caller here does. The result is null when the workspace has no database.
IObjectStyleGroupManager* QueryObjectStyleManager(IDataBase* db) {
    const UIDRef ws = swatch::WorkspaceOf(db);
    return ws.GetDataBase()
               ? InstantiateAs<IObjectStyleGroupManager>(ws, IID_IOBJECTSTYLEGROUPMANAGER).forget()
               : nullptr;
}

// The standard swatches come first because the default styles use the none and black swatches. A
// root style that is already set means the work is done, so repeated calls return true and change
// nothing.
bool MakeStandardObjectStyles(IDataBase* db) {
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    if (!manager || !swatch::MakeStandardSwatches(db)) return false;
    if (manager->GetRootStyleUID() != kInvalidUID) return true;
    return swatch::ProcessSetup(db, PMString("Standard Object Styles", PMString::kNoTranslate), [&] {
        std::string why;
        // The root group and [None] are built by hand, because MakeStyle needs an existing
        // based-on style and a group that the manager already knows.
        const UID root = db->NewUID(kObjectStyleGroupBoss);
        const UID none = db->NewUID(kObjectStyleBoss);
        auto info = Get<IObjectStyleInfo>(db, none, IID_IOBJECTSTYLEINFO);
        if (!info) return false;
        info->SetName(PMString("[None]", PMString::kNoTranslate));
        Attach(db, root, none);
        // Registered before the two defaults are made, so that MakeStyle's name lookup and group
        // defaults work against this root. The second call then fills in the defaults.
        manager->SetStandardStyles(root, none, kInvalidUID, kInvalidUID);
        const UID graphic = MakeStyle(db, manager, PMString("[Basic Graphics Frame]", PMString::kNoTranslate),
                                      none, root, why);
        const UID text =
            MakeStyle(db, manager, PMString("[Basic Text Frame]", PMString::kNoTranslate), none, root, why);
        if (graphic == kInvalidUID || text == kInvalidUID) return false;
        manager->SetStandardStyles(root, none, graphic, text);
        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        if (!swatches) return false;
        // Graphic frames: a black 1 pt stroke and no fill; text frames: neither.
        auto set = [&](UID style, ClassID cls, UID swatch) {
            // Each value starts from the catalog default for its class with only the swatch
            // replaced; a style that has no descriptor is skipped.
            GraphicAttrValue v = swatch::DefaultValue(cls);
            v.swatch = swatch;
            if (auto attrs = Get<IGraphicStyleDescriptor>(db, style, IID_IGRAPHICSTYLEDESCRIPTOR))
                attrs->SetValue(v);
        };
        set(graphic, kFillSwatchAttrBoss, swatches->GetNoneSwatchUID(db));
        set(graphic, kStrokeSwatchAttrBoss, swatches->GetBlackSwatchUID(db));
        set(graphic, kStrokeWeightAttrBoss, kInvalidUID);
        set(text, kFillSwatchAttrBoss, swatches->GetNoneSwatchUID(db));
        set(text, kStrokeSwatchAttrBoss, swatches->GetNoneSwatchUID(db));
        return true;
    });
}

// Every style under the root group in preorder, the root style included; empty when there is no
// manager or no root group.
std::vector<UID> ObjectStyles(IDataBase* db) {
    std::vector<UID> styles;
    InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
    auto root = Get<IStyleGroupHierarchy>(db, manager ? manager->GetRootHierarchyUID() : kInvalidUID,
                                          IID_ISTYLEGROUPHIERARCHY);
    if (!root) return styles;
    UIDList list(db);
    root->GetDescendants(list, IID_IOBJECTSTYLEINFO);
    for (int32 i = 0; i < list.Length(); ++i) styles.push_back(list.At(i));
    return styles;
}

// The work runs inside ProcessEdit under the given name. `made` is returned only when the edit
// reports success; otherwise the result is kInvalidUID.
UID NewObjectStyle(IDataBase* db, const PMString& name, UID basedOn, UID group, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString("New Object Style", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
            if (!manager) {
                why = "no object styles";
                return false;
            }
            made = MakeStyle(db, manager, name, basedOn, group, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

UID NewObjectStyleGroup(IDataBase* db, const PMString& name, UID parentGroup, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString("New Style Group", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
            if (!manager) {
                why = "no object styles";
                return false;
            }
            const UID parent = parentGroup == kInvalidUID ? manager->GetRootHierarchyUID() : parentGroup;
            // Unlike style names, group names are not checked for uniqueness.
            if (name.IsEmpty() || !IsGroup(db, parent)) {
                why = name.IsEmpty() ? "a style group needs a name" : "no such style group";
                return false;
            }
            made = db->NewUID(kObjectStyleGroupBoss);
            if (auto info = Get<IStyleGroupInfo>(db, made, IID_ISTYLEGROUPINFO)) info->SetName(name);
            Attach(db, parent, made);
            return true;
        },
        error);
    return ok ? made : kInvalidUID;
}

bool RenameObjectStyle(IDataBase* db, UID style, const PMString& name, std::string& error) {
    return ProcessEdit(
        db, PMString("Rename Object Style", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
            auto info = Get<IObjectStyleInfo>(db, style, IID_IOBJECTSTYLEINFO);
            if (!manager || !info || !IsStyle(db, style)) {
                why = "no such object style";
                return false;
            }
            // The root style's name is fixed; every other style may be renamed.
            if (style == manager->GetRootStyleUID()) {
                why = "the root style keeps its name";
                return false;
            }
            if (!Named(name, manager, style, why)) return false;
            info->SetName(name);
            // Updates the index after the name changes, as MakeStyle does.
            NoteObjectStyle(manager.get(), style);
            return true;
        },
        error);
}

bool SetBasedOn(IDataBase* db, UID style, UID basedOn, std::string& error) {
    return ProcessEdit(
        db, PMString("Object Style Based On", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
            auto info = Get<IObjectStyleInfo>(db, style, IID_IOBJECTSTYLEINFO);
            // The new base must itself be a style of this database. kInvalidUID is refused, so a
            // style other than the root always keeps a base.
            if (!manager || !info || !IsStyle(db, style) || !IsStyle(db, basedOn)) {
                why = "no such object style";
                return false;
            }
            if (style == manager->GetRootStyleUID()) {
                why = "the root style is based on no style";
                return false;
            }
            if (MakesCycle(db, style, basedOn)) {
                why = "an object style cannot be based on itself or on a style based on it";
                return false;
            }
            info->SetBasedOn(basedOn);
            return true;
        },
        error);
}

bool SetCategoryApplied(IDataBase* db, UID style, ClassID category, bool applied, std::string& error) {
    return ProcessEdit(
        db, PMString("Object Style Options", PMString::kNoTranslate),
        [&](std::string& why) {
            auto cats = Get<IObjectStyleCategories>(db, style, IID_IOBJECTSTYLECATEGORIES);
            if (!cats || !IsStyle(db, style)) {
                why = "no such object style";
                return false;
            }
            // Checked here so that the caller gets an error; the categories object would ignore an
            // unknown class without reporting anything.
            if (!IsObjectStyleCategory(category)) {
                why = "no such settings category";
                return false;
            }
            cats->SetCategoryApplied(category, applied ? kTrue : kFalse);
            return true;
        },
        error);
}

bool DeleteObjectStyle(IDataBase* db, UID style, std::string& error) {
    return ProcessEdit(
        db, PMString("Delete Object Style", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
            auto info = Get<IObjectStyleInfo>(db, style, IID_IOBJECTSTYLEINFO);
            if (!manager || !info || !IsStyle(db, style)) {
                why = "no such object style";
                return false;
            }
            // The root style and both default styles are protected.
            if (style == manager->GetRootStyleUID() || style == manager->GetDefaultGraphicStyleUID() ||
                style == manager->GetDefaultTextStyleUID()) {
                why = "the standard object style " + info->GetName().GetUTF8String() + " cannot be deleted";
                return false;
            }
            const UID basedOn = info->GetBasedOn();
            // One pass over every UID in the database. Styles based on the deleted style move to
            // its own base, so their chain stays intact, and items that used it fall back to the
            // root style. Example: with C based on B and B based on A, deleting B leaves C based
            // on A.
            std::unique_ptr<UIDIterator> it(db->NewUIDIterator());
            for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) {
                if (auto other = Get<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO);
                    other && other->GetBasedOn() == style)
                    other->SetBasedOn(basedOn);
                if (auto applied = Get<IUIDData>(db, uid, IID_IAPPLIEDOBJECTSTYLE);
                    applied && applied->GetItem() == style)
                    applied->Set(db, manager->GetRootStyleUID());
            }
            auto own = Get<IStyleGroupHierarchy>(db, style, IID_ISTYLEGROUPHIERARCHY);
            if (auto parent = Get<IStyleGroupHierarchy>(db, own ? own->GetParentUID() : kInvalidUID,
                                                        IID_ISTYLEGROUPHIERARCHY))
                parent->RemoveChild(style);
            // The style's interface pointers are released before its UID is deleted, so none of
            // them still refers to it.
            own.reset();
            info.reset();
            db->DeleteUID(style);
            // Noted after the deletion, so the index is told about the UID once it is gone.
            NoteObjectStyle(manager.get(), style);
            return true;
        },
        error);
}

// Walks from `style` up its based-on chain and returns the first value that any style sets for cls
// and code. Example: if C sets no stroke weight but its base B does, B's value comes back. A step
// without a descriptor or style info ends in null, as does a walk longer than CountUIDs() steps.
const GraphicAttrValue* InheritedValue(IDataBase* db, UID style, ClassID cls, int32 code) {
    for (int32 steps = 0; style != kInvalidUID && db && steps <= db->CountUIDs(); ++steps) {
        auto attrs = Get<IGraphicStyleDescriptor>(db, style, IID_IGRAPHICSTYLEDESCRIPTOR);
        auto info = Get<IObjectStyleInfo>(db, style, IID_IOBJECTSTYLEINFO);
        if (!attrs || !info) return nullptr;
        // The database holds its objects, so the value outlives these pointers.
        if (const GraphicAttrValue* v = attrs->GetValue(cls, code)) return v;
        style = info->GetBasedOn();
    }
    return nullptr;
}

// Maps an attribute class to the category that governs it when a style is applied. Transparency
// classes are tested first, and any class not listed falls to the stroke category.
ClassID CategoryOfAttribute(ClassID cls) {
    if (swatch::IsTransparencyClass(cls)) return ClassID{0x1B937};  // "Apply Transparency"
    switch (cls.Get()) {
        case 0x6E77:
        case 0x6E68:
        case 0x6E69:
            return ClassID{0x1B933};  // "Apply Fill"
        case 0x6E70:
        case 0x6E71:
        case 0x5A35:
            return ClassID{0x1B936};  // "Apply Corner Effect"
        case 0x6E6C:
        case 0x551E:
            return ClassID{0x1B93A};  // "Apply Default"
        default:
            return ClassID{0x1B934};  // "Apply Stroke": stroke, gap and stroke style
    }
}

namespace {

class ObjectStyleUtils : public CPMUnknown<IObjectStyleUtils> {
public:
    explicit ObjectStyleUtils(IPMUnknown* boss) : CPMUnknown<IObjectStyleUtils>(boss) {}
    // The shortcut and the two int32 arguments are unused. The error text stays inside, and only
    // kSuccess or kFailure comes out.
    ErrorCode CreateObjectStyle(IPMUnknown* settings, IPMUnknown* workspace, const PMString& name,
                                UID basedOn, const StyleShortcut&, int32, int32, UID parentGroup,
                                int32 position) const override {
        IDataBase* db = DataBaseOf(workspace);
        std::string error;
        const bool ok = ProcessEdit(
            db, PMString("New Object Style", PMString::kNoTranslate),
            [&](std::string& why) {
                InterfacePtr<IObjectStyleGroupManager> manager(QueryObjectStyleManager(db));
                if (!manager) return false;
                const UID made = MakeStyle(db, manager, name, basedOn, parentGroup, why);
                if (made == kInvalidUID) return false;
                InterfacePtr<IPMUnknown> style(db->Instantiate(made, IID_IUNKNOWN));
                // The style is made first, and then the settings object's values are copied onto
                // it; a null settings object leaves the style as MakeStyle made it.
                if (settings) CopySettings(settings, style.get());
                InterfacePtr<IGraphicStyleDescriptor> attrs(style.get(), IID_IGRAPHICSTYLEDESCRIPTOR);
                // A swatch from another database fails the whole edit.
                if (!SwatchesBelong(db, attrs.get(), why)) return false;
                if (position >= 0) {
                    auto own = Get<IStyleGroupHierarchy>(db, made, IID_ISTYLEGROUPHIERARCHY);
                    if (auto parent =
                            Get<IStyleGroupHierarchy>(db, own->GetParentUID(), IID_ISTYLEGROUPHIERARCHY))
                        parent->AddChild(made, position);
                }
                return true;
            },
            error);
        return ok ? kSuccess : kFailure;
    }
    ErrorCode ApplyObjectStyle(const UIDList& items, IPMUnknown* workspace, UID style, UIDList* changed,
                               bool16 clearOverrides) const override {
        IDataBase* db = DataBaseOf(workspace);
        // The items must come from the workspace's database and `style` must be an object style;
        // otherwise nothing runs.
        if (!db || items.GetDataBase() != db || !IsStyle(db, style)) return kFailure;
        std::string error;
        UIDList done(db);
        const bool ok = ProcessEdit(
            db, PMString("Apply Object Style", PMString::kNoTranslate),
            [&](std::string&) {
                auto cats = Get<IObjectStyleCategories>(db, style, IID_IOBJECTSTYLECATEGORIES);
                int32 count = 0;
                const swatch::AttrClassInfo* classes = swatch::AttrClasses(count);
                for (int32 i = 0; i < items.Length(); ++i) {
                    auto applied = Get<IUIDData>(db, items.At(i), IID_IAPPLIEDOBJECTSTYLE);
                    if (!applied) continue;
                    // Every item is set to the style, but `done` collects only the items whose
                    // applied style was different.
                    if (applied->GetItem() != style) done.Append(items.At(i));
                    applied->Set(db, style);
                    // Frame settings follow the style only when overrides are cleared and the
                    // style applies the other-settings category; a style without a categories
                    // interface counts as applying every category.
                    if (clearOverrides && (!cats || cats->IsCategoryApplied(kFrameSettingsCategory))) {
                        InterfacePtr<IPMUnknown> from(db->Instantiate(style, IID_IUNKNOWN));
                        InterfacePtr<IPMUnknown> to(db->Instantiate(items.At(i), IID_IUNKNOWN));
                        CopyFrameSettings(from.get(), to.get());
                    }
                    auto attrs = Get<IGraphicStyleDescriptor>(db, items.At(i), IID_IGRAPHICSTYLEDESCRIPTOR);
                    if (!clearOverrides || !attrs) continue;
                    // For each catalog class whose category the style applies, the value found
                    // along the based-on chain is written to the item. A class that no style in
                    // the chain sets leaves the item's own value.
                    for (int32 c = 0; c < count; ++c) {
                        if (cats && !cats->IsCategoryApplied(CategoryOfAttribute(classes[c].cls))) continue;
                        if (const GraphicAttrValue* v = InheritedValue(db, style, classes[c].cls))
                            attrs->SetValue(*v);
                    }
                }
                return true;
            },
            error);
        // `changed` is written only on success.
        if (ok && changed) *changed = done;
        return ok ? kSuccess : kFailure;
    }
    // Copies a whole settings object onto the style, replacing its attributes, then fails the edit
    // if any swatch belongs to another database.
    ErrorCode EditObjectStyle(const UIDRef& style, IPMUnknown* settings) const override {
        IDataBase* db = style.GetDataBase();
        if (!settings || !IsStyle(db, style.GetUID())) return kFailure;
        std::string error;
        return ProcessEdit(
                   db, PMString("Edit Object Style", PMString::kNoTranslate),
                   [&](std::string& why) {
                       InterfacePtr<IPMUnknown> target(db->Instantiate(style.GetUID(), IID_IUNKNOWN));
                       CopySettings(settings, target.get());
                       InterfacePtr<IGraphicStyleDescriptor> attrs(target.get(), IID_IGRAPHICSTYLEDESCRIPTOR);
                       return SwatchesBelong(db, attrs.get(), why);
                   },
                   error)
                   ? kSuccess
                   : kFailure;
    }
    // Unlike EditObjectStyle, this writes the item's attributes over the style's without clearing
    // it first, so values the item lacks stay on the style. The item and the style must share a
    // database.
    ErrorCode RedefineObjectStyle(const UIDRef& style, const UIDRef& item) const override {
        IDataBase* db = style.GetDataBase();
        auto from =
            Get<IGraphicStyleDescriptor>(item.GetDataBase(), item.GetUID(), IID_IGRAPHICSTYLEDESCRIPTOR);
        if (!from || item.GetDataBase() != db || !IsStyle(db, style.GetUID())) return kFailure;
        std::string error;
        return ProcessEdit(
                   db, PMString("Redefine Object Style", PMString::kNoTranslate),
                   [&](std::string&) {
                       auto to =
                           Get<IGraphicStyleDescriptor>(db, style.GetUID(), IID_IGRAPHICSTYLEDESCRIPTOR);
                       if (!to) return false;
                       for (int32 i = 0; i < from->CountAttributes(); ++i)
                           to->SetValue(*from->GetNthValue(i));
                       InterfacePtr<IPMUnknown> itemBoss(db->Instantiate(item.GetUID(), IID_IUNKNOWN));
                       // `to` is the style boss's descriptor, so the frame settings are queried
                       // from that same boss through it.
                       CopyFrameSettings(itemBoss.get(), to.get());
                       return true;
                   },
                   error)
                   ? kSuccess
                   : kFailure;
    }
};
CREATE_PMINTERFACE(ObjectStyleUtils, kObjectStyleUtilsImpl);

// Resets parts of a settings object: clearing its attributes, switching every category on,
// clearing the paragraph style and the apply-next flag, or loading an existing style into it.
class ObjectStylePrepUtils : public CPMUnknown<IObjectStylePrepUtils> {
public:
    explicit ObjectStylePrepUtils(IPMUnknown* boss) : CPMUnknown<IObjectStylePrepUtils>(boss) {}
    void PrepareAttributes(IPMUnknown* settings, IPMUnknown*) const override {
        InterfacePtr<IGraphicStyleDescriptor> attrs(settings, IID_IGRAPHICSTYLEDESCRIPTOR);
        if (attrs) attrs->RemoveAll();
    }
    void PrepareCategories(IPMUnknown* settings, IPMUnknown*) const override {
        InterfacePtr<IObjectStyleCategories> cats(settings, IID_IOBJECTSTYLECATEGORIES);
        for (uint32 id = kFirstCategoryClass; cats && id <= kLastCategoryClass; ++id)
            cats->SetCategoryApplied(ClassID{id}, kTrue);
    }
    void PrepareOtherSettings(IPMUnknown* settings, IPMUnknown*) const override {
        InterfacePtr<IUIDData> para(settings, IID_IOBJECTSTYLEPARASTYLE);
        if (para) para->Set(nullptr, kInvalidUID);
        InterfacePtr<IBoolData> next(settings, IID_IOBJECTSTYLEAPPLYNEXT);
        if (next) next->Set(kFalse);
    }
    // Loads a style's settings, name and base into a settings object; it fails only when there is
    // no settings object or the UID is not an object style.
    bool16 CopyStyle(IPMUnknown* settings, const UIDRef& style) const override {
        IDataBase* db = style.GetDataBase();
        if (!settings || !IsStyle(db, style.GetUID())) return kFalse;
        InterfacePtr<IPMUnknown> from(db->Instantiate(style.GetUID(), IID_IUNKNOWN));
        CopySettings(from.get(), settings);
        auto fromInfo = Get<IObjectStyleInfo>(db, style.GetUID(), IID_IOBJECTSTYLEINFO);
        InterfacePtr<IObjectStyleInfo> toInfo(settings, IID_IOBJECTSTYLEINFO);
        if (fromInfo && toInfo) {
            toInfo->SetName(fromInfo->GetName());
            toInfo->SetBasedOn(fromInfo->GetBasedOn());
        }
        return kTrue;
    }
};
CREATE_PMINTERFACE(ObjectStylePrepUtils, kObjectStylePrepUtilsImpl);

// Both the responder and the startup run MakeStandardObjectStyles. Its early return on an existing
// root style keeps a second run from making the standard styles twice.
class StyleServiceProvider : public swatch::WorkspaceSetupProvider {
    using WorkspaceSetupProvider::WorkspaceSetupProvider;
};
CREATE_PMINTERFACE(StyleServiceProvider, kStyleServiceProviderImpl);

class StyleResponder : public swatch::WorkspaceSetupResponder<&MakeStandardObjectStyles> {
    using WorkspaceSetupResponder::WorkspaceSetupResponder;
};
CREATE_PMINTERFACE(StyleResponder, kStyleResponderImpl);

class StyleStartup : public swatch::WorkspaceSetupStartup<&MakeStandardObjectStyles> {
    using WorkspaceSetupStartup::WorkspaceSetupStartup;
};
CREATE_PMINTERFACE(StyleStartup, kStyleStartupImpl);

}  // namespace
}  // namespace pagehost::style
