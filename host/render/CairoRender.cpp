// Drawing widget trees and recordings with cairo. Text is laid out glyph by glyph with the
// interface fonts' fixed advances, so a picture shows texts exactly where the recordings (and
// the tests) say they are, whatever typeface the machine has.
#include "CairoDrawing.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "ui/IControlView.h"
#include "graphics/IGraphicsPort.h"
#include "graphics/IInterfaceColors.h"
#include "graphics/IViewPort.h"
#include "graphics/InterfaceFonts.h"
#include "object/InterfacePtr.h"
#include "graphics/PNGArt.h"
#include "graphics/TextWrap.h"
#include "resource/WidgetKinds.h"
#include "types/SafeFile.h"

namespace pagehost::graphics::cairo {
namespace {

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// cairo takes plain doubles, so every PMReal is turned into one where it is handed to cairo.
double D(PMReal r) { return r.ToDouble(); }

// The components go to cairo unchanged, which reads them in its 0..1 range.
void SetColor(cairo_t* cr, const RGBColor& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, D(c.red), D(c.green), D(c.blue), alpha);
}
void SetColor(cairo_t* cr, int32 interfaceIndex) { SetColor(cr, InterfaceColor(interfaceIndex)); }

// PMMatrix's A, B, C, D and translations map, in that order, to cairo's xx, yx, xy, yy, x0 and y0.
cairo_matrix_t ToCairo(const PMMatrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, D(m.A()), D(m.B()), D(m.C()), D(m.D()), D(m.GetXTranslation()),
                      D(m.GetYTranslation()));
    return c;
}

// The faces of the installed outline fonts matching each GlyphFace, made once and kept for the
// process (handed back at exit with the other font caches).
std::map<std::string, cairo_font_face_t*>& OutlineFaces() {
    // Never destroyed: the handing back at exit may come after static objects are gone.
    static auto* found = new std::map<std::string, cairo_font_face_t*>();
    // One map for the whole process: every OutlineFace lookup and the exit handler share it.
    return *found;
}

// cairo and fontconfig keep font caches for the life of the process; handing them back at exit
// keeps the leak checkers of the test builds quiet about memory that is not lost.
void ReleaseFontCachesAtExit() {
    // ShowText and OutlineFace call this on every use; the flag makes the exit handler registered
    // only once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] {
        // The cached faces are destroyed before cairo's static data is reset and fontconfig is
        // finalised.
        for (auto& [key, face] : OutlineFaces()) cairo_font_face_destroy(face);
        // Emptied so the map keeps no pointers to destroyed faces.
        OutlineFaces().clear();
        cairo_debug_reset_static_data();
        FcFini();
    });
}

// Draws `text` with its baseline at (x, y) in the current user space, glyph by glyph.
void ShowText(cairo_t* cr, const std::u16string& text, double x, double y, const InterfaceFontInfo& font,
              double size) {
    // An invalid interface font or an empty text draws nothing.
    if (!font.IsValid() || text.empty()) return;
    ReleaseFontCachesAtExit();
    // The glyphs' shapes come from this one family, made bold or italic as the font says; where
    // each glyph stands comes only from the interface font's advances.
    cairo_select_font_face(cr, "DejaVu Sans",
                           font.IsItalic() ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.IsBold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    // The font's advances are for its own point size; the ratio scales them to the size drawn. For
    // example, a 10-point font drawn at 12 gives 1.2; a font with no point size keeps its advances
    // as they are.
    const double ratio = font.GetPointSize() > 0.0 ? size / D(font.GetPointSize()) : 1.0;
    for (size_t i = 0; i < text.size(); ++i) {
        UTF32TextChar c = text[i];
        std::u16string units(1, text[i]);
        // A high surrogate with a unit after it is taken as a pair: one code point, with both
        // units shown together. For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            units += text[++i];
        }
        // The advance is the interface font's for the whole code point, not the advance of the
        // drawn face.
        const double advance = D(font.GetAdvance(c)) * ratio;
        // A space draws nothing but still moves x by its advance.
        if (c != U' ') {
            // Squeeze a glyph wider than its fixed advance so that neighbours never overlap.
            std::string utf8 = PMString(units).GetUTF8String();
            cairo_text_extents_t ext;
            cairo_text_extents(cr, utf8.c_str(), &ext);
            // Saved and restored around each glyph, so the translation and squeeze never build up
            // from one glyph to the next.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Only a glyph wider than its cell is narrowed; a narrower one is drawn at its own
            // width, starting at the cell's left. For example, a glyph 8 wide in a cell of 6 is
            // scaled by 0.75 across.
            if (ext.x_advance > advance && ext.x_advance > 0.0) cairo_scale(cr, advance / ext.x_advance, 1.0);
            cairo_move_to(cr, 0.0, 0.0);
            cairo_show_text(cr, utf8.c_str());
            cairo_restore(cr);
        }
        // x moves by the fixed advance whatever the glyph's own width, so texts stand where the
        // recordings measured them.
        x += advance;
    }
}

// A face of the installed outline font matching `face` as fontconfig finds it; null when the
// machine has none (no fonts, or only bitmap ones). Looked up once per face. The face is made
// from the matched file with the settings fontconfig gives it at its default size, so that
// every size is drawn with the same settings: a face cairo resolves by name takes the settings
// of the size it is first drawn at (fontconfig turns hinting off for small sizes of some
// families) and keeps them, and a picture would then depend on what the process drew before.
cairo_font_face_t* OutlineFace(const GlyphFace& face) {
    auto& found = OutlineFaces();
    // The key joins the family with the bold and italic flags: "Sans/bi" for bold italic, "Sans/b"
    // for bold, "Sans/i" for italic, "Sans/" for regular.
    const std::string key = face.family + (face.bold ? "/b" : "/") + (face.italic ? "i" : "");
    const auto known = found.find(key);
    // A face found missing is cached as null too, so fontconfig is asked once per key either way.
    if (known != found.end()) return known->second;
    ReleaseFontCachesAtExit();
    cairo_font_face_t* made = nullptr;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.family.c_str()))) {
        FcPatternAddInteger(pattern, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // The configuration's and the default substitutions fill in the pattern before matching,
        // as fontconfig's matching expects.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcBool outline = FcFalse;
            FcChar8* file = nullptr;
            // Only an outline font that has a file is taken; a bitmap match leaves made null, and
            // DrawGlyph then fills a box instead.
            if (FcPatternGetBool(match, FC_OUTLINE, 0, &outline) == FcResultMatch && outline &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                made = cairo_ft_font_face_create_for_pattern(match);
                // A face cairo could not make is released and counted as none.
                if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
                    cairo_font_face_destroy(made);
                    made = nullptr;
                }
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // Stores the result, null included, and returns the stored value.
    return found.emplace(key, made).first->second;
}

// A glyph of a document's text in its box (x, baseline, advance, ascent, descent): the outline
// glyph squeezed or stretched to the advance and scaled so that the font's ascent and descent
// fit the face's, clipped to the box so that ink never spills onto a neighbour.
void DrawGlyph(cairo_t* cr, const GraphicsOp& op) {
    const auto& a = op.args;
    // The arguments are the glyph's box: its left x, its baseline y, its advance as the width, and
    // the ascent above and descent below the baseline.
    const double x = D(a[0]), y = D(a[1]), width = D(a[2]), ascent = D(a[3]), descent = D(a[4]);
    const double size = D(op.fontSize);
    const std::u16string& units = op.text.GetUTF16();
    // Nothing is drawn for an empty text, a box without width or a size of zero or less.
    if (units.empty() || width <= 0.0 || size <= 0.0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    SetColor(cr, op.color, D(op.opacity));
    cairo_font_face_t* outline = OutlineFace(op.face);
    if (!outline) {
        // Without an outline face the glyph becomes the filled rectangle GlyphFallbackBox gives,
        // in the glyph's colour.
        const PMRect box = GlyphFallbackBox(units[0], a[0], a[1], a[2], op.fontSize, a[3]);
        cairo_rectangle(cr, D(box.Left()), D(box.Top()), D(box.Width()), D(box.Height()));
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_set_font_face(cr, outline);
    cairo_set_font_size(cr, size);
    const std::string utf8 = op.text.GetUTF8String();
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t glyph;
    cairo_text_extents(cr, utf8.c_str(), &glyph);
    // sx stretches or squeezes the glyph's own advance to the box width. For example, an advance
    // of 5 in a box 6 wide gives 1.2.
    const double sx = glyph.x_advance > 0.0 ? width / glyph.x_advance : 1.0;
    const double tall = font.ascent + font.descent;
    // sy only ever shrinks: it is below 1 only when the face's ascent plus descent is taller than
    // the box. For example, a face 14 tall in a box 12 tall gives 12/14; a shorter face keeps 1.
    const double sy = tall > ascent + descent ? (ascent + descent) / tall : 1.0;
    cairo_rectangle(cr, x, y - ascent, width, ascent + descent);
    cairo_clip(cr);
    // Translating before scaling makes the scale act around the glyph's origin on the baseline, so
    // the glyph keeps its left edge and its baseline.
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

void DrawImage(cairo_t* cr, const PNGImage& image, bool dimmed) {
    // The surface wraps the image's own pixels without copying them; it only serves as a source
    // and is destroyed when the function returns, after the paint.
    Surface s(cairo_image_surface_create_for_data(const_cast<uint8_t*>(image.Pixels()), CAIRO_FORMAT_ARGB32,
                                                  image.Width(), image.Height(), image.Stride()),
              &cairo_surface_destroy);
    cairo_set_source_surface(cr, s.get(), 0.0, 0.0);
    // The image is painted at the current origin, so the caller sets its place first; dimmed art
    // is painted at 35% opacity.
    cairo_paint_with_alpha(cr, dimmed ? 0.35 : 1.0);
}

// Replays one recording; `base` maps window coordinates to the picture's pixels.
void Replay(cairo_t* cr, const std::vector<GraphicsOp>& ops, const cairo_matrix_t& base) {
    // The op's own matrix is applied first and then base, so coordinates recorded in the op's
    // space land on the picture's pixels. It is set for each path op, because cairo turns each
    // point into device space with the matrix in force when that point is added.
    auto place = [&](const GraphicsOp& op) {
        cairo_matrix_t m = ToCairo(op.ctm);
        cairo_matrix_multiply(&m, &m, &base);
        cairo_set_matrix(cr, &m);
    };
    // depth counts the saves still open. viewDepths holds the depth at which each open view began,
    // so a view's restores can never undo its own save or anything saved before the view.
    int depth = 0;
    std::vector<int> viewDepths;
    for (const GraphicsOp& op : ops) {
        const auto& a = op.args;
        switch (op.kind) {
            case GraphicsOp::kGSave:
                cairo_save(cr);
                ++depth;
                break;
            case GraphicsOp::kGRestore:
                // A restore with nothing of the current view left to undo is ignored. For example,
                // in a view that began at depth 2, a restore at depth 2 does nothing.
                if (depth > (viewDepths.empty() ? 0 : viewDepths.back())) {
                    cairo_restore(cr);
                    --depth;
                }
                break;
            case GraphicsOp::kBeginView:
                cairo_save(cr);
                // Each view starts from a fresh path, so a path its predecessor left unfinished is
                // not filled or stroked by it.
                viewDepths.push_back(++depth);
                cairo_new_path(cr);
                break;
            case GraphicsOp::kEndView:
                // Ending a view undoes every save down to and including the view's own, closing
                // any the view left open. For example, a view begun at depth 2 and ended at depth
                // 4 takes three restores, down to depth 1.
                while (!viewDepths.empty() && depth >= viewDepths.back()) {
                    cairo_restore(cr);
                    --depth;
                }
                if (!viewDepths.empty()) viewDepths.pop_back();
                break;
            case GraphicsOp::kNewPath:
                cairo_new_path(cr);
                break;
            case GraphicsOp::kMoveTo:
                place(op);
                cairo_move_to(cr, D(a[0]), D(a[1]));
                break;
            case GraphicsOp::kLineTo:
                place(op);
                // Without a current point, the line's end becomes the start of a new subpath.
                if (cairo_has_current_point(cr)) {
                    cairo_line_to(cr, D(a[0]), D(a[1]));
                } else {
                    cairo_move_to(cr, D(a[0]), D(a[1]));
                }
                break;
            case GraphicsOp::kCurveTo:
                place(op);
                cairo_curve_to(cr, D(a[0]), D(a[1]), D(a[2]), D(a[3]), D(a[4]), D(a[5]));
                break;
            case GraphicsOp::kClosePath:
                cairo_close_path(cr);
                break;
            case GraphicsOp::kRectPath:
                place(op);
                cairo_rectangle(cr, D(a[0]), D(a[1]), D(a[2]), D(a[3]));
                break;
            case GraphicsOp::kStroke:
            case GraphicsOp::kRectStroke:
                place(op);
                // A rectangle stroke replaces the current path with its rectangle before stroking.
                if (op.kind == GraphicsOp::kRectStroke) {
                    cairo_new_path(cr);
                    cairo_rectangle(cr, D(a[0]), D(a[1]), D(a[2]), D(a[3]));
                }
                SetColor(cr, op.color, D(op.opacity));
                // Widths below 0.5, hairlines of 0 among them, are drawn 0.5 wide so that they
                // still show.
                cairo_set_line_width(cr, std::max(D(op.lineWidth), 0.5));
                cairo_stroke(cr);
                break;
            case GraphicsOp::kFill:
            // A fill takes the path built by the earlier ops, each point already placed with its
            // own matrix, so no matrix is set here.
            case GraphicsOp::kEOFill:
                SetColor(cr, op.color, D(op.opacity));
                cairo_set_fill_rule(
                    cr, op.kind == GraphicsOp::kEOFill ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                cairo_fill(cr);
                break;
            case GraphicsOp::kClip:
                cairo_clip(cr);
                break;
            case GraphicsOp::kRectFill: {
                place(op);
                // The save keeps the colour this fill sets from carrying over to later ops.
                cairo_save(cr);
                cairo_new_path(cr);
                cairo_rectangle(cr, D(a[0]), D(a[1]), D(a[2]), D(a[3]));
                SetColor(cr, op.color, D(op.opacity));
                cairo_fill(cr);
                cairo_restore(cr);
                break;
            }
            case GraphicsOp::kShow: {
                place(op);
                InterfaceFontInfo font = LookUpInterfaceFont(op.fontID);
                // An op whose font is unknown is drawn with the dialog font.
                if (!font.IsValid()) font = LookUpInterfaceFont(kDialogWindowFontId);
                cairo_save(cr);
                cairo_new_path(cr);
                SetColor(cr, op.color, D(op.opacity));
                ShowText(cr, op.text.GetUTF16(), D(a[0]), D(a[1]), font, D(op.fontSize));
                cairo_restore(cr);
                break;
            }
            case GraphicsOp::kDrawImage: {
                place(op);
                cairo_save(cr);
                cairo_matrix_t where;
                // The image's placement matrix from the op's arguments comes on top of the op's
                // own matrix.
                cairo_matrix_init(&where, D(a[0]), D(a[1]), D(a[2]), D(a[3]), D(a[4]), D(a[5]));
                cairo_transform(cr, &where);
                DrawImage(cr, op.image, op.dimmed);
                cairo_restore(cr);
                break;
            }
            case GraphicsOp::kGlyph:
                place(op);
                DrawGlyph(cr, op);
                break;
            default:
                break;  // state-setting calls: their effect travels with the later operations
        }
    }
    while (depth-- > 0) cairo_restore(cr);
}

// ---- Standard widgets, drawn plainly from what the walk says about them. ----

struct Box {
    // A rectangle in doubles: its left x, top y, width and height.
    double x, y, w, h;
};

Box BoxOf(const PMRect& r) { return {D(r.Left()), D(r.Top()), D(r.Width()), D(r.Height())}; }

void Rect(cairo_t* cr, const Box& b, int32 fill, int32 border) {
    // The half-pixel inset puts a 1-wide border on pixel centres at scale 1; the size shrinks by 1
    // and never goes below 0. A fill or border index below 0 leaves that part out, and the path is
    // cleared at the end.
    cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, std::max(b.w - 1.0, 0.0), std::max(b.h - 1.0, 0.0));
    if (fill >= 0) {
        SetColor(cr, fill);
        cairo_fill_preserve(cr);
    }
    if (border >= 0) {
        SetColor(cr, border);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void Label(cairo_t* cr, const std::string& utf8, double x, double top, double height, bool enabled,
           int32 colour = kInterfaceText, bool center = false, double width = 0.0) {
    const InterfaceFontInfo font = LookUpInterfaceFont(kDialogWindowFontId);
    const PMString text(utf8);
    double textWidth = 0.0;
    // The text's width is the sum of the dialog font's advances, the same measure ShowText moves
    // by, so centring agrees with where the glyphs land.
    for (char16_t c : text.GetUTF16()) textWidth += D(font.GetAdvance(c));
    if (center) x += (width - textWidth) / 2.0;
    // The text is centred vertically in its band. For example, with top 10, height 20, ascent 9
    // and descent 3, the baseline lies at 10 + (20 - 12) / 2 + 9 = 23.
    const double baseline =
        top + (height - D(font.GetAscent()) - D(font.GetDescent())) / 2.0 + D(font.GetAscent());
    SetColor(cr, enabled ? colour : kInterfaceDisabledText);
    ShowText(cr, text.GetUTF16(), x, baseline, font, D(font.GetPointSize()));
}

bool IsSelected(const RenderWidget& w, int index) {
    return std::find(w.selected.begin(), w.selected.end(), index) != w.selected.end();
}

void Triangle(cairo_t* cr, double cx, double cy, bool up) {
    // A triangle 7 wide and 4 tall, centred on (cx, cy), pointing up or down.
    cairo_move_to(cr, cx - 3.5, up ? cy + 2.0 : cy - 2.0);
    cairo_line_to(cr, cx + 3.5, up ? cy + 2.0 : cy - 2.0);
    cairo_line_to(cr, cx, up ? cy - 2.0 : cy + 2.0);
    cairo_close_path(cr);
    SetColor(cr, kInterfaceControlDarkShadow);
    cairo_fill(cr);
}

void DrawStandard(cairo_t* cr, const RenderWidget& w) {
    const Box b = BoxOf(w.bounds);
    const res::WidgetKind k = res::WidgetKindNamed(w.kind);
    cairo_save(cr);
    // Every standard widget is clipped to its bounds, so nothing it draws spills onto its
    // neighbours.
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    if (k == res::WidgetKind::Dialog || k == res::WidgetKind::Panel) {
        Rect(cr, b, kInterfaceWindowBackground, kInterfaceBorder);
    } else if (k == res::WidgetKind::PrefsPage) {
        // Nothing of its own: a page lies on the dialog's ground inside the Preferences dialog's
        // group frame, and a ground of its own would paint over the frame's border.
    } else if (k == res::WidgetKind::StaticText || k == res::WidgetKind::InfoText) {
        // A static text with no text of its own shows its value instead.
        Label(cr, w.text.empty() ? w.value : w.text, b.x, b.y, b.h, w.enabled,
              k == res::WidgetKind::InfoText ? kInterfaceLabelText : kInterfaceText);
    } else if (k == res::WidgetKind::StaticMultilineText) {
        const InterfaceFontInfo font = LookUpInterfaceFont(kDialogWindowFontId);
        double y = b.y;
        // Each wrapped line is centred in a band 14 high, and the bands step down by the font's
        // line height.
        for (const PMString& line : StringUtils::PMWrapString(PMString(w.text), b.w, font)) {
            Label(cr, line.GetUTF8String(), b.x, y, 14.0, w.enabled);
            y += StringUtils::PMLineHeight(font).GetValue();
        }
    } else if (k == res::WidgetKind::MultilineText) {
        std::string text = w.text.empty() ? w.value : w.text;
        double y = b.y;
        size_t start = 0;
        // The <= lets an empty text, or one ending in a newline, still give a last, empty line.
        // For example, "a\n" gives the lines "a" and "".
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            Label(cr, text.substr(start, end - start), b.x, y, 14.0, w.enabled);
            y += 14.0;
            start = end + 1;
        }
    } else if (k == res::WidgetKind::EditBox || k == res::WidgetKind::NumberField ||
               k == res::WidgetKind::ComboBox) {
        Rect(cr, b, w.enabled ? kInterfaceListBackground : kInterfaceDisabledFace, kInterfaceBorder);
        // An edit field shows its value, or its text when the value is empty.
        Label(cr, w.value.empty() ? w.text : w.value, b.x + 3.0, b.y, b.h, w.enabled);
        if (k == res::WidgetKind::ComboBox) Triangle(cr, b.x + b.w - 8.0, b.y + b.h / 2.0, false);
    } else if (k == res::WidgetKind::Dropdown) {
        Rect(cr, b, w.enabled ? kInterfaceControlFace : kInterfaceDisabledFace, kInterfaceControlShadow);
        Label(cr, w.value, b.x + 4.0, b.y, b.h, w.enabled);
        Triangle(cr, b.x + b.w - 8.0, b.y + b.h / 2.0, false);
    } else if (k == res::WidgetKind::ListBox || k == res::WidgetKind::TreeView) {
        Rect(cr, b, kInterfaceListBackground, kInterfaceBorder);
        double y = b.y + 1.0;
        // Rows 16 high start 1 below the top; the loop stops once a row would start past the
        // bottom, and the clip cuts off a row that only partly fits.
        for (size_t i = 0; i < w.entries.size() && y < b.y + b.h; ++i, y += 16.0) {
            const bool sel = IsSelected(w, static_cast<int>(i));
            if (sel) Rect(cr, Box{b.x + 1.0, y, b.w - 2.0, 16.0}, kInterfaceSelectionBackground, -1);
            Label(cr, w.entries[i], b.x + 4.0, y, 16.0, w.enabled,
                  sel ? kInterfaceSelectedText : kInterfaceText);
        }
    } else if (k == res::WidgetKind::CheckBox || k == res::WidgetKind::RadioButton) {
        const double s = 12.0;
        // The 12-point box or circle is centred vertically in the widget's height.
        const double top = b.y + (b.h - s) / 2.0;
        SetColor(cr, w.enabled ? kInterfaceListBackground : kInterfaceDisabledFace);
        if (k == res::WidgetKind::CheckBox) {
            cairo_rectangle(cr, b.x + 0.5, top + 0.5, s - 1.0, s - 1.0);
        } else {
            cairo_arc(cr, b.x + s / 2.0, top + s / 2.0, s / 2.0 - 0.5, 0.0, 2.0 * M_PI);
        }
        cairo_fill_preserve(cr);
        SetColor(cr, kInterfaceControlShadow);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        SetColor(cr, w.enabled ? kInterfaceText : kInterfaceDisabledText);
        // A triState of 2 draws a check mark in a check box and a dot in a radio button; 1 draws a
        // short bar across the middle; any other value leaves the mark empty.
        if (w.triState == 2 && k == res::WidgetKind::CheckBox) {
            cairo_set_line_width(cr, 2.0);
            cairo_move_to(cr, b.x + 2.5, top + 6.0);
            cairo_line_to(cr, b.x + 5.0, top + 9.0);
            cairo_line_to(cr, b.x + 9.5, top + 2.5);
            cairo_stroke(cr);
        } else if (w.triState == 2) {
            cairo_arc(cr, b.x + s / 2.0, top + s / 2.0, 3.0, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
        } else if (w.triState == 1) {
            cairo_rectangle(cr, b.x + 3.0, top + 5.0, 6.0, 2.0);
            cairo_fill(cr);
        }
        Label(cr, w.text, b.x + s + 4.0, b.y, b.h, w.enabled);
    } else if (k == res::WidgetKind::Button || k == res::WidgetKind::DefaultButton ||
               k == res::WidgetKind::CancelButton || k == res::WidgetKind::IconButton) {
        // A pressed button is filled with the shadow colour. A default button gets its border, and
        // a second one just inside it, in the selection colour.
        Rect(cr, b,
             w.pressed ? kInterfaceControlShadow
                       : (w.enabled ? kInterfaceControlFace : kInterfaceDisabledFace),
             k == res::WidgetKind::DefaultButton ? kInterfaceSelectionBackground : kInterfaceControlShadow);
        if (k == res::WidgetKind::DefaultButton)
            Rect(cr, Box{b.x + 1.0, b.y + 1.0, b.w - 2.0, b.h - 2.0}, -1, kInterfaceSelectionBackground);
        Label(cr, w.text, b.x, b.y, b.h, w.enabled, kInterfaceText, true, b.w);
        // An icon button shows its picture (its own plug-in's, or the one `rsrc-plugin` names).
        PNGArt art;
        InterfacePtr<IControlView> view(w.boss, UseDefaultIID());
        if (k == res::WidgetKind::IconButton && view && view->GetRsrcID().IsValid() &&
            art.SetRsrc(view->GetRsrcPluginID(), view->GetRsrcID())) {
            // Floored so that the art sits on whole units when centred.
            cairo_translate(cr, b.x + std::floor((b.w - art.GetWidth()) / 2.0),
                            b.y + std::floor((b.h - art.GetHeight()) / 2.0));
            DrawImage(cr, art.GetImage(), !w.enabled);
        }
    } else if (k == res::WidgetKind::ScrollBar) {
        Rect(cr, b, kInterfaceControlFace, kInterfaceBorder);
        // The longer side gives the orientation; the thumb is drawn 20 long at the start of the
        // track, and not at all when the bar is disabled.
        const bool vertical = b.h >= b.w;
        Box thumb = vertical ? Box{b.x + 2.0, b.y + 2.0, b.w - 4.0, std::min(20.0, b.h - 4.0)}
                             : Box{b.x + 2.0, b.y + 2.0, std::min(20.0, b.w - 4.0), b.h - 4.0};
        if (w.enabled) Rect(cr, thumb, kInterfaceControlShadow, -1);
    } else if (k == res::WidgetKind::NudgeButton) {
        Rect(cr, b, kInterfaceControlFace, kInterfaceControlShadow);
        Triangle(cr, b.x + b.w / 2.0, b.y + b.h / 4.0, true);
        Triangle(cr, b.x + b.w / 2.0, b.y + 3.0 * b.h / 4.0, false);
    } else if (k == res::WidgetKind::GroupPanel) {
        // The frame starts 6 below the top, so its top line runs through the middle of the 12-high
        // title band.
        Rect(cr, Box{b.x, b.y + 6.0, b.w, b.h - 6.0}, -1, kInterfaceBorder);
        if (!w.text.empty()) {
            // The title's width is estimated as the count of its characters times the advance of
            // 'n', plus 8; that patch of window background hides the frame line behind the title.
            const double width =
                D(InterfaceFontInfo(LookUpInterfaceFont(kDialogWindowFontId)).GetAdvance(U'n')) *
                    static_cast<double>(PMString(w.text).CharCount()) +
                8.0;
            Rect(cr, Box{b.x + 6.0, b.y, width, 12.0}, kInterfaceWindowBackground, -1);
            Label(cr, w.text, b.x + 10.0, b.y, 12.0, w.enabled);
        }
    } else if (k == res::WidgetKind::Separator) {
        SetColor(cr, kInterfaceBorder);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, b.x, b.y + 0.5);
        // A separator is drawn at least 1 long even when its width is smaller.
        cairo_line_to(cr, b.x + std::max(b.w, 1.0), b.y + 0.5);
        cairo_stroke(cr);
    } else if (k == res::WidgetKind::Icon || k == res::WidgetKind::Png) {
        PNGArt art;
        InterfacePtr<IControlView> view(w.boss, UseDefaultIID());
        if (view && view->GetRsrcID().IsValid() && art.SetRsrc(view->GetRsrcPluginID(), view->GetRsrcID())) {
            cairo_translate(cr, b.x, b.y);
            DrawImage(cr, art.GetImage(), !w.enabled);
        } else {
            // With no picture to show, a plain framed box marks where the icon lies.
            Rect(cr, b, kInterfaceControlFace, kInterfaceBorder);
        }
    } else if (k != res::WidgetKind::TreeRow) {
        // A kind drawn by its own view that drew nothing: show where it is.
        const double dash = 2.0;
        // The outline is dashed 2 on, 2 off.
        cairo_set_dash(cr, &dash, 1, 0.0);
        Rect(cr, b, -1, kInterfaceBorder);
    }
    cairo_restore(cr);
}

bool Finish(cairo_surface_t* surface, const std::string& file, std::string& error) {
    cairo_surface_flush(surface);
    // Encoded in memory, then written like every other file the host writes.
    std::vector<uint8_t> png;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    // The PNG is built in memory through the append callback, which only adds bytes to the vector.
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + file + ": " + cairo_status_to_string(status);
        return false;
    }
    // The file is written only once the whole PNG exists; an error from the write lands in error.
    return pagehost::file::ReplaceFileContents(file, png, error);
}

Surface MakeSurface(const PMRect& area, double scale, std::string& error) {
    // The picture's size in pixels is the area times the scale, rounded up. For example, 100.2 x
    // 50 at scale 2 gives 201 x 100; more than 16384 on either side is refused.
    const int width = static_cast<int>(std::ceil(D(area.Width()) * scale));
    const int height = static_cast<int>(std::ceil(D(area.Height()) * scale));
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "the picture would be empty or too large";
        return Surface(nullptr, &cairo_surface_destroy);
    }
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
}

cairo_matrix_t BaseMatrix(const PMRect& area, double scale) {
    cairo_matrix_t base;
    // base sends the area's top-left corner to pixel (0, 0) and scales by scale. For example, with
    // the area's left at 100 and scale 2, x = 150 goes to pixel 100.
    cairo_matrix_init(&base, scale, 0.0, 0.0, scale, -D(area.Left()) * scale, -D(area.Top()) * scale);
    return base;
}

}  // namespace

bool RenderRecording(const std::vector<GraphicsOp>& ops, const PMRect& area, double scale,
                     const std::string& file, std::string& error) {
    Surface surface = MakeSurface(area, scale, error);
    if (!surface) return false;
    Cairo cr(cairo_create(surface.get()), &cairo_destroy);
    // Recordings are drawn on a white ground.
    cairo_set_source_rgb(cr.get(), 1.0, 1.0, 1.0);
    cairo_paint(cr.get());
    Replay(cr.get(), ops, BaseMatrix(area, scale));
    return Finish(surface.get(), file, error);
}

bool RenderWidgets(const std::vector<RenderWidget>& widgets, const PMRect& area, double scale,
                   const std::string& file, std::string& error) {
    Surface surface = MakeSurface(area, scale, error);
    if (!surface) return false;
    Cairo cr(cairo_create(surface.get()), &cairo_destroy);
    SetColor(cr.get(), kInterfaceWindowBackground);
    cairo_paint(cr.get());
    const cairo_matrix_t base = BaseMatrix(area, scale);
    cairo_set_matrix(cr.get(), &base);

    // One recording port serves every widget; it is cleared before each view draws.
    InterfacePtr<IViewPort> viewPort(CreateRecordingViewPort(area));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    for (const RenderWidget& w : widgets) {
        // Hidden widgets are skipped; the rest are painted in the vector's order, a later widget
        // over an earlier one.
        if (!w.shown) continue;
        // A view that draws itself leaves more than its context's two markers.
        bool drewItself = false;
        InterfacePtr<IControlView> view(w.boss, UseDefaultIID());
        if (view && port) {
            ClearRecording(port);
            view->Draw(viewPort, nullptr);
            const std::vector<GraphicsOp>& ops = *RecordedOps(port);
            // A view counts as having drawn itself when its recording holds any op besides the
            // begin and end markers of its context.
            drewItself = std::any_of(ops.begin(), ops.end(), [](const GraphicsOp& op) {
                return op.kind != GraphicsOp::kBeginView && op.kind != GraphicsOp::kEndView;
            });
            if (drewItself) {
                cairo_save(cr.get());
                cairo_rectangle(cr.get(), D(w.bounds.Left()), D(w.bounds.Top()), D(w.bounds.Width()),
                                D(w.bounds.Height()));
                // The replay is clipped to the widget's bounds, as the standard drawing is.
                cairo_clip(cr.get());
                Replay(cr.get(), ops, base);
                cairo_restore(cr.get());
                // base is set again for the next widget.
                cairo_set_matrix(cr.get(), &base);
            }
        }
        // The standard drawing is used for widgets without a view, without a port, or whose view
        // recorded nothing of its own.
        if (!drewItself) DrawStandard(cr.get(), w);
    }
    return Finish(surface.get(), file, error);
}

}  // namespace pagehost::graphics::cairo
