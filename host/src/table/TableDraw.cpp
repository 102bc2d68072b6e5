// A table in the layout view: its table frame draws the cells where the table lies (its
// transform), the fills first, then each cell's composed text, then the four edges' strokes.
#include <algorithm>

#include "compose/TextFrames.h"
#include "layout/IFrameContentDrawer.h"
#include "layout/IGeometry.h"
#include "layout/Layout.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "swatch/ISwatchRendering.h"
#include "table/ITableAttrAccessor.h"
#include "table/ITableAttributes.h"
#include "table/ITableParts.h"
#include "TablePrivate.h"

namespace pagehost::table {
namespace {

// A cell's text keeps this much off its edges.
constexpr double kCellInset = 4.0;

// The colour of a swatch at a tint, as the RGB rule gives it; false for no colour (None).
bool TintedRGB(IDataBase* db, UID swatch, double tint, double rgb[3]) {
    // Blends the colour toward white by the tint, clamped to 0..100. A channel of 0.2 at tint 50
    // gives 1 - 0.5 × 0.8 = 0.6. Tint 0 gives white and tint 100 gives the full colour. Returns
    // false when the swatch has no rendering or gives no RGB.
    InterfacePtr<ISwatchRendering> rendering = InstantiateAs<ISwatchRendering>(db, swatch);
    PMReal r, g, b;
    if (!rendering || !rendering->GetRGB(r, g, b)) return false;
    const double t = std::clamp(tint, 0.0, 100.0) / 100.0;
    rgb[0] = 1 - t * (1 - r.GetValue());
    rgb[1] = 1 - t * (1 - g.GetValue());
    rgb[2] = 1 - t * (1 - b.GetValue());
    return true;
}

// A missing uid interface reads as kInvalidUID, which the drawing passes skip.
UID UIDOf(IPMUnknown* attr) {
    InterfacePtr<ITableAttrUID> v(attr, UseDefaultIID());
    return v ? v->Get() : kInvalidUID;
}
// A missing real reads as 0. A missing weight then stops the edge from being stroked, and a
// missing tint gives white through TintedRGB.
double RealOf(IPMUnknown* attr) {
    InterfacePtr<ITableAttrRealNumber> v(attr, UseDefaultIID());
    return v ? v->Get().GetValue() : 0.0;
}

class TableDrawer : public CPMUnknown<IFrameContentDrawer> {
public:
    explicit TableDrawer(IPMUnknown* boss) : CPMUnknown<IFrameContentDrawer>(boss) {}
    // The matrix argument is not used; placement comes from the frame's own transform. Three
    // passes run over the cells: fills, then text, then strokes, so strokes lie over text and text
    // over fills.
    void DrawContent(IGraphicsPort* port, const PMMatrix&) override {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ITableFrame> frame(this, UseDefaultIID());
        InterfacePtr<ITransform> transform(this, UseDefaultIID());
        InterfacePtr<ITableModel> model(frame ? frame->QueryModel() : nullptr);
        InterfacePtr<ITableAttrAccessor> attrs(model, UseDefaultIID());
        InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
        if (!port || !transform || !model || !attrs || !texts) return;
        const PMMatrix toPasteboard = transform->GetInnerToPasteboardMatrix();
        // Running totals of the column widths and row heights. Widths 30 and 50 give x = {0, 30,
        // 80}, so a cell from column 1 to column 2 spans 30 to 80.
        std::vector<double> x(1, 0.0), y(1, 0.0);
        for (int32 c = 0; c < model->GetTotalCols(); ++c)
            x.push_back(x.back() + model->GetColWidth(c).GetValue());
        for (int32 r = 0; r < model->GetTotalRows(); ++r)
            y.push_back(y.back() + model->GetRowHeight(r).GetValue());
        // Cells of a damaged table that leave the grid are not drawn.
        const GridArea total = model->GetTotalArea();
        // rectOf indexes x and y directly by an area's bounds, so each pass first rejects empty
        // areas and areas past the total area with this check.
        auto inside = [&](const GridArea& a) {
            return !a.IsEmpty() && a.bottomRow <= total.bottomRow && a.rightCol <= total.rightCol;
        };
        auto rectOf = [&](const GridArea& a) {
            return PMRect(x[static_cast<size_t>(a.leftCol)], y[static_cast<size_t>(a.topRow)],
                          x[static_cast<size_t>(a.rightCol)], y[static_cast<size_t>(a.bottomRow)]);
        };
        // Each call queries a fresh attribute reference, which is released once the surrounding
        // expression ends.
        auto attr = [&](const GridAddress& at, ClassID cls) {
            return InterfacePtr<IPMUnknown>(attrs->QueryCellAttribute(at, cls, IID_IUNKNOWN));
        };
        // Fills are drawn in the table's inner coordinates, with the inner-to-pasteboard matrix
        // concatenated inside a saved state.
        port->gsave();
        port->concat(toPasteboard);
        double rgb[3];
        for (TableCellIterator it(model.get()); !it.IsDone(); ++it) {
            if (!inside(it.Area())) continue;
            // Cells with no fill swatch, or with a swatch that yields no RGB, are left unfilled.
            const UID fill = UIDOf(attr(*it, kCellAttrFillColorBoss).get());
            if (fill != kInvalidUID &&
                TintedRGB(db, fill, RealOf(attr(*it, kCellAttrFillTintBoss).get()), rgb)) {
                port->setrgbcolor(rgb[0], rgb[1], rgb[2]);
                port->rectfill(rectOf(it.Area()));
            }
        }
        port->grestore();
        // Text is drawn outside the saved states. DrawLines is handed toPasteboard itself instead
        // of using the port's matrix.
        for (TableCellIterator it(model.get()); !it.IsDone(); ++it) {
            if (!inside(it.Area())) continue;
            const PMRect r = rectOf(it.Area());
            compose::FrameShape shape;
            shape.left = r.Left().GetValue();
            shape.top = r.Top().GetValue();
            shape.right = r.Right().GetValue();
            shape.bottom = r.Bottom().GetValue();
            // The text shape is the cell's rectangle, inset by kCellInset on every side.
            shape.insetLeft = shape.insetTop = shape.insetRight = shape.insetBottom = kCellInset;
            const UIDRef story = texts->GetTextModelRef(*it);
            InterfacePtr<ITextModel> text(texts->QueryTextModel(*it));
            // Cells without a text model are skipped.
            if (!text) continue;
            // The cell's story is composed into its rectangle on every draw, and the lines are
            // drawn with the story's whole text as UTF-16.
            const compose::WaxFrame wax = compose::ComposeStoryInShape(db, story.GetUID(), shape);
            compose::DrawLines(port, toPasteboard, wax.lines, wax.textStart,
                               text->CopyRange(0, text->TotalLength()).GetUTF16(), 0);
        }
        port->gsave();
        port->concat(toPasteboard);
        for (TableCellIterator it(model.get()); !it.IsDone(); ++it) {
            if (!inside(it.Area())) continue;
            const PMRect r = rectOf(it.Area());
            const PMPoint lt = r.LeftTop(), rb = r.RightBottom();
            const PMPoint rt(r.Right(), r.Top()), lb(r.Left(), r.Bottom());
            // Edge index 0 top, 1 left, 2 bottom, 3 right.
            const PMPoint corners[4][2] = {{lt, rt}, {lt, lb}, {lb, rb}, {rt, rb}};
            for (int32 edge = 0; edge < kCellEdgeCount; ++edge) {
                const UID colour = UIDOf(attr(*it, CellEdgeStrokeColorClass(edge)).get());
                const double weight = RealOf(attr(*it, CellEdgeStrokeWeightClass(edge)).get());
                // An edge is skipped when it has no colour, a weight of 0 or less, or no RGB. Each
                // cell strokes all four of its own edges, so a boundary two cells share is drawn
                // once for each, and the later cell's stroke lands on top.
                if (colour == kInvalidUID || weight <= 0 ||
                    !TintedRGB(db, colour, RealOf(attr(*it, CellEdgeStrokeTintClass(edge)).get()), rgb))
                    continue;
                port->setrgbcolor(rgb[0], rgb[1], rgb[2]);
                port->setlinewidth(weight);
                port->newpath();
                port->moveto(corners[edge][0].X(), corners[edge][0].Y());
                port->lineto(corners[edge][1].X(), corners[edge][1].Y());
                port->stroke();
            }
        }
        port->grestore();
    }
};
CREATE_PMINTERFACE(TableDrawer, kTableDrawerImpl);

}  // namespace
}  // namespace pagehost::table
