// Page items of a package: frames, shapes, groups, images and the other placed graphics, with
// their geometry, graphic attributes, object style, label and flags.
#include "idml/IdmlItems.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "compose/IMultiColumnTextFrame.h"
#include "idml/IdmlTextAttributes.h"
#include "idml/IdmlValues.h"
#include "database/DataInterfaces.h"
#include "layout/IFrameSettings.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/IPageItemLabel.h"
#include "layout/ItemPaths.h"
#include "layout/Layout.h"
#include "layout/LayoutIDs.h"
#include "object/InterfacePtr.h"
#include "style/IObjectSettings.h"
#include "style/ObjectStyleEdit.h"
#include "style/ObjectStyleIDs.h"
#include "swatch/GraphicAttrTypes.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "swatch/SwatchIDs.h"

namespace pagehost::idml {
namespace {

struct ItemKind {
    const char* element;
    ClassID cls;
    int32 frameKind;
};

constexpr ItemKind kItemKinds[] = {
    {"Rectangle", kSplineItemBoss, 0},
    {"TextFrame", kSplineItemBoss, 4},
    {"Oval", kSplineItemBoss, 0},
    {"Polygon", kSplineItemBoss, 0},
    {"GraphicLine", kSplineItemBoss, 0},
    {"Group", kGroupItemBoss, 0},
    {"Image", kImageItemBoss, 0},
    {"PDF", kPlacedPDFItemBoss, 0},
    {"ImportedPage", kPlacedPDFItemBoss, 0},
    {"EPS", kEPSItemBoss, 0},
    {"WMF", kWMFItemBoss, 0},
};

const ItemKind* KindOf(const std::string& element) {
    for (const ItemKind& k : kItemKinds) {
        if (element == k.element) return &k;
    }
    return nullptr;
}

void Extend(PMRect& r, bool& any, double x, double y) {
    if (!any) {
        r = PMRect(x, y, x, y);
        any = true;
        return;
    }
    r = PMRect(std::min(r.Left().GetValue(), x), std::min(r.Top().GetValue(), y),
               std::max(r.Right().GetValue(), x), std::max(r.Bottom().GetValue(), y));
}

const char* const kPastTheLimit[] = {"page item past \u00b11000000000 points brought within them",
                                     "page items past \u00b11000000000 points brought within them"};

// `v` within ±kMaxCoordinate; a value past it is counted as mended.
double Within(IdmlContext& context, double v) {
    if (IsCoordinate(v)) return v;
    context.NotRepresented(kPastTheLimit[0], kPastTheLimit[1]);
    return std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
}

// A point of a path attribute ("x y"); `fallback` when it has none or it is no pair.
PMPoint PointOf(IdmlContext& context, const IdmlNode& node, const char* attribute, const PMPoint& fallback) {
    std::vector<double> xy;
    if (!ParseNumbers(node.Get(attribute), xy) || xy.size() != 2) return fallback;
    return PMPoint(Within(context, xy[0]), Within(context, xy[1]));
}

// Brings an item whose bounds in its parent lie past the limit of coordinates (a transform that
// scales or moves it past all measure) within it: unscaled and unrotated, as near to where it
// was as it fits. Its own path lies within the limit already, so it fits.
void BringWithinLimit(IdmlContext& context, IGeometry* geometry, ITransform* transform) {
    const PMRect box = geometry->GetBBox(transform->GetInnerToParentMatrix());
    if (IsCoordinate(box.Left().GetValue()) && IsCoordinate(box.Top().GetValue()) &&
        IsCoordinate(box.Right().GetValue()) && IsCoordinate(box.Bottom().GetValue()))
        return;
    context.NotRepresented(kPastTheLimit[0], kPastTheLimit[1]);
    const PMRect inner = geometry->GetPathBoundingBox();
    const auto place = [](double at, double size) {
        const double limit = std::max(-kMaxCoordinate, kMaxCoordinate - size);
        return std::isfinite(at) ? std::clamp(at, -kMaxCoordinate, limit) : -kMaxCoordinate;
    };
    const double left = place(box.Left().GetValue(), inner.Width().GetValue());
    const double top = place(box.Top().GetValue(), inner.Height().GetValue());
    transform->SetInnerToParentMatrix(PMMatrix(1, 0, 0, 1, left - inner.Left(), top - inner.Top()));
}

// The item's paths (every sub-path of a compound path) in the package's inner coordinates: each
// point's anchor with its direction points (a point without them is a corner).
std::vector<ItemPath> ReadPaths(IdmlContext& context, const IdmlNode& node) {
    const IdmlNode* properties = node.Child("Properties");
    const IdmlNode* geometry = properties ? properties->Child("PathGeometry") : nullptr;
    std::vector<ItemPath> paths;
    std::vector<double> xy;
    for (const IdmlNode& path : ChildrenOf(geometry)) {
        const IdmlNode* points = path.name == "GeometryPathType" ? path.Child("PathPointArray") : nullptr;
        ItemPath made;
        made.closed = path.Get("PathOpen") == "true" ? kFalse : kTrue;
        for (const IdmlNode& point : ChildrenOf(points)) {
            if (point.name != "PathPointType" || !ParseNumbers(point.Get("Anchor"), xy) || xy.size() != 2)
                continue;
            const PMPoint anchor(Within(context, xy[0]), Within(context, xy[1]));
            made.points.push_back(PathPoint{anchor, PointOf(context, point, "LeftDirection", anchor),
                                            PointOf(context, point, "RightDirection", anchor)});
        }
        if (!made.points.empty()) paths.push_back(made);
    }
    return paths;
}

// A placed graphic's bounds (`GraphicBounds` of its properties), in its inner coordinates.
bool GraphicBounds(IdmlContext& context, const IdmlNode& node, PMRect& bounds) {
    const IdmlNode* properties = node.Child("Properties");
    const IdmlNode* b = properties ? properties->Child("GraphicBounds") : nullptr;
    double v[4];
    if (!b || !ParseNumber(b->Get("Left"), v[0]) || !ParseNumber(b->Get("Top"), v[1]) ||
        !ParseNumber(b->Get("Right"), v[2]) || !ParseNumber(b->Get("Bottom"), v[3]))
        return false;
    bounds =
        PMRect(Within(context, v[0]), Within(context, v[1]), Within(context, v[2]), Within(context, v[3]));
    return true;
}

UID Lookup(const SelfMap& map, const std::string* self) {
    if (!self) return kInvalidUID;
    const auto at = map.find(*self);
    return at == map.end() ? kInvalidUID : at->second;
}

// The script label (a `Label` key of the properties' label list), else the item's name; the
// unnamed mark "$ID/" is no name.
PMString LabelOf(const IdmlNode& node) {
    const IdmlNode* properties = node.Child("Properties");
    const IdmlNode* label = properties ? properties->Child("Label") : nullptr;
    for (const IdmlNode& pair : ChildrenOf(label)) {
        if (pair.name == "KeyValuePair" && pair.Get("Key") == "Label" && !pair.Get("Value").empty())
            return PMString(pair.Get("Value").c_str(), PMString::kNoTranslate);
    }
    const std::string name = node.Get("Name");
    return IsNoName(name) ? PMString() : PMString(PlainName(name).c_str(), PMString::kNoTranslate);
}

struct GraphicAttr {
    const char* attribute;
    ClassID cls;
    bool swatch;
};
constexpr GraphicAttr kGraphicAttrs[] = {
    {"FillColor", kFillSwatchAttrBoss, true},       {"StrokeColor", kStrokeSwatchAttrBoss, true},
    {"GapColor", kGapSwatchAttrBoss, true},         {"FillTint", kFillTintAttrBoss, false},
    {"StrokeTint", kStrokeTintAttrBoss, false},     {"GapTint", kGapTintAttrBoss, false},
    {"StrokeWeight", kStrokeWeightAttrBoss, false},
};

// The item's fill, stroke and gap colours, tints and stroke weight: its own, else its object
// style's (with the style's based-on chain), so that it draws as the package shows it.
void ReadGraphics(IdmlContext& context, const IdmlNode& node, UID item) {
    IDataBase* db = context.db;
    const UID style = Lookup(context.objectStyles, node.Find("AppliedObjectStyle"));
    if (InterfacePtr<IUIDData> applied = InstantiateAs<IUIDData>(db, item, IID_IAPPLIEDOBJECTSTYLE);
        applied && style != kInvalidUID)
        applied->Set(db, style);
    InterfacePtr<IGraphicStyleDescriptor> holder = InstantiateAs<IGraphicStyleDescriptor>(db, item);
    if (!holder) return;
    for (const GraphicAttr& a : kGraphicAttrs) {
        const std::string* text = node.Find(a.attribute);
        GraphicAttrValue value;
        value.cls = a.cls;
        if (text && a.swatch) {
            value.type = GraphicAttrValue::kSwatch;
            value.swatch = Lookup(context.swatches, text);
            if (value.swatch == kInvalidUID) continue;
        } else if (text) {
            double n = 0;
            // A tint of -1 is the package's "not set".
            if (!ParseNumber(*text, n) || n < 0) continue;
            value.type = GraphicAttrValue::kReal;
            value.real = n;
        } else if (const GraphicAttrValue* inherited =
                       style != kInvalidUID ? style::InheritedValue(db, style, a.cls) : nullptr) {
            value = *inherited;
        } else {
            continue;
        }
        holder->SetValue(value);
    }
}

bool Flag(const IdmlNode& node, const char* attribute) { return node.Get(attribute) == "true"; }

// The index of `value` among `names`; `fallback` when it is none of them.
int32 IndexOf(const std::string& value, std::initializer_list<const char*> names, int32 fallback) {
    int32 i = 0;
    for (const char* name : names) {
        if (value == name) return i;
        ++i;
    }
    return fallback;
}

int32 VerticalJustification(const std::string& v) {
    if (v == "CenterAlign") return 1;
    if (v == "BottomAlign") return 2;
    if (v == "JustifyAlign") return 3;
    return 0;
}

// The object style an item applies and the styles it is based on, the furthest base first, as
// the package has them: their settings apply before the item's own.
std::vector<const IdmlNode*> ObjectStyleChain(const IdmlContext& context, const IdmlNode& node) {
    std::vector<const IdmlNode*> chain;
    for (const std::string* self = node.Find("AppliedObjectStyle"); self;) {
        auto found = context.objectStyleNodes.find(*self);
        if (found == context.objectStyleNodes.end())
            found = context.objectStyleNodes.find("ObjectStyle/" + *self);
        if (found == context.objectStyleNodes.end() ||
            std::find(chain.begin(), chain.end(), &found->second) != chain.end())
            break;
        chain.push_back(&found->second);
        self = FindSetting(found->second, "BasedOn");
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The settings group `element` of an item's object styles (base first) and then of the item.
std::vector<const IdmlNode*> SettingsOf(const std::vector<const IdmlNode*>& styles, const IdmlNode& node,
                                        const char* element) {
    std::vector<const IdmlNode*> groups;
    for (const IdmlNode* style : styles)
        if (const IdmlNode* group = style->Child(element)) groups.push_back(group);
    if (const IdmlNode* own = node.Child(element)) groups.push_back(own);
    return groups;
}

// A frame's first-baseline option by its package name: where its first baseline lies.
int32 FirstBaselineOffset(const std::string& v) {
    return IndexOf(v, {"LeadingOffset", "AscentOffset", "CapHeight", "EmboxHeight", "XHeight", "FixedHeight"},
                   1);
}

// A text frame's columns, gutter, insets and the other options: the object style's, with what
// the text-frame preferences of its style chain and then of the frame itself set over them.
void ReadTextFrameOptions(IdmlContext& context, const IdmlNode& node, UID item, IdmlTextFrame& frame) {
    IDataBase* db = context.db;
    ITextFrameOptions::Values v;
    if (InterfacePtr<ITextFrameOptions> styled = InstantiateAs<ITextFrameOptions>(
            db, Lookup(context.objectStyles, node.Find("AppliedObjectStyle")), IID_ITEXTFRAMEOPTIONS))
        v = styled->GetValues();
    for (const IdmlNode* pref : SettingsOf(ObjectStyleChain(context, node), node, "TextFramePreference")) {
        double n = 0;
        auto number = [&](const char* attribute, PMReal& out) {
            if (ParseNumber(pref->Get(attribute), n)) out = n;
        };
        PMReal columns = v.columnCount;
        number("TextColumnCount", columns);
        if (columns < PMReal(1) || columns > PMReal(40) ||
            (pref->Find("TextColumnCount") && !ParseNumber(pref->Get("TextColumnCount"), n)))
            context.NotRepresented("text frame's column count outside 1 to 40 brought within them",
                                   "text frames' column counts outside 1 to 40 brought within them");
        v.columnCount = static_cast<int32>(std::clamp(columns.GetValue(), 1.0, 40.0));
        number("TextColumnGutter", v.gutter);
        number("MinimumFirstBaselineOffset", v.firstBaselineMin);
        if (pref->Find("UseFixedColumnWidth")) v.fixedColumnWidth = Flag(*pref, "UseFixedColumnWidth");
        if (pref->Find("IgnoreWrap")) v.ignoreWrap = Flag(*pref, "IgnoreWrap");
        if (pref->Find("VerticalJustification"))
            v.verticalJustification = VerticalJustification(pref->Get("VerticalJustification"));
        if (pref->Find("FirstBaselineOffset"))
            v.firstBaselineOffset = FirstBaselineOffset(pref->Get("FirstBaselineOffset"));
        // The insets are listed top, left, bottom, right.
        const IdmlNode* properties = pref->Child("Properties");
        const IdmlNode* insets = properties ? properties->Child("InsetSpacing") : nullptr;
        std::vector<double> four;
        for (const IdmlNode& entry : ChildrenOf(insets)) {
            if (ParseNumber(entry.text, n)) four.push_back(std::max(0.0, n));
        }
        if (four.size() == 4) {
            v.insetTop = four[0];
            v.insetLeft = four[1];
            v.insetBottom = four[2];
            v.insetRight = four[3];
        }
    }
    frame.options.columns = v.columnCount;
    frame.options.gutter = v.gutter < PMReal(0) ? PMReal(0) : v.gutter;
    frame.options.fixedColumnWidth = v.fixedColumnWidth;
    frame.options.ignoreTextWrap = v.ignoreWrap;
    frame.options.verticalJustification = v.verticalJustification;
    frame.options.firstBaselineOffset = v.firstBaselineOffset;
    frame.options.firstBaselineMin = v.firstBaselineMin;
    if (InterfacePtr<IFrameInset> inset = InstantiateAs<IFrameInset>(db, item))
        inset->SetInset(PMRect(v.insetLeft, v.insetTop, v.insetRight, v.insetBottom));
}

// An anchored item's place relative to its anchor: inline, custom or above the line, and for a
// custom place its offset, its own reference point and what the offset is measured from.
void ReadAnchoredSettings(const IdmlNode& anchoring, IDataBase* db, UID item) {
    InterfacePtr<IAnchoredSettings> anchored = InstantiateAs<IAnchoredSettings>(db, item);
    if (!anchored) return;
    IAnchoredSettings::Values v = anchored->GetValues();
    if (anchoring.Find("AnchoredPosition"))
        v.position =
            IndexOf(anchoring.Get("AnchoredPosition"), {"InlinePosition", "Anchored", "AboveLine"}, 0);
    double n = 0;
    if (ParseNumber(anchoring.Get("AnchorXoffset"), n)) v.offset.X(n);
    if (ParseNumber(anchoring.Get("AnchorYoffset"), n)) v.offset.Y(n);
    // The package names the reference point by row and column; the model counts right side 0,
    // centre 1, left side 2, and top 0, centre 1, bottom 2.
    const int32 point =
        IndexOf(anchoring.Get("AnchorPoint"),
                {"TopLeftAnchor", "TopCenterAnchor", "TopRightAnchor", "LeftCenterAnchor", "CenterAnchor",
                 "RightCenterAnchor", "BottomLeftAnchor", "BottomCenterAnchor", "BottomRightAnchor"},
                -1);
    if (point >= 0) {
        v.objectHRef = 2 - point % 3;
        v.objectVRef = point / 3;
    }
    const std::initializer_list<const char*> edges = {"ColumnEdge", "TextFrame", "PageMargins", "PageEdge"};
    if (anchoring.Find("HorizontalReferencePoint"))
        v.xRelativeTo = anchoring.Get("HorizontalReferencePoint") == "AnchorLocation"
                            ? 4
                            : IndexOf(anchoring.Get("HorizontalReferencePoint"), edges, v.xRelativeTo);
    if (anchoring.Find("VerticalReferencePoint"))
        v.yRelativeTo = anchoring.Get("VerticalReferencePoint") == "LineBaseline"
                            ? 4
                            : IndexOf(anchoring.Get("VerticalReferencePoint"), edges, v.yRelativeTo);
    anchored->SetValues(v);
}

// The item's text wrap: its mode, the offsets of its sides, inversion, side and master-page flag.
void ReadTextWrap(IdmlContext& context, const IdmlNode& wrapping, UID item) {
    InterfacePtr<ITextWrap> wrap = InstantiateAs<ITextWrap>(context.db, item);
    if (!wrap) return;
    // What the element leaves out stays as the item's object style set it.
    ITextWrap::Values v = wrap->GetValues();
    if (const std::string* mode = wrapping.Find("TextWrapMode"))
        v.mode = *mode == "JumpObjectTextWrap"    ? ITextWrap::kJumpObject
                 : *mode == "NextColumnTextWrap"  ? ITextWrap::kNextColumn
                 : *mode == "BoundingBoxTextWrap" ? ITextWrap::kBoundingBox
                 : *mode == "Contour"             ? ITextWrap::kContour
                                                  : ITextWrap::kNone;
    if (wrapping.Find("Inverse")) v.inverted = Flag(wrapping, "Inverse") ? kTrue : kFalse;
    if (wrapping.Find("ApplyToMasterPageOnly"))
        v.masterPageFlag = Flag(wrapping, "ApplyToMasterPageOnly") ? kTrue : kFalse;
    if (wrapping.Find("TextWrapSide"))
        v.wrapSide = IndexOf(
            wrapping.Get("TextWrapSide"),
            {"BothSides", "LeftSide", "RightSide", "SideTowardsSpine", "SideAwayFromSpine", "LargestArea"},
            0);
    if (const IdmlNode* properties = wrapping.Child("Properties")) {
        if (const IdmlNode* offsets = properties->Child("TextWrapOffset")) {
            const std::pair<const char*, int32> sides[] = {{"Top", ITextWrap::kTop},
                                                           {"Left", ITextWrap::kLeft},
                                                           {"Bottom", ITextWrap::kBottom},
                                                           {"Right", ITextWrap::kRight}};
            for (const auto& [name, side] : sides) {
                double n = 0;
                if (ParseNumber(offsets->Get(name), n) && std::isfinite(n))
                    v.offsets[side] = std::clamp(n, -kMaxCoordinate, kMaxCoordinate);
                else if (offsets->Find(name))
                    context.NotRepresented("text wrap offset that is no number left out",
                                           "text wrap offsets that are no numbers left out");
            }
        }
    }
    if (v.mode != ITextWrap::kNone && v.inverted)
        context.NotRepresented("inverted text wrap set as a plain one (text set around the item)",
                               "inverted text wraps set as plain ones (text set around the items)");
    wrap->SetValues(v);
}

// A new item of `cls` on `parent`, or on nothing (an item anchored in a story).
UID NewItem(IDataBase* db, UID parent, ClassID cls, int32 frameKind) {
    if (parent != kInvalidUID) return layout::MakeItem(db, parent, cls, PMRect(0, 0, 0, 0), frameKind);
    const UID item = db->NewUID(cls);
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    if (kind && frameKind != 0) kind->Set(frameKind);
    return item;
}

}  // namespace

PMMatrix IdmlItemTransform(IdmlContext& context, const IdmlNode& node) {
    std::vector<double> m;
    const std::string* given = node.Find("ItemTransform");
    if (!given) return PMMatrix();
    if (!ParseNumbers(*given, m) || m.size() != 6) {
        context.NotRepresented("transform that is not six numbers read as none",
                               "transforms that are not six numbers read as none");
        return PMMatrix();
    }
    return PMMatrix(m[0], m[1], m[2], m[3], m[4], m[5]);
}

bool IdmlGeometricBounds(const IdmlNode& node, PMRect& bounds) {
    std::vector<double> b;
    if (!ParseNumbers(node.Get("GeometricBounds"), b) || b.size() != 4) return false;
    bounds = PMRect(b[1], b[0], b[3], b[2]);
    return true;
}

bool IsIdmlPageItem(const IdmlNode& node) { return node.Find("Self") && node.Find("ItemTransform"); }

UID ReadIdmlPageItem(IdmlContext& context, const IdmlNode& node, UID parent, const PMMatrix& after) {
    IDataBase* db = context.db;
    const ItemKind* kind = KindOf(node.name);
    if (!kind) {
        context.NotRepresented(node.name + " page item left out", node.name + " page items left out");
        return kInvalidUID;
    }
    const UID item = NewItem(db, parent, kind->cls, kind->frameKind);
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
    InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, item);
    if (!geometry || !transform) return kInvalidUID;
    if (const std::string* self = node.Find("Self")) context.pageItems[*self] = item;

    // The host's items have their inner coordinates start at their bounds' corner; a group keeps
    // the package's, which its members' transforms refer to.
    PMRect inner;
    const bool group = kind->cls == kGroupItemBoss;
    const std::vector<ItemPath> paths = group ? std::vector<ItemPath>() : ReadPaths(context, node);
    if (!group && !layout::DrawnBounds(paths, inner)) GraphicBounds(context, node, inner);
    PMMatrix m(1, 0, 0, 1, inner.Left(), inner.Top());
    m.Concat(IdmlItemTransform(context, node));
    m.Concat(after);
    transform->SetInnerToParentMatrix(m);
    geometry->SetPathBoundingBox(PMRect(0, 0, inner.Width(), inner.Height()));
    // Every spline keeps its path, rectangles too: a rectangle whose corners were changed is
    // drawn as the package shows it.
    if (!paths.empty())
        layout::SetOwnPaths(db, item,
                            layout::TransformPaths(paths, PMMatrix(1, 0, 0, 1, -inner.Left(), -inner.Top())));

    const PMString label = LabelOf(node);
    if (InterfacePtr<IPageItemLabel> l = InstantiateAs<IPageItemLabel>(db, item); l && !label.IsEmpty())
        l->SetLabel(label);
    int32 flags = 0;
    if (node.Get("Visible") == "false") flags |= kItemHidden;
    if (Flag(node, "Nonprinting")) flags |= kItemNonPrinting;
    if (Flag(node, "Locked")) flags |= kItemLocked;
    if (InterfacePtr<IIntData> f = InstantiateAs<IIntData>(db, item, IID_IITEMVISIBILITY); f && flags)
        f->Set(flags);
    ReadGraphics(context, node, item);
    // A placed graphic keeps the file it links to as the package names it; nothing is loaded.
    if (InterfacePtr<IPageItemLabel> link = InstantiateAs<IPageItemLabel>(db, item, IID_ILINKPATH)) {
        if (const IdmlNode* l = node.Child("Link"))
            link->SetLabel(PMString(l->Get("LinkResourceURI").c_str(), PMString::kNoTranslate));
    }

    // Anchoring and text wrap as the item's object styles give them, then as the item sets them;
    // a style's anchoring reaches only the items anchored in text (made on no parent).
    const std::vector<const IdmlNode*> styles = ObjectStyleChain(context, node);
    for (const IdmlNode* anchoring : SettingsOf(
             parent == kInvalidUID ? styles : std::vector<const IdmlNode*>(), node, "AnchoredObjectSetting"))
        ReadAnchoredSettings(*anchoring, db, item);
    for (const IdmlNode* wrap : SettingsOf(styles, node, "TextWrapPreference"))
        ReadTextWrap(context, *wrap, item);
    if (kind->frameKind == 4) {
        IdmlTextFrame frame;
        frame.frame = item;
        frame.self = node.Get("Self");
        frame.story = node.Get("ParentStory");
        frame.previous = node.Get("PreviousTextFrame");
        ReadTextFrameOptions(context, node, item, frame);
        context.textFrames.push_back(frame);
    }
    // What an item holds: a group's members, a frame's content. A frame's content refers to the
    // frame's inner coordinates as the package has them.
    const PMMatrix inside = group ? PMMatrix() : PMMatrix(1, 0, 0, 1, -inner.Left(), -inner.Top());
    bool any = false;
    PMRect united;
    for (const IdmlNode& child : node.children) {
        if (child.name == "TextPath") {
            // Its story is read with the others; nothing sets it along the path.
            context.NotRepresented("text on a path kept in its story but not drawn",
                                   "texts on paths kept in their stories but not drawn");
            continue;
        }
        if (!IsIdmlPageItem(child)) continue;
        const UID made = ReadIdmlPageItem(context, child, item, inside);
        InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, made);
        InterfacePtr<ITransform> t = InstantiateAs<ITransform>(db, made);
        if (!group || !g || !t) continue;
        const PMRect r = g->GetBBox(t->GetInnerToParentMatrix());
        Extend(united, any, r.Left().GetValue(), r.Top().GetValue());
        Extend(united, any, r.Right().GetValue(), r.Bottom().GetValue());
    }
    if (group) geometry->SetPathBoundingBox(united);
    BringWithinLimit(context, geometry.get(), transform.get());
    return item;
}

}  // namespace pagehost::idml
