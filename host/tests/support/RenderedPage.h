#pragma once
// A page of a document drawn as the layout view draws it, rendered to a PNG and read back: its
// pixels in page coordinates, and the glyphs drawn with their boxes, for tests that check what
// a person sees.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsRecording.h"
#include "IDataBase.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutView.h"
#include "RenderedPicture.h"
#include "WidgetRender.h"

class RenderedPage {
public:
    /// The page `page` of `db`, drawn when Render is called; the picture is written to `file`.
    RenderedPage(IDataBase* db, UID page, std::string file) : db_(db), page_(page), file_(std::move(file)) {
        namespace layout = pagehost::layout;
        area_ = layout::SpreadViewArea(db_, page_);
        UID spread = kInvalidUID;
        for (const UID s : layout::Spreads(db_)) {
            const std::vector<UID> pages = layout::PagesOf(db_, s);
            if (std::find(pages.begin(), pages.end(), page_) != pages.end()) spread = s;
        }
        dx_ = (layout::PasteboardBounds(db_, spread).Left() - layout::SpreadBounds(db_, spread).Left() -
               area_.Left())
                  .GetValue();
        dy_ = (layout::PasteboardBounds(db_, spread).Top() - layout::SpreadBounds(db_, spread).Top() -
               area_.Top())
                  .GetValue();
    }

    /// Draws the page's spread and reads the picture back; false, with `error`, when it fails.
    bool Render(std::string& error) {
        InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(area_));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        pagehost::layout::DrawSpread(db_, page_, port.get(), viewPort.get());
        ops_ = *pagehost::graphics::RecordedOps(port.get());
        if (!pagehost::graphics::RenderRecordingToPNG(ops_, area_, 1.0, file_, error)) return false;
        picture_ = std::make_unique<Picture>(file_);
        if (!picture_->Ok()) error = file_ + ": unreadable";
        return picture_->Ok();
    }

    /// The pixel at page point (x, y).
    uint32_t At(double x, double y) const {
        return picture_->At(static_cast<int>(x + dx_), static_cast<int>(y + dy_));
    }
    /// The picture as rendered, and the area of the pasteboard it shows.
    const Picture& Pixels() const { return *picture_; }
    const PMRect& Area() const { return area_; }
    /// What the drawing recorded.
    const std::vector<pagehost::graphics::GraphicsOp>& Ops() const { return ops_; }

    static bool Dark(uint32_t c) {
        return (c >> 16 & 0xFF) < 0x80 && (c >> 8 & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
    }
    /// Whether the pixel at page point (x, y) is dark.
    bool InkAt(double x, double y) const { return Dark(At(x, y)); }
    /// The dark pixels of a box of the page, and in `meanX` their mean x.
    int Ink(double left, double top, double right, double bottom, double* meanX = nullptr) const {
        int ink = 0;
        double sum = 0;
        for (double y = top; y < bottom; ++y) {
            for (double x = left; x < right; ++x) {
                if (InkAt(x, y)) {
                    ++ink;
                    sum += x;
                }
            }
        }
        if (meanX) *meanX = ink ? sum / ink : 0;
        return ink;
    }

    /// A glyph drawn: its text and its box in page coordinates.
    struct Glyph {
        std::string text;
        double left, baseline, right, top;
    };
    /// The glyphs whose baselines lie between `top` and `bottom` of the page, in drawing order.
    std::vector<Glyph> Glyphs(double top, double bottom) const {
        std::vector<Glyph> out;
        for (const pagehost::graphics::GraphicsOp& op : ops_) {
            if (op.kind != pagehost::graphics::GraphicsOp::kGlyph) continue;
            const PMPoint from = op.ctm.Transform(PMPoint(op.args[0], op.args[1] - op.args[3]));
            const PMPoint to = op.ctm.Transform(PMPoint(op.args[0] + op.args[2], op.args[1]));
            out.push_back({op.text.GetUTF8String(), (from.X() - area_.Left()).GetValue() - dx_,
                           (to.Y() - area_.Top()).GetValue() - dy_, (to.X() - area_.Left()).GetValue() - dx_,
                           (from.Y() - area_.Top()).GetValue() - dy_});
            if (out.back().baseline < top || out.back().baseline > bottom) out.pop_back();
        }
        return out;
    }

private:
    IDataBase* db_;
    UID page_;
    std::string file_;
    PMRect area_;
    double dx_ = 0, dy_ = 0;
    std::vector<pagehost::graphics::GraphicsOp> ops_;
    std::unique_ptr<Picture> picture_;
};
