#include "NimbalSplineGatherer.h"

#include <cmath>
#include <vector>

#include "DataInterfaces.h"
#include "IGeometry.h"
#include "LayoutIDs.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "ILayoutUtils.h"
#include "IMultiColumnTextFrame.h"
#include "INimbalErrorUtils.h"
#include "INimbalOptions.h"
#include "ISwatchInfo.h"
#include "ISwatchUtils.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "NimbalUtils.h"

namespace {

// Corners closer than this (points) make two items of one size duplicates.
constexpr double kDuplicateDistance = 9.99999999;
// A fill tinted above this (per cent) hides what lies wholly behind it.
constexpr double kHidingTint = 50.0;

// The bounds of an item in pasteboard coordinates; false without geometry.
bool PasteboardBounds(const IPMUnknown* item, PMRect& bounds) {
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    if (!geometry || !transform) return false;
    bounds = geometry->GetBBox(transform->GetInnerToPasteboardMatrix());
    return true;
}

// The matrices from `parent` up to its spread, the spread's own included, in the order an
// item's inner-to-pasteboard matrix concatenates them. The checks read the bounds of many
// children of one parent: the chain above them is read once.
std::vector<PMMatrix> MatricesAbove(IDataBase* db, UID parent) {
    std::vector<PMMatrix> matrices;
    for (UID uid = parent; uid != kInvalidUID && matrices.size() < 1000;) {
        const ClassID kind = db->GetClass(uid);
        InterfacePtr<ITransform> transform = NimbalInstantiate<ITransform>(db, uid);
        if (transform) matrices.push_back(transform->GetInnerToParentMatrix());
        if (kind == kSpreadBoss || kind == kMasterSpreadBoss) break;
        InterfacePtr<IHierarchy> hierarchy = NimbalInstantiate<IHierarchy>(db, uid);
        uid = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return matrices;
}

// PasteboardBounds of a child of the parent `above` was read from, the same matrix product.
bool ChildBounds(const IPMUnknown* item, const std::vector<PMMatrix>& above, PMRect& bounds) {
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    if (!geometry || !transform) return false;
    PMMatrix m;
    m.Concat(transform->GetInnerToParentMatrix());
    for (const PMMatrix& next : above) m.Concat(next);
    bounds = geometry->GetBBox(m);
    return true;
}

// Whether `outer` holds `inner` wholly.
bool Holds(const PMRect& outer, const PMRect& inner) {
    return inner.Left() >= outer.Left() && inner.Top() >= outer.Top() && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The swatch name a colour shows in the panels: empty for an unnamed colour, which lies only in
// the colour list.
bool IsUnnamed(IDataBase* db, UID swatch, const ISwatchUtils* swatches) {
    return swatches->GetSwatchName(db, swatch).IsEmpty() || !swatches->IsInSwatchList(db, swatch);
}

}  // namespace

// What several checks read of the item, each read once a gather: the host's utilities, the
// item's style descriptor, whether it is a text frame, its bounds and its page's.
struct NimbalSplineGatherer::Facts {
    explicit Facts(const NimbalSplineGatherer* item) : item(item), db(::GetDataBase(item)) {}

    const NimbalSplineGatherer* item;
    IDataBase* db;

    IGraphicAttributeUtils* Attributes() { return Once(attributes_, attributesRead_); }
    ISwatchUtils* Swatches() { return Once(swatches_, swatchesRead_); }
    ILayoutUtils* Layout() { return Once(layout_, layoutRead_); }
    INimbalErrorUtils* Errors() { return Once(errors_, errorsRead_); }
    IGraphicStyleDescriptor* Descriptor() {
        if (!descriptorRead_) descriptor_ = InterfacePtr<IGraphicStyleDescriptor>(item, UseDefaultIID());
        descriptorRead_ = true;
        return descriptor_.get();
    }
    bool IsTextFrame() {
        if (textFrame_ < 0) {
            InterfacePtr<ITextFrameUtils> frames = NimbalQueryUtils<ITextFrameUtils>();
            textFrame_ = frames && frames->GetTextFrameUID(::GetUIDRef(item), 0) != kInvalidUID;
        }
        return textFrame_ > 0;
    }
    /// The item's bounds in pasteboard coordinates; null without geometry.
    const PMRect* Bounds() {
        if (!boundsRead_) hasBounds_ = PasteboardBounds(item, bounds_);
        boundsRead_ = true;
        return hasBounds_ ? &bounds_ : nullptr;
    }
    /// Whether the item has an owner page; its bounds in `pageBounds` when they can be read.
    bool Page(const PMRect*& pageBounds) {
        if (!pageRead_ && Layout()) {
            InterfacePtr<IPMUnknown> page =
                NimbalInstantiate<IPMUnknown>(db, layout_->GetOwnerPageUID(::GetUIDRef(item)), IID_IGEOMETRY);
            hasPage_ = page != nullptr;
            hasPageBounds_ = page && PasteboardBounds(page, pageBounds_);
        }
        pageRead_ = true;
        pageBounds = hasPageBounds_ ? &pageBounds_ : nullptr;
        return hasPage_;
    }

private:
    template <class T>
    static T* Once(InterfacePtr<T>& held, bool& read) {
        if (!read) held = NimbalQueryUtils<T>();
        read = true;
        return held.get();
    }

    InterfacePtr<IGraphicAttributeUtils> attributes_;
    InterfacePtr<ISwatchUtils> swatches_;
    InterfacePtr<ILayoutUtils> layout_;
    InterfacePtr<INimbalErrorUtils> errors_;
    InterfacePtr<IGraphicStyleDescriptor> descriptor_;
    bool attributesRead_ = false, swatchesRead_ = false, layoutRead_ = false, errorsRead_ = false,
         descriptorRead_ = false, boundsRead_ = false, hasBounds_ = false, pageRead_ = false,
         hasPage_ = false, hasPageBounds_ = false;
    int textFrame_ = -1;
    PMRect bounds_, pageBounds_;
};

NimbalErrorVector NimbalSplineGatherer::Gather() {
    errors_.clear();
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    if (!options) return errors_;
    const NimbalOptionValues values = options->GetOptions();
    Facts facts(this);
    if (values.objectsWithUnnamedColors) CheckUnnamedColors(facts);
    if (values.emptyTextFrames) CheckEmptyTextFrame(facts);
    if (values.textFramesPartiallyOnPage) CheckPartialTextFrame(facts);
    if (values.objectsOnPasteboard) CheckOnPasteboard(facts);
    if (values.duplicateObjects || values.hiddenObjects)
        CheckSiblings(facts, values.duplicateObjects, values.hiddenObjects);
    if (values.objectsWithNarrowStroke) CheckNarrowStroke(facts, values);
    if (values.nonPrintingObjects) CheckNonPrinting(facts);
    return errors_;
}

void NimbalSplineGatherer::AddError(Facts& facts, ClassID kind, int32 code, const char* key) {
    if (INimbalErrorUtils* utils = facts.Errors())
        NimbalAppendError(errors_, utils->CreateError(kind, code, PMString(key), ::GetUIDRef(this)));
}

void NimbalSplineGatherer::CheckUnnamedColors(Facts& facts) {
    IGraphicStyleDescriptor* descriptor = facts.Descriptor();
    IGraphicAttributeUtils* attributes = facts.Attributes();
    ISwatchUtils* swatches = facts.Swatches();
    if (!descriptor || !attributes || !swatches) return;
    UID stroke = kInvalidUID, fill = kInvalidUID;
    attributes->GetStrokeRenderingUID(stroke, descriptor);
    attributes->GetFillRenderingUID(fill, descriptor);
    IDataBase* db = facts.db;
    InterfacePtr<IPMUnknown> strokeSwatch = NimbalInstantiate<IPMUnknown>(db, stroke, IID_ISWATCHINFO);
    InterfacePtr<IPMUnknown> fillSwatch = NimbalInstantiate<IPMUnknown>(db, fill, IID_ISWATCHINFO);
    if (!strokeSwatch || !fillSwatch) return;
    if (IsUnnamed(db, stroke, swatches))
        AddError(facts, kNimbalUnnamedStrokeColorErrorBoss, kNimbalUnnamedStrokeColorCode,
                 kNimbalUnnamedStrokeColorErrorKey);
    if (IsUnnamed(db, fill, swatches))
        AddError(facts, kNimbalUnnamedFillColorErrorBoss, kNimbalUnnamedFillColorCode,
                 kNimbalUnnamedFillColorErrorKey);
}

void NimbalSplineGatherer::CheckEmptyTextFrame(Facts& facts) {
    if (!facts.IsTextFrame()) return;
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    if (!hierarchy || hierarchy->GetChildCount() < 1) return;
    IDataBase* db = facts.db;
    InterfacePtr<IMultiColumnTextFrame> column =
        NimbalInstantiate<IMultiColumnTextFrame>(db, hierarchy->GetChildUID(0));
    if (!column) return;
    const int32 span = column->GetTextSpan();
    if (span > 1) return;
    if (span == 1) {
        // A frame showing only the story's last paragraph return shows nothing.
        InterfacePtr<ITextModel> model = NimbalInstantiate<ITextModel>(db, column->GetTextModelUID());
        if (!model || model->GetChar(column->GetTextStart()) != 0x000D) return;
    }
    AddError(facts, kNimbalEmptyTextFrameErrorBoss, kNimbalEmptyTextFrameCode, kNimbalEmptyTextFrameErrorKey);
}

void NimbalSplineGatherer::CheckPartialTextFrame(Facts& facts) {
    if (!facts.IsTextFrame() || !facts.Layout()) return;
    const PMRect* pageBounds = nullptr;
    const bool hasPage = facts.Page(pageBounds);
    const PMRect* itemBounds = facts.Bounds();
    if (!hasPage || !pageBounds || !itemBounds) return;
    if (pageBounds->Intersects(*itemBounds) && !Holds(*pageBounds, *itemBounds))
        AddError(facts, kNimbalPartialTextFrameErrorBoss, kNimbalPartialTextFrameCode,
                 kNimbalPartialTextFrameErrorKey);
}

void NimbalSplineGatherer::CheckOnPasteboard(Facts& facts) {
    const PMRect* itemBounds = facts.Bounds();
    if (!facts.Layout() || !itemBounds) return;
    // This host gives no owner page to an item that touches no page: that item lies on the
    // pasteboard alone.
    const PMRect* pageBounds = nullptr;
    if (facts.Page(pageBounds) && (!pageBounds || pageBounds->Intersects(*itemBounds))) return;
    AddError(facts, kNimbalObjectOnPasteboardErrorBoss, kNimbalObjectOnPasteboardCode,
             kNimbalObjectOnPasteboardErrorKey);
}

void NimbalSplineGatherer::CheckSiblings(Facts& facts, bool duplicates, bool hidden) {
    IGraphicAttributeUtils* attributes = hidden ? facts.Attributes() : nullptr;
    ISwatchUtils* swatches = hidden ? facts.Swatches() : nullptr;
    hidden = hidden && attributes && swatches;
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    const PMRect* own = facts.Bounds();
    if (!hierarchy || !own) return;
    const PMRect bounds = *own;
    IDataBase* db = facts.db;
    InterfacePtr<IHierarchy> parent = NimbalInstantiate<IHierarchy>(db, hierarchy->GetParentUID());
    if (!parent) return;
    const std::vector<PMMatrix> above = MatricesAbove(db, hierarchy->GetParentUID());
    const ClassID kind = ::GetClass(this);
    const UID self = ::GetUID(this);
    const UID none = hidden ? swatches->GetNoneSwatchUID(db) : kInvalidUID;
    bool duplicated = false, covered = false;
    // Only the items in front of this one, front first, each read once for both checks: of a
    // duplicated pair, the one behind is reported; an item is hidden by one in front of it.
    for (int32 i = parent->GetChildCount() - 1; i >= 0 && (duplicates || hidden); --i) {
        const UID uid = parent->GetChildUID(i);
        if (uid == self) break;
        InterfacePtr<IPMUnknown> sibling = NimbalInstantiate<IPMUnknown>(db, uid, IID_IGEOMETRY);
        PMRect other;
        if (!sibling || !ChildBounds(sibling, above, other)) break;
        if (duplicates && ::GetClass(sibling) == kind && other.Width() == bounds.Width() &&
            other.Height() == bounds.Height()) {
            const double dx = ToDouble(other.Left() - bounds.Left());
            const double dy = ToDouble(other.Top() - bounds.Top());
            if (std::sqrt(dx * dx + dy * dy) < kDuplicateDistance) duplicated = true, duplicates = false;
        }
        if (hidden && Holds(other, bounds)) {
            InterfacePtr<IGraphicStyleDescriptor> descriptor(sibling, UseDefaultIID());
            if (!descriptor) {
                hidden = false;
                continue;
            }
            PMReal tint = 100.0;
            attributes->GetFillTint(tint, descriptor);
            // An item without a fill of its own fills with nothing, as one filled with None.
            UID fill = none;
            attributes->GetFillRenderingUID(fill, descriptor);
            if (fill != none && (tint < PMReal(0.0) || tint > PMReal(kHidingTint)))
                covered = true, hidden = false;
        }
    }
    if (duplicated)
        AddError(facts, kNimbalDuplicatedObjectErrorBoss, kNimbalDuplicatedObjectCode,
                 kNimbalDuplicatedObjectErrorKey);
    if (covered)
        AddError(facts, kNimbalHiddenObjectErrorBoss, kNimbalHiddenObjectCode, kNimbalHiddenObjectErrorKey);
}

void NimbalSplineGatherer::CheckNarrowStroke(Facts& facts, const NimbalOptionValues& options) {
    IGraphicStyleDescriptor* descriptor = facts.Descriptor();
    IGraphicAttributeUtils* attributes = facts.Attributes();
    if (!descriptor || !attributes) return;
    PMReal weight = 0.0;
    attributes->GetStrokeWeight(weight, descriptor);
    if (weight > PMReal(0.0) && !(weight > options.strokeThreshold))
        AddError(facts, kNimbalTooNarrowStrokeErrorBoss, kNimbalTooNarrowStrokeCode,
                 kNimbalTooNarrowStrokeErrorKey);
}

void NimbalSplineGatherer::CheckNonPrinting(Facts& facts) {
    // This host keeps the flag in two places: the graphic attribute and the item's own flags.
    bool16 nonPrinting = kFalse;
    IGraphicStyleDescriptor* descriptor = facts.Descriptor();
    IGraphicAttributeUtils* attributes = facts.Attributes();
    if (descriptor && attributes && attributes->GetNonPrint(nonPrinting, descriptor) != kSuccess)
        nonPrinting = kFalse;
    InterfacePtr<IIntData> flags(this, IID_IITEMVISIBILITY);
    if (flags && (flags->Get() & kItemNonPrinting)) nonPrinting = kTrue;
    if (nonPrinting)
        AddError(facts, kNimbalNonPrintingObjectErrorBoss, kNimbalNonPrintingObjectCode,
                 kNimbalNonPrintingObjectErrorKey);
}
