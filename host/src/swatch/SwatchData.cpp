// A swatch's data and the interfaces that read it. Every swatch class carries the persistent
// SwatchInfo; the colour data, ink type, gradient, tint and mixed-ink interfaces are views on it,
// bound only on the classes where they apply.
#include <algorithm>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "swatch/IColorData.h"
#include "database/IDataBase.h"
#include "swatch/IGradientData.h"
#include "graphics/IGraphicsPort.h"
#include "swatch/IInkType.h"
#include "swatch/IMixedInkData.h"
#include "stream/IPMStream.h"
#include "swatch/ISwatchInfo.h"
#include "swatch/ISwatchRendering.h"
#include "swatch/ITintData.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/SwatchUses.h"
#include "swatch/XferList.h"

namespace pagehost::swatch {
namespace {

constexpr ImplementationID kSwatchInfoImpl{0x32000};
constexpr ImplementationID kColorDataImpl{0x32001};
constexpr ImplementationID kInkTypeImpl{0x32002};
constexpr ImplementationID kGradientDataImpl{0x32003};
constexpr ImplementationID kTintDataImpl{0x32004};
constexpr ImplementationID kMixedInkDataImpl{0x32005};
constexpr ImplementationID kSwatchRenderingImpl{0x32006};

// Stores all of one swatch's data in a single SwatchValues. The view classes below read it from
// the same boss rather than keeping copies.
class SwatchInfo : public CPMUnknown<ISwatchInfo> {
public:
    explicit SwatchInfo(IPMUnknown* boss) : CPMUnknown<ISwatchInfo>(boss) {}
    const SwatchValues& GetValues() const override { return values_; }
    void SetValues(const SwatchValues& values) override {
        // Equal values return early, so neither PreDirty nor the use refresh runs.
        if (values == values_) return;
        PreDirty();
        values_ = values;
        NoteUses();
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        ReadWriteValues(s);
        // Values read from a stream bypass SetValues, so the swatches they name are noted here.
        if (s->IsReading()) NoteUses();
    }

private:
    void NoteUses() const {
        std::vector<UID> named;
        SwatchesNamedBy(values_, named);
        NoteSwatchUses(this, SwatchUseSource::kSwatchData, named);
    }
    // The field sequence here is the persisted layout for both reading and writing. Components,
    // stops and inks each go through XferList with their own per-element order.
    void ReadWriteValues(IPMStream* s) {
        SwatchValues& v = values_;
        v.name.ReadWrite(s);
        s->XferInt32(v.kind);
        s->XferInt32(v.space);
        XferList(s, v.components, [](IPMStream* stream, PMReal& c) { stream->XferReal(c); });
        s->XferInt32(v.inkType);
        s->XferID(v.base);
        s->XferReal(v.tint);
        s->XferInt32(v.gradientType);
        XferList(s, v.stops, [](IPMStream* stream, GradientStop& stop) {
            stream->XferID(stop.swatch);
            stream->XferReal(stop.location);
            stream->XferReal(stop.midpoint);
        });
        XferList(s, v.inks, [](IPMStream* stream, MixedInkPart& part) {
            stream->XferID(part.ink);
            stream->XferReal(part.percent);
        });
    }

    SwatchValues values_;
};
CREATE_PERSIST_PMINTERFACE(SwatchInfo, kSwatchInfoImpl);

// Base of the views: the values of the swatch's own SwatchInfo.
template <class I>
class SwatchView : public CPMUnknown<I> {
public:
    explicit SwatchView(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    // A boss without SwatchInfo gets a shared, default-constructed SwatchValues, so callers read
    // defaults instead of dereferencing null.
    const SwatchValues& Values() const {
        InterfacePtr<ISwatchInfo> info(this->GetBoss(), IID_ISWATCHINFO);
        static const SwatchValues kNone{};
        return info ? info->GetValues() : kNone;
    }
    // A tint reads colour data from its base; anything else from itself.
    const SwatchValues& ColorValues() const {
        const SwatchValues& v = Values();
        if (v.kind != kTintSwatchKind) return v;
        // The base is looked up in this swatch's own database. If it cannot be found, the tint's
        // own values are used. Only one level is followed, so a base that is itself a tint is
        // returned as it is.
        const SwatchValues* base = ValuesOf(::GetDataBase(this), v.base);
        return base ? *base : v;
    }
};

class ColorData : public SwatchView<IColorData> {
public:
    using SwatchView::SwatchView;
    int32 GetColorSpace() const override {
        const SwatchValues& v = ColorValues();
        // A mixed-ink swatch is reported as DeviceN whatever space is stored.
        return v.kind == kMixedInkSwatchKind ? kDeviceNColorSpace : v.space;
    }
    std::vector<PMReal> GetColorComponents() const override {
        const SwatchValues& v = ColorValues();
        if (v.kind != kMixedInkSwatchKind) return v.components;
        std::vector<PMReal> parts;
        // Mixed-ink percentages become fractions in ink order. For example, inks at 40 and 100
        // give components 0.4 and 1.
        for (const MixedInkPart& part : v.inks) parts.push_back(part.percent / 100);
        return parts;
    }
};
CREATE_PMINTERFACE(ColorData, kColorDataImpl);

class InkTypeData : public SwatchView<IInkType> {
public:
    using SwatchView::SwatchView;
    int32 GetInkType() const override {
        const SwatchValues& v = ColorValues();
        // A mixed-ink swatch reports kMixedInk. Any other kind reports its stored ink type, taken
        // from the base swatch when it is a tint.
        return v.kind == kMixedInkSwatchKind ? kMixedInk : v.inkType;
    }
};
CREATE_PMINTERFACE(InkTypeData, kInkTypeImpl);

class GradientData : public SwatchView<IGradientData> {
public:
    using SwatchView::SwatchView;
    // Gradient, tint and mixed-ink data come from this swatch's own values through Values, not
    // ColorValues, so a tint does not inherit them from its base.
    int32 GetGradientType() const override { return Values().gradientType; }
    int32 CountStops() const override { return static_cast<int32>(Values().stops.size()); }
    UID GetNthStopSwatch(int32 index) const override {
        const auto& stops = Values().stops;
        // An index outside the stop list gives an invalid UID here and a location of 0 below.
        return index >= 0 && index < CountStops() ? stops[static_cast<size_t>(index)].swatch : kInvalidUID;
    }
    PMReal GetNthStopLocation(int32 index) const override {
        const auto& stops = Values().stops;
        return index >= 0 && index < CountStops() ? stops[static_cast<size_t>(index)].location : PMReal(0);
    }
};
CREATE_PMINTERFACE(GradientData, kGradientDataImpl);

class TintData : public SwatchView<ITintData> {
public:
    using SwatchView::SwatchView;
    UID GetBaseSwatch() const override { return Values().base; }
    PMReal GetTintPercent() const override { return Values().tint; }
};
CREATE_PMINTERFACE(TintData, kTintDataImpl);

class MixedInkData : public SwatchView<IMixedInkData> {
public:
    using SwatchView::SwatchView;
    int32 CountInks() const override { return static_cast<int32>(Values().inks.size()); }
    // An index outside the ink list gives an invalid UID here and a percentage of 0 below.
    UID GetNthInk(int32 index) const override {
        return index >= 0 && index < CountInks() ? Values().inks[static_cast<size_t>(index)].ink
                                                 : kInvalidUID;
    }
    PMReal GetNthInkPercent(int32 index) const override {
        return index >= 0 && index < CountInks() ? Values().inks[static_cast<size_t>(index)].percent
                                                 : PMReal(0);
    }
};
CREATE_PMINTERFACE(MixedInkData, kMixedInkDataImpl);

class SwatchRendering : public SwatchView<ISwatchRendering> {
public:
    using SwatchView::SwatchView;
    bool16 GetRGB(PMReal& red, PMReal& green, PMReal& blue) const override {
        return SwatchRGB(::GetDataBase(this), ::GetUID(this), red, green, blue) ? kTrue : kFalse;
    }
    void Draw(IGraphicsPort* port, const PMRect& area) const override {
        if (!port) return;
        // gsave and grestore bracket the drawing, so the colour and line width set here do not
        // carry over to the caller.
        port->gsave();
        const SwatchValues& v = Values();
        IDataBase* db = ::GetDataBase(this);
        PMReal r = 1, g = 1, b = 1;
        // A gradient with no stops falls through to the plain RGB path.
        if (v.kind == kGradientSwatchKind && !v.stops.empty()) {
            DrawGradient(port, area, db, v.stops);
        } else if (SwatchRGB(db, ::GetUID(this), r, g, b)) {
            port->setrgbcolor(r, g, b);
            port->rectfill(area);
        } else {
            port->setrgbcolor(1, 1, 1);
            port->rectfill(area);
            port->setrgbcolor(1, 0, 0);
            port->setlinewidth(1);
            port->newpath();
            port->moveto(area.Left(), area.Bottom());
            port->lineto(area.Right(), area.Top());
            port->stroke();
        }
        port->grestore();
    }

private:
    // Strips across the area, each of the colour between the two stops around its middle.
    static void DrawGradient(IGraphicsPort* port, const PMRect& area, IDataBase* db,
                             const std::vector<GradientStop>& stops) {
        // Sixteen equal strips are drawn, each sampled at its centre as a percentage. Strip 0
        // samples 3.125. With stops at 0 and 100, that gives lo as the first stop, hi as the
        // second, and t equal to 0.03125.
        constexpr int kStrips = 16;
        const double width = (area.Right() - area.Left()).ToDouble() / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            const double at = (i + 0.5) * 100.0 / kStrips;
            size_t next = 0;
            while (next < stops.size() && stops[next].location.ToDouble() < at) ++next;
            // Before the first stop, lo and hi are both the first stop. Past the last stop, both
            // are the last. In either case the span is 0, t is 0, and the strip takes a flat
            // colour.
            const GradientStop& lo = stops[next == 0 ? 0 : next - 1];
            const GradientStop& hi = stops[std::min(next, stops.size() - 1)];
            const double span = (hi.location - lo.location).ToDouble();
            const double t = span > 0 ? (at - lo.location.ToDouble()) / span : 0.0;
            // Both colours start as white before SwatchRGB is asked for them, and its return
            // values are ignored here.
            PMReal c0[3] = {1, 1, 1}, c1[3] = {1, 1, 1};
            SwatchRGB(db, lo.swatch, c0[0], c0[1], c0[2]);
            SwatchRGB(db, hi.swatch, c1[0], c1[1], c1[2]);
            port->setrgbcolor(c0[0] + (c1[0] - c0[0]) * t, c0[1] + (c1[1] - c0[1]) * t,
                              c0[2] + (c1[2] - c0[2]) * t);
            // Strips are laid left to right, each width wide and spanning the full height of the
            // area.
            port->rectfill(area.Left() + width * i, area.Top(), width, area.Bottom() - area.Top());
        }
    }
};
CREATE_PMINTERFACE(SwatchRendering, kSwatchRenderingImpl);

}  // namespace
}  // namespace pagehost::swatch
