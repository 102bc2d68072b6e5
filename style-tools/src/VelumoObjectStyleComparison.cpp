// Comparing object styles: the categories they leave alone, their graphic attributes and the
// frame, anchoring, text-wrap and story settings they carry.
#include <functional>
#include <memory>

#include "AttributeBossList.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IGraphicAttrInfo.h"
#include "IMeasurementSystem.h"
#include "IObjectSettings.h"
#include "IObjectStyleAttrList.h"
#include "IObjectStyleCategories.h"
#include "IObjectStyleInfo.h"
#include "ISession.h"
#include "IStyleInfo.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "ObjectStyleIDs.h"
#include "PlugIn.h"
#include "PreferenceUtils.h"
#include "VelumoAttributeText.h"
#include "VelumoStyleUtils.h"

namespace {

// NameEntry pairs a class number with the text shown for it; kCategoryNames and kClassSuffixes are
// tables of it, searched by class.
struct NameEntry {
    uint32 cls;
    const char* name;
};

// Ascending by class: categories are listed in this order.
const NameEntry kCategoryNames[] = {
    {0x1B933, "Apply Fill"},
    {0x1B934, "Apply Stroke"},
    {0x1B935, "Apply Stroke Effect"},
    {0x1B936, "Apply Corner Effect"},
    {0x1B937, "Apply Transparency"},
    {0x1B938, "Apply Drop Shadow"},
    {0x1B939, "Apply Vignette"},
    {0x1B93A, "Apply Default"},
    {0x1B93B, "Apply Grad Fill Graphic"},
    {0x1B93C, "Apply Grad Stroke Graphic"},
    {0x1B93D, "Apply Form Field Graphics"},
    {0x1B93E, "Apply Text Frame Options"},
    {0x1B93F, "Apply Paragraph Style"},
    {0x1B940, "Apply Story Options"},
    {0x1B942, "Apply Other Object Styles"},
    {0x1B943, "Apply Inner Shadow"},
    {0x1B944, "Apply Outer Glow"},
    {0x1B945, "Apply Inner Glow"},
    {0x1B946, "Apply Bevel Emboss"},
    {0x1B947, "Apply Satin"},
    {0x1B948, "Apply Stroke Transparency"},
    {0x1B949, "Apply Stroke Drop Shadow"},
    {0x1B94A, "Apply Stroke Vignette"},
    {0x1B94B, "Apply Stroke Inner Shadow"},
    {0x1B94C, "Apply Stroke Outer Glow"},
    {0x1B94D, "Apply Stroke Inner Glow"},
    {0x1B94E, "Apply Stroke Bevel Emboss"},
    {0x1B94F, "Apply Stroke Satin"},
    {0x1B950, "Apply Fill Transparency"},
    {0x1B951, "Apply Fill Drop Shadow"},
    {0x1B952, "Apply Fill Vignette"},
    {0x1B953, "Apply Fill Inner Shadow"},
    {0x1B954, "Apply Fill Outer Glow"},
    {0x1B955, "Apply Fill Inner Glow"},
    {0x1B956, "Apply Fill Bevel Emboss"},
    {0x1B957, "Apply Fill Satin"},
    {0x1B958, "Apply Content Transparency"},
    {0x1B959, "Apply Content Drop Shadow"},
    {0x1B95A, "Apply Content Vignette"},
    {0x1B95B, "Apply Content Inner Shadow"},
    {0x1B95C, "Apply Content Outer Glow"},
    {0x1B95D, "Apply Content Inner Glow"},
    {0x1B95E, "Apply Content Bevel Emboss"},
    {0x1B95F, "Apply Content Satin"},
    {0x1B960, "Apply Frame Fitting Options"},
    {0x1B965, "Apply Directional Feather"},
    {0x1B966, "Apply Stroke Directional Feather"},
    {0x1B967, "Apply Fill Directional Feather"},
    {0x1B968, "Apply Content Directional Feather"},
    {0x1B969, "Apply Gradient Feather"},
    {0x1B96A, "Apply Stroke Gradient Feather"},
    {0x1B96B, "Apply Fill Gradient Feather"},
    {0x1B96C, "Apply Content Gradient Feather"},
    {0x1B96E, "Apply Fill Effects"},
    {0x1B96F, "Apply Stroke Effects"},
    {0x1B970, "Apply Content Effects"},
};
// Text appended to an attribute's own name, looked up by the attribute's class in SuffixOf, so
// attributes that report the same name but differ in class get distinct keys in the value map; a
// class not listed here adds nothing.
const NameEntry kClassSuffixes[] = {
    {0x6E64, " (Stroke)"},
    {0x6E68, " (Fill)"},
    {0x6E70, " (Corner)"},
    {0x1081A, " Drop Shadow"},
    {0x1084D, " Inner Shadow"},
    {0x10857, " Outer Glow"},
    {0x1085F, " Inner Glow"},
    {0x10868, " Bevel Emboss"},
    {0x10878, " Satin"},
    {0x10895, " Stroke Drop Shadow"},
    {0x1089F, " Stroke Feather Mode"},
    {0x108A5, " Stroke Inner Shadow"},
    {0x108AF, " Stroke Outer Glow"},
    {0x108B7, " Stroke Inner Glow"},
    {0x108C0, " Stroke Bevel Emboss"},
    {0x108D0, " Stroke Satin"},
    {0x108DC, " Fill Drop Shadow"},
    {0x108E6, " Fill Feather Mode"},
    {0x108EC, " Fill Inner Shadow"},
    {0x108F6, " Fill Outer Glow"},
    {0x108FE, " Fill Inner Glow"},
    {0x1EB07, " Fill Bevel Emboss"},
    {0x1EB17, " Fill Satin"},
    {0x1EB2C, " Content Drop Shadow Mode"},
    {0x1EB36, " Content Feather Mode"},
    {0x1EB3C, " Content Inner Shadow"},
    {0x1EB46, " Content Outer Glow"},
    {0x1EB4E, " Content Inner Glow"},
    {0x1EB57, " Content Bevel Emboss"},
    {0x1EB67, " Content Satin"},
    {0x1EB74, " Directional Feather"},
    {0x1EB79, " Stroke Directional Feather"},
    {0x1EB7E, " Fill Directional Feather"},
    {0x1EB83, " Content Directional Feather"},
    {0x1EB8A, " Gradient Feather"},
    {0x1EB93, " Stroke Gradient Feather"},
    {0x1EB9C, " Fill Gradient Feather"},
    {0x1EBA5, " Content Gradient Feather"},
};
using ValueMap = std::map<PMString, PMString>;

// Labels and fixed values such as Yes, No, On and Off are flagged kNoTranslate so they stay as
// written.
PMString Fixed(const char* text) { return PMString(text, PMString::kNoTranslate); }

/// A fixed setting's entry; a label a nearer style of the chain gave is kept.
void Put(ValueMap& values, const char* label, PMString value) {
    const PMString key = Fixed(label);
    // The chain is walked from the style itself towards its based-on styles, so the first writer
    // of a label wins: a style with 2 columns based on one with 3 keeps Number of Columns as 2.
    if (values.count(key)) return;
    value.SetTranslatable(kFalse);
    values[key] = value;
}

// A nonzero flag gives Yes and zero gives No.
PMString YesNo(bool16 flag) { return Fixed(flag ? "Yes" : "No"); }

/// The text of an enumerated value; values without one show their number.
PMString Choice(int32 value, std::initializer_list<const char*> texts) {
    // The value indexes the list of texts: position 2 with {"Inline", "Custom", "Above Line"}
    // gives Above Line.
    if (value >= 0 && value < static_cast<int32>(texts.size())) {
        const char* text = texts.begin()[value];
        // A null entry falls through to the number, so text wrap mode 4 shows as 4.
        if (text) return Fixed(text);
    }
    // Negative and out-of-range values land here: position 3 against three texts shows as 3.
    PMString number;
    number.AppendNumber(value);
    return number;
}

PMString Number(int32 value) {
    PMString s;
    s.AppendNumber(value);
    return s;
}

// Converts a length given in points to text in the unit passed; callers pick the horizontal or
// vertical unit from the preferences.
PMString Measure(const IUnitOfMeasure* unit, PMReal points) {
    PMString s;
    unit->MeasurementToString(points, s, 0);
    return s;
}

// Linear search of kClassSuffixes; the empty result for an unlisted class leaves the appended name
// unchanged.
const char* SuffixOf(uint32 cls) {
    for (const NameEntry& e : kClassSuffixes)
        if (e.cls == cls) return e.name;
    return "";
}

/// Reads the fixed settings of one style of the chain; false when one of its interfaces is
/// missing, which ends that style's walk.
bool AddFixedSettings(const IPMUnknown* style, IDataBase* db, const IUnitOfMeasure* unitH,
                      const IUnitOfMeasure* unitV, ValueMap& values) {
    // Each block reads one interface of the style; a missing one returns false before the later
    // blocks run, but entries already written stay in the map.
    InterfacePtr<IStoryOptions> story(style, UseDefaultIID());
    if (!story) return false;
    const IStoryOptions::Values so = story->GetValues();
    Put(values, "Story Optical Margin Alignment",
        Fixed(so.opticalMarginID == IStoryOptions::kOpticalMarginOn ? "On" : "Off"));
    PMString size;
    // The size is written as a bare number followed by a literal " pt" and is not converted
    // through unitH or unitV, unlike the measures below.
    size.AppendNumber(so.opticalMarginSize, 0, kFalse, kFalse);
    size.Append(" pt");
    Put(values, "Story Optical Margin Alignment Size", size);

    InterfacePtr<IAnchoredSettings> anchored(style, UseDefaultIID());
    if (!anchored) return false;
    const IAnchoredSettings::Values a = anchored->GetValues();
    // Enumerated settings go through Choice, so the text depends on the list's order matching the
    // enumeration's values.
    Put(values, "Anchor Position", Choice(a.position, {"Inline", "Custom", "Above Line"}));
    Put(values, "Anchor Relative to Spine", YesNo(a.relativeToSpine));
    Put(values, "Anchor Prevent Manual Positioning", YesNo(a.preventManualPositioning));
    Put(values, "Anchor Keep Within Column Boundaries", YesNo(a.keepWithinColumn));
    Put(values, "Anchor Y Offset Above", Measure(unitV, a.yOffsetAbove));
    Put(values, "Anchor X Offset", Measure(unitV, a.offset.X()));
    Put(values, "Anchor Y Offset", Measure(unitV, a.offset.Y()));
    Put(values, "Anchor Object V Ref Point", Choice(a.objectVRef, {"Top", "Center", "Bottom"}));
    Put(values, "Anchored Object H Ref Point",
        Choice(a.objectHRef, {"Right Side", "Center", "Left Side", "Text Alignment"}));
    Put(values, "Anchor V Position", Choice(a.anchorVPosition, {"Top", "Center", "Bottom"}));
    Put(values, "Anchor H Position",
        Choice(a.anchorHPosition, {"Right Side", "Center", "Left Side", "Text Alignment"}));
    Put(values, "Anchor X Relative To",
        Choice(a.xRelativeTo, {"Column", "Frame", "Margin", "Page", "Anchor"}));
    Put(values, "Anchor Y Relative To",
        Choice(a.yRelativeTo, {"Column", "Frame", "Margin", "Page", "Line (Baseline)", "Line (X height)",
                               "Line (Cap height)", "Line (Ascent)", "Line (Leading)", "Em Box Top",
                               "Em Box Middle", "Em Box Bottom"}));

    InterfacePtr<ITextFrameOptions> frame(style, UseDefaultIID());
    if (!frame) return false;
    const ITextFrameOptions::Values f = frame->GetValues();
    Put(values, "Number of Columns", Number(f.columnCount));
    Put(values, "Column Gutter", Measure(unitH, f.gutter));
    Put(values, "Fixed Column Width", YesNo(f.fixedColumnWidth));
    Put(values, "Inset Spacing (Top)", Measure(unitH, f.insetTop));
    Put(values, "Inset Spacing (Left)", Measure(unitH, f.insetLeft));
    Put(values, "Inset Spacing (Right)", Measure(unitH, f.insetRight));
    Put(values, "Inset Spacing (Bottom)", Measure(unitH, f.insetBottom));
    Put(values, "Vertical Justification",
        Choice(f.verticalJustification, {"Top", "Center", "Bottom", "Justify"}));
    Put(values, "Paragraph Spacing Limit", Measure(unitV, f.paragraphSpacingLimit));
    Put(values, "Ignore Text Wrap", YesNo(f.ignoreWrap));
    Put(values, "First Baseline Offset",
        Choice(f.firstBaselineOffset, {"Leading", "Ascent", "Cap Height", "EmBox Height", "X Height",
                                       "Fixed Height", "EmBox Height", "Bottom Inset", "Top Inset"}));
    Put(values, "First Baseline - Min", Measure(unitV, f.firstBaselineMin));
    Put(values, "Baseline Grid - Use Custom", YesNo(f.useCustomBaselineGrid));
    Put(values, "Baseline Grid - Start", Measure(unitV, f.baselineGridStart));
    Put(values, "Baseline Grid - Relative To",
        Choice(f.baselineGridRelativeTo, {"Top of Page", "Top of Margin", "Top of Frame", "Top of Inset"}));
    Put(values, "Baseline Grid - Increment", Measure(unitV, f.baselineGridIncrement));

    InterfacePtr<IUIDData> paraStyle(style, IID_IOBJECTSTYLEPARASTYLE);
    if (!paraStyle) return false;
    // The paragraph style is held as a UID; a UID that yields no IStyleInfo only leaves this entry
    // out and does not end the walk.
    InterfacePtr<IStyleInfo> para(InstantiateAs<IStyleInfo>(db, paraStyle->GetItem(), IID_ISTYLEINFO));
    if (para) {
        Put(values, "Paragraph Style", ShownNameOf(para->GetName()));
    }
    InterfacePtr<IBoolData> applyNext(style, IID_IOBJECTSTYLEAPPLYNEXT);
    if (!applyNext) return false;
    Put(values, "Apply Next Paragraph Style", YesNo(applyNext->Get()));

    InterfacePtr<ITextWrap> wrap(style, UseDefaultIID());
    if (!wrap) return false;
    const ITextWrap::Values w = wrap->GetValues();
    // Indices 4 and 5 hold no text, so those modes show their numbers.
    Put(values, "Text Wrap Type",
        Choice(w.mode, {"None", "Jump Object", "Jump to Next Column", "Bounding box", nullptr, nullptr,
                        "Object Shape"}));
    Put(values, "Invert Text Wrap", YesNo(w.inverted));
    // The flag says the wrap does not apply on master pages.
    Put(values, "Apply Text Wrap to Master Page Only", YesNo(!w.masterPageFlag));
    // Offsets are read side by side through GetOffset rather than from the Values record.
    Put(values, "Text Wrap Offset (Left)", Measure(unitV, wrap->GetOffset(ITextWrap::kLeft)));
    Put(values, "Text Wrap Offset (Right)", Measure(unitV, wrap->GetOffset(ITextWrap::kRight)));
    Put(values, "Text Wrap Offset (Top)", Measure(unitV, wrap->GetOffset(ITextWrap::kTop)));
    Put(values, "Text Wrap Offset (Bottom)", Measure(unitV, wrap->GetOffset(ITextWrap::kBottom)));
    Put(values, "Text Wrap Options",
        Choice(w.wrapSide, {"Both Sides", "Left Side", "Right Side", "Side Towards Spine",
                            "Side Away from Spine", "Largest Area"}));

    // Contour options are read last; true comes back only when every interface, from story options
    // to contour, was present.
    InterfacePtr<IContourOptions> contour(style, UseDefaultIID());
    if (!contour) return false;
    const IContourOptions::Values c = contour->GetValues();
    Put(values, "Text Wrap Contour Type",
        Choice(c.type, {"Bounding Box", "Detect Edges", "Alpha Channel", "Photoshop Path", "Graphic Frame",
                        "Same as Clipping"}));
    Put(values, "Include Contour Inside Edges", YesNo(c.includeInsideEdges));
    return true;
}

}  // namespace

// Adds each comparable graphic attribute of one style's list to the map as name and value; a name
// already present is kept, so names from nearer styles, written in earlier calls, win over those
// of their based-on styles.
void AddObjectStyleAttributes(const IPMUnknown* workspace, const AttributeBossList* list, ValueMap& values,
                              bool16 inherited) {
    if (!list) return;
    // The list is walked from its last boss to its first, so within one list a later boss wins
    // over an earlier one of the same name.
    for (int32 n = list->CountBosses() - 1; n >= 0; --n) {
        InterfacePtr<IGraphicAttrInfo> info(
            AdoptAs<IGraphicAttrInfo>(list->QueryBossN(n, PMIID(IGraphicAttrInfo::kDefaultIID))));
        // A boss without IGraphicAttrInfo ends the walk of this list; entries added so far stay.
        if (!info) return;
        const ClassID cls = list->GetClassIDN(n);
        if (!IsComparableAttributeClass(cls)) continue;
        // The unique_ptr takes the created name and deletes it; a null name ends the walk.
        std::unique_ptr<PMString> own(info->CreateName());
        if (!own) return;
        PMString name(*own);
        velumo::TranslateIfTranslatable(name);
        // The suffix keys the entry by class as well: an attribute named X of class 0x6E64 becomes
        // X (Stroke).
        name.Append(PMString(SuffixOf(cls.Get()), PMString::kNoTranslate));
        if (values.count(name)) continue;
        PMString value = info->GetValueAsText(workspace);
        velumo::TranslateIfTranslatable(value);
        // Inherited values end in an asterisk and a style's own values in two spaces, so a 2 pt
        // value from a parent reads 2 pt*.
        value.Append(inherited ? "*" : "  ");
        values[name] = value;
    }
}

// Builds one row per style in the list, mapping labels to texts for its ignored categories,
// graphic attributes and fixed settings, gathered along the style's based-on chain.
VelumoCompareRows VelumoStyleUtils::CompareObjectStyles(IActiveContext* context, UIDList styles) {
    VelumoCompareRows rows;
    IDataBase* db = styles.GetDataBase();
    if (!db) return rows;
    // With no context the workspace is null; it is only handed to GetValueAsText.
    const IPMUnknown* workspace = context ? context->GetContextWorkspace() : nullptr;
    for (int32 i = 0; i < styles.Length(); ++i) {
        VelumoCompareRow row;
        InterfacePtr<IObjectStyleInfo> style(
            InstantiateAs<IObjectStyleInfo>(db, styles.At(i), IID_IOBJECTSTYLEINFO));
        // A UID that yields no object style, or a style without categories, ends the whole loop,
        // so rows exist only for the styles before it.
        if (!style) break;
        row.styleName = ShownNameOf(style->GetName());
        InterfacePtr<IObjectStyleCategories> categories(style, UseDefaultIID());
        if (!categories) break;
        // Each category the style does not apply gets the value Ignore; these keys are set before
        // any attribute, so a later entry of the same name cannot replace them.
        for (const NameEntry& category : kCategoryNames) {
            if (categories->IsCategoryApplied(ClassID(category.cls))) continue;
            PMString name(category.name, PMString::kNoTranslate);
            name.SetTranslated(kTrue);
            PMString ignore("Ignore", PMString::kNoTranslate);
            ignore.SetTranslated(kTrue);
            row.values[name] = ignore;
        }

        // forget hands the reference to current, which then walks the chain starting at the style
        // itself.
        InterfacePtr<IObjectStyleInfo> current(style.forget());
        bool16 inherited = kFalse;
        // A chain of distinct styles cannot be longer than the number of UIDs in the database, so
        // this bound ends the walk even if based-on links lead back to a style already visited.
        for (int32 steps = 0; current && steps <= db->CountUIDs(); ++steps) {
            bool complete = true;
            // All three lists are read at each level; a missing one ends the chain walk, and the
            // row keeps what was gathered.
            for (const PMIID list :
                 {IID_IOBJECTSTYLEGRAPHICLIST, IID_IOBJECTSTYLEEFFECTLIST, IID_IOBJECTSTYLESTROKELIST}) {
                InterfacePtr<IObjectStyleAttrList> attributes(current, list);
                if (!attributes) {
                    complete = false;
                    break;
                }
                AddObjectStyleAttributes(workspace, attributes->GetList(), row.values, inherited);
            }
            if (!complete) break;
            // The units are the context's at each step.
            ISession* session = PlugInSession();
            InterfacePtr<IMeasurementSystem> units(session, UseDefaultIID());
            InterfacePtr<IUnitOfMeasurePrefs> prefs(
                AdoptAs<IUnitOfMeasurePrefs>(QueryPreferences(IID_IUNITOFMEASUREPREFS, context)));
            // Missing units or preferences end the chain walk as well.
            if (!units || !prefs) break;
            InterfacePtr<IUnitOfMeasure> unitH(units->QueryUnitOfMeasure(prefs->GetXUnitIndex()));
            InterfacePtr<IUnitOfMeasure> unitV(units->QueryUnitOfMeasure(prefs->GetYUnitIndex()));
            if (!unitH || !unitV) break;
            // A false result ends the walk, but the settings it already wrote stay in the row.
            if (!AddFixedSettings(current.get(), db, unitH.get(), unitV.get(), row.values)) break;

            // When the based-on UID yields no object style, current becomes null and the loop
            // ends.
            InterfacePtr<IObjectStyleInfo> parent(
                InstantiateAs<IObjectStyleInfo>(db, current->GetBasedOn(), IID_IOBJECTSTYLEINFO));
            current.reset(parent.forget());
            // Every level after the first is marked inherited.
            inherited = kTrue;
        }
        // The row is pushed even when its chain walk ended early.
        rows.push_back(row);
    }
    // Runs once all rows are built, so it works on every style's values at once.
    RemoveEqualAttributes(rows);
    return rows;
}
