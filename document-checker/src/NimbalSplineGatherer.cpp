#include "NimbalSplineGatherer.h"

#include <cmath>
#include <memory>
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
#include "NimbalGatherScope.h"
#include "ISwatchInfo.h"
#include "ISwatchUtils.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "NimbalUtils.h"

namespace {

// Corners closer than this (points) make two items of one size duplicates.
constexpr double kDuplicateDistance = 9.99999999;
// A whole number above it: a distance along one axis of at least this makes a distance of at least
// this, squares and root taken as the duplicate test takes them.
constexpr double kDuplicateAxis = 10.0;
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

}  // namespace

// What several checks read of the item, each read once a gather: its style descriptor, its
// place among its parent's children, whether it is a text frame, its bounds and its page's.
// What all items share (the host's utilities, colours, the bounds of a parent's children and of
// pages) comes from the gather's scope.
struct NimbalSplineGatherer::Facts {
    Facts(const NimbalSplineGatherer* item, const UIDRef& ref, NimbalGatherScope& scope)
        : item(item), ref(ref), db(scope.DataBase()), scope(scope) {}

    const NimbalSplineGatherer* item;
    const UIDRef ref;  // the item's, asked once for all its checks
    IDataBase* db;
    NimbalGatherScope& scope;

    IGraphicAttributeUtils* Attributes() { return scope.Attributes(); }
    ISwatchUtils* Swatches() { return scope.Swatches(); }
    ILayoutUtils* Layout() { return scope.Layout(); }
    INimbalErrorUtils* Errors() { return scope.Errors(); }
    IGraphicStyleDescriptor* Descriptor() {
        if (!descriptorRead_) descriptor_ = InterfacePtr<IGraphicStyleDescriptor>(item, UseDefaultIID());
        descriptorRead_ = true;
        return descriptor_.get();
    }
    IHierarchy* Hierarchy() {
        if (!hierarchyRead_) hierarchy_ = InterfacePtr<IHierarchy>(item, UseDefaultIID());
        hierarchyRead_ = true;
        return hierarchy_.get();
    }
    bool IsTextFrame() {
        if (textFrame_ < 0) {
            ITextFrameUtils* frames = scope.TextFrames();
            textFrame_ = frames && frames->GetTextFrameUID(ref, 0) != kInvalidUID;
        }
        return textFrame_ > 0;
    }
    /// The parent's children, front last, and the item's index among them (-1 when the parent
    /// does not list it); null without a parent hierarchy.
    const std::vector<NimbalGatherScope::Child>* Siblings(int32& self) {
        if (!siblingsRead_) {
            siblingsRead_ = true;
            IHierarchy* hierarchy = Hierarchy();
            const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
            // A parent without a hierarchy lists no children: the item is then among none.
            if (parent != kInvalidUID) {
                siblings_ = &scope.Children(parent);
                // The last place holding the item, should the parent list it twice.
                const UID uid = ref.GetUID();
                for (size_t i = siblings_->size(); i-- > 0;) {
                    if ((*siblings_)[i].uid == uid) {
                        self_ = static_cast<int32>(i);
                        break;
                    }
                }
            }
        }
        self = self_;
        return siblings_;
    }
    /// The item's bounds in pasteboard coordinates; null without geometry.
    const PMRect* Bounds() {
        if (!boundsRead_) {
            // Its parent's children were read with the same product of matrices as the item's own.
            int32 self = -1;
            const std::vector<NimbalGatherScope::Child>* siblings = Siblings(self);
            if (siblings && self >= 0) {
                const NimbalGatherScope::Child& child = (*siblings)[static_cast<size_t>(self)];
                hasBounds_ = child.hasBounds;
                bounds_ = child.bounds;
            } else {
                hasBounds_ = PasteboardBounds(item, bounds_);
            }
        }
        boundsRead_ = true;
        return hasBounds_ ? &bounds_ : nullptr;
    }
    /// Whether the item has an owner page; its bounds in `pageBounds` when they can be read.
    bool Page(const PMRect*& pageBounds) {
        if (!pageRead_ && Layout()) hasPage_ = scope.Page(Layout()->GetOwnerPageUID(ref), pageBounds_);
        pageRead_ = true;
        pageBounds = pageBounds_;
        return hasPage_;
    }

private:
    InterfacePtr<IGraphicStyleDescriptor> descriptor_;
    InterfacePtr<IHierarchy> hierarchy_;
    const std::vector<NimbalGatherScope::Child>* siblings_ = nullptr;
    int32 self_ = -1;
    bool descriptorRead_ = false, hierarchyRead_ = false, siblingsRead_ = false, boundsRead_ = false,
         hasBounds_ = false, pageRead_ = false, hasPage_ = false;
    int textFrame_ = -1;
    PMRect bounds_;
    const PMRect* pageBounds_ = nullptr;
};

NimbalErrorVector NimbalSplineGatherer::Gather() {
    errors_.clear();
    // A whole document's check shares one scope among its items; an item checked alone has its own.
    const UIDRef ref = ::GetUIDRef(this);
    IDataBase* db = ref.GetDataBase();
    NimbalGatherScope* shared = NimbalGatherScope::Open(db);
    std::unique_ptr<NimbalGatherScope> own;
    if (!shared) own = std::make_unique<NimbalGatherScope>(db);
    NimbalGatherScope& scope = shared ? *shared : *own;
    const NimbalOptionValues* options = scope.Options();
    if (!options) return errors_;
    const NimbalOptionValues& values = *options;
    Facts facts(this, ref, scope);
    if (values.objectsWithUnnamedColors) CheckUnnamedColors(facts);
    if (values.emptyTextFrames) CheckEmptyTextFrame(facts);
    if (values.textFramesPartiallyOnPage) CheckPartialTextFrame(facts);
    if (values.objectsOnPasteboard) CheckOnPasteboard(facts);
    if (values.duplicateObjects || values.hiddenObjects)
        CheckSiblings(facts, values.duplicateObjects, values.hiddenObjects);
    if (values.objectsWithNarrowStroke) CheckNarrowStroke(facts, values);
    if (values.nonPrintingObjects) CheckNonPrinting(facts);
    return std::move(errors_);
}

void NimbalSplineGatherer::AddError(Facts& facts, ClassID kind, int32 code, const char* key) {
    if (INimbalErrorUtils* utils = facts.Errors())
        NimbalAppendError(errors_, utils->CreateError(kind, code, facts.scope.Message(key), facts.ref));
}

void NimbalSplineGatherer::CheckUnnamedColors(Facts& facts) {
    IGraphicStyleDescriptor* descriptor = facts.Descriptor();
    IGraphicAttributeUtils* attributes = facts.Attributes();
    ISwatchUtils* swatches = facts.Swatches();
    if (!descriptor || !attributes || !swatches) return;
    UID stroke = kInvalidUID, fill = kInvalidUID;
    attributes->GetStrokeRenderingUID(stroke, descriptor);
    attributes->GetFillRenderingUID(fill, descriptor);
    if (stroke == kInvalidUID || fill == kInvalidUID) return;
    const NimbalGatherScope::Colour& strokeColour = facts.scope.ColourOf(stroke);
    const NimbalGatherScope::Colour& fillColour = facts.scope.ColourOf(fill);
    if (!strokeColour.isSwatch || !fillColour.isSwatch) return;
    if (strokeColour.unnamed)
        AddError(facts, kNimbalUnnamedStrokeColorErrorBoss, kNimbalUnnamedStrokeColorCode,
                 kNimbalUnnamedStrokeColorErrorKey);
    if (fillColour.unnamed)
        AddError(facts, kNimbalUnnamedFillColorErrorBoss, kNimbalUnnamedFillColorCode,
                 kNimbalUnnamedFillColorErrorKey);
}

void NimbalSplineGatherer::CheckEmptyTextFrame(Facts& facts) {
    if (!facts.IsTextFrame()) return;
    IHierarchy* hierarchy = facts.Hierarchy();
    if (!hierarchy || hierarchy->GetChildCount() < 1) return;
    IDataBase* db = facts.db;
    InterfacePtr<IMultiColumnTextFrame> column =
        InstantiateAs<IMultiColumnTextFrame>(db, hierarchy->GetChildUID(0));
    if (!column) return;
    const int32 span = column->GetTextSpan();
    if (span > 1) return;
    if (span == 1) {
        // A frame showing only the story's last paragraph return shows nothing.
        InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, column->GetTextModelUID());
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
    int32 self = -1;
    const std::vector<NimbalGatherScope::Child>* siblings = facts.Siblings(self);
    const PMRect* own = facts.Bounds();
    if (!siblings || !own) return;
    const PMRect bounds = *own;
    IDataBase* db = facts.db;
    // The item's own entry among its siblings, when it has one, says its class.
    const ClassID kind = self >= 0 ? (*siblings)[static_cast<size_t>(self)].kind : ::GetClass(this);
    const UID none = hidden ? facts.scope.NoneSwatch() : kInvalidUID;
    bool duplicated = false, covered = false;
    // Only the items in front of this one, front first, each read once for both checks: of a
    // duplicated pair, the one behind is reported; an item is hidden by one in front of it.
    for (int32 i = static_cast<int32>(siblings->size()) - 1; i > self && (duplicates || hidden); --i) {
        const NimbalGatherScope::Child& sibling = (*siblings)[static_cast<size_t>(i)];
        if (!sibling.hasBounds) break;
        const PMRect& other = sibling.bounds;
        if (duplicates && sibling.kind == kind) {
            const double dx = ToDouble(other.Left() - bounds.Left());
            const double dy = ToDouble(other.Top() - bounds.Top());
            // Corners kDuplicateAxis or more apart along either axis are as far apart as that at
            // least: most items of a page are told apart without the sizes or the distance.
            if (std::fabs(dx) < kDuplicateAxis && std::fabs(dy) < kDuplicateAxis &&
                other.Width() == bounds.Width() && other.Height() == bounds.Height() &&
                std::sqrt(dx * dx + dy * dy) < kDuplicateDistance)
                duplicated = true, duplicates = false;
        }
        if (hidden && Holds(other, bounds)) {
            InterfacePtr<IGraphicStyleDescriptor> descriptor =
                InstantiateAs<IGraphicStyleDescriptor>(db, sibling.uid);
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
