#include "NimbalSplineGatherer.h"

#include <cmath>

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

NimbalErrorVector NimbalSplineGatherer::Gather() {
    errors_.clear();
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    if (!options) return errors_;
    const NimbalOptionValues values = options->GetOptions();
    if (values.objectsWithUnnamedColors) CheckUnnamedColors();
    if (values.emptyTextFrames) CheckEmptyTextFrame();
    if (values.textFramesPartiallyOnPage) CheckPartialTextFrame();
    if (values.objectsOnPasteboard) CheckOnPasteboard();
    if (values.duplicateObjects) CheckDuplicated();
    if (values.hiddenObjects) CheckHidden();
    if (values.objectsWithNarrowStroke) CheckNarrowStroke(values);
    if (values.nonPrintingObjects) CheckNonPrinting();
    return errors_;
}

void NimbalSplineGatherer::AddError(ClassID kind, int32 code, const char* key) {
    InterfacePtr<INimbalErrorUtils> utils = NimbalQueryUtils<INimbalErrorUtils>();
    if (!utils) return;
    NimbalAppendError(errors_, utils->CreateError(kind, code, PMString(key), ::GetUIDRef(this)));
}

bool NimbalSplineGatherer::IsTextFrame() const {
    InterfacePtr<ITextFrameUtils> frames = NimbalQueryUtils<ITextFrameUtils>();
    return frames && frames->GetTextFrameUID(::GetUIDRef(this), 0) != kInvalidUID;
}

void NimbalSplineGatherer::CheckUnnamedColors() {
    InterfacePtr<IGraphicStyleDescriptor> descriptor(this, UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> attributes = NimbalQueryUtils<IGraphicAttributeUtils>();
    InterfacePtr<ISwatchUtils> swatches = NimbalQueryUtils<ISwatchUtils>();
    if (!descriptor || !attributes || !swatches) return;
    UID stroke = kInvalidUID, fill = kInvalidUID;
    attributes->GetStrokeRenderingUID(stroke, descriptor);
    attributes->GetFillRenderingUID(fill, descriptor);
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IPMUnknown> strokeSwatch = NimbalInstantiate<IPMUnknown>(db, stroke, IID_ISWATCHINFO);
    InterfacePtr<IPMUnknown> fillSwatch = NimbalInstantiate<IPMUnknown>(db, fill, IID_ISWATCHINFO);
    if (!strokeSwatch || !fillSwatch) return;
    if (IsUnnamed(db, stroke, swatches))
        AddError(kNimbalUnnamedStrokeColorErrorBoss, kNimbalUnnamedStrokeColorCode,
                 kNimbalUnnamedStrokeColorErrorKey);
    if (IsUnnamed(db, fill, swatches))
        AddError(kNimbalUnnamedFillColorErrorBoss, kNimbalUnnamedFillColorCode,
                 kNimbalUnnamedFillColorErrorKey);
}

void NimbalSplineGatherer::CheckEmptyTextFrame() {
    if (!IsTextFrame()) return;
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    if (!hierarchy || hierarchy->GetChildCount() < 1) return;
    IDataBase* db = ::GetDataBase(this);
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
    AddError(kNimbalEmptyTextFrameErrorBoss, kNimbalEmptyTextFrameCode, kNimbalEmptyTextFrameErrorKey);
}

void NimbalSplineGatherer::CheckPartialTextFrame() {
    if (!IsTextFrame()) return;
    InterfacePtr<ILayoutUtils> layout = NimbalQueryUtils<ILayoutUtils>();
    if (!layout) return;
    InterfacePtr<IPMUnknown> page = NimbalInstantiate<IPMUnknown>(
        ::GetDataBase(this), layout->GetOwnerPageUID(::GetUIDRef(this)), IID_IGEOMETRY);
    PMRect pageBounds, itemBounds;
    if (!page || !PasteboardBounds(page, pageBounds) || !PasteboardBounds(this, itemBounds)) return;
    if (pageBounds.Intersects(itemBounds) && !Holds(pageBounds, itemBounds))
        AddError(kNimbalPartialTextFrameErrorBoss, kNimbalPartialTextFrameCode,
                 kNimbalPartialTextFrameErrorKey);
}

void NimbalSplineGatherer::CheckOnPasteboard() {
    InterfacePtr<ILayoutUtils> layout = NimbalQueryUtils<ILayoutUtils>();
    PMRect itemBounds;
    if (!layout || !PasteboardBounds(this, itemBounds)) return;
    // This host gives no owner page to an item that touches no page: that item lies on the
    // pasteboard alone.
    InterfacePtr<IPMUnknown> page = NimbalInstantiate<IPMUnknown>(
        ::GetDataBase(this), layout->GetOwnerPageUID(::GetUIDRef(this)), IID_IGEOMETRY);
    PMRect pageBounds;
    if (page && (!PasteboardBounds(page, pageBounds) || pageBounds.Intersects(itemBounds))) return;
    AddError(kNimbalObjectOnPasteboardErrorBoss, kNimbalObjectOnPasteboardCode,
             kNimbalObjectOnPasteboardErrorKey);
}

void NimbalSplineGatherer::CheckDuplicated() {
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    PMRect bounds;
    if (!hierarchy || !PasteboardBounds(this, bounds)) return;
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IHierarchy> parent = NimbalInstantiate<IHierarchy>(db, hierarchy->GetParentUID());
    if (!parent) return;
    const ClassID kind = ::GetClass(this);
    const int32 index = parent->GetChildIndex(::GetUID(this));
    // Only the items in front of this one: of a pair, the one behind is reported.
    for (int32 i = parent->GetChildCount() - 1; i > index; --i) {
        InterfacePtr<IPMUnknown> sibling =
            NimbalInstantiate<IPMUnknown>(db, parent->GetChildUID(i), IID_IGEOMETRY);
        PMRect other;
        if (!sibling || !PasteboardBounds(sibling, other)) return;
        if (::GetClass(sibling) != kind) continue;
        if (other.Width() != bounds.Width() || other.Height() != bounds.Height()) continue;
        const double dx = ToDouble(other.Left() - bounds.Left());
        const double dy = ToDouble(other.Top() - bounds.Top());
        if (std::sqrt(dx * dx + dy * dy) < kDuplicateDistance) {
            AddError(kNimbalDuplicatedObjectErrorBoss, kNimbalDuplicatedObjectCode,
                     kNimbalDuplicatedObjectErrorKey);
            return;
        }
    }
}

void NimbalSplineGatherer::CheckHidden() {
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> attributes = NimbalQueryUtils<IGraphicAttributeUtils>();
    InterfacePtr<ISwatchUtils> swatches = NimbalQueryUtils<ISwatchUtils>();
    PMRect bounds;
    if (!hierarchy || !attributes || !swatches || !PasteboardBounds(this, bounds)) return;
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IHierarchy> parent = NimbalInstantiate<IHierarchy>(db, hierarchy->GetParentUID());
    if (!parent) return;
    const UID self = ::GetUID(this);
    const UID none = swatches->GetNoneSwatchUID(db);
    for (int32 i = parent->GetChildCount() - 1; i >= 0; --i) {
        const UID uid = parent->GetChildUID(i);
        if (uid == self) return;
        InterfacePtr<IPMUnknown> sibling = NimbalInstantiate<IPMUnknown>(db, uid, IID_IGEOMETRY);
        PMRect other;
        if (!sibling || !PasteboardBounds(sibling, other)) return;
        if (!Holds(other, bounds)) continue;
        InterfacePtr<IGraphicStyleDescriptor> descriptor(sibling, UseDefaultIID());
        if (!descriptor) return;
        PMReal tint = 100.0;
        attributes->GetFillTint(tint, descriptor);
        // An item without a fill of its own fills with nothing, as one filled with None.
        UID fill = none;
        attributes->GetFillRenderingUID(fill, descriptor);
        if (fill != none && (tint < PMReal(0.0) || tint > PMReal(kHidingTint))) {
            AddError(kNimbalHiddenObjectErrorBoss, kNimbalHiddenObjectCode, kNimbalHiddenObjectErrorKey);
            return;
        }
    }
}

void NimbalSplineGatherer::CheckNarrowStroke(const NimbalOptionValues& options) {
    InterfacePtr<IGraphicStyleDescriptor> descriptor(this, UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> attributes = NimbalQueryUtils<IGraphicAttributeUtils>();
    if (!descriptor || !attributes) return;
    PMReal weight = 0.0;
    attributes->GetStrokeWeight(weight, descriptor);
    if (weight > PMReal(0.0) && !(weight > options.strokeThreshold))
        AddError(kNimbalTooNarrowStrokeErrorBoss, kNimbalTooNarrowStrokeCode, kNimbalTooNarrowStrokeErrorKey);
}

void NimbalSplineGatherer::CheckNonPrinting() {
    // This host keeps the flag in two places: the graphic attribute and the item's own flags.
    bool16 nonPrinting = kFalse;
    InterfacePtr<IGraphicStyleDescriptor> descriptor(this, UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> attributes = NimbalQueryUtils<IGraphicAttributeUtils>();
    if (descriptor && attributes && attributes->GetNonPrint(nonPrinting, descriptor) != kSuccess)
        nonPrinting = kFalse;
    InterfacePtr<IIntData> flags(this, IID_IITEMVISIBILITY);
    if (flags && (flags->Get() & kItemNonPrinting)) nonPrinting = kTrue;
    if (nonPrinting)
        AddError(kNimbalNonPrintingObjectErrorBoss, kNimbalNonPrintingObjectCode,
                 kNimbalNonPrintingObjectErrorKey);
}
