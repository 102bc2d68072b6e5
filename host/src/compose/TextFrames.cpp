// Text frames: the graphic frame (a spline of kind 4), its multi-column item (0xCA12) and the
// column object (0xCA13) that its story's frame list names, and the utilities that lead from one
// to the other.
#include "compose/TextFrames.h"

#include <algorithm>
#include <cmath>

#include "compose/IMultiColumnTextFrame.h"
#include "compose/ITextColumns.h"
#include "compose/ITextUtils.h"
#include "compose/StoryComposition.h"
#include "database/DataInterfaces.h"
#include "document/IDocumentLayer.h"
#include "font/BuiltInFonts.h"
#include "font/IPMFont.h"
#include "graphics/GraphicsRecording.h"
#include "layout/IFrameSettings.h"
#include "layout/IGeometry.h"
#include "layout/ChangeMarks.h"
#include "layout/IHierarchy.h"
#include "layout/ItemPaths.h"
#include "layout/ISpreadLayer.h"
#include "layout/Layout.h"
#include "layout/LayoutIDs.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "text/ITextModel.h"
#include "types/UnicodeClass.h"

namespace pagehost::compose {

// Finds the multi-column item from any of the three parts. A multi-column item answers itself. A
// column (kFrameItemBoss) answers its parent. Any other item answers its first child, but only
// when that child is a multi-column item and the item's IID_IFRAMEKIND value is 4 or 5. A null
// database, an invalid UID, an item without a hierarchy or any other case gives kInvalidUID.
UID MultiColumnItemOf(IDataBase* db, UID item) {
    if (!db || item == kInvalidUID) return kInvalidUID;
    const ClassID cls = db->GetClass(item);
    if (cls == kMultiColumnItemBoss) return item;
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
    if (!h) return kInvalidUID;
    // A column is always made as the multi-column item's child, so its parent is returned without
    // checking its class.
    if (cls == kFrameItemBoss) return h->GetParentUID();
    // The item's first child before its kind: most page items asked (every item of a document
    // checked) are no text frames and have no multi-column item to show.
    const UID first = h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID;
    if (first == kInvalidUID || db->GetClass(first) != kMultiColumnItemBoss) return kInvalidUID;
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    // A missing IID_IFRAMEKIND interface refuses the item just as another kind value does, even
    // when its first child is a multi-column item.
    return kind && (kind->Get() == 4 || kind->Get() == 5) ? first : kInvalidUID;
}

// A column answers itself. Any other part is led to its multi-column item, and that item's first
// child is returned, or kInvalidUID when it has no children.
UID FrameItemOf(IDataBase* db, UID item) {
    if (db && item != kInvalidUID && db->GetClass(item) == kFrameItemBoss) return item;
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, MultiColumnItemOf(db, item));
    return h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID;
}

// Takes the multi-column item's parent, so a graphic frame, its multi-column item and its column
// all lead to the same graphic frame.
UID GraphicFrameOf(IDataBase* db, UID item) {
    const UID mc = MultiColumnItemOf(db, item);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, mc);
    return h ? h->GetParentUID() : kInvalidUID;
}

namespace {

// An item and, after it, its members at any depth: the order in which they stack.
void AddStacked(IDataBase* db, UID item, std::vector<UID>& out) {
    out.push_back(item);
    // Only groups are descended into; the members of nested groups follow their group depth-first.
    if (db->GetClass(item) != kGroupItemBoss) return;
    if (InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item))
        for (const UID member : h->GetChildren()) AddStacked(db, member, out);
}

// A closed path as a polygon, its curves followed in straight steps.
std::vector<std::pair<double, double>> Polygon(const ItemPath& path, const PMMatrix& m) {
    // Each curved segment adds seven points between its anchors, and a straight one adds only its
    // start anchor. A closed path of four curved segments therefore gives 4 + 4 × 7 = 32 points.
    constexpr int kCurveSteps = 8;
    std::vector<std::pair<double, double>> out;
    const size_t n = path.points.size();
    const auto add = [&](const PMPoint& p) {
        const PMPoint q = m.Transform(p);
        out.emplace_back(q.X().GetValue(), q.Y().GetValue());
    };
    for (size_t i = 0; i < n; ++i) {
        const PathPoint& a = path.points[i];
        // The modulo makes the last point's segment run back to the first, which closes the
        // polygon.
        const PathPoint& b = path.points[(i + 1) % n];
        add(a.anchor);
        // Both handles resting on their anchors mark a straight segment; the next anchor, added in
        // the following pass, ends it.
        if (a.right == a.anchor && b.left == b.anchor) continue;
        for (int step = 1; step < kCurveSteps; ++step) {
            // t runs from 1/8 to 7/8; t = 0 and t = 1 are the anchors themselves, which are added
            // in their own passes.
            const double t = static_cast<double>(step) / kCurveSteps, u = 1.0 - t;
            // The cubic Bézier in Bernstein form over anchor a, a's right handle, b's left handle
            // and anchor b. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
            const auto at = [&](PMReal p0, PMReal p1, PMReal p2, PMReal p3) {
                return u * u * u * p0.GetValue() + 3 * u * u * t * p1.GetValue() +
                       3 * u * t * t * p2.GetValue() + t * t * t * p3.GetValue();
            };
            add(PMPoint(at(a.anchor.X(), a.right.X(), b.left.X(), b.anchor.X()),
                        at(a.anchor.Y(), a.right.Y(), b.left.Y(), b.anchor.Y())));
        }
    }
    return out;
}

bool Overlap(const PMRect& a, const PMRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
}

// The wrap areas of the page items that stack above graphic frame `frame` on its spread and reach
// over it, in the frame's inner coordinates; in `wrappers` those items.
std::vector<WrapArea> WrapAreasOver(IDataBase* db, UID frame, std::vector<UID>* wrappers,
                                    SpreadStacks& stacks) {
    std::vector<WrapArea> areas;
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, frame);
    InterfacePtr<ITransform> frameTransform = InstantiateAs<ITransform>(db, frame);
    InterfacePtr<IGeometry> frameGeometry = InstantiateAs<IGeometry>(db, frame);
    InterfacePtr<IHierarchy> spread = InstantiateAs<IHierarchy>(db, h ? h->GetSpreadUID() : kInvalidUID);
    // Without the frame's spread, transform or geometry there is nothing to measure against, and
    // the frame gets no wraps.
    if (!spread || !frameTransform || !frameGeometry) return areas;
    const PMMatrix frameToPasteboard = frameTransform->GetInnerToPasteboardMatrix();
    PMMatrix pasteboardToFrame = frameToPasteboard;
    // pasteboardToFrame brings the wrappers' points into the frame's inner coordinates. A frame
    // matrix that cannot be inverted ends with no wraps.
    if (!pasteboardToFrame.Invert()) return areas;
    // Kept in pasteboard coordinates, the space in which each wrapper's box is measured below.
    const PMRect frameBounds = frameGeometry->GetBBox(frameToPasteboard);
    // The stack is built once per spread and cached in `stacks`, so shaping many frames of one
    // spread walks it only once.
    const SpreadStacks::Stack& stack = stacks.Of(db, h->GetSpreadUID());
    const auto self = stack.place.find(frame.Get());
    // A frame missing from its spread's stack order has nothing above it, so it gets no wraps.
    if (self == stack.place.end()) return areas;
    // `wrapping` rises by place, so this binary search finds the first wrapper placed after the
    // frame. The frame itself is excluded even when it wraps. For example, with the frame at place
    // 5 and wrappers at places 2, 5 and 9, the walk starts at 9.
    const auto above =
        std::upper_bound(stack.wrapping.begin(), stack.wrapping.end(), self->second,
                         [](size_t place, const std::pair<size_t, UID>& item) { return place < item.first; });
    for (auto at = above; at != stack.wrapping.end(); ++at) {
        const UID* it = &at->second;
        InterfacePtr<ITextWrap> wrap = InstantiateAs<ITextWrap>(db, *it);
        if (!wrap || wrap->GetMode() == ITextWrap::kNone) continue;
        InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, *it);
        InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, *it);
        if (!transform || !geometry) continue;
        const ITextWrap::Values v = wrap->GetValues();
        const PMMatrix toPasteboard = transform->GetInnerToPasteboardMatrix();
        const PMRect box = geometry->GetBBox(toPasteboard);
        // Each side of the box is pushed out by its own offset. A box spanning 100 to 200 across,
        // with a left offset of 6 and a right offset of 4, grows to 94 to 204.
        const PMRect grown(box.Left() - v.offsets[ITextWrap::kLeft], box.Top() - v.offsets[ITextWrap::kTop],
                           box.Right() + v.offsets[ITextWrap::kRight],
                           box.Bottom() + v.offsets[ITextWrap::kBottom]);
        // For contour wrap the top offset serves as a reach on every side, and a negative value is
        // clamped to 0. In every other mode the reach is 0, so `near` equals `grown`.
        const PMReal reach =
            v.mode == ITextWrap::kContour ? std::max(PMReal(0), v.offsets[ITextWrap::kTop]) : PMReal(0);
        const PMRect near(grown.Left() - reach, grown.Top() - reach, grown.Right() + reach,
                          grown.Bottom() + reach);
        // An item counts as over the frame only when its widened box overlaps the frame's bounding
        // box in pasteboard coordinates.
        if (!Overlap(near, frameBounds)) continue;
        if (wrappers) wrappers->push_back(*it);
        WrapArea area;
        // A jump object gives kJump and next column gives kNextColumn; every other mode, contour
        // included, gives kBesides.
        area.kind = v.mode == ITextWrap::kJumpObject   ? WrapArea::kJump
                    : v.mode == ITextWrap::kNextColumn ? WrapArea::kNextColumn
                                                       : WrapArea::kBesides;
        // wrapSide values 1, 2 and 5 are passed through as they are; any other value becomes
        // kBothSides.
        area.side = v.wrapSide == 1 || v.wrapSide == 2 || v.wrapSide == 5 ? v.wrapSide : WrapArea::kBothSides;
        std::vector<ItemPath> paths;
        // Only contour wrap reads the item's own paths. In other modes `paths` stays empty and the
        // item falls through to the box below.
        if (v.mode == ITextWrap::kContour) paths = layout::OwnPaths(db, *it);
        bool shaped = false;
        for (const ItemPath& path : paths) {
            // Each closed path with at least three points becomes an area of its own that shares
            // the item's kind and side; open or smaller paths are skipped.
            if (!path.closed || path.points.size() < 3) continue;
            WrapArea shape = area;
            PMMatrix toFrame = toPasteboard;
            // The item's inner-to-pasteboard matrix is joined with pasteboardToFrame, so the
            // outline comes out in the frame's inner coordinates.
            toFrame.Concat(pasteboardToFrame);
            shape.outline = Polygon(path, toFrame);
            // The outline is not widened; the reach is carried beside it in `offset`.
            shape.offset = reach.GetValue();
            areas.push_back(std::move(shape));
            shaped = true;
        }
        // An item with at least one usable closed path adds no box area.
        if (shaped) continue;
        // The bounding box (an object shape without a closed path of its own too), offsets included.
        const PMRect r = v.mode == ITextWrap::kContour ? near : grown;
        // Each corner is mapped on its own, so under rotation or skew the outline is a
        // quadrilateral in frame coordinates rather than an axis-aligned box.
        for (const PMPoint& corner : {PMPoint(r.Left(), r.Top()), PMPoint(r.Right(), r.Top()),
                                      PMPoint(r.Right(), r.Bottom()), PMPoint(r.Left(), r.Bottom())}) {
            const PMPoint p = pasteboardToFrame.Transform(corner);
            area.outline.emplace_back(p.X().GetValue(), p.Y().GetValue());
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

}  // namespace

// The spread is walked once, layer by layer and through each layer's items in order, with groups
// expanded by AddStacked. `place` holds each UID's index, and `wrapping` holds the (index, UID)
// pairs of items whose wrap mode is not none. Later calls return the cached stack unchanged, so
// the result reflects the spread as it was at the first request.
const SpreadStacks::Stack& SpreadStacks::Of(IDataBase* db, UID spread) {
    const auto known = spreads_.find(spread.Get());
    if (known != spreads_.end()) return known->second;
    Stack& stack = spreads_[spread.Get()];
    std::vector<UID> stacked;
    if (InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread)) {
        for (const UID layer : h->GetChildren()) {
            InterfacePtr<IHierarchy> items = InstantiateAs<IHierarchy>(db, layer);
            if (items)
                for (const UID item : items->GetChildren()) AddStacked(db, item, stacked);
        }
    }
    stack.place.reserve(stacked.size());
    for (size_t i = 0; i < stacked.size(); ++i) {
        stack.place.emplace(stacked[i].Get(), i);  // an item listed twice keeps its first place
        InterfacePtr<ITextWrap> wrap = InstantiateAs<ITextWrap>(db, stacked[i]);
        // Entries are added in rising index order, which keeps `wrapping` sorted for the
        // upper_bound in WrapAreasOver.
        if (wrap && wrap->GetMode() != ITextWrap::kNone) stack.wrapping.emplace_back(i, stacked[i]);
    }
    return stack;
}

// Fills a FrameShape from the graphic frame's path bounds and inset and from the multi-column
// item's options and wraps. Any part whose interface is missing keeps FrameShape's defaults.
FrameShape ShapeOf(IDataBase* db, UID frameItem, std::vector<UID>* wrappers, SpreadStacks* stacks) {
    FrameShape shape;
    const UID frame = GraphicFrameOf(db, frameItem);
    if (InterfacePtr<IGeometry> g = InstantiateAs<IGeometry>(db, frame)) {
        const PMRect r = g->GetPathBoundingBox();
        shape.left = r.Left().GetValue();
        shape.top = r.Top().GetValue();
        shape.right = r.Right().GetValue();
        shape.bottom = r.Bottom().GetValue();
    }
    if (InterfacePtr<IFrameInset> inset = InstantiateAs<IFrameInset>(db, frame)) {
        const PMRect i = inset->GetInset();
        shape.insetLeft = i.Left().GetValue();
        shape.insetTop = i.Top().GetValue();
        shape.insetRight = i.Right().GetValue();
        shape.insetBottom = i.Bottom().GetValue();
    }
    if (InterfacePtr<IMultiColumnTextFrame> mc =
            InstantiateAs<IMultiColumnTextFrame>(db, MultiColumnItemOf(db, frameItem))) {
        shape.columns = mc->GetOptions().columns;
        shape.gutter = mc->GetOptions().gutter.GetValue();
        shape.firstBaselineOffset = mc->GetOptions().firstBaselineOffset;
        // A negative first-baseline minimum is clamped to 0.
        shape.firstBaselineMin = std::max(0.0, mc->GetOptions().firstBaselineMin.GetValue());
        // With ignoreTextWrap set, `wraps` stays empty and `wrappers` is left untouched.
        if (!mc->GetOptions().ignoreTextWrap) {
            // With no `stacks` given, a local cache is made and dropped, so every such call walks
            // the spread again; callers that shape many frames pass one in.
            SpreadStacks own;
            shape.wraps = WrapAreasOver(db, frame, wrappers, stacks ? *stacks : own);
        }
    }
    return shape;
}

bool MakeTextFrameContent(IDataBase* db, UID frame, UID story) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, frame);
    if (!h) return false;
    const UID mc = db->NewUID(kMultiColumnItemBoss);
    const UID column = db->NewUID(kFrameItemBoss);
    InterfacePtr<IHierarchy> mch = InstantiateAs<IHierarchy>(db, mc);
    InterfacePtr<IHierarchy> ch = InstantiateAs<IHierarchy>(db, column);
    if (!mch || !ch) return false;
    // Both ends of each parent-child link are set by hand, child to parent and parent to child.
    mch->SetParentUID(frame);
    // Index 0 makes the multi-column item the frame's first child, which is the only child
    // MultiColumnItemOf looks at.
    h->AddChild(mc, 0);
    ch->SetParentUID(mc);
    mch->AddChild(column);
    InterfacePtr<IMultiColumnTextFrame> item = InstantiateAs<IMultiColumnTextFrame>(db, mc);
    if (!item) return false;
    // Linking the story goes through SetTextModelUID, which also notes a layout change.
    item->SetTextModelUID(story);
    return true;
}

UID AddTextFrameParts(IDataBase* db, UID frame, UID story) {
    // Returns the frame itself on success, so MakeTextFrame can pass through the UID that
    // layout::MakeItem made; it returns kInvalidUID otherwise.
    return MakeTextFrameContent(db, frame, story) ? frame : kInvalidUID;
}

UID MakeTextFrame(IDataBase* db, UID parent, const PMRect& spreadBounds, UID story) {
    // Makes a spline of kind 4 under `parent` at the given spread bounds, then adds the
    // multi-column item, the column and the story link.
    return AddTextFrameParts(db, layout::MakeItem(db, parent, kSplineItemBoss, spreadBounds, 4), story);
}

namespace {

// The outline look-alike of a built-in face, found with fontconfig when a page is drawn: the
// families' own names are the library's, no installed font bears them.
graphics::GlyphFace LookalikeOf(const font::BuiltInFace& face) {
    graphics::GlyphFace look;
    // An outline face is drawn from its own family.
    if (face.IsOutline()) look.family = face.DrawnFamily();
    if (face.Family() == "Brask") look.family = "serif";
    if (face.Family() == "Lintel Mono" || face.Family() == "Quill Bitmap") look.family = "monospace";
    look.bold = face.IsBold();
    look.italic = face.IsItalic();
    return look;
}

// Characters that leave no ink: spaces, tabs and line ends, the anchor character (the item
// anchored there draws itself) and the invisible format characters.
bool Invisible(UTF32TextChar c) {
    return UnicodeClass::IsWhiteSpace(c) || c == 0xFFFC || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
           c == 0xFEFF;
}

// Fills the space a tab leaves, from `from` to `to` (frame coordinates), with its stop's
// leader set in the tab's run: whole repeats of the leader only, at multiples of its width
// from the line's origin, so the leaders of lines one above the other line up. Only the stretch
// of the line's own width is filled: a stop far beyond the frame costs no more than the repeats
// that can be seen.
void DrawLeader(IGraphicsPort* port, const WaxLine& line, const WaxRun& run, const graphics::GlyphFace& look,
                const std::string& leader, double from, double to) {
    // The leader is set as UTF-16 units, and surrogate units are skipped, so a leader character
    // outside the BMP is dropped.
    const std::u16string units = PMString(leader.c_str(), PMString::kNoTranslate).GetUTF16();
    std::vector<SetGlyph> glyphs;
    RunSetter setter(run.format, line.wordSpacing);
    double width = 0.0;
    for (const char16_t u : units) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        glyphs.push_back(setter.Next(u));
        width += glyphs.back().advance;
    }
    // A leader with no width draws nothing; this check also keeps the loop below from dividing by
    // zero.
    if (!(width > 0.0)) return;
    // The fill is clamped to the line's span: `from` no earlier than line.x and `to` no later than
    // line.x + line.width.
    from = std::max(from, line.x);
    to = std::min(to, line.x + line.width);
    if (!(to > from)) return;
    const font::BuiltInFace& face = *run.format.face;
    const double vertical = run.format.verticalScale;
    // Starts at the first multiple of `width` from line.x that is at or past `from`, and stops
    // before a repeat that would cross `to`. The 1e-6 absorbs rounding. With line.x 10, width 4,
    // from 17 and to 30, (17 − 10)/4 = 1.75 rounds up to 2, so repeats fall at 18, 22 and 26.
    for (double x = line.x + std::ceil((from - line.x) / width - 1e-6) * width; x + width <= to + 1e-6;
         x += width) {
        double at = x;
        for (const SetGlyph& g : glyphs) {
            // Leader glyphs skip invisible and zero-width characters exactly as the line's text
            // does.
            if (!Invisible(g.shown) && g.width > 0)
                graphics::ShowGlyph(port, std::u16string(1, static_cast<char16_t>(g.shown)), at,
                                    line.baseline - g.rise, g.width, g.size,
                                    face.Ascent() * g.size * vertical, face.Descent() * g.size * vertical,
                                    look);
            at += g.advance;
        }
    }
}

// The underline and strikethrough of a run's text from `left` to `right`, each in its colour, at
// its weight and offset in points where it has them, else at the face's own position and
// thickness for the run's size. Leaves the port in the run's fill colour.
void DrawRules(IGraphicsPort* port, const CharFormat& format, double left, double right, double baseline) {
    // When there is no width or neither rule is on, the function returns before any drawing.
    if (!(right > left) || (!format.underline.on && !format.strikethrough.on)) return;
    const font::BuiltInFace& face = *format.face;
    // Face-relative positions and thicknesses are scaled by the size times the vertical scale, and
    // the rules follow the run's baseline shift.
    const double size = format.size * format.verticalScale;
    const double base = baseline - format.baselineShift;
    // `up`: the rule's own offset measured upwards from the baseline (strikethrough) or down.
    const auto rule = [&](const TextRule& r, double facePosition, double faceThickness, bool up) {
        // An offset above kFaceRuleOffset is the rule's own, in points: used as given for
        // strikethrough and negated for underline. Otherwise the face's position is scaled by
        // size. A face underline position of −0.1 at size 10 gives middle = −1, which centres the
        // rule at base + 1.
        const double middle = r.offset > kFaceRuleOffset ? (up ? r.offset : -r.offset) : facePosition * size;
        // A negative weight takes the face's thickness times size, but no less than 0.25. A
        // thickness of 0.05 at size 4 gives 0.2, raised to 0.25, so half is 0.125.
        const double half = (r.weight >= 0 ? r.weight : std::max(faceThickness * size, 0.25)) / 2;
        if (!(half > 0)) return;
        port->setrgbcolor(r.red, r.green, r.blue);
        port->rectfill(PMRect(left, base - middle - half, right, base - middle + half));
    };
    if (format.underline.on)
        rule(format.underline, face.UnderlinePosition(), face.UnderlineThickness(), false);
    if (format.strikethrough.on)
        rule(format.strikethrough, face.StrikePosition(), face.StrikeThickness(), true);
    port->setrgbcolor(format.red, format.green, format.blue);
}

}  // namespace

// Draws between gsave and grestore, with frameToPasteboard concatenated so that all positions are
// in frame coordinates. Each character's index into `text` is frameTextStart + line.start +
// run.start − textOffset, so `text` starts at story offset textOffset. A run's characters are set
// one by one and advance x; its rules are drawn after it.
void DrawLines(IGraphicsPort* port, const PMMatrix& frameToPasteboard, const std::vector<WaxLine>& lines,
               int32 frameTextStart, const std::u16string& text, int32 textOffset) {
    port->gsave();
    port->concat(frameToPasteboard);
    for (const WaxLine& line : lines) {
        // The tab count belongs to the line, not the run, so tabEnds and tabLeaders are used in
        // order across all of a line's runs.
        size_t tab = 0;
        for (const WaxRun& run : line.runs) {
            port->setrgbcolor(run.format.red, run.format.green, run.format.blue);
            const font::BuiltInFace& face = *run.format.face;
            const graphics::GlyphFace look = LookalikeOf(face);
            RunSetter setter(run.format, line.wordSpacing);
            double x = line.x + run.x;
            const double runLeft = x;
            double inkEnd = x;  // past the run's last character other than spaces and ends
            const int32 first = frameTextStart + line.start + run.start - textOffset;
            // The loop also stops at the end of `text`, so a run reaching past it draws only the
            // characters that are there.
            for (int32 i = first; i < first + run.length && i < static_cast<int32>(text.size()); ++i) {
                UTF32TextChar c = text[static_cast<size_t>(i)];
                // A low surrogate is skipped because it is read together with its high surrogate;
                // a low surrogate with no high one before it is dropped as well.
                if (c >= 0xDC00 && c <= 0xDFFF) continue;  // the second half of a pair
                const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < static_cast<int32>(text.size());
                // A high unit 0xD800 + h followed by a low unit 0xDC00 + l gives 0x10000 + h ×
                // 1024 + l. A high surrogate at the very end of the text is left unpaired.
                if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[static_cast<size_t>(i) + 1] - 0xDC00);
                if (c == U'\t') {
                    // A leader is drawn only when this tab has both a non-empty leader and an end.
                    // A tab past the known ends moves nothing and leaves the tab count where it
                    // is.
                    if (tab < line.tabLeaders.size() && !line.tabLeaders[tab].empty() &&
                        tab < line.tabEnds.size())
                        DrawLeader(port, line, run, look, line.tabLeaders[tab], x,
                                   line.x + line.tabEnds[tab]);
                    if (tab < line.tabEnds.size()) x = line.x + line.tabEnds[tab++];
                    continue;
                }
                const SetGlyph g = setter.Next(c);
                // Anchor characters stand for the items anchored there, which draw themselves;
                // spaces and the invisible format characters draw nothing.
                if (!Invisible(c) && g.width > 0) {
                    std::u16string shown;
                    // When the setter keeps the character, its own one or two units are shown. A
                    // BMP substitute is shown in their place, and a substitute outside the BMP
                    // leaves `shown` empty.
                    if (g.shown == c) {
                        shown = text.substr(static_cast<size_t>(i), pair ? 2 : 1);
                    } else if (g.shown < 0x10000) {
                        shown.push_back(static_cast<char16_t>(g.shown));
                    }
                    const double vertical = run.format.verticalScale;
                    // A character the run's face lacks is drawn from an installed face that has it.
                    const font::BuiltInFace* other =
                        face.IsOutline() ? font::FallbackFaceFor(face, g.shown) : nullptr;
                    graphics::ShowGlyph(port, shown, x, line.baseline - g.rise, g.width, g.size,
                                        face.Ascent() * g.size * vertical, face.Descent() * g.size * vertical,
                                        other ? LookalikeOf(*other) : look);
                }
                // Spaces take the line's spaceExtra and other characters with width take
                // letterExtra; zero-width characters take nothing extra.
                x += g.advance + (c == U' ' ? line.spaceExtra : g.width > 0 ? line.letterExtra : 0.0);
                if (!UnicodeClass::IsWhiteSpace(c)) inkEnd = x;
            }
            // The rules run from the run's start to inkEnd. A run of only white space has inkEnd
            // equal to runLeft, so DrawRules draws nothing for it.
            DrawRules(port, run.format, runLeft, inkEnd, line.baseline);
        }
    }
    port->grestore();
}

namespace {

constexpr ImplementationID kMultiColumnTextFrameImpl{0x3B001};
constexpr ImplementationID kTextColumnsImpl{0x3B002};
constexpr ImplementationID kTextUtilsImpl{0x3B003};
constexpr ImplementationID kTextFrameUtilsImpl{0x3B004};

// Stores the story UID and the frame options, which are persisted by ReadWrite. The text start and
// span are not stored; they are composed for the item's first column each time they are asked for.
class MultiColumnTextFrame : public CPMUnknown<IMultiColumnTextFrame> {
public:
    explicit MultiColumnTextFrame(IPMUnknown* boss) : CPMUnknown<IMultiColumnTextFrame>(boss) {}

    UID GetTextModelUID() const override { return story_; }
    int32 GetTextStart() const override {
        int32 start = 0, span = 0;
        // GetTextStart and GetTextSpan each call ComposedRange, so asking for both computes the
        // range twice.
        ComposedRange(::GetDataBase(this), story_, GetFrameItemUID(), start, span);
        return start;
    }
    int32 GetTextSpan() const override {
        int32 start = 0, span = 0;
        ComposedRange(::GetDataBase(this), story_, GetFrameItemUID(), start, span);
        return span;
    }
    UID GetFrameItemUID() const override { return FrameItemOf(::GetDataBase(this), ::GetUID(this)); }
    void SetTextModelUID(UID story) override {
        // Follows the same sequence as SetOptions: PreDirty, then the assignment, then a layout
        // change note.
        PreDirty();
        story_ = story;
        layout::NoteLayoutChange(this);
    }
    const TextFrameOptions& GetOptions() const override { return options_; }
    void SetOptions(const TextFrameOptions& options) override {
        PreDirty();
        options_ = options;
        layout::NoteLayoutChange(this);
    }

    // Fields are written and read in this one fixed order, so reordering them would misread
    // streams already written. After a read, the layout is told of the change.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferID(story_);
        s->XferInt32(options_.columns);
        s->XferInt32(options_.verticalJustification);
        s->XferReal(options_.gutter);
        s->XferReal(options_.firstBaselineMin);
        s->XferBool(options_.fixedColumnWidth);
        s->XferBool(options_.ignoreTextWrap);
        s->XferInt32(options_.firstBaselineOffset);
        if (s->IsReading()) layout::NoteLayoutChange(this);
    }

private:
    UID story_;
    TextFrameOptions options_;
};
CREATE_PERSIST_PMINTERFACE(MultiColumnTextFrame, kMultiColumnTextFrameImpl);

class TextColumns : public CPMUnknown<ITextColumns> {
public:
    // Stores nothing of its own; every answer is worked out from its own UID through
    // MultiColumnItemOf and GraphicFrameOf.
    explicit TextColumns(IPMUnknown* boss) : CPMUnknown<ITextColumns>(boss) {}

    UID GetTextModelUID() const override {
        InterfacePtr<IMultiColumnTextFrame> mc =
            InstantiateAs<IMultiColumnTextFrame>(::GetDataBase(this), GetMultiColumnItemUID());
        return mc ? mc->GetTextModelUID() : kInvalidUID;
    }
    UID GetMultiColumnItemUID() const override {
        return MultiColumnItemOf(::GetDataBase(this), ::GetUID(this));
    }
    UID GetGraphicFrameUID() const override { return GraphicFrameOf(::GetDataBase(this), ::GetUID(this)); }
    // Locked only through the chain graphic frame, spread layer, document layer; a missing link
    // anywhere gives kFalse.
    bool16 IsOnLockedLayer() const override {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, GetGraphicFrameUID());
        InterfacePtr<ISpreadLayer> spreadLayer =
            InstantiateAs<ISpreadLayer>(db, h ? h->GetLayerUID() : kInvalidUID);
        InterfacePtr<IDocumentLayer> layer =
            InstantiateAs<IDocumentLayer>(db, spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID);
        return layer && layer->IsLocked() ? kTrue : kFalse;
    }
    PMMatrix GetInnerToPasteboardMatrix() const override {
        InterfacePtr<ITransform> transform =
            InstantiateAs<ITransform>(::GetDataBase(this), GetGraphicFrameUID());
        // A graphic frame without a transform gives a default-constructed PMMatrix.
        return transform ? transform->GetInnerToPasteboardMatrix() : PMMatrix();
    }
    bool16 GetLastLineBottom(PMReal& bottom) const override {
        const WaxFrame* frame = ComposedFrame(::GetDataBase(this), GetTextModelUID(), ::GetUID(this));
        if (!frame || frame->lines.empty()) return kFalse;
        // The last line's baseline plus its descent: a baseline of 100 with a descent of 3 gives
        // 103. An uncomposed or empty frame gives kFalse and leaves `bottom` unset.
        bottom = frame->lines.back().baseline + frame->lines.back().descent;
        return kTrue;
    }
    bool16 HoldsStoryEnd() const override {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, GetTextModelUID());
        // The frame is read before anything composes the story again.
        const WaxFrame* frame = ComposedFrame(db, GetTextModelUID(), ::GetUID(this));
        if (!frame || !model || frame->textSpan <= 0) return kFalse;
        const int32 last = model->TotalLength() - 1;
        // The story's last character must fall in [textStart, textStart + textSpan). With a story
        // of length 50, the last index is 49, so a frame starting at 40 with a span of 10 holds
        // it. An empty story gives −1, which no frame holds.
        return last >= frame->textStart && last < frame->textStart + frame->textSpan ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(TextColumns, kTextColumnsImpl);

class TextFrameUtils : public CPMUnknown<ITextFrameUtils> {
public:
    explicit TextFrameUtils(IPMUnknown* boss) : CPMUnknown<ITextFrameUtils>(boss) {}
    UID GetTextFrameUID(const UIDRef& item, int32 option) const override {
        // Only option 0 is answered, with the multi-column item; any other option gives
        // kInvalidUID.
        return option == 0 ? MultiColumnItemOf(item.GetDataBase(), item.GetUID()) : kInvalidUID;
    }
};
CREATE_PMINTERFACE(TextFrameUtils, kTextFrameUtilsImpl);

}  // namespace
}  // namespace pagehost::compose
