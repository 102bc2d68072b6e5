/*
 * Paints the comparison grid from the rows its data interface holds: a sunken border, a header
 * band with the translated style key and the first row's attribute names, then one striped row per
 * style with its name and values. Column widths and justification are measured from the text on
 * every draw. The row count and the widths set the two scroll bars' maxima, and the bars' values
 * are then read back as the first row and the first value column to show. The style-name column
 * never scrolls sideways. The port's graphics state is saved once the port is found and restored
 * on each return.
 */
#include "VelumoCompareStylesControlView.h"

#include <algorithm>
#include <vector>

#include "GraphicsTypes.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IInterfaceColors.h"
#include "ISession.h"
#include "IVelumoCompareStylesData.h"
#include "IWidgetParent.h"
#include "InterfaceFonts.h"
#include "PlugIn.h"
#include "StringDrawing.h"
#include "UIIDs.h"
#include "VelumoGridGeometry.h"
#include "VelumoGridWidgets.h"
#include "VelumoID.h"

namespace {

// Header cells and style names use the bold font (B) and values the regular one (A); each column's
// width is measured in the font its text is drawn with.
constexpr int32 kFontA = kDialogSmallFontId;
constexpr int32 kFontB = kDialogSmallBoldFontId;
constexpr int32 kTopLeftBorderColor = 2;
constexpr int32 kBottomRightBorderColor = 6;
// Header names are already shortened with PMEllipsizeString before drawing, so the header asks the
// draw call for no ellipsis, while row cells still let it cut at the end.
constexpr int32 kHeaderDrawOption = kNoEllipsis;
constexpr int32 kRowDrawOption = kEllipsizeEnd;

struct Rgb {
    int red, green, blue;
};
// Components run 0 to 255; SetColor scales them to 0 to 1 for the port.
constexpr Rgb kHeaderFill{79, 129, 189};
constexpr Rgb kSelectedFill{163, 177, 199};
constexpr Rgb kEvenFill{184, 204, 228};
constexpr Rgb kOddFill{219, 229, 241};
constexpr Rgb kSeparator{255, 255, 255};

void SetColor(IGraphicsPort* port, const Rgb& c) {
    port->setrgbcolor(PMReal(c.red / 255.0), PMReal(c.green / 255.0), PMReal(c.blue / 255.0));
}

void SetColor(IGraphicsPort* port, const RGBColor& c) { port->setrgbcolor(c.red, c.green, c.blue); }

void Line(IGraphicsPort* port, PMReal x1, PMReal y1, PMReal x2, PMReal y2) {
    port->newpath();
    port->moveto(x1, y1);
    port->lineto(x2, y2);
    port->stroke();
}

/// Strokes the two lines from `a` through `b` to `c`.
void Corner(IGraphicsPort* port, const RGBColor& color, const PMPoint& a, const PMPoint& b,
            const PMPoint& c) {
    SetColor(port, color);
    port->newpath();
    port->moveto(a.X(), a.Y());
    port->lineto(b.X(), b.Y());
    port->lineto(c.X(), c.Y());
    port->stroke();
}

/// Draws `text` in `cell`, inset 5 left and right, centred in its height.
void DrawCell(IGraphicsPort* port, const PMString& text, PMRect cell, const InterfaceFontInfo& font,
              int32 justification, int32 option) {
    cell.Inset(5, 0);
    StringUtils::PMDrawString(text, port, cell, font, justification, option, kFalse, kTrue, kFalse);
}

/// Moves `cell` right past itself and gives it `width`, with a white separator at its left edge.
void NextCell(IGraphicsPort* port, PMRect& cell, PMReal width) {
    cell.MoveRel(cell.Width(), 0);
    cell.Right(cell.Left() + width);
    SetColor(port, kSeparator);
    Line(port, cell.Left(), cell.Top(), cell.Left(), cell.Bottom());
}

/// Restores the port's state on every way out of Draw.
class SavedState {
public:
    // Every colour and path change Draw makes comes after this object exists; the only earlier
    // return happens before anything has been drawn.
    explicit SavedState(IGraphicsPort* port) : port_(port) { port_->gsave(); }
    ~SavedState() { port_->grestore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    IGraphicsPort* port_;
};

}  // namespace

void VelumoCompareStylesControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    SavedState saved(port.get());

    ISession* session = PlugInSession();
    InterfacePtr<IInterfaceColors> colors(session, IID_IINTERFACECOLORS);
    InterfacePtr<IInterfaceFonts> fonts(session, IID_IINTERFACEFONTS);
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IVelumoCompareStylesData> data(this, UseDefaultIID());
    // If any of these is missing, nothing at all is drawn, not even the border.
    if (!colors || !fonts || !parent || !data) return;
    const VelumoCompareRows rows = data->GetRows();
    PMRect frame = GetFrame();
    frame.MoveTo(0, 0);

    // A sunken edge: dark top and left, light bottom and right.
    const PMPoint leftBottom(frame.Left(), frame.Bottom()), rightTop(frame.Right(), frame.Top());
    Corner(port.get(), colors->GetRGBColor(kTopLeftBorderColor), leftBottom, frame.LeftTop(), rightTop);
    Corner(port.get(), colors->GetRGBColor(kBottomRightBorderColor), rightTop, frame.RightBottom(),
           leftBottom);

    const InterfaceFontInfo fontA = fonts->GetFont(kFontA);
    const InterfaceFontInfo fontB = fonts->GetFont(kFontB);
    // widths[0] is the style-name column and widths[k + 1] is the k-th value column; codes holds
    // each column's justification, and every column starts out left-justified.
    std::vector<PMReal> widths{50};
    std::vector<int32> codes{kJustifyLeft};
    if (!rows.empty()) {
        // The number of value columns and the header names come from the first row only; values in
        // later rows past that count are dropped by the check in the loop below.
        for (const auto& entry : rows.front().values) {
            // For example, a name 62 wide in bold gives max(50, 72) = 72.
            widths.push_back(std::max(PMReal(50), StringUtils::PMMeasureString(entry.first, fontB) + 10));
            codes.push_back(kJustifyLeft);
        }
    }
    for (const VelumoCompareRow& row : rows) {
        // The name column becomes the widest name plus 20, never less than its starting 50 and
        // never more than 250; a name 300 wide gives 250 and is cut short when drawn.
        widths[0] = std::max(widths[0],
                             std::min(PMReal(250), StringUtils::PMMeasureString(row.styleName, fontB) + 20));
        size_t column = 1;
        for (const auto& entry : row.values) {
            if (column >= widths.size()) break;
            // For example, a header width of 72 and a value 60 wide give min(350, max(72, 85)) =
            // 85; the 350 cap also pulls down a header width above it once any row reaches this
            // column.
            widths[column] =
                std::min(PMReal(350),
                         std::max(widths[column], StringUtils::PMMeasureString(entry.second, fontA) + 25));
            // A column turns right-justified as soon as any row's value starts with a number
            // character, and it stays that way; empty values never decide.
            if (codes[column] == kJustifyLeft && !entry.second.IsEmpty() &&
                velumo::IsNumberCharacter(entry.second[0]))
                codes[column] = kJustifyRight;
            ++column;
        }
    }

    const velumo::GridScrollBars bars = velumo::FindGridScrollBars(this);
    ICounterControlData* vertical = bars.vertical.get();
    ICounterControlData* horizontal = bars.horizontal.get();
    // Without both bars the return comes after only the border has been drawn.
    if (!vertical || !horizontal) return;
    const int32 verticalMax =
        velumo::GridVerticalMaximum(static_cast<int32>(rows.size()), velumo::GridVisibleRows(frame.Height()));
    const int32 horizontalMax = velumo::GridHorizontalMaximum(widths, frame.Width());
    // A maximum is set only when it differs from the bar's current one, except that zero is set
    // again on every draw.
    if (vertical->GetMaximum() != verticalMax || verticalMax == 0) vertical->SetMaximum(verticalMax);
    if (horizontal->GetMaximum() != horizontalMax || horizontalMax == 0)
        horizontal->SetMaximum(horizontalMax);
    // The vertical value is the index of the first row drawn, and the horizontal value is the
    // number of value columns skipped.
    const int32 firstRow = vertical->GetValue();
    const int32 firstColumn = horizontal->GetValue();

    // Inset 1 from the frame so the fill leaves the border lines visible.
    PMRect header(frame.Left() + 1, frame.Top() + 1, frame.Right() - 1,
                  frame.Top() + 1 + velumo::kGridHeaderHeight);
    SetColor(port.get(), kHeaderFill);
    port->rectfill(header);
    PMRect cell(header);
    cell.Right(cell.Left() + widths[0]);
    PMString styleKey(kVelumoStyleKey);
    styleKey.Translate();
    DrawCell(port.get(), styleKey, cell, fontB, kJustifyLeft, kHeaderDrawOption);
    if (!rows.empty()) {
        int32 k = 0;
        for (const auto& entry : rows.front().values) {
            // Skipped columns do not move the cell, so the first shown value column starts right
            // after the name column.
            if (k >= firstColumn) {
                // The + 1 skips the name column's width.
                const PMReal width = widths[static_cast<size_t>(k) + 1];
                NextCell(port.get(), cell, width);
                DrawCell(port.get(),
                         StringUtils::PMEllipsizeString(entry.first, width - 2, fontB, kEllipsizeEnd), cell,
                         fontB, kJustifyLeft, kHeaderDrawOption);
            }
            ++k;
        }
    }

    const int32 selected = data->GetSelectedRow();
    // The first row starts kGridFirstRowOffset below the header's top; with a height of 18 and a
    // pitch of 19, one unit is left unfilled between rows.
    PMRect rowRect(header.Left(), header.Top() + velumo::kGridFirstRowOffset, header.Right(),
                   header.Top() + velumo::kGridFirstRowOffset + velumo::kGridRowHeight);
    // Stands in for an empty value, untranslated.
    const PMString notAvailable("N/A", PMString::kNoTranslate);
    for (int32 i = 0; i < static_cast<int32>(rows.size()); ++i) {
        // rowRect advances only for drawn rows, so row firstRow lands in the first row position.
        if (i < firstRow) continue;
        const VelumoCompareRow& row = rows[static_cast<size_t>(i)];
        // Stripes follow the absolute index i, so a row keeps its colour while scrolling; the
        // selected fill wins, and a selection of -1 matches no row.
        SetColor(port.get(), i == selected ? kSelectedFill : (i % 2 == 0 ? kEvenFill : kOddFill));
        port->rectfill(rowRect);
        PMRect rowCell(rowRect);
        rowCell.Right(rowCell.Left() + widths[0]);
        // The width less 10 matches the 5 + 5 inset that DrawCell applies.
        DrawCell(port.get(),
                 StringUtils::PMEllipsizeString(row.styleName, widths[0] - 10, fontB, kEllipsizeEnd), rowCell,
                 fontB, kJustifyLeft, kRowDrawOption);
        int32 k = 0;
        for (const auto& entry : row.values) {
            const size_t column = static_cast<size_t>(k) + 1;
            if (column >= widths.size()) break;
            if (k >= firstColumn) {
                NextCell(port.get(), rowCell, widths[column]);
                const PMString& value = entry.second.IsEmpty() ? notAvailable : entry.second;
                // Shortened by the bold font's measure, drawn in the regular one.
                DrawCell(port.get(),
                         StringUtils::PMEllipsizeString(value, widths[column] - 5, fontB, kEllipsizeEnd),
                         rowCell, fontA, codes[column], kRowDrawOption);
            }
            ++k;
        }
        rowRect.MoveRel(0, velumo::kGridRowPitch);
    }
}
