// The settings page items and object styles share (text wrap, contour, anchored) and the text
// settings object styles keep (story options, text-frame options): one persistent record each.
#include <type_traits>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "style/ISettingsChange.h"
#include "stream/IPMStream.h"
#include "style/IObjectSettings.h"
#include "style/ObjectSettingsFields.h"

// The implementation IDs of the three shared settings were first given out with the page items;
// document files name them, so they keep their numbers.
namespace pagehost::style {
namespace {

constexpr ImplementationID kTextWrapImpl{0x7C1B};
constexpr ImplementationID kContourOptionsImpl{0x7C1C};
constexpr ImplementationID kAnchoredSettingsImpl{0x7C1D};
constexpr ImplementationID kStoryOptionsImpl{0x3300E};
constexpr ImplementationID kTextFrameOptionsImpl{0x3300F};

void Xfer(IPMStream* s, PMPoint& p) {
    PMReal x = p.X(), y = p.Y();
    s->XferReal(x);
    s->XferReal(y);
    p = PMPoint(x, y);
}

void Xfer(IPMStream* s, ITextWrap::Values& v) {
    s->XferInt32(v.mode);
    for (PMReal& offset : v.offsets) s->XferReal(offset);
    s->XferBool(v.inverted);
    s->XferBool(v.masterPageFlag);
    s->XferInt32(v.wrapSide);
}

void Xfer(IPMStream* s, IContourOptions::Values& v) {
    s->XferInt32(v.type);
    s->XferReal(v.threshold);
    s->XferBool(v.includeInsideEdges);
    s->XferInt32(v.pathIndex);
    s->XferInt32(v.alphaIndex);
}

void Xfer(IPMStream* s, IAnchoredSettings::Values& v) {
    s->XferInt32(v.position);
    s->XferBool(v.relativeToSpine);
    s->XferBool(v.preventManualPositioning);
    s->XferBool(v.keepWithinColumn);
    s->XferReal(v.yOffsetAbove);
    Xfer(s, v.offset);
    for (int32* n : {&v.objectVRef, &v.objectHRef, &v.anchorVPosition, &v.anchorHPosition, &v.xRelativeTo,
                     &v.yRelativeTo})
        s->XferInt32(*n);
}

void Xfer(IPMStream* s, IStoryOptions::Values& v) {
    s->XferInt32(v.opticalMarginID);
    s->XferReal(v.opticalMarginSize);
}

void Xfer(IPMStream* s, ITextFrameOptions::Values& v) {
    s->XferInt32(v.columnCount);
    s->XferReal(v.gutter);
    s->XferBool(v.fixedColumnWidth);
    for (PMReal* r : {&v.insetTop, &v.insetLeft, &v.insetRight, &v.insetBottom}) s->XferReal(*r);
    s->XferInt32(v.verticalJustification);
    s->XferReal(v.paragraphSpacingLimit);
    s->XferBool(v.ignoreWrap);
    s->XferInt32(v.firstBaselineOffset);
    s->XferReal(v.firstBaselineMin);
    s->XferBool(v.useCustomBaselineGrid);
    s->XferReal(v.baselineGridStart);
    s->XferInt32(v.baselineGridRelativeTo);
    s->XferReal(v.baselineGridIncrement);
}

template <class I>
class Settings : public CPMUnknown<I> {
public:
    explicit Settings(IPMUnknown* boss) : CPMUnknown<I>(boss) {}
    typename I::Values GetValues() const override { return values_; }
    void SetValues(const typename I::Values& values) override {
        if (values == values_) return;
        this->PreDirty();
        values_ = values;
        Tell();
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        Xfer(s, values_);
        if (!s->IsReading()) return;
        // A value out of its range is damaged data: the record is read as the fixture reads it.
        if (!SettingsInRange(values_)) s->SetStreamState(kStreamStateFailure);
        Tell();
    }

private:
    // A holder that asks to hear of its text wrap's changes is told.
    void Tell() {
        if constexpr (std::is_same_v<I, ITextWrap>) {
            if (InterfacePtr<ISettingsChange> change{this, UseDefaultIID()}) change->SettingsChanged();
        }
    }

    typename I::Values values_;
};

using TextWrap = Settings<ITextWrap>;
using ContourOptions = Settings<IContourOptions>;
using AnchoredSettings = Settings<IAnchoredSettings>;
using StoryOptions = Settings<IStoryOptions>;
using TextFrameOptions = Settings<ITextFrameOptions>;
CREATE_PERSIST_PMINTERFACE(TextWrap, kTextWrapImpl);
CREATE_PERSIST_PMINTERFACE(ContourOptions, kContourOptionsImpl);
CREATE_PERSIST_PMINTERFACE(AnchoredSettings, kAnchoredSettingsImpl);
CREATE_PERSIST_PMINTERFACE(StoryOptions, kStoryOptionsImpl);
CREATE_PERSIST_PMINTERFACE(TextFrameOptions, kTextFrameOptionsImpl);

}  // namespace
}  // namespace pagehost::style
