// The recording graphics port and the viewport boss that carries it. Nothing is rasterised
// here: every call is kept with the state in force, and the renderer replays the list.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "graphics/IViewPort.h"
#include "graphics/InterfaceFonts.h"
#include "graphics/GraphicsInternal.h"
#include "types/TextSupport.h"

namespace pagehost::graphics {
namespace {

// Everything gsave saves and every recorded op snapshots. The defaults apply until the first
// setter call.
struct PortState {
    PMMatrix ctm;
    RGBColor color;
    PMReal lineWidth = 1.0;
    PMReal opacity = 1.0;
    int32 lineCap = 0;
    int32 lineJoin = 0;
    PMReal miterLimit = 10.0;
    int32 fontID = kDialogWindowFontId;
    PMReal fontSize = 11.0;
    // The current point, in window coordinates (it does not move when the CTM changes).
    bool hasPoint = false;
    PMPoint point;
};

// Returns first concatenated with then. The transform calls pass the new matrix first and the
// current CTM second.
PMMatrix Before(const PMMatrix& first, const PMMatrix& then) {
    PMMatrix m = first;
    m.Concat(then);
    return m;
}

// Each drawing call updates state_ and appends an op carrying a snapshot of that state. It also
// implements RecordingPortAccess, so graphics contexts can bracket a view's drawing.
class RecordingPort : public CPMUnknown<IGraphicsPort>, public RecordingPortAccess {
public:
    using CPMUnknown<IGraphicsPort>::CPMUnknown;

    const std::vector<GraphicsOp>& Ops() const { return ops_; }
    void Clear() { ops_.clear(); }

    void gsave() override {
        stack_.push_back(state_);
        Record(GraphicsOp::kGSave, {});
    }
    // Pops only above floor_, so a view's extra grestore cannot undo the state its context pushed.
    // For example, with floor_ 3 and a stack of 3, nothing pops. The op is recorded even when
    // nothing was popped.
    void grestore() override {
        if (stack_.size() > floor_) {
            state_ = stack_.back();
            stack_.pop_back();
        }
        Record(GraphicsOp::kGRestore, {});
    }
    void setrgbcolor(PMReal r, PMReal g, PMReal b) override {
        state_.color = RGBColor{r, g, b};
        Record(GraphicsOp::kSetRGBColor, {r, g, b});
    }
    void setgray(PMReal gray) override {
        state_.color = RGBColor{gray, gray, gray};
        Record(GraphicsOp::kSetGray, {gray});
    }
    void setlinewidth(PMReal w) override {
        state_.lineWidth = w;
        Record(GraphicsOp::kSetLineWidth, {w});
    }
    void setlinecap(int32 cap) override {
        state_.lineCap = cap;
        Record(GraphicsOp::kSetLineCap, {PMReal(cap)});
    }
    void setlinejoin(int32 join) override {
        state_.lineJoin = join;
        Record(GraphicsOp::kSetLineJoin, {PMReal(join)});
    }
    void setmiterlimit(PMReal limit) override {
        state_.miterLimit = limit;
        Record(GraphicsOp::kSetMiterLimit, {limit});
    }
    void setopacity(PMReal opacity) override {
        state_.opacity = opacity;
        Record(GraphicsOp::kSetOpacity, {opacity});
    }
    // Records the six matrix entries as arguments, in the order a, b, c, d, tx, ty.
    void concat(const PMMatrix& m) override {
        state_.ctm = Before(m, state_.ctm);
        Record(GraphicsOp::kConcat, {m.A(), m.B(), m.C(), m.D(), m.GetXTranslation(), m.GetYTranslation()});
    }
    void translate(PMReal tx, PMReal ty) override {
        state_.ctm = Before(PMMatrix(1.0, 0.0, 0.0, 1.0, tx, ty), state_.ctm);
        Record(GraphicsOp::kTranslate, {tx, ty});
    }
    void scale(PMReal sx, PMReal sy) override {
        state_.ctm = Before(PMMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0), state_.ctm);
        Record(GraphicsOp::kScale, {sx, sy});
    }
    PMMatrix currentmatrix() const override { return state_.ctm; }

    // After newpath there is no current point, so a following show is placed at the origin.
    void newpath() override {
        state_.hasPoint = false;
        Record(GraphicsOp::kNewPath, {});
    }
    // The point is kept in window coordinates at the time of the call, so a later translate does
    // not move it.
    void moveto(PMReal x, PMReal y) override {
        SetPoint(x, y);
        Record(GraphicsOp::kMoveTo, {x, y});
    }
    void lineto(PMReal x, PMReal y) override {
        SetPoint(x, y);
        Record(GraphicsOp::kLineTo, {x, y});
    }
    void curveto(PMReal x1, PMReal y1, PMReal x2, PMReal y2, PMReal x3, PMReal y3) override {
        SetPoint(x3, y3);
        Record(GraphicsOp::kCurveTo, {x1, y1, x2, y2, x3, y3});
    }
    void closepath() override { Record(GraphicsOp::kClosePath, {}); }
    void rectpath(PMReal x, PMReal y, PMReal w, PMReal h) override {
        SetPoint(x, y);
        Record(GraphicsOp::kRectPath, {x, y, w, h});
    }
    void rectpath(const PMRect& r) override { rectpath(r.Left(), r.Top(), r.Width(), r.Height()); }
    void stroke() override { EndPath(GraphicsOp::kStroke); }
    void fill() override { EndPath(GraphicsOp::kFill); }
    void eofill() override { EndPath(GraphicsOp::kEOFill); }
    void clip() override { EndPath(GraphicsOp::kClip); }
    // Rectangle fills and strokes do not touch the current point.
    void rectfill(PMReal x, PMReal y, PMReal w, PMReal h) override {
        Record(GraphicsOp::kRectFill, {x, y, w, h});
    }
    void rectfill(const PMRect& r) override { rectfill(r.Left(), r.Top(), r.Width(), r.Height()); }
    void rectstroke(PMReal x, PMReal y, PMReal w, PMReal h) override {
        Record(GraphicsOp::kRectStroke, {x, y, w, h});
    }
    void rectstroke(const PMRect& r) override { rectstroke(r.Left(), r.Top(), r.Width(), r.Height()); }

    void selectfont(int32 fontID, PMReal pointSize) override {
        state_.fontID = fontID;
        state_.fontSize = pointSize;
        Record(GraphicsOp::kSelectFont, {PMReal(fontID), pointSize});
    }
    // The text starts at the current point converted back into the present user space, or at the
    // origin when there is none. Afterwards the point moves right by the measured width. Surrogate
    // pairs are measured as one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. An unpaired high surrogate at the end is measured on its own.
    void show(const PMString& text) override {
        PMPoint at = LocalPoint();
        GraphicsOp& op = Record(GraphicsOp::kShow, {at.X(), at.Y()});
        op.text = text;
        // The advance uses the font's metrics scaled to the selected size.
        InterfaceFontInfo font = LookUpInterfaceFont(state_.fontID);
        // An unknown font ID is measured with the Dialog font's metrics.
        if (!font.IsValid()) font = LookUpInterfaceFont(kDialogWindowFontId);
        PMReal width = 0.0;
        const std::u16string& units = text.GetUTF16();
        for (size_t i = 0; i < units.size(); ++i) {
            UTF32TextChar c = units[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            }
            width += font.GetAdvance(c);
        }
        // Scales from the font's own size to the selected size. For example, Dialog at 11 selected
        // at 22 doubles the width.
        if (font.GetPointSize() > 0.0) width = width * state_.fontSize / font.GetPointSize();
        SetPoint(at.X() + width, at.Y());
    }
    void drawimage(const PNGImage& image, const PMMatrix& where, bool16 dimmed) override {
        // An invalid image leaves no op at all.
        if (!image.IsValid()) return;
        GraphicsOp& op = Record(GraphicsOp::kDrawImage, {where.A(), where.B(), where.C(), where.D(),
                                                         where.GetXTranslation(), where.GetYTranslation()});
        op.image = image;
        op.dimmed = dimmed != 0;
    }

    // The mark is the stack depth before the push. The CTM is replaced, not concatenated, so the
    // view starts from its window placement whatever the outer drawing set. For example, with a
    // stack of 2 the mark is 2, the stack becomes 3 and floor_ becomes 3.
    PortMark BeginView(const PMMatrix& contentToWindow, WidgetID view) override {
        PortMark mark{stack_.size()};
        stack_.push_back(state_);
        state_.ctm = contentToWindow;
        state_.hasPoint = false;
        floor_ = stack_.size();
        floors_.push_back(mark.depth);
        GraphicsOp& op = Record(GraphicsOp::kBeginView,
                                {contentToWindow.GetXTranslation(), contentToWindow.GetYTranslation()});
        op.view = view;
        return mark;
    }
    // Restores the state BeginView pushed at mark.depth and cuts the stack back to that depth,
    // discarding anything the view left pushed. floor_ then returns to the enclosing view's level:
    // an outer view begun at depth 0 gets floor 1 back again, and with no view open the floor is
    // 0.
    void EndView(const PortMark& mark) override {
        if (stack_.size() > mark.depth) {
            state_ = stack_[mark.depth];
            stack_.resize(mark.depth);
        }
        if (!floors_.empty()) floors_.pop_back();
        floor_ = floors_.empty() ? 0 : floors_.back() + 1;
        Record(GraphicsOp::kEndView, {});
    }

    void Glyph(const std::u16string& glyph, PMReal x, PMReal y, PMReal width, PMReal size, PMReal ascent,
               PMReal descent, const GlyphFace& face) override {
        // The glyph's arguments are x, y, width, ascent and descent. Its size and face go in
        // separate fields.
        GraphicsOp& op = Record(GraphicsOp::kGlyph, {x, y, width, ascent, descent});
        op.text = PMString(glyph);
        op.fontSize = size;
        op.face = face;
    }

private:
    // Every op records the state in force when it was made. The returned reference lets callers
    // add text, image or view fields. It stays valid only until the next op is appended, because
    // the vector may reallocate.
    GraphicsOp& Record(GraphicsOp::Kind kind, std::vector<PMReal> args) {
        GraphicsOp op;
        op.kind = kind;
        op.args = std::move(args);
        op.ctm = state_.ctm;
        op.color = state_.color;
        op.lineWidth = state_.lineWidth;
        op.opacity = state_.opacity;
        op.fontID = state_.fontID;
        op.fontSize = state_.fontSize;
        ops_.push_back(std::move(op));
        return ops_.back();
    }
    void SetPoint(PMReal x, PMReal y) {
        state_.hasPoint = true;
        state_.point = state_.ctm.Transform(PMPoint(x, y));
    }
    // Maps the stored window point back through the inverse CTM. A CTM that cannot be inverted,
    // such as a zero scale, gives the origin.
    PMPoint LocalPoint() const {
        if (!state_.hasPoint) return PMPoint();
        PMMatrix inverse = state_.ctm;
        if (!inverse.Invert()) return PMPoint();
        return inverse.Transform(state_.point);
    }
    // Painting or clipping ends the path, so the current point is cleared.
    void EndPath(GraphicsOp::Kind kind) {
        Record(kind, {});
        state_.hasPoint = false;
    }

    PortState state_;
    // Saved states from gsave and BeginView; BeginView's entries sit at the depths held in
    // floors_.
    std::vector<PortState> stack_;
    // gsave/grestore inside a view never pop what the view's context pushed.
    size_t floor_ = 0;
    // The depth of each open view, innermost last, used to work out the enclosing view's floor in
    // EndView.
    std::vector<size_t> floors_;
    std::vector<GraphicsOp> ops_;
};

// Global and window coordinates are identical here; only the bounds carry information.
class RecordingViewPort : public CPMUnknown<IViewPort> {
public:
    using CPMUnknown<IViewPort>::CPMUnknown;
    PMRect GetBounds() const override { return bounds_; }
    PMPoint GlobalToWindow(const PMPoint& global) const override { return global; }
    PMPoint WindowToGlobal(const PMPoint& window) const override { return window; }
    void SetBounds(const PMRect& bounds) { bounds_ = bounds; }

private:
    PMRect bounds_;
};

// Null for any port that is not this class.
RecordingPort* AsRecording(IGraphicsPort* port) { return dynamic_cast<RecordingPort*>(port); }

}  // namespace

RecordingPortAccess* AccessRecordingPort(IGraphicsPort* port) { return AsRecording(port); }

// Capitals and digits get the full ascent; other characters get half the size. The box is inset
// 10% of the advance on each side. For example, 'a' at x 0 with width 10, size 12 and ascent 9
// gives left 1, right 9, top y-6, bottom y.
PMRect GlyphFallbackBox(char16_t c, PMReal x, PMReal y, PMReal width, PMReal size, PMReal ascent) {
    const bool tall = (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    const PMReal height = tall ? ascent : size * 0.5;
    return PMRect(x + width * 0.1, y - height, x + width * 0.9, y);
}

void ShowGlyph(IGraphicsPort* port, const std::u16string& glyph, PMReal x, PMReal y, PMReal width,
               PMReal size, PMReal ascent, PMReal descent, const GlyphFace& face) {
    if (RecordingPort* recording = AsRecording(port))
        return recording->Glyph(glyph, x, y, width, size, ascent, descent, face);
    if (port) port->rectfill(GlyphFallbackBox(glyph.empty() ? u' ' : glyph[0], x, y, width, size, ascent));
}

// Null for a port that does not record, so callers can tell "no recording" from "nothing
// recorded".
const std::vector<GraphicsOp>* RecordedOps(IGraphicsPort* port) {
    RecordingPort* p = AsRecording(port);
    return p ? &p->Ops() : nullptr;
}

void ClearRecording(IGraphicsPort* port) {
    if (RecordingPort* p = AsRecording(port)) p->Clear();
}

// The bounds are set only when the boss yields this file's viewport class.
IViewPort* CreateRecordingViewPort(const PMRect& bounds) {
    IViewPort* vp = CreateObject2<IViewPort>(kRecordingViewPortBoss);
    if (auto* impl = dynamic_cast<RecordingViewPort*>(vp)) impl->SetBounds(bounds);
    return vp;
}

// Values under 0.0005 in magnitude are set to zero before formatting. Otherwise -0.0002 would
// print "-0.000" and trim to "-0". Trimming turns 1.500 into "1.5" and 2.000 into "2".
std::string FormatNumber(PMReal value) {
    double v = value.ToDouble();
    if (std::fabs(v) < 0.0005) v = 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// These are the operator names used in printed recordings; image ops print as "image".
const char* GraphicsOp::KindName(Kind kind) {
    switch (kind) {
        case kGSave:
            return "gsave";
        case kGRestore:
            return "grestore";
        case kSetRGBColor:
            return "setrgbcolor";
        case kSetGray:
            return "setgray";
        case kSetLineWidth:
            return "setlinewidth";
        case kSetLineCap:
            return "setlinecap";
        case kSetLineJoin:
            return "setlinejoin";
        case kSetMiterLimit:
            return "setmiterlimit";
        case kSetOpacity:
            return "setopacity";
        case kConcat:
            return "concat";
        case kTranslate:
            return "translate";
        case kScale:
            return "scale";
        case kNewPath:
            return "newpath";
        case kMoveTo:
            return "moveto";
        case kLineTo:
            return "lineto";
        case kCurveTo:
            return "curveto";
        case kClosePath:
            return "closepath";
        case kRectPath:
            return "rectpath";
        case kStroke:
            return "stroke";
        case kFill:
            return "fill";
        case kEOFill:
            return "eofill";
        case kClip:
            return "clip";
        case kRectFill:
            return "rectfill";
        case kRectStroke:
            return "rectstroke";
        case kSelectFont:
            return "selectfont";
        case kShow:
            return "show";
        case kDrawImage:
            return "image";
        case kGlyph:
            return "glyph";
        case kBeginView:
            return "beginview";
        case kEndView:
            return "endview";
    }
    return "?";
}

// Most ops print their arguments followed by the operator name, for example "10 20.5 translate".
// selectfont prints the font ID in hex and its size from the snapshot fields rather than from
// args.
std::string GraphicsOp::ToString() const {
    std::ostringstream out;
    switch (kind) {
        case kSelectFont: {
            out << textsupport::HexID(static_cast<uint32_t>(fontID)) << ' ' << FormatNumber(fontSize)
                << " selectfont";
            return out.str();
        }
        case kShow:
            out << FormatNumber(args[0]) << ' ' << FormatNumber(args[1]) << " (" << text.GetUTF8String()
                << ") show";
            return out.str();
        case kDrawImage:
            // Only the placement's translation (args 4 and 5) is printed, not its scale.
            out << "image " << image.Width() << 'x' << image.Height() << ' ' << image.Source() << " at "
                << FormatNumber(args[4]) << ' ' << FormatNumber(args[5]);
            if (dimmed) out << " dimmed";
            return out.str();
        case kGlyph:
            out << FormatNumber(args[0]) << ' ' << FormatNumber(args[1]) << " (" << text.GetUTF8String()
                << ") " << FormatNumber(args[2]) << ' ' << FormatNumber(args[3]) << ' '
                << FormatNumber(args[4]) << ' ' << FormatNumber(fontSize) << " glyph " << face.family
                << (face.bold ? " bold" : "") << (face.italic ? " italic" : "");
            return out.str();
        case kBeginView: {
            out << "% view #" << textsupport::HexID(view.Get()) << " at " << FormatNumber(args[0]) << ' '
                << FormatNumber(args[1]);
            return out.str();
        }
        case kEndView:
            return "% end view";
        default:
            for (const PMReal& a : args) out << FormatNumber(a) << ' ';
            out << KindName(kind);
            return out.str();
    }
}

// One line per op, each ending in a newline; an empty list gives an empty string.
std::string FormatRecording(const std::vector<GraphicsOp>& ops) {
    std::string text;
    for (const GraphicsOp& op : ops) text += op.ToString() + "\n";
    return text;
}

}  // namespace pagehost::graphics

using pagehost::graphics::RecordingPort;
using pagehost::graphics::RecordingViewPort;
CREATE_PMINTERFACE(RecordingPort, kRecordingGraphicsPortImpl);
CREATE_PMINTERFACE(RecordingViewPort, kRecordingViewPortImpl);
