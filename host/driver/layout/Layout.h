#pragma once
// pagehost's side of the layout model: making documents with a layout, the building blocks that
// commands and the fixture reader use, queries for the shell, tests and views, and the layout
// commands processed with one call each. docs/document-model.md is the map.
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "layout/IDocumentLayout.h"
#include "layout/IGuide.h"
#include "object/InterfacePtr.h"
#include "layout/LayoutIDs.h"
#include "style/IObjectSettings.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"
#include "types/PMString.h"
#include "types/UIDList.h"

namespace pagehost::layout {

/// What the new-document command is given.
struct NewDocumentOptions {
    DocumentLayoutSettings settings;
    int32 pageCount = 1;
    /// Swaps page width and height when the width is the smaller.
    bool landscape = false;
};

/// Space around the pages of a spread that belongs to the spread (its pasteboard), and the gap
/// between two spreads stacked on the pasteboard.
constexpr double kPasteboardMarginX = 144;
constexpr double kPasteboardMarginY = 36;
constexpr double kSpreadGap = 36;

/// The new-document command: a new document in front, with one master spread ("A-Master", one
/// page or, with facing pages, two), `pageCount` pages using it and one layer ("Layer 1"). The
/// making is not an undo step (as opening a file is not). Null with `error` set on bad options.
IDataBase* NewLayoutDocument(const NewDocumentOptions& options, std::string& error);
/// Gives `db` the layout of `options` as NewLayoutDocument does; false with `error` set on bad
/// options (no pages, a page size not above 0, margins that leave no room).
bool SetUpLayout(IDataBase* db, const NewDocumentOptions& options, bool withLayer, std::string& error);

// --- Building blocks. They change persistent data: call them inside a command, or while a
// --- document is being built from a file.

/// The pages layer (layer-list entry 0), made when missing.
UID EnsurePagesLayer(IDataBase* db);
/// Whether `name` can name a new layer of `db` (not empty, not borne by another layer); false
/// with `error` set.
bool CheckLayerName(IDataBase* db, const PMString& name, std::string& error);
/// A new document layer at layer-list index `at` (-1: on top), with its spread layers on every
/// spread and master spread. kInvalidUID with `error` set for an empty or used name.
UID MakeLayer(IDataBase* db, const PMString& name, int32 at, std::string& error);
/// Deletes a user layer with its spread layers and every item on them. Refuses the pages layer
/// and the last user layer.
bool DeleteLayer(IDataBase* db, UID layer, std::string& error);
/// A new spread (or master spread) at index `at` of its list (-1: at the end), with the spread
/// layers of every document layer and no pages. `name` names a master ("A-Master").
UID MakeSpread(IDataBase* db, bool master, int32 at, const PMString& name = PMString());
/// A new page on `spread` at `at` (-1: last), sized and margined by the document's settings,
/// using `master` (kInvalidUID: none). Call LayOut afterwards.
UID MakePage(IDataBase* db, UID spread, int32 at, UID master);
/// Places pages side by side in their spreads (facing pages around the binding at x = 0) and
/// stacks the spreads, then the master spreads, on the pasteboard with a common x origin.
/// Answers whether every page lies within the coordinate limit (kMaxCoordinate) in its spread's
/// and in the pasteboard's coordinates; a command that gets false fails, changing nothing.
bool LayOut(IDataBase* db);
/// Where the next spread of a list goes when spreads are laid out one at a time, in order.
struct SpreadCursor {
    explicit SpreadCursor(bool master) : pageNumber(master ? 1 : 0), master(master) {}
    double y = 0;
    int32 pageNumber;  // index of the spread's first page; masters of facing documents begin with a left page
    bool master;
    /// The number the spread's first page takes unless a section starting there gives it one.
    int32 number = 1;
    /// Whether every page of the spreads passed lies within the coordinate limit, in its
    /// spread's and in the pasteboard's coordinates.
    bool withinLimit = true;
};
/// Whether a document page numbered `number` is a right page of a facing document: odd numbers
/// when the spreads bind on the left, even ones when they bind on the right.
bool IsRightPageNumber(int32 number, bool rightBinding);
/// Whether the document's spreads bind on the right (IID_IPAGEBINDING 1).
bool BindsOnRight(IDataBase* db);
/// Whether the document lets its pages flow into spreads (IID_IALLOWPAGESHUFFLE).
bool AllowsPageShuffle(IDataBase* db);
/// An item with the page it goes with when pages flow (its owner page, else its spread's first
/// page) and that page's top-left corner in its spread when noted.
struct ItemAnchor {
    UID item, layer, page, spread;
    PMPoint was;
};
/// The items of `spreads` with their pages, noted before a command changes those spreads' pages
/// (nothing when the document does not allow page shuffling).
std::vector<ItemAnchor> NoteItemPages(IDataBase* db, const std::vector<UID>& spreads);
/// When the document allows page shuffling: flows its pages into spreads of its kind (one page a
/// spread without facing pages; with them pairs around the binding, a page that begins the
/// numbering on the right alone), each run of spreads between those that keep their pages as
/// placed on its own. Items go with the page that owns them (a pasteboard item with its
/// spread's first page; as `noted` says for the items noted before the command changed the
/// pages), moved by that page's move; spreads left empty go, new ones follow the
/// run. Lays the document out. Inside commands only. Answers whether every page and every item
/// moved with its page lies within the coordinate limit (true when the pages do not flow); a
/// command that gets false fails, changing nothing.
bool FlowPages(IDataBase* db, const std::vector<ItemAnchor>& noted = {});
/// Lays out `spread` as LayOut does, as the spread after those `cursor` passed, and moves the
/// cursor past it: a document read spread by spread is laid out once, not once per spread.
void LayOutNext(IDataBase* db, UID spread, SpreadCursor& cursor);
/// A new page item of class `cls` on `parent` (a spread layer or a group), on top, with bounds
/// `spreadBounds` in its spread's coordinates. Frames (splines) get `frameKind`.
UID MakeItem(IDataBase* db, UID parent, ClassID cls, const PMRect& spreadBounds, int32 frameKind = 0);
/// A guide on guide spread layer `guideLayer`; kInvalidUID when that is no guide spread layer.
UID MakeGuide(IDataBase* db, UID guideLayer, const GuideValues& values);
/// Moves a page item by an offset in spread coordinates.
void MoveItem(IDataBase* db, UID item, const PMPoint& offset);
/// Whether `uid` (a page item or a page) and every item it holds lie within ±kMaxCoordinate in
/// spread coordinates: a command that moves, sizes or copies them fails (and so changes nothing)
/// when a result lies past it.
bool WithinCoordinateLimit(IDataBase* db, UID uid);

// --- Queries.
std::vector<UID> Spreads(IDataBase* db);
std::vector<UID> MasterSpreads(IDataBase* db);
/// Every entry of the layer list, the pages layer first.
std::vector<UID> Layers(IDataBase* db);
std::vector<UID> Pages(IDataBase* db);
/// The pages of one spread.
std::vector<UID> PagesOf(IDataBase* db, UID spread);
/// How many pages `spread` holds, without copying them.
int32 PageCountOf(IDataBase* db, UID spread);
/// The spread layer of `spread` for document layer `layer`.
UID SpreadLayerOf(IDataBase* db, UID spread, UID layer, bool guide);
/// Children of a spread layer, group or frame, in stacking order (bottom first).
std::vector<UID> Children(IDataBase* db, UID uid);
/// Bounds in spread coordinates and in pasteboard coordinates.
PMRect SpreadBounds(IDataBase* db, UID uid);
PMRect PasteboardBounds(IDataBase* db, UID uid);
/// A layer's name, visibility and lock; a master spread's name.
PMString LayerName(IDataBase* db, UID layer);
PMString MasterName(IDataBase* db, UID master);
/// The master spread named `name`; kInvalidUID when none.
UID FindMaster(IDataBase* db, const PMString& name);
/// The owner page of an item (ILayoutUtils).
UID OwnerPage(IDataBase* db, UID item);

// --- Commands: each is one undo step; a failure leaves nothing changed and sets `error`.
/// Command 0x508: `count` new pages on `spread` at `at` (-1: last), with the master of the
/// spread's first page. Answers the first page made.
UID ProcessNewPage(IDataBase* db, UID spread, int32 at, int32 count, std::string& error);
/// Command 0x508 on a new last spread: a new spread holding `count` pages.
UID ProcessNewSpreadWithPages(IDataBase* db, int32 count, std::string& error);
/// Command 0x304: a new layer on top; it becomes the active layer.
UID ProcessNewLayer(IDataBase* db, const PMString& name, std::string& error);
/// Command 0x30B.
bool ProcessDeleteLayer(IDataBase* db, UID layer, std::string& error);
/// Commands 0x308 (show) and 0x307 (lock).
bool ProcessShowLayer(IDataBase* db, UID layer, bool visible, std::string& error);
bool ProcessLockLayer(IDataBase* db, UID layer, bool locked, std::string& error);
/// Command 0x322.
bool ProcessSetActiveLayer(IDataBase* db, UID layer, std::string& error);
/// Command 0x264: a frame of `cls` and `frameKind` on the content spread layer of `layer` (the
/// active layer when kInvalidUID) of `spread`, at `bounds` in spread coordinates.
UID ProcessCreateFrame(IDataBase* db, UID spread, UID layer, ClassID cls, int32 frameKind,
                       const PMRect& bounds, std::string& error);
/// Command 0x7C90: moves the items by `offset`. Items on locked layers are refused.
bool ProcessMoveItems(IDataBase* db, const UIDList& items, const PMPoint& offset, std::string& error);
/// Command 0x3303: a guide of document layer `layer` on `spread` at `position` (a y for a
/// horizontal guide, an x for a vertical one, spread coordinates).
UID ProcessNewGuide(IDataBase* db, UID spread, UID layer, bool horizontal, double position,
                    std::string& error);
/// Command 0x3716: sets the item flag (0x370D) of page items.
bool ProcessSetItemFlag(IDataBase* db, const UIDList& items, bool on, std::string& error);
/// Command 0x140D: gives pages a master spread (kInvalidUID: none).
bool ProcessApplyMaster(IDataBase* db, const UIDList& pages, UID master, std::string& error);
/// Command 0x505: a new spread at spread-list index `at` (-1: last) with `pages` pages (0 to 10)
/// using the first master.
UID ProcessNewSpread(IDataBase* db, int32 at, int32 pages, std::string& error);
/// Command 0x50A: moves pages to `spread`, from index `at` (-1: at the end).
bool ProcessMovePages(IDataBase* db, const UIDList& pages, UID spread, int32 at, std::string& error);
/// Command 0xF040A: gives pages a new size.
bool ProcessPageSize(IDataBase* db, const UIDList& pages, PMReal width, PMReal height, std::string& error);
/// Command 0x7C94: gives page items a text wrap (mode, offsets, inversion, side). An item that
/// carries no text wrap, a mode the host does not number or an offset past the coordinate limit
/// is refused.
bool ProcessTextWrap(IDataBase* db, const UIDList& items, const ITextWrap::Values& wrap, std::string& error);
/// Command 0xE09: renames the document.
bool ProcessRenameDocument(IDataBase* db, const PMString& name, std::string& error);

}  // namespace pagehost::layout
