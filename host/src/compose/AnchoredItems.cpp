// Page items anchored in text, drawn where composition puts their anchor character.
#include <string>

#include "compose/StoryComposition.h"
#include "layout/IGeometry.h"
#include "layout/Layout.h"
#include "layout/LayoutView.h"
#include "object/InterfacePtr.h"
#include "style/IObjectSettings.h"

namespace pagehost::compose {
namespace {

// The line holding the anchor and the anchor's x on it (frame inner coordinates).
const WaxLine* AnchorLine(const WaxFrame& frame, int32 position, const std::u16string& text, int32 textOffset,
                          double& x) {
    for (const WaxLine& line : frame.lines) {
        const int32 start = frame.textStart + line.start;
        if (position < start || position >= start + line.length) continue;
        for (const WaxRun& run : line.runs) {
            const int32 first = start + run.start;
            if (position < first || position >= first + run.length) continue;
            // The pen moved as the drawing moves it (tabs to their stops, justified spaces).
            x = line.x + run.x;
            size_t tab = 0;
            for (const WaxRun& before : line.runs) {
                if (&before == &run) break;
                for (int32 i = start + before.start; i < start + before.start + before.length; ++i)
                    if (i - textOffset < static_cast<int32>(text.size()) &&
                        text[static_cast<size_t>(i - textOffset)] == u'\t')
                        ++tab;
            }
            RunSetter setter(run.format, line.wordSpacing);
            for (int32 i = first; i < position && i - textOffset < static_cast<int32>(text.size()); ++i) {
                const UTF32TextChar c = text[static_cast<size_t>(i - textOffset)];
                if (c >= 0xDC00 && c <= 0xDFFF) continue;
                if (c == U'\t') {
                    if (tab < line.tabEnds.size()) x = line.x + line.tabEnds[tab++];
                    continue;
                }
                const SetGlyph g = setter.Next(c);
                x += g.advance + (c == U' ' ? line.spaceExtra : g.width > 0 ? line.letterExtra : 0.0);
            }
            return &line;
        }
    }
    return nullptr;
}

// The item's reference point on its box: right side 0, centre 1, left side 2 (and text
// alignment 3, taken as the left side); top 0, centre 1, bottom 2.
double ReferenceX(int32 reference, const PMRect& box) {
    if (reference == 0) return box.Right().GetValue();
    if (reference == 1) return (box.Left() + box.Right()).GetValue() / 2;
    return box.Left().GetValue();
}

double ReferenceY(int32 reference, const PMRect& box) {
    if (reference == 2) return box.Bottom().GetValue();
    if (reference == 1) return (box.Top() + box.Bottom()).GetValue() / 2;
    return box.Top().GetValue();
}

}  // namespace

void DrawAnchoredItem(IDataBase* db, UID item, int32 position, const WaxFrame& frame,
                      const std::u16string& text, int32 textOffset, UID graphicFrame,
                      const PMMatrix& frameToPasteboard, IGraphicsPort* port) {
    double anchorX = 0;
    const WaxLine* line = AnchorLine(frame, position, text, textOffset, anchorX);
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
    InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, item);
    if (!line || !geometry || !transform) return;
    // The item keeps its own rotation, scale and skew; composition gives it its place.
    const PMMatrix own = transform->GetInnerToParentMatrix();
    PMMatrix m(own.A(), own.B(), own.C(), own.D(), 0, 0);
    const PMRect box = geometry->GetBBox(m);
    InterfacePtr<IAnchoredSettings> anchored = InstantiateAs<IAnchoredSettings>(db, item);
    const IAnchoredSettings::Values v = anchored ? anchored->GetValues() : IAnchoredSettings::Values();
    double x = anchorX - box.Left().GetValue(), y = line->baseline - box.Bottom().GetValue();
    if (v.position == 2) {
        // Above the line: at the line's left edge, standing on the line's top.
        x = line->x - box.Left().GetValue();
        y = line->baseline - line->ascent - box.Bottom().GetValue();
    } else if (v.position == 1) {
        // Custom: the item's reference point at the offset from the anchor (or from the column's
        // left edge, the frame's top, when the settings refer to them).
        const double referenceX = v.xRelativeTo == 4 ? anchorX : frame.shape.ColumnLeft(line->column);
        const double referenceY =
            v.yRelativeTo >= 4 ? line->baseline : frame.shape.top + frame.shape.insetTop;
        x = referenceX + v.offset.X().GetValue() - ReferenceX(v.objectHRef, box);
        y = referenceY + v.offset.Y().GetValue() - ReferenceY(v.objectVRef, box);
    }
    m.Translate(x, y);
    m.Concat(frameToPasteboard);
    layout::DrawItemAt(db, item, m, graphicFrame, port);
}

}  // namespace pagehost::compose
