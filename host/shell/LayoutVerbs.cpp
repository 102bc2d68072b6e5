// pagehost commands of the layout: the new-document options, pages, layers, frames and moves on
// the front document, each printing what it changed; listings of pages, layers and items; and
// `dump document`, which prints the document in the fixture format.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <unordered_map>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "Fixture.h"
#include "IDocument.h"
#include "IDocumentLayer.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "ILayoutUtils.h"
#include "IMargins.h"
#include "IPageItemLabel.h"
#include "IPageList.h"
#include "IRecordedCalls.h"
#include "ISectionList.h"
#include "ISpread.h"
#include "ISpreadLayer.h"
#include "ISpreadList.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutShell.h"
#include "LayoutView.h"
#include "GraphicsRecording.h"
#include "IViewPort.h"
#include "WidgetRender.h"
#include "Selection.h"
#include "Shell.h"
#include "TextSupport.h"

namespace pagehost::shell {
using namespace pagehost::layout;

// Commands that act on the front document call this first, so each fails with the same message
// when none is open instead of passing a null database on.
IDataBase* Front() {
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    return db;
}

std::string Num(double v) {
    // Room for every digit of the largest double before its point. Written as printf's "%.0f"
    // or "%.2f" writes it, without its cost: a listing writes four for each page.
    char text[400];
    // A value within 1e-9 of a whole number is written without decimals and any other with two:
    // 612.0000000001 gives "612", 12.5 gives "12.50" and 12.004 gives "12.00".
    const int decimals = std::fabs(v - std::round(v)) < 1e-9 ? 0 : 2;
    // to_chars writes no terminating NUL, so the string is built from the start of the buffer up
    // to the end pointer it returns.
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}

double CoordinateArg(const std::string& text, const char* what) {
    const double v = NumberWord(text, what);
    // The message shows the limit cut to a whole number and repeats the word as typed, so a script
    // sees which of several coordinates was refused.
    if (!IsCoordinate(v))
        throw CommandError{std::string(what) + " must lie within \u00b1" +
                           std::to_string(static_cast<int64>(kMaxCoordinate)) + ": " + text};
    return v;
}

namespace {

// Each edge goes through Num, so a letter-size page reads "[0, 0, 612, 792]" and a fractional edge
// gets two decimals.
std::string RectText(const PMRect& r) {
    return "[" + Num(r.Left().GetValue()) + ", " + Num(r.Top().GetValue()) + ", " +
           Num(r.Right().GetValue()) + ", " + Num(r.Bottom().GetValue()) + "]";
}

// Counts, page numbers and columns all take a whole number from 1 to 9999, so zero and negative
// counts are refused before anything changes.
int32 CountArg(const std::string& text, const char* what) { return WholeWord(text, what, 1, 9999); }

}  // namespace

UID PageArg(IDataBase* db, const std::string& text) {
    // CountArg already refuses anything below 1, so only the upper end needs checking here, and n
    // - 1 is always a valid index once it passes.
    const int32 n = CountArg(text, "page");
    const std::vector<UID> pages = Pages(db);
    // For example, "3" on a two-page document fails with "no page 3 (the document has 2)".
    if (n > static_cast<int32>(pages.size()))
        throw CommandError{"no page " + text + " (the document has " + std::to_string(pages.size()) + ")"};
    return pages[static_cast<size_t>(n - 1)];
}

PMRect PageRectArg(IDataBase* db, UID page, const Args& args, size_t first) {
    // One at a time, left to right: the first bad one is the one named.
    const double left = CoordinateArg(args.at(first), "left");
    const double top = CoordinateArg(args.at(first + 1), "top");
    const double right = CoordinateArg(args.at(first + 2), "right");
    const double bottom = CoordinateArg(args.at(first + 3), "bottom");
    PMRect r(left, top, right, bottom);
    // The rectangle is typed relative to the page, so it is shifted by the page's top-left in
    // spread coordinates: with the page at (-612, -396), the words 10 20 110 120 become (-602,
    // -376, -502, -276).
    const PMRect pageBounds = SpreadBounds(db, page);
    r.MoveRel(pageBounds.Left(), pageBounds.Top());
    return r;
}

UID LayerArg(IDataBase* db, const std::string& name) {
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    // A missing list or an unknown name gives kInvalidUID, which then instantiates no layer and
    // falls into the same error below.
    const UID uid = list ? list->FindByName(PMString(name)) : kInvalidUID;
    InterfacePtr<IDocumentLayer> layer = InstantiateAs<IDocumentLayer>(db, uid);
    // Layers that are not user layers are refused as if they did not exist, so only layers a
    // person could name are reachable.
    if (!layer || !layer->IsUserLayer()) throw CommandError{"no layer named " + name};
    return uid;
}

namespace {

// Where each page of a document stands: its index, its spread's number (from 1) and its name,
// found in one walk of the spreads. Asked page by page, the page list and the section list walk
// every page for each; a listing of every page asks each page.
struct PagePlace {
    // Position from 0 in the order the spreads are walked; PageRef adds 1 to show it.
    int32 index = 0;
    // The spread's number from 1; 0 stands for a page not placed, and PageLine then prints an
    // empty spread number.
    size_t spread = 0;
    // The page's name as its section numbers it, prefix included, or its plain position from 1
    // when no section covers it.
    std::string name;
};
// Hashes the UID's number so UIDs can key the unordered map below.
struct UIDHash {
    size_t operator()(UID uid) const { return std::hash<uint32>{}(uid.Get()); }
};
// Looked up once or twice for each page or item listed, so a listing stays linear in pages.
using PagePlaceMap = std::unordered_map<UID, PagePlace, UIDHash>;

PagePlaceMap PagePlaces(IDataBase* db) {
    PagePlaceMap places;
    std::vector<UID> pages;
    const std::vector<UID> spreads = Spreads(db);
    for (size_t i = 0; i < spreads.size(); ++i) {
        for (const UID page : PagesOf(db, spreads[i])) {
            // operator[] inserts the entry, so every page met in the walk gets a place even when
            // no section names it later.
            PagePlace& place = places[page];
            place.index = static_cast<int32>(pages.size());
            place.spread = i + 1;
            pages.push_back(page);
        }
    }
    // A page's section is the last in the list whose first page is not after it (a first page
    // gone counts from before the first page); it numbers its pages from its start number on.
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    const int32 count = sections ? sections->GetSectionCount() : 0;
    // Slot 0 takes sections whose first page was not found; slot i + 1 takes the section starting
    // at page index i, and a later section in the list overwrites an earlier one in the same slot,
    // which makes the last one win.
    std::vector<int32> lastStartingAt(pages.size() + 1, -1);  // by first page's index + 1
    std::vector<int32> firstIndex(static_cast<size_t>(std::max(count, 0)));
    for (int32 s = 0; s < count; ++s) {
        const auto first = places.find(sections->GetSectionFirstPage(s));
        const int32 at = first == places.end() ? -1 : first->second.index;
        // For a first page that was found this is its index, and pages of the section are later
        // numbered by their distance from it.
        firstIndex[static_cast<size_t>(s)] = first == places.end() ? static_cast<int32>(pages.size()) : at;
        lastStartingAt[static_cast<size_t>(at + 1)] = s;
    }
    // Start number and prefix of each section, read once on the section's first page and reused
    // for the rest.
    std::vector<std::pair<int32, std::string>> numbering(static_cast<size_t>(std::max(count, 0)));
    std::vector<bool> numbered(numbering.size(), false);
    // The running maximum below keeps the highest section index seen so far. Example: section 0
    // starts at index 0 numbered from 1, section 1 starts at index 2 with prefix "B" and start 10;
    // four pages then get the names "1", "2", "B10" and "B11".
    int32 section = lastStartingAt[0];
    for (size_t k = 0; k < pages.size(); ++k) {
        section = std::max(section, lastStartingAt[k + 1]);
        PagePlace& place = places[pages[k]];
        // Pages before any section's first page are named by their position alone.
        if (section < 0) {
            place.name = std::to_string(k + 1);
            continue;
        }
        const size_t s = static_cast<size_t>(section);
        if (!numbered[s]) {
            numbering[s] = {sections->GetSectionStartNumber(section),
                            sections->GetSectionPrefix(section).GetUTF8String()};
            numbered[s] = true;
        }
        place.name = numbering[s].second +
                     std::to_string(numbering[s].first + (static_cast<int32>(k) - firstIndex[s]));
    }
    return places;
}

// A page as every command names it: by its index from 1 (what PAGE arguments take) and its name
// as the document numbers it, `page 1 "2"`.
std::string PageRef(UID page, const PagePlaceMap& places) {
    // A page missing from the map is shown as "page ?" rather than failing the listing.
    const auto place = places.find(page);
    if (place == places.end()) return "page ?";
    return "page " + std::to_string(place->second.index + 1) + " " + textsupport::Quoted(place->second.name);
}

std::string PageLine(IDataBase* db, UID page, const PagePlaceMap& places) {
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<IMasterPage> master = InstantiateAs<IMasterPage>(db, page);
    // GetPagePosition's result indexes this table; 1 ("single") is used when the layout utilities
    // are not available.
    static const char* const kPositions[] = {"left", "single", "right"};
    const int32 position = utils ? utils->GetPagePosition(UIDRef(db, page)) : 1;
    const UID masterUID = master ? master->GetMasterSpreadUID() : kInvalidUID;
    const auto place = places.find(page);
    // A page absent from the map is listed with index -1 and spread 0, printed as `page 0 ""` with
    // an empty spread number.
    const PagePlace unplaced{-1, 0, std::string()};
    const PagePlace& p = place == places.end() ? unplaced : place->second;
    // A line reads `page 1 "1" UID spread 1 right master NAME bounds [...]`, the UID in hex and
    // the bounds as PasteboardBounds gives them for the page.
    return (place == places.end() ? "page 0 \"\"" : PageRef(page, places)) + " " +
           textsupport::HexID(page.Get()) + " spread " +
           (p.spread ? std::to_string(p.spread) : std::string()) + " " + kPositions[position] + " master " +
           (masterUID == kInvalidUID ? std::string("none") : MasterName(db, masterUID).GetUTF8String()) +
           " bounds " + RectText(PasteboardBounds(db, page));
}

// What a frame (a spline) is for a person: a text frame (frame kind 4 or 5), a graphic frame (it
// holds an image or placed graphic) or an unassigned frame; empty for other items.
std::string FrameKindText(IDataBase* db, UID item) {
    // Items that are not splines get no frame kind, and ItemLine then adds nothing to their type.
    if (db->GetClass(item) != kSplineItemBoss) return std::string();
    InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
    if (kind && (kind->Get() == 4 || kind->Get() == 5)) return "text frame";
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, item);
    // Only the spline's direct children are looked at; the first child of a graphic class makes it
    // a graphic frame.
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) {
        const ClassID child = db->GetClass(h->GetChildUID(i));
        if (child == kImageItemBoss || child == kPlacedPDFItemBoss || child == kEPSItemBoss ||
            child == kWMFItemBoss)
            return "graphic frame";
    }
    return "unassigned frame";
}

std::string ItemLine(IDataBase* db, UID item, const PagePlaceMap& places) {
    static const std::pair<ClassID, const char*> kTypes[] = {
        {kGroupItemBoss, "group"},   {kSplineItemBoss, "spline"}, {kImageItemBoss, "image"},
        {kPlacedPDFItemBoss, "pdf"}, {kEPSItemBoss, "eps"},       {kWMFItemBoss, "wmf"}};
    // Classes missing from kTypes are listed as "item".
    std::string type = "item";
    for (const auto& [cls, word] : kTypes) {
        if (db->GetClass(item) == cls) type = word;
    }
    const std::string frameKind = FrameKindText(db, item);
    // A spline then reads, for example, "spline (text frame)".
    if (!frameKind.empty()) type += " (" + frameKind + ")";
    InterfacePtr<ILayerUtils> layers(UtilsBoss::QueryUtils<ILayerUtils>());
    // The item's spread layer gives the document layer whose name is shown; with no spread layer
    // the name is an empty quoted string.
    InterfacePtr<ISpreadLayer> sl =
        InstantiateAs<ISpreadLayer>(db, layers ? layers->GetSpreadLayerUID(UIDRef(db, item)) : kInvalidUID);
    // OwnerPage gives kInvalidUID for an item on no page, which is listed as "pasteboard" instead
    // of a page reference.
    const UID owner = OwnerPage(db, item);
    std::string line =
        textsupport::HexID(item.Get()) + " " + type + " layer " +
        textsupport::Quoted(sl ? LayerName(db, sl->GetDocLayerUID()).GetUTF8String() : std::string()) + " " +
        (owner == kInvalidUID ? std::string("pasteboard") : PageRef(owner, places)) + " bounds " +
        RectText(SpreadBounds(db, item));
    InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, item);
    // The label is added only when set, so unlabelled items end at their bounds.
    if (label && !label->GetLabel().IsEmpty())
        line += " label " + textsupport::Quoted(label->GetLabel().GetUTF8String());
    return line;
}

std::string LayerLine(IDataBase* db, UID layer, int32 index) {
    InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    // The line reads, for example, `layer 2 "Layer 1" visible unlocked active`; the index is
    // whatever the caller passes.
    return "layer " + std::to_string(index) + " " + textsupport::Quoted(l->GetName().GetUTF8String()) + " " +
           (l->IsVisible() ? "visible" : "hidden") + " " + (l->IsLocked() ? "locked" : "unlocked") +
           (list->GetActiveLayerUID() == layer ? " active" : "");
}

// new document OPTION...: pages N, facing, width W, height H, per-spread N, margins L T R B,
// columns N, gutter G, landscape.
void NewDocument(Context& context, const Args& args) {
    NewDocumentOptions options;
    DocumentLayoutSettings& s = options.settings;
    // args[0] is "document" itself, so options start at 1; an option given twice keeps its last
    // value.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Takes the next word as the option's value and moves i past it, so the loop resumes after
        // the value; a missing value names the option and what it needs.
        auto next = [&](const char* what) -> const std::string& {
            if (i + 1 >= args.size()) throw CommandError{word + " needs " + what};
            return args[++i];
        };
        if (word == "facing") {
            s.facingPages = kTrue;
        } else if (word == "landscape") {
            options.landscape = true;
        } else if (word == "pages") {
            options.pageCount = CountArg(next("a count"), "pages");
        } else if (word == "per-spread") {
            s.pagesPerSpread = CountArg(next("a count"), "per-spread");
        } else if (word == "width") {
            s.pageWidth = CoordinateArg(next("a width"), "width");
        } else if (word == "height") {
            s.pageHeight = CoordinateArg(next("a height"), "height");
        } else if (word == "columns") {
            s.margins.columns = CountArg(next("a count"), "columns");
        } else if (word == "gutter") {
            s.margins.gutter = CoordinateArg(next("a width"), "gutter");
        } else if (word == "margins") {
            // The four margins are read in the order left, top, right, bottom, each from the next
            // word, and a missing one is reported as needing four margins.
            s.margins.left = CoordinateArg(next("four margins"), "margin");
            s.margins.top = CoordinateArg(next("four margins"), "margin");
            s.margins.right = CoordinateArg(next("four margins"), "margin");
            s.margins.bottom = CoordinateArg(next("four margins"), "margin");
        } else {
            throw CommandError{
                "unknown option " + word +
                " (pages N, facing, width W, height H, per-spread N, margins L T R B, columns N, "
                "gutter G, landscape)"};
        }
    }
    std::string error;
    // Any failure to make the document comes back in `error` with a null database and is passed on
    // as the command's error.
    IDataBase* db = NewLayoutDocument(options, error);
    if (!db) throw CommandError{error};
    InterfacePtr<IDocument> doc = InstantiateAs<IDocument>(db, db->GetRootUID());
    PMString name;
    if (doc) doc->GetName(name);
    context.out << "new document \"" << name.GetUTF8String() << "\" pages " << Pages(db).size() << " spreads "
                << Spreads(db).size() << " master \"A-Master\" layer \"Layer 1\"\n";
}

// new page [COUNT]: pages after the last, filling the last spread up to its size first.
void NewPage(Context& context, const Args& args) {
    // args[0] is "page", so an optional count is the only other word.
    if (args.size() > 2) throw CommandError{"usage: new page [COUNT]"};
    IDataBase* db = Front();
    const int32 count = args.size() == 2 ? CountArg(args[1], "count") : 1;
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    const DocumentLayoutSettings s = layout ? layout->Get() : DocumentLayoutSettings();
    // A facing document holds two pages a spread; otherwise the layout's pages-per-spread setting
    // decides how full a spread may get.
    const size_t size = s.facingPages ? 2 : static_cast<size_t>(s.pagesPerSpread);
    std::string error;
    std::vector<UID> made;
    {
        // The block limits the sequence context to the page-making loop, so it has ended before
        // the pages are looked up and listed.
        CmdUtils::SequenceContext seq(PMString("New Page", PMString::kNoTranslate));
        // The last spread and its page count are asked of their lists, not copied from them: each
        // page would otherwise cost as much as the pages before it.
        InterfacePtr<ISpreadList> spreads = InstantiateAs<ISpreadList>(db, db->GetRootUID());
        for (int32 i = 0; i < count; ++i) {
            const int32 spreadCount = spreads ? spreads->GetSpreadCount() : 0;
            const UID last = spreadCount > 0 ? spreads->GetNthSpreadUID(spreadCount - 1) : kInvalidUID;
            // Example: in a facing document whose last spread holds one page, the next page joins
            // that spread; the one after starts a new spread.
            const bool room = last != kInvalidUID && static_cast<size_t>(PageCountOf(db, last)) < size;
            const UID page =
                room ? ProcessNewPage(db, last, -1, 1, error) : ProcessNewSpreadWithPages(db, 1, error);
            // The first failure stops the loop, leaving the pages made so far in the document.
            if (page == kInvalidUID) break;
            made.push_back(page);
        }
    }
    // Places are worked out once, after every page exists, so each printed line shows the final
    // numbering.
    const PagePlaceMap places = PagePlaces(db);
    for (const UID page : made) context.out << "new " << PageLine(db, page, places) << "\n";
    // The pages that were made are printed before the error is thrown, so a script sees both what
    // happened and why it stopped.
    if (static_cast<int32>(made.size()) < count) throw CommandError{error};
}

void NewLayer(Context& context, const Args& args) {
    if (args.size() != 2) throw CommandError{"usage: new layer NAME"};
    IDataBase* db = Front();
    std::string error;
    const UID layer = ProcessNewLayer(db, PMString(args[1]), error);
    if (layer == kInvalidUID) throw CommandError{error};
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    // The line is built after the layer exists, with its index in the layer list.
    context.out << "new " << LayerLine(db, layer, list->GetLayerIndex(layer)) << "\n";
}

// layer NAME show|hide|lock|unlock|activate|delete
void Layer(Context& context, const Args& args) {
    if (args.size() != 2) throw CommandError{"usage: layer NAME show|hide|lock|unlock|activate|delete"};
    IDataBase* db = Front();
    const UID layer = LayerArg(db, args[0]);
    const std::string& what = args[1];
    std::string error;
    bool done = false;
    // Show and hide share one call, told apart by the flag; lock and unlock likewise.
    if (what == "show" || what == "hide") {
        done = ProcessShowLayer(db, layer, what == "show", error);
    } else if (what == "lock" || what == "unlock") {
        done = ProcessLockLayer(db, layer, what == "lock", error);
    } else if (what == "activate") {
        done = ProcessSetActiveLayer(db, layer, error);
    } else if (what == "delete") {
        // A deleted layer can no longer be looked up, so its name is printed from the argument and
        // the function returns before LayerLine.
        if (!ProcessDeleteLayer(db, layer, error)) throw CommandError{error};
        context.out << "deleted layer " << textsupport::Quoted(args[0]) << "\n";
        return;
    } else {
        throw CommandError{"usage: layer NAME show|hide|lock|unlock|activate|delete"};
    }
    // Every change except delete reports failure through `done` and prints the layer's new state
    // on success.
    if (!done) throw CommandError{error};
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    context.out << LayerLine(db, layer, list->GetLayerIndex(layer)) << "\n";
}

// frame PAGE LEFT TOP RIGHT BOTTOM [layer NAME] [type TYPE] [kind N]: coordinates relative to
// the page's top-left corner.
void Frame(Context& context, const Args& args) {
    // Five words are needed: the page, then the four edges; anything after them comes in option
    // and value pairs.
    if (args.size() < 5)
        throw CommandError{"usage: frame PAGE LEFT TOP RIGHT BOTTOM [layer NAME] [type TYPE] [kind N]"};
    IDataBase* db = Front();
    const UID page = PageArg(db, args[0]);
    const PMRect r = PageRectArg(db, page, args, 1);
    UID layer = kInvalidUID;
    ClassID cls = kSplineItemBoss;
    int32 kind = 0;
    // Options come in pairs from index 5, so a word left without a value is refused; a repeated
    // option keeps its last value.
    for (size_t i = 5; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) throw CommandError{args[i] + " needs a value"};
        if (args[i] == "layer") {
            layer = LayerArg(db, args[i + 1]);
        } else if (args[i] == "kind") {
            kind = WholeWord(args[i + 1], "kind", 0, 0x7FFFFFFF);
        } else if (args[i] == "type") {
            static const std::pair<const char*, ClassID> kTypes[] = {
                {"group", kGroupItemBoss},   {"spline", kSplineItemBoss}, {"image", kImageItemBoss},
                {"pdf", kPlacedPDFItemBoss}, {"eps", kEPSItemBoss},       {"wmf", kWMFItemBoss}};
            // The class is cleared before the search so that a word matching no entry leaves it
            // invalid and is refused.
            cls = kInvalidClass;
            for (const auto& [word, c] : kTypes) {
                if (args[i + 1] == word) cls = c;
            }
            if (!cls.IsValid())
                throw CommandError{"unknown type " + args[i + 1] + " (group, spline, image, pdf, eps, wmf)"};
        } else {
            throw CommandError{"unknown option " + args[i] + " (layer, type, kind)"};
        }
    }
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
    std::string error;
    // The frame is made on the spread holding the page, with the rectangle already in spread
    // coordinates.
    const UID item = ProcessCreateFrame(db, h ? h->GetSpreadUID() : kInvalidUID, layer, cls, kind, r, error);
    if (item == kInvalidUID) throw CommandError{error};
    // PagePlaces is rebuilt so the new item's page is named as every other listing names it.
    context.out << "new " << ItemLine(db, item, PagePlaces(db)) << "\n";
}

// guide PAGE horizontal|vertical POSITION [layer NAME]: POSITION from the page's top or left.
void Guide(Context& context, const Args& args) {
    // Either three words, or five with "layer" as the fourth; the direction must be spelled out in
    // full.
    if ((args.size() != 3 && args.size() != 5) || (args[1] != "horizontal" && args[1] != "vertical") ||
        (args.size() == 5 && args[3] != "layer"))
        throw CommandError{"usage: guide PAGE horizontal|vertical POSITION [layer NAME]"};
    IDataBase* db = Front();
    const UID page = PageArg(db, args[0]);
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    // Without a layer option the guide goes on the active layer.
    const UID layer = args.size() == 5 ? LayerArg(db, args[4]) : list->GetActiveLayerUID();
    const bool horizontal = args[1] == "horizontal";
    const PMRect bounds = SpreadBounds(db, page);
    // The position is typed from the page's top or left and stored in spread coordinates: 36 on a
    // page whose top is -396 gives a horizontal guide at -360, and that is the value printed.
    const double position = CoordinateArg(args[2], "position") +
                            (horizontal ? bounds.Top().GetValue() : bounds.Left().GetValue());
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
    std::string error;
    const UID guide =
        ProcessNewGuide(db, h ? h->GetSpreadUID() : kInvalidUID, layer, horizontal, position, error);
    if (guide == kInvalidUID) throw CommandError{error};
    context.out << "new guide " << textsupport::HexID(guide.Get()) << " " << args[1] << " at "
                << Num(position) << " layer " << textsupport::Quoted(LayerName(db, layer).GetUTF8String())
                << "\n";
}

// A page item named by its UID (as `items` lists it): a frame, line or group on a spread, or
// one inside a group.
UID PageItemArg(IDataBase* db, const std::string& text) {
    // Only UIDs that the selection code counts as selectable page items are accepted, so a page,
    // spread or layer UID is refused.
    const UID uid(ParseID(text));
    if (!selection::IsSelectablePageItem(db, uid))
        throw CommandError{text + " is no page item of the front document (ITEM is a frame, line or group " +
                           "by its UID, as `items` lists them)"};
    return uid;
}

void Move(Context& context, const Args& args) {
    TellingWhatWasTyped("move", args, [&] {
        if (args.size() < 3) throw CommandError{"usage: move ITEM... DX DY"};
        IDataBase* db = Front();
        UIDList items(db);
        // Every word but the last two names an item: "move A B 10 -5" moves A and B by 10 across
        // and -5 down. All items are checked before anything moves.
        for (size_t i = 0; i + 2 < args.size(); ++i) items.Append(PageItemArg(db, args[i]));
        const double dx = CoordinateArg(args[args.size() - 2], "dx");
        const double dy = CoordinateArg(args.back(), "dy");
        std::string error;
        if (!ProcessMoveItems(db, items, PMPoint(dx, dy), error)) throw CommandError{error};
        // Places are worked out once after the move and shared by every printed line.
        const PagePlaceMap places = PagePlaces(db);
        for (int32 i = 0; i < items.Length(); ++i)
            context.out << "moved " << ItemLine(db, items[i], places) << "\n";
    });
}

// A text wrap's offset: a number strictly within the coordinate limit.
double WrapOffsetArg(const std::string& text, const char* what) {
    const double v = NumberWord(text, what);
    // Both limits are refused here, and the negated form also refuses any value that fails both
    // comparisons.
    if (!(v > -kMaxCoordinate && v < kMaxCoordinate))
        throw CommandError{std::string(what) + " must lie between -" +
                           std::to_string(static_cast<int64>(kMaxCoordinate)) + " and " +
                           std::to_string(static_cast<int64>(kMaxCoordinate)) + " (both left out): " + text};
    return v;
}

// wrap ITEM... MODE [offsets L T R B] [side SIDE]: one text wrap for every item named.
void WrapItems(Context& context, const Args& args) {
    static const char* const kUsage =
        "usage: wrap ITEM... none|box|shape|jump|column [offsets L T R B] [side both|left|right|largest]";
    static const std::vector<std::pair<std::string, int32>> kModes = {{"none", ITextWrap::kNone},
                                                                      {"jump", ITextWrap::kJumpObject},
                                                                      {"column", ITextWrap::kNextColumn},
                                                                      {"box", ITextWrap::kBoundingBox},
                                                                      {"shape", ITextWrap::kContour}};
    static const std::vector<std::pair<std::string, int32>> kSides = {
        {"both", 0}, {"left", 1}, {"right", 2}, {"largest", 5}};
    const auto find = [](const std::vector<std::pair<std::string, int32>>& table, const std::string& word) {
        for (const auto& [name, value] : table)
            if (name == word) return value;
        return -1;
    };
    size_t at = 0;
    while (at < args.size() && find(kModes, args[at]) < 0) ++at;
    if (at == 0 || at == args.size()) throw CommandError{kUsage};
    IDataBase* db = Front();
    UIDList items(db);
    for (size_t i = 0; i < at; ++i) items.Append(PageItemArg(db, args[i]));
    ITextWrap::Values wrap;
    wrap.mode = find(kModes, args[at]);
    // Each option consumes its own words: "offsets" four numbers, "side" one known word; anything
    // else, or an option cut short, shows the usage.
    for (size_t i = at + 1; i < args.size();) {
        if (args[i] == "offsets" && i + 4 < args.size()) {
            wrap.offsets[ITextWrap::kLeft] = WrapOffsetArg(args[i + 1], "left offset");
            wrap.offsets[ITextWrap::kTop] = WrapOffsetArg(args[i + 2], "top offset");
            wrap.offsets[ITextWrap::kRight] = WrapOffsetArg(args[i + 3], "right offset");
            wrap.offsets[ITextWrap::kBottom] = WrapOffsetArg(args[i + 4], "bottom offset");
            i += 5;
        } else if (args[i] == "side" && i + 1 < args.size() && find(kSides, args[i + 1]) >= 0) {
            wrap.wrapSide = find(kSides, args[i + 1]);
            i += 2;
        } else {
            throw CommandError{kUsage};
        }
    }
    std::string error;
    if (!ProcessTextWrap(db, items, wrap, error)) throw CommandError{error};
    for (int32 i = 0; i < items.Length(); ++i) {
        // The offsets are printed as a rectangle in left, top, right, bottom order, the same for
        // every item.
        context.out << "wrap " << textsupport::HexID(items[i].Get()) << " " << args[at] << " offsets "
                    << RectText(PMRect(wrap.offsets[ITextWrap::kLeft], wrap.offsets[ITextWrap::kTop],
                                       wrap.offsets[ITextWrap::kRight], wrap.offsets[ITextWrap::kBottom]));
        // Only a side other than "both" (value 0) is printed.
        for (const auto& [name, value] : kSides)
            if (value == wrap.wrapSide && value != 0) context.out << " side " << name;
        context.out << "\n";
    }
}

void Wrap(Context& context, const Args& args) {
    // The parsing and the wrap themselves are in WrapItems.
    TellingWhatWasTyped("wrap", args, [&] { WrapItems(context, args); });
}

void PagesCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: pages"};
    IDataBase* db = Front();
    const PagePlaceMap places = PagePlaces(db);
    // In the order of the walk that placed them, without walking the spreads again.
    std::vector<UID> pages(places.size());
    for (const auto& [page, place] : places) pages[static_cast<size_t>(place.index)] = page;
    for (const UID page : pages) context.out << PageLine(db, page, places) << "\n";
}

void LayersCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: layers"};
    IDataBase* db = Front();
    const std::vector<UID> layers = Layers(db);
    // Top first, as the Layers panel shows them to a person.
    for (size_t i = layers.size(); i-- > 0;) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layers[i]);
        if (l && l->IsUserLayer()) context.out << LayerLine(db, layers[i], static_cast<int32>(i)) << "\n";
    }
}

void Items(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: items [PAGE]"};
    IDataBase* db = Front();
    UIDList items(db);
    if (args.empty()) {
        // Without a page, every spread is asked for its items with page index -1, and all of them
        // land in one list in spread order.
        for (const UID spread : Spreads(db)) InstantiateAs<ISpread>(db, spread)->GetItemsOnPage(-1, &items);
    } else {
        const UID page = PageArg(db, args[0]);
        InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
        InterfacePtr<ISpread> spread = InstantiateAs<ISpread>(db, h ? h->GetSpreadUID() : kInvalidUID);
        // With a page, only that page's items on its spread are listed; a page with no spread
        // lists nothing.
        if (spread) spread->GetItemsOnPage(spread->GetPageIndex(page), &items);
    }
    const PagePlaceMap places = PagePlaces(db);
    for (int32 i = 0; i < items.Length(); ++i) context.out << ItemLine(db, items[i], places) << "\n";
}

void Recorded(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: recorded"};
    IDataBase* db = Front();
    InterfacePtr<IRecordedCalls> calls = InstantiateAs<IRecordedCalls>(db, db->GetRootUID());
    // A document without recorded calls prints nothing and succeeds.
    if (calls) {
        for (const std::string& call : calls->GetCalls()) context.out << call << "\n";
    }
}

void Dump(Context& context, const Args& args) {
    if (args.empty() || args[0] != "document" || args.size() > 2)
        throw CommandError{"usage: dump document [PART]"};
    std::string text;
    std::string error;
    // The front document is passed as it stands, so when none is open the outcome is whatever
    // DumpDocument reports; PART is empty when left out.
    if (!fixture::DumpDocument(document::FrontDocument(), args.size() == 2 ? args[1] : std::string(), text,
                               error))
        throw CommandError{error};
    context.out << text;
}

}  // namespace

void RenderPage(Context& context, const std::string& page, const std::string& path, double scale) {
    IDataBase* db = Front();
    const UID uid = PageArg(db, page);
    // The spread holding the page is drawn into a recording port, and the recorded drawing is then
    // rasterised to PNG at the given scale.
    const PMRect area = SpreadViewArea(db, uid);
    InterfacePtr<IViewPort> viewPort(graphics::CreateRecordingViewPort(area));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    if (!port) throw CommandError{"no graphics port"};
    DrawSpread(db, uid, port.get(), viewPort.get());
    std::string error;
    if (!graphics::RenderRecordingToPNG(*graphics::RecordedOps(port.get()), area, scale, path, error))
        throw CommandError{error};
    // The size printed is rounded up: a 612 by 792 area at scale 1.5 gives 918x1188.
    context.out << "rendered page " << page << " "
                << static_cast<int>(std::ceil(area.Width().GetValue() * scale)) << "x"
                << static_cast<int>(std::ceil(area.Height().GetValue() * scale)) << " from " << RectText(area)
                << " to " << textsupport::Printable(path) << "\n";
}

void NewInDocument(Context& context, const Args& args) {
    // args[0] is the word after `new` and must be present; the matching command then reads its own
    // arguments from index 1.
    if (args[0] == "document") return NewDocument(context, args);
    if (args[0] == "page") return NewPage(context, args);
    if (args[0] == "layer") return NewLayer(context, args);
    throw CommandError{"usage: new | new document [OPTION...] | new page [COUNT] | new layer NAME"};
}

// `new ...` and `render page` have no entries here; they are reached through NewInDocument and
// RenderPage, which the render command calls for `render page`.
void RegisterLayoutCommands(CommandTable& table) {
    table.Add({"pages", "pages", "lists the front document's pages", PagesCommand});
    table.Add({"layers", "layers", "lists the front document's layers, top first", LayersCommand});
    table.Add({"items", "items [PAGE]", "lists the page items of the front document, or of one page (from 1)",
               Items});
    table.Add({"layer", "layer NAME show|hide|lock|unlock|activate|delete",
               "changes a layer of the front document", Layer});
    table.Add({"frame", "frame PAGE LEFT TOP RIGHT BOTTOM [layer NAME] [type TYPE] [kind N]",
               "makes a frame on a page (coordinates from the page's top-left corner)", Frame});
    table.Add({"guide", "guide PAGE horizontal|vertical POSITION [layer NAME]",
               "makes a ruler guide across the page's spread (POSITION from the page's top or left)", Guide});
    table.Add({"move", "move ITEM... DX DY", "moves page items by an offset", Move});
    table.Add({"wrap",
               "wrap ITEM... none|box|shape|jump|column [offsets L T R B] [side both|left|right|largest]",
               "gives page items a text wrap: the text of frames below them is set around them", Wrap});
    table.Add({"recorded", "recorded",
               "lists the calls of commands the host records without modelling them, oldest first",
               Recorded});
    table.Add({"dump", "dump document [PART]", "prints the front document in the fixture format", Dump});
}

}  // namespace pagehost::shell
