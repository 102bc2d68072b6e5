// Object styles from the looks of page items: items with equal settings form a group, and a
// group whose look departs from its object style gets a matching existing style or a new one.
#include <set>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "GraphicAttrTypes.h"
#include "IActiveContext.h"
#include "IAttributeStrand.h"
#include "IDocument.h"
#include "IFrameSettings.h"
#include "IGraphicAttrList.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IObjectSettings.h"
#include "IObjectStyleAttrList.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleInfo.h"
#include "IObjectStyleUtils.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "IStyleGroupHierarchy.h"
#include "ITextModel.h"
#include "ITransparencyAttrUtils.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "ObjectStyleIDs.h"
#include "ProgressBar.h"
#include "TextIDs.h"
#include "VelumoObjectStyleCreation.h"
#include "VelumoStyleUtils.h"

namespace {

/// A text frame's options as a style keeps them: the first child's column options and the
/// frame's insets.
struct FrameLook {
    // The column options of the item's first child, read through IMultiColumnTextFrame.
    TextFrameOptions options;
    // The item's own insets; an empty PMRect when the item has no IFrameInset.
    PMRect inset;
};

// Each of the four edges is compared with SettingsRealsEqual rather than with ==.
bool InsetsEqual(const PMRect& a, const PMRect& b) {
    return SettingsRealsEqual(a.Left(), b.Left()) && SettingsRealsEqual(a.Top(), b.Top()) &&
           SettingsRealsEqual(a.Right(), b.Right()) && SettingsRealsEqual(a.Bottom(), b.Bottom());
}

// Two frames' options count as equal when these seven fields agree; nothing else in
// TextFrameOptions is looked at.
bool OptionsEqual(const TextFrameOptions& a, const TextFrameOptions& b) {
    return a.columns == b.columns && a.verticalJustification == b.verticalJustification &&
           SettingsRealsEqual(a.gutter, b.gutter) &&
           SettingsRealsEqual(a.firstBaselineMin, b.firstBaselineMin) &&
           a.fixedColumnWidth == b.fixedColumnWidth && a.ignoreTextWrap == b.ignoreTextWrap &&
           a.firstBaselineOffset == b.firstBaselineOffset;
}

/// The frame look of `item`, false when its first child is no text frame.
bool ReadFrameLook(const UIDRef& item, FrameLook& look) {
    // GetFirstChild gives a UIDRef with a null database and kInvalidUID for an item without
    // children, so no interface results and the look is reported false.
    InterfacePtr<IMultiColumnTextFrame> columns(
        InstantiateAs<IMultiColumnTextFrame>(velumo::GetFirstChild(item), IID_IMULTICOLUMNTEXTFRAME));
    if (!columns) return false;
    look.options = columns->GetOptions();
    InterfacePtr<IFrameInset> inset(InstantiateAs<IFrameInset>(item, IID_IFRAMEINSET));
    look.inset = inset ? inset->GetInset() : PMRect();
    return true;
}

/// The style-side form of a frame look: the defaults with the look's values.
ITextFrameOptions::Values StyleValues(const FrameLook& look) {
    // Fields the look does not carry keep what a default-constructed Values holds.
    ITextFrameOptions::Values v;
    v.columnCount = look.options.columns;
    v.gutter = look.options.gutter;
    v.fixedColumnWidth = look.options.fixedColumnWidth;
    v.verticalJustification = look.options.verticalJustification;
    v.ignoreWrap = look.options.ignoreTextWrap;
    v.firstBaselineOffset = look.options.firstBaselineOffset;
    v.firstBaselineMin = look.options.firstBaselineMin;
    v.insetLeft = look.inset.Left();
    v.insetTop = look.inset.Top();
    v.insetRight = look.inset.Right();
    v.insetBottom = look.inset.Bottom();
    return v;
}

// Compares exactly the eleven fields StyleValues fills, so comparing a style's values with
// StyleValues(look) ignores everything a frame look does not carry.
bool StyleFrameValuesEqual(const ITextFrameOptions::Values& a, const ITextFrameOptions::Values& b) {
    return a.columnCount == b.columnCount && SettingsRealsEqual(a.gutter, b.gutter) &&
           a.fixedColumnWidth == b.fixedColumnWidth && a.verticalJustification == b.verticalJustification &&
           a.ignoreWrap == b.ignoreWrap && a.firstBaselineOffset == b.firstBaselineOffset &&
           SettingsRealsEqual(a.firstBaselineMin, b.firstBaselineMin) &&
           SettingsRealsEqual(a.insetLeft, b.insetLeft) && SettingsRealsEqual(a.insetTop, b.insetTop) &&
           SettingsRealsEqual(a.insetRight, b.insetRight) && SettingsRealsEqual(a.insetBottom, b.insetBottom);
}

/// Both objects carry the settings record `T` with equal values, or neither carries it.
template <class T>
bool SettingsAgree(const IPMUnknown* a, const IPMUnknown* b) {
    InterfacePtr<T> x(a, UseDefaultIID());
    InterfacePtr<T> y(b, UseDefaultIID());
    // An item with a text wrap and a style without one disagree; two objects that both lack it
    // agree.
    if (!x || !y) return !x && !y;
    return x->GetValues() == y->GetValues();
}

// carries tells apart an item without the applied-style interface, false, from one whose interface
// holds kInvalidUID, true with kInvalidUID returned.
UID AppliedStyle(const IPMUnknown* item, bool* carries = nullptr) {
    InterfacePtr<IUIDData> applied(item, IID_IAPPLIEDOBJECTSTYLE);
    if (carries) *carries = applied != nullptr;
    return applied ? applied->GetItem() : kInvalidUID;
}

// kInvalidClass when the attribute is null or has no IGraphicAttrValue.
ClassID AttributeClass(const IPMUnknown* attribute) {
    InterfacePtr<IGraphicAttrValue> value(attribute, UseDefaultIID());
    return value ? value->Get().cls : kInvalidClass;
}

/// The value of attribute `cls`/`code` that object style `style` gives its items: its own, else
/// the nearest of its based-on chain's; null when none of them holds one or a style of the chain
/// has no attribute list. The walk is bounded by the database's size.
const GraphicAttrValue* EffectiveStyleValue(const IPMUnknown* style, ClassID cls, int32 code) {
    IDataBase* db = GetDataBase(style);
    InterfacePtr<IObjectStyleInfo> current(style, IID_IOBJECTSTYLEINFO);
    for (int32 steps = 0; current && db && steps <= db->CountUIDs(); ++steps) {
        InterfacePtr<IGraphicStyleDescriptor> attributes(current, IID_IGRAPHICSTYLEDESCRIPTOR);
        if (!attributes) return nullptr;
        // The database holds the style, so the value outlives these pointers.
        if (const GraphicAttrValue* value = attributes->GetValue(cls, code)) return value;
        InterfacePtr<IObjectStyleInfo> basedOn(
            InstantiateAs<IObjectStyleInfo>(db, current->GetBasedOn(), IID_IOBJECTSTYLEINFO));
        // The walk moves to the based-on style and ends when its UID yields no IObjectStyleInfo.
        current.reset(basedOn.forget());
    }
    return nullptr;
}

/// Checks 3 to 6 of a match between item `item` and object style `style`: graphic attributes
/// (against the style's effective values, its based-on chain's included, as applying the style
/// copies those onto its items), anchored settings, text-frame options (only for a text frame),
/// wrap and contour. False also when the style has no attribute list.
bool ItemAgreesWithStyle(const UIDRef& item, const IPMUnknown* style) {
    InterfacePtr<IGraphicStyleDescriptor> itemAttributes(
        InstantiateAs<IGraphicStyleDescriptor>(item, IID_IGRAPHICSTYLEDESCRIPTOR));
    InterfacePtr<IGraphicStyleDescriptor> styleAttributes(style, IID_IGRAPHICSTYLEDESCRIPTOR);
    if (!itemAttributes || !styleAttributes) return false;
    // The check runs from the item's side only: a value the style holds but the item lacks does
    // not fail the match.
    for (int32 i = 0; i < itemAttributes->CountAttributes(); ++i) {
        const GraphicAttrValue* value = itemAttributes->GetNthValue(i);
        // Null values and classes IsComparableAttributeClass rejects are skipped.
        if (!value || !IsComparableAttributeClass(value->cls)) continue;
        const GraphicAttrValue* held = EffectiveStyleValue(style, value->cls, value->code);
        // A value found nowhere in the style's chain fails the match as surely as an unequal one.
        if (!held || *held != *value) return false;
    }
    InterfacePtr<IPMUnknown> itemBoss(Instantiate(item, IID_IUNKNOWN));
    if (!SettingsAgree<IAnchoredSettings>(itemBoss.get(), style)) return false;
    FrameLook look;
    // The frame check runs only for a text frame; a style without ITextFrameOptions then fails it.
    if (ReadFrameLook(item, look)) {
        InterfacePtr<ITextFrameOptions> options(style, UseDefaultIID());
        if (!options || !StyleFrameValuesEqual(options->GetValues(), StyleValues(look))) return false;
    }
    return SettingsAgree<ITextWrap>(itemBoss.get(), style) &&
           SettingsAgree<IContourOptions>(itemBoss.get(), style);
}

// The string is flagged as already translated, so it is shown as written.
PMString AlreadyTranslated(const char* text) {
    PMString s(text, PMString::kNoTranslate);
    s.SetTranslated(kTrue);
    return s;
}

/// Appends the items of `hierarchy`'s subtree that can take an object style, each once.
void GatherBelow(const IHierarchy* hierarchy, std::vector<UIDRef>& items, std::set<UID>& seen,
                 IDataBase* db) {
    UIDList found(db);
    // Only descendants found with IID_IOBJECTSTYLEITEM are collected.
    hierarchy->GetDescendants(&found, IID_IOBJECTSTYLEITEM);
    for (int32 i = 0; i < found.Length(); ++i)
        if (seen.insert(found.At(i)).second) items.push_back(UIDRef(db, found.At(i)));
}

/// Every item of the document that can take an object style: on spreads, on master spreads, and
/// anchored in stories. False when a list is missing.
bool GatherItems(IDocument* document, IDataBase* db, std::vector<UIDRef>& items) {
    std::set<UID> seen;
    InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
    InterfacePtr<IMasterSpreadList> masters(document, IID_IMASTERSPREADLIST);
    InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
    // Without all three lists nothing is gathered.
    if (!spreads || !masters || !stories) return false;
    // Master spreads are walked through the same ISpreadList calls as ordinary spreads.
    for (const ISpreadList* list :
         {static_cast<const ISpreadList*>(spreads.get()), static_cast<const ISpreadList*>(masters.get())}) {
        for (int32 i = 0; i < list->GetSpreadCount(); ++i) {
            InterfacePtr<IHierarchy> spread(
                InstantiateAs<IHierarchy>(db, list->GetNthSpreadUID(i), IID_IHIERARCHY));
            // A spread without IHierarchy stops the walk of that list; the other list is still
            // walked.
            if (!spread) break;
            GatherBelow(spread.get(), items, seen, db);
        }
    }
    for (int32 s = 0; s < stories->GetUserAccessibleStoryCount(); ++s) {
        InterfacePtr<ITextModel> text(
            InstantiateAs<ITextModel>(stories->GetNthUserAccessibleStoryRef(s), IID_ITEXTMODEL));
        InterfacePtr<IStrand> owned(
            AdoptAs<IStrand>(text ? text->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND) : nullptr));
        // A story without a text model or owned-item strand stops the scan of stories; items found
        // so far are kept and true is still returned.
        if (!text || !owned) break;
        UIDList anchored(db);
        // The owned items over the story's whole text, from index 0 to TotalLength, are the
        // anchored objects.
        owned->GetOwnedItems(0, text->TotalLength(), anchored);
        for (int32 i = 0; i < anchored.Length(); ++i) {
            InterfacePtr<IPMUnknown> marker(db->Instantiate(anchored.At(i), IID_IOBJECTSTYLEITEM));
            // The anchored object itself takes a style only when it is an item that can.
            if (marker && seen.insert(anchored.At(i)).second) items.push_back(UIDRef(db, anchored.At(i)));
            // The anchored object's own descendants are gathered too, whether or not the object
            // itself took a style.
            InterfacePtr<IHierarchy> below(InstantiateAs<IHierarchy>(db, anchored.At(i), IID_IHIERARCHY));
            if (below) GatherBelow(below.get(), items, seen, db);
        }
    }
    return true;
}

/// Fills the working object `settings` with item `item`'s look. False when an interface is
/// missing.
bool CopyLook(const UIDRef& item, IPMUnknown* settings) {
    // Sorts the item's attributes into the working object's three lists, then copies the anchored,
    // text frame, wrap and contour settings.
    InterfacePtr<IGraphicAttrList> attributes(InstantiateAs<IGraphicAttrList>(item, IID_IGRAPHICATTRLIST));
    InterfacePtr<IObjectStyleAttrList> graphic(settings, IID_IOBJECTSTYLEGRAPHICLIST);
    InterfacePtr<IObjectStyleAttrList> effects(settings, IID_IOBJECTSTYLEEFFECTLIST);
    InterfacePtr<IObjectStyleAttrList> strokes(settings, IID_IOBJECTSTYLESTROKELIST);
    InterfacePtr<ITransparencyAttrUtils> transparency(UtilsBoss::QueryUtils<ITransparencyAttrUtils>());
    if (!attributes || !graphic || !effects || !strokes || !transparency) return false;
    for (int32 i = 0; i < attributes->CountAttributes(); ++i) {
        InterfacePtr<IPMUnknown> attribute(attributes->QueryNthAttribute(i, IID_IUNKNOWN));
        const ClassID cls = AttributeClass(attribute.get());
        // AttributeClass gives kInvalidClass for a null attribute, so the null check may come
        // after it; classes the graphic list refuses are dropped.
        if (!attribute || !graphic->AcceptsClass(cls)) continue;
        // Transparency is tested first, so a transparency attribute goes to the effects list even
        // when its class lies in 0x6E7C to 0x6E81; other classes in that range go to the stroke
        // list, and the rest to the graphic list.
        if (transparency->IsTransparencyAttribute(attribute.get()))
            effects->AddAttribute(attribute.get());
        else if (cls.Get() >= 0x6E7C && cls.Get() <= 0x6E81)
            strokes->AddAttribute(attribute.get());
        else
            graphic->AddAttribute(attribute.get());
    }
    InterfacePtr<IPMUnknown> itemBoss(Instantiate(item, IID_IUNKNOWN));
    InterfacePtr<IAnchoredSettings> anchoredFrom(itemBoss, UseDefaultIID());
    InterfacePtr<IAnchoredSettings> anchoredTo(settings, UseDefaultIID());
    InterfacePtr<ITextFrameOptions> frameTo(settings, UseDefaultIID());
    InterfacePtr<ITextWrap> wrapFrom(itemBoss, UseDefaultIID());
    InterfacePtr<ITextWrap> wrapTo(settings, UseDefaultIID());
    InterfacePtr<IContourOptions> contourFrom(itemBoss, UseDefaultIID());
    InterfacePtr<IContourOptions> contourTo(settings, UseDefaultIID());
    if (!anchoredFrom || !anchoredTo || !frameTo || !wrapFrom || !wrapTo || !contourFrom || !contourTo)
        return false;
    anchoredTo->SetValues(anchoredFrom->GetValues());
    // Reset comes first, so an item that is no text frame leaves the style with reset options
    // rather than those PrepareOtherSettings put there.
    frameTo->Reset();
    FrameLook look;
    if (ReadFrameLook(item, look)) frameTo->SetValues(StyleValues(look));
    wrapTo->SetValues(wrapFrom->GetValues());
    contourTo->SetValues(contourFrom->GetValues());
    return true;
}

}  // namespace

namespace velumo {

// The item's child at index 0, or a UIDRef with a null database and kInvalidUID when the item has
// no children.
UIDRef GetFirstChild(const UIDRef& item) {
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(item, IID_IHIERARCHY));
    if (!hierarchy || hierarchy->GetChildCount() < 1) return UIDRef(nullptr, kInvalidUID);
    return UIDRef(item.GetDataBase(), hierarchy->GetChildUID(0));
}

bool ItemsHaveEqualObjectSettings(const UIDRef& a, const UIDRef& b) {
    InterfacePtr<IPMUnknown> x(Instantiate(a, IID_IUNKNOWN));
    InterfacePtr<IPMUnknown> y(Instantiate(b, IID_IUNKNOWN));
    bool xStyled = false, yStyled = false;
    // Both items must carry the applied-style interface and name the same style; two items that
    // both lack it are not equal.
    if (!x || !y || AppliedStyle(x.get(), &xStyled) != AppliedStyle(y.get(), &yStyled) || !xStyled ||
        !yStyled)
        return false;
    InterfacePtr<IGraphicAttrList> xAttributes(x, UseDefaultIID());
    InterfacePtr<IGraphicAttrList> yAttributes(y, UseDefaultIID());
    // The counts include attributes whose class is not compared, so two items differing only in
    // such an attribute's presence still differ.
    if (!xAttributes || !yAttributes || xAttributes->CountAttributes() != yAttributes->CountAttributes())
        return false;
    for (int32 i = 0; i < xAttributes->CountAttributes(); ++i) {
        InterfacePtr<IPMUnknown> attribute(xAttributes->QueryNthAttribute(i, IID_IUNKNOWN));
        if (!attribute || !IsComparableAttributeClass(AttributeClass(attribute.get()))) continue;
        bool16 present = kFalse;
        // Each comparable attribute of the first item must be reported both contained and present
        // in the second's list.
        if (!yAttributes->ContainsEqual(attribute.get(), present) || !present) return false;
    }
    if (!SettingsAgree<IAnchoredSettings>(x.get(), y.get())) return false;
    FrameLook xLook, yLook;
    const bool xFrame = ReadFrameLook(a, xLook);
    const bool yFrame = ReadFrameLook(b, yLook);
    // Both items must be text frames, or neither.
    if (xFrame != yFrame) return false;
    if (xFrame && (!OptionsEqual(xLook.options, yLook.options) || !InsetsEqual(xLook.inset, yLook.inset)))
        return false;
    return SettingsAgree<ITextWrap>(x.get(), y.get()) && SettingsAgree<IContourOptions>(x.get(), y.get());
}

// Whether the item's look departs from its applied object style; items that cannot take a style
// report false and are left alone.
bool DiffersFromObjectStyle(const UIDRef& item) {
    InterfacePtr<IGraphicAttrList> attributes(InstantiateAs<IGraphicAttrList>(item, IID_IGRAPHICATTRLIST));
    InterfacePtr<IPMUnknown> boss(Instantiate(item, IID_IUNKNOWN));
    bool styled = false;
    const UID style = AppliedStyle(boss.get(), &styled);
    if (!attributes || !styled) return false;
    // An item that can take a style but has none counts as differing.
    if (style == kInvalidUID) return true;
    InterfacePtr<IPMUnknown> styleBoss(item.GetDataBase()->Instantiate(style, IID_IUNKNOWN));
    InterfacePtr<IGraphicStyleDescriptor> styleAttributes(styleBoss, IID_IGRAPHICSTYLEDESCRIPTOR);
    // A style without an attribute descriptor is treated as not differing.
    if (!styleAttributes) return false;
    return !ItemAgreesWithStyle(item, styleBoss.get());
}

// Finds an existing style whose based-on style is the item's applied style and whose settings the
// item agrees with.
UID FindMatchingObjectStyle(IPMUnknown* workspace, const UIDRef& item) {
    InterfacePtr<IObjectStyleGroupManager> manager(workspace, UseDefaultIID());
    IDataBase* db = GetDataBase(workspace);
    InterfacePtr<IPMUnknown> boss(Instantiate(item, IID_IUNKNOWN));
    if (!manager || !db || !boss) return kInvalidUID;
    // With no applied style this is kInvalidUID, and only styles based on kInvalidUID are then
    // tried.
    const UID applied = AppliedStyle(boss.get());
    InterfacePtr<IStyleGroupHierarchy> root(
        InstantiateAs<IStyleGroupHierarchy>(db, manager->GetRootHierarchyUID(), IID_ISTYLEGROUPHIERARCHY));
    if (!root) return kInvalidUID;
    UIDList styles(db);
    root->GetDescendants(styles, IID_IOBJECTSTYLEINFO);
    for (int32 i = 0; i < styles.Length(); ++i) {
        InterfacePtr<IObjectStyleInfo> info(
            InstantiateAs<IObjectStyleInfo>(db, styles.At(i), IID_IOBJECTSTYLEINFO));
        // Only styles based on the item's applied style are tried, the same parent
        // CreateAllObjectStyles gives the styles it makes.
        if (!info || info->GetBasedOn() != applied) continue;
        // The first agreeing style, in the order GetDescendants listed them, is taken.
        if (ItemAgreesWithStyle(item, info.get())) return styles.At(i);
    }
    return kInvalidUID;
}

}  // namespace velumo

// Groups all styleable items by equal settings, then gives each group whose look departs from its
// style either a matching existing style or a newly created one.
void VelumoStyleUtils::CreateAllObjectStyles(IActiveContext* context) {
    const PMString title(kVelumoCreateAllObjectStylesKey);
    CmdUtils::SequenceContext sequence{title};
    IPMUnknown* workspace = context ? context->GetContextWorkspace() : nullptr;
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    IDataBase* db = GetDataBase(workspace);
    InterfacePtr<IObjectStyleGroupManager> manager(workspace, UseDefaultIID());
    InterfacePtr<IObjectStyleUtils> styleUtils(UtilsBoss::QueryUtils<IObjectStyleUtils>());
    InterfacePtr<IObjectStylePrepUtils> prepUtils(UtilsBoss::QueryUtils<IObjectStylePrepUtils>());
    // Any missing piece returns before the progress bar or any change.
    if (!db || !document || !manager || !styleUtils || !prepUtils) return;
    const UID root = manager->GetRootStyleUID();

    // Three tasks, one for each DoTask call below.
    TaskProgressBar progress(title, 3, kTrue, kFalse, nullptr, kFalse);
    progress.DoTask(AlreadyTranslated("Gathering document information..."), 1);
    std::vector<UIDRef> items;
    if (!GatherItems(document, GetDataBase(document), items)) return;

    progress.DoTask(AlreadyTranslated("Factorizing objects..."), 1);
    std::vector<std::vector<UIDRef>> groups;
    // Each pass takes the first remaining item and splits the rest into its equals and the others:
    // with A, B and C where A equals C, pass one makes {A, C} and pass two makes {B}.
    for (size_t next = 0; next < items.size();) {
        std::vector<UIDRef> group{items[next]};
        std::vector<UIDRef> rest;
        for (size_t i = next + 1; i < items.size(); ++i)
            (velumo::ItemsHaveEqualObjectSettings(group.front(), items[i]) ? group : rest)
                .push_back(items[i]);
        groups.push_back(std::move(group));
        items = std::move(rest);
        // Each pass removes at least its first item, so items shrinks until it is empty and the
        // loop ends.
        next = 0;
    }

    progress.DoTask(AlreadyTranslated("Creating new object styles..."), 1);
    for (const std::vector<UIDRef>& group : groups) {
        const UIDRef& first = group.front();
        // Only the first item is tested; it stands for the whole group.
        if (!velumo::DiffersFromObjectStyle(first)) continue;
        UIDList members(first.GetDataBase());
        for (const UIDRef& item : group) members.Append(item.GetUID());
        const UID match = velumo::FindMatchingObjectStyle(workspace, first);
        if (match != kInvalidUID) {
            UIDList changed(db);
            // The matched style is applied to every member of the group.
            styleUtils->ApplyObjectStyle(members, workspace, match, &changed, kTrue);
            continue;
        }
        PMString name;
        // Picks the first unused name in the sequence New Object Style 1, New Object Style 2, and
        // so on: with the first two taken, the loop stops at 3.
        for (int32 n = 1;; ++n) {
            name = AlreadyTranslated("New Object Style ");
            name.AppendNumber(n);
            if (manager->FindByName(name) == kInvalidUID) break;
        }
        InterfacePtr<IPMUnknown> settings(CreateObject(kObjectStyleWorkingBoss, IID_IOBJECTSTYLEINFO));
        // A failed working object ends the whole run, leaving the remaining groups untouched.
        if (!settings) return;
        // The prepared defaults are then overwritten by CopyLook with the first item's look; a
        // failed copy skips the group.
        prepUtils->PrepareAttributes(settings.get(), workspace);
        prepUtils->PrepareCategories(settings.get(), workspace);
        prepUtils->PrepareOtherSettings(settings.get(), workspace);
        if (!CopyLook(first, settings.get())) continue;
        InterfacePtr<IPMUnknown> firstBoss(Instantiate(first, IID_IUNKNOWN));
        const UID applied = AppliedStyle(firstBoss.get());
        // The new style is based on the item's applied style, or on the root style when the item
        // has none.
        if (styleUtils->CreateObjectStyle(settings.get(), workspace, name,
                                          applied != kInvalidUID ? applied : root, StyleShortcut(), 0, 0,
                                          kInvalidUID, -1) != kSuccess)
            ErrorUtils::PMResetGlobalErrorCode();
        const UID made = manager->FindByName(name);
        if (made == kInvalidUID) continue;
        UIDList changed(db);
        // The new style is applied to every member of the group.
        styleUtils->ApplyObjectStyle(members, workspace, made, &changed, kFalse);
    }
}
