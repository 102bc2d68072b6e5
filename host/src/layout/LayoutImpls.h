#pragma once
// Implementation IDs of the layout model and what its implementations share.
#include <vector>

#include "database/IDataBase.h"
#include "layout/IDocumentLayout.h"
#include "layout/IHierarchy.h"
#include "layout/Layout.h"
#include "layout/ISectionList.h"
#include "layout/ISpreadList.h"
#include "layout/IGeometry.h"
#include "object/InterfacePtr.h"
#include "layout/LayoutIDs.h"
#include "stream/IPMStream.h"

namespace pagehost::layout {

/// Streams a coordinate; read, one that is not finite or lies past twice kMaxCoordinate marks
/// the stream failed (the document file is damaged there). Twice: an item's own coordinates run
/// from its corner, so an item as wide as the limit allows reaches twice as far.
void XferCoordinate(IPMStream* s, PMReal& v);

constexpr ClassID kDocLayerClass{0x7B01};

constexpr ImplementationID kDocumentLayerImpl{0x7B10};
constexpr ImplementationID kSpreadListImpl{0x7C01};
constexpr ImplementationID kMasterSpreadListImpl{0x7C02};
constexpr ImplementationID kLayerListImpl{0x7C03};
constexpr ImplementationID kPageListImpl{0x7C04};
constexpr ImplementationID kSectionListImpl{0x7C05};
constexpr ImplementationID kDocumentLayoutImpl{0x7C06};
constexpr ImplementationID kHierarchyImpl{0x7C10};
constexpr ImplementationID kSpreadImpl{0x7C11};
constexpr ImplementationID kGeometryImpl{0x7C12};
constexpr ImplementationID kTransformImpl{0x7C13};
constexpr ImplementationID kMarginsImpl{0x7C14};
constexpr ImplementationID kMasterPageImpl{0x7C15};
constexpr ImplementationID kSpreadLayerImpl{0x7C16};
constexpr ImplementationID kPageItemLabelImpl{0x7C17};
constexpr ImplementationID kLayoutUtilsImpl{0x7C20};
constexpr ImplementationID kLayerUtilsImpl{0x7C21};
constexpr ImplementationID kPageItemIteratorProviderImpl{0x7C22};
constexpr ImplementationID kPageItemIteratorImpl{0x7C23};
constexpr ImplementationID kLayoutCmdDataImpl{0x7C30};
constexpr ImplementationID kNewDocCmdDataImpl{0x7C36};
constexpr ImplementationID kNewPageItemCmdDataImpl{0x7C37};
constexpr ImplementationID kFrameSwitchDataImpl{0x7C38};
constexpr ImplementationID kGuideDataImpl{0x7C18};
constexpr ImplementationID kGuidePrefsImpl{0x7C19};
constexpr ImplementationID kNewGuideCmdDataImpl{0x7C31};
constexpr ImplementationID kNewGuideCmdImpl{0x7C4C};
constexpr ImplementationID kAdornmentListImpl{0x7C1A};
constexpr ImplementationID kEmbeddedColorListImpl{0x7C1F};
constexpr ImplementationID kNewSpreadCmdImpl{0x7C51};
constexpr ImplementationID kResizeItemsCmdImpl{0x7C54};
constexpr ImplementationID kRecordingCmdImpl{0x7C56};
constexpr ImplementationID kRecordedCallsImpl{0x7C07};
constexpr ImplementationID kRecordedCmdDataImpl{0x7C33};
constexpr ImplementationID kItemEntryUtilsImpl{0x7C27};
constexpr ImplementationID kDuplicateItemsCmdImpl{0x7C55};
constexpr ImplementationID kGeometryUtilsImpl{0x7C24};
constexpr ImplementationID kReferencePointUtilsImpl{0x7C25};
constexpr ImplementationID kDuplicateUtilsImpl{0x7C26};
constexpr ImplementationID kMovePageCmdImpl{0x7C52};
constexpr ImplementationID kPageSizeCmdImpl{0x7C53};
constexpr ImplementationID kFrameInsetImpl{0x7C1E};
constexpr ImplementationID kPathGeometryImpl{0x7C5E};
constexpr ImplementationID kSetFrameInsetCmdImpl{0x7C4F};
constexpr ImplementationID kInlineToAnchoredCmdImpl{0x7C50};
constexpr ImplementationID kTextWrapCmdImpl{0x7C61};
constexpr ImplementationID kSettingsChangeImpl{0x7C71};
constexpr ImplementationID kClassIDDataImpl{0x7C32};
constexpr ImplementationID kAddAdornmentCmdImpl{0x7C4D};
constexpr ImplementationID kRemoveAdornmentCmdImpl{0x7C4E};

/// Images and placed graphics: the content a graphic frame holds.
bool IsContentClass(ClassID cls);
/// The document's pages in document order.
std::vector<UID> DocumentPages(IDataBase* db);
/// Whether `t` is the layout model's own transform, whose walk up to the spread others may copy
/// (a table's transform places it by its text instead).
bool IsLayoutTransform(const ITransform* t);
/// The hierarchy of `spread`'s pages layer (its first child), whose children are the spread's
/// pages; null when it has none. Asked for one page, a spread of thousands copies no list.
InterfacePtr<IHierarchy> QueryPagesLayer(IDataBase* db, UID spread);

/// How a document's spreads were last laid out, kept by its spread list (in memory only): how
/// many spreads there were, the cursor before each of them and after the last, the change stamp
/// then and what decides the pages' sides (the settings, the binding, where sections start).
/// Laying out again starts at the first spread that changed since; the spreads before it stay as
/// they are.
struct SpreadsPlacement {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    bool known = false;
    uint64 stamp = 0;
    size_t count = 0;
    /// The first index at which the spread list changed since (kNone: it did not); the list
    /// tells of every insertion, removal, undo, redo and read.
    size_t listFrom = kNone;
    /// How many of the first spreads hold their pages as flowing the document's pages into
    /// spreads left them, unchanged since.
    size_t flowed = 0;
    std::vector<SpreadCursor> cursors;
    DocumentLayoutSettings settings;
    bool rightBinding = false;
    std::vector<std::pair<UID, int32>> sections;  // each section's first page and start number
};
/// The pages that start a section of the layout model's own section list with the numbers they
/// set, without a walk of the document's pages; empty for any other list.
std::vector<std::pair<UID, int32>> SectionStartEntries(ISectionList* list);
/// The placement the layout model's own spread list keeps; null for any other.
SpreadsPlacement* KeptPlacement(ISpreadList* list);
/// The spreads of `list`: the layout model's own list as it holds them, without a copy; any
/// other list's copied into `copy`.
const std::vector<UID>& SpreadUIDs(ISpreadList* list, std::vector<UID>& copy);

}  // namespace pagehost::layout
