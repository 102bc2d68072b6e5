// Find next use and apply to selection: the matches, the two searches and the three applies,
// which the change of all uses builds on as well.
#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "IGradientData.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "IEmbeddedColorList.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "ILayoutSelectionSuite.h"
#include "ILayoutUIUtils.h"
#include "IPageItemIterator.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISorlinSelectionSuite.h"
#include "IStoryList.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITableAttrAccessor.h"
#include "ITableAttrModifier.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITableSelectionSuite.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextSelectionUtils.h"
#include "ITransparencyAttrUtils.h"
#include "LayoutIDs.h"
#include "PlugIn.h"
#include "SelectionIDs.h"
#include "SorlinColorAttrs.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinSwatchUtils.h"
#include "TableIDs.h"
#include "TextIDs.h"

using namespace SorlinHost;
namespace attrs = SorlinColorAttrs;

namespace {

/// The area the cell search starts from the first cell.
constexpr GridArea kNoCells(0, 0, 0, 0);

// An area counts as empty when it spans no columns. kNoCells is such an area, and an empty area
// makes MatchCells start from the table's first cell.
bool IsEmptyArea(const GridArea& area) { return area.rightCol == area.leftCol; }

// Gives kInvalidUID when the attribute is null or lacks ITableAttrUID, and Matches rejects that at
// once.
UID TableAttrSwatch(const IPMUnknown* attribute) {
    InterfacePtr<ITableAttrUID> value(attribute, UseDefaultIID());
    return value ? value->Get() : kInvalidUID;
}

/// Character strand for the character colours, paragraph strand for the rule colours.
ClassID StrandOf(uint32 cls) {
    switch (cls) {
        case 0x1B4C:
        case 0x1B77:
        case 0x1B53:
        case 0x1B7B:
            return kParaAttrStrandBoss;
        default:
            return kCharAttrStrandBoss;
    }
}

// Returns null when there are no layout utils or no front document. SearchStories uses this
// database only when the current range gives none.
IDataBase* FrontDataBase() {
    InterfacePtr<ILayoutUIUtils> layout = Utils<ILayoutUIUtils>();
    IPMUnknown* document = layout ? layout->GetFrontDocument() : nullptr;
    return document ? ::GetDataBase(document) : nullptr;
}

/// The table selection suite of the active selection (adopted).
ITableSelectionSuite* QueryTableSuite(const ISelectionUtils* selection) {
    return AdoptAs<ITableSelectionSuite>(selection->QuerySuite(IID_ITABLESELECTIONSUITE)).forget();
}

}  // namespace

// Every output is reset first, so without the Sorlin selection suite the caller sees no item, no
// range, no table and an empty area.
void SorlinSwatchUtils::ReadSelection(UIDRef& item, TextRange& range, UIDRef& table, GridArea& area) const {
    item = table = UIDRef::gNull;
    range = TextRange();
    area = GridArea();
    InterfacePtr<ISelectionUtils> selection = Utils<ISelectionUtils>();
    InterfacePtr<ISorlinSelectionSuite> suite(AdoptAs<ISorlinSelectionSuite>(
        selection ? selection->QuerySuite(IID_ISORLINSELECTIONSUITE) : nullptr));
    if (!suite) return;
    suite->GetSelectedItem(item);
    suite->GetTextRange(range);
    suite->GetTableSelection(table, area);
}

// Forgets the resume point of each text class, so the next story search starts every class at
// offset 0.
void SorlinSwatchUtils::ResetCursors() { cursors_.fill(TextRange()); }

// The last find's classes and effect codes are kept as the previous ones before being cleared for
// the new search.
void SorlinSwatchUtils::StartNewFind() {
    previousFound_ = found_;
    previousFoundEffects_ = foundEffects_;
    found_.clear();
    foundEffects_.clear();
}

// True when any class found so far passes `test`. Effect codes are kept apart in foundEffects_ and
// are not looked at here.
bool SorlinSwatchUtils::FoundAny(bool (*test)(uint32)) const {
    for (const uint32 cls : found_)
        if (test(cls)) return true;
    return false;
}

// A swatch matches when it is one of the sources. With gradients on, a gradient swatch also
// matches when any of its stops is a source. Example: with sources {A}, a gradient with stops B
// and A matches only when gradients is set.
bool SorlinSwatchUtils::Matches(IDataBase* db, UID swatch, const UIDList& sources, bool16 gradients) const {
    if (swatch == kInvalidUID) return false;
    if (sources.Contains(swatch)) return true;
    if (!gradients) return false;
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    if (!swatches || swatches->GetSwatchKind(db, swatch) != kGradientSwatchKind) return false;
    InterfacePtr<IGradientData> gradient = Object<IGradientData>(db, swatch);
    for (int32 s = 0; gradient && s < gradient->CountStops(); ++s)
        if (sources.Contains(gradient->GetNthStopSwatch(s))) return true;
    return false;
}

// Tests fill, stroke and gap as the options allow, then each effect code. If a graphic class is
// already in found_, or the item has no style descriptor or there are no graphic utils, nothing
// new is tested and the result only tells whether this find has matched anything yet.
bool SorlinSwatchUtils::MatchPageItem(const UIDRef& item, const UIDList& sources, const Options& options) {
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IGraphicStyleDescriptor> holder = Object<IGraphicStyleDescriptor>(db, item.GetUID());
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    if (!holder || !graphics || FoundAny(&attrs::IsGraphicClass))
        return !found_.empty() || !foundEffects_.empty();
    UID swatch;
    if (options.fill && graphics->GetFillRenderingUID(swatch, holder.get()) == kSuccess &&
        Matches(db, swatch, sources, options.gradients))
        found_.insert(attrs::kFill);
    if (options.stroke && graphics->GetStrokeRenderingUID(swatch, holder.get()) == kSuccess &&
        Matches(db, swatch, sources, options.gradients))
        found_.insert(attrs::kStroke);
    if (options.gap && graphics->GetGapRenderingUID(swatch, holder.get()) == kSuccess &&
        Matches(db, swatch, sources, options.gradients))
        found_.insert(attrs::kGap);
    InterfacePtr<ITransparencyAttrUtils> effects = Utils<ITransparencyAttrUtils>();
    if (options.effects && effects) {
        for (const int32 code : attrs::kEffectCodes) {
            const EffectAttrValue value = effects->GetEffectValue(code, holder.get());
            // Only effect values of kind 0 are tested. Their swatch is checked against the sources
            // directly, with no gradient check.
            if (value.kind == 0 && sources.Contains(value.swatch)) foundEffects_.insert(code);
        }
    }
    return !found_.empty() || !foundEffects_.empty();
}

bool SorlinSwatchUtils::MatchPlacedGraphic(const IPageItemIterator& walk, const UIDRef& item,
                                           const UIDList& sources) {
    // A placed graphic matches on its first embedded colour that is a source, and the match is
    // recorded as the placed-graphic mark. If none matches, its children are searched depth first.
    if (InterfacePtr<IEmbeddedColorList> colors = QueryEmbeddedColors(item)) {
        for (const UID uid : colors->GetColors()) {
            if (!sources.Contains(uid)) continue;
            found_.insert(attrs::kPlacedGraphicMark);
            return true;
        }
    }
    // What the walk lists on its own is matched when the walk comes to it.
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IHierarchy> hierarchy = Object<IHierarchy>(db, item.GetUID(), IID_IHIERARCHY);
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
        const UIDRef child(db, hierarchy->GetChildUID(i));
        if (!walk.IsListed(child) && MatchPlacedGraphic(walk, child, sources)) return true;
    }
    return false;
}

// Walks the story's runs of attribute `cls` from `start`, one run at a time, and returns the first
// run whose swatch matches. The story's last character is never reached. Example: with length 10
// and runs of 4 and 5 from 0, positions 0 and 4 are checked, then position 9 ends the loop.
bool SorlinSwatchUtils::MatchRun(const UIDRef& story, uint32 cls, int32 start, const UIDList& sources,
                                 bool16 gradients, TextRange& found) const {
    IDataBase* db = story.GetDataBase();
    InterfacePtr<ITextModel> text = Object<ITextModel>(db, story.GetUID());
    InterfacePtr<IComposeScanner> runs = Object<IComposeScanner>(db, story.GetUID());
    if (!text || !runs) return false;
    const int32 length = text->TotalLength();
    for (int32 position = start; position < length - 1;) {
        int32 run = 0;
        InterfacePtr<ITextAttrUID> attribute(AdoptAs<ITextAttrUID>(
            runs->QueryAttributeAt(position, -1, ClassID(cls), &run, PMIID(ITextAttrUID::kDefaultIID))));
        // A run of no length would never move on.
        if (!attribute || run <= 0) return false;
        if (Matches(db, attribute->Get(), sources, gradients)) {
            found = TextRange(story, position, run);
            return true;
        }
        position += run;
    }
    return false;
}

// Tests the table's own fill, stroke and gap classes and adds each match to found_. The result
// tells whether any table class has been found in this find.
bool SorlinSwatchUtils::MatchTable(const UIDRef& table, const UIDList& sources, const Options& options) {
    IDataBase* db = table.GetDataBase();
    InterfacePtr<ITableAttributes> holder =
        Object<ITableAttributes>(db, table.GetUID(), IID_ITABLEATTRIBUTES);
    if (!holder) return false;
    auto test = [&](uint32 cls) {
        InterfacePtr<IPMUnknown> attribute(holder->QueryByClassID(ClassID(cls), IID_ITABLEATTRUID));
        if (Matches(db, TableAttrSwatch(attribute.get()), sources, options.gradients)) found_.insert(cls);
    };
    if (options.fill)
        for (const uint32 cls : attrs::kTableFill) test(cls);
    if (options.stroke)
        for (const uint32 cls : attrs::kTableStroke) test(cls);
    if (options.gap)
        for (const uint32 cls : attrs::kTableGap) test(cls);
    return FoundAny(&attrs::IsTableClass);
}

// Resumes after the cell whose anchor covers the area's bottom-right corner, so the cell just
// found is not found again. It returns the first later cell with a matching class and sets `area`
// to that cell's whole area.
bool SorlinSwatchUtils::MatchCells(const UIDRef& table, GridArea& area, const UIDList& sources,
                                   const Options& options) {
    IDataBase* db = table.GetDataBase();
    InterfacePtr<ITableModel> model = Object<ITableModel>(db, table.GetUID());
    InterfacePtr<ITableAttrAccessor> cells = Object<ITableAttrAccessor>(db, table.GetUID());
    if (!model || !cells) return false;
    int32 first = 0;
    if (!IsEmptyArea(area)) {
        // Ends are exclusive. Example: rows 2 to 4 and columns 1 to 3 give the corner (3, 2), and
        // the search resumes at its anchor's index plus one. A corner with no index makes the
        // search start over at cell 0.
        const GridAddress last(area.bottomRow - 1, area.rightCol - 1);
        const int32 index = model->GetCellIndex(model->GetCellAnchor(last));
        first = index >= 0 ? index + 1 : 0;
    }
    for (int32 n = first; n < model->GetCellCount(); ++n) {
        const GridAddress cell = model->GetNthCellAnchor(n);
        auto test = [&](uint32 cls) {
            InterfacePtr<IPMUnknown> attribute(
                cells->QueryCellAttribute(cell, ClassID(cls), IID_ITABLEATTRUID));
            if (Matches(db, TableAttrSwatch(attribute.get()), sources, options.gradients)) found_.insert(cls);
        };
        if (options.fill)
            for (const uint32 cls : attrs::kCellFill) test(cls);
        if (options.stroke)
            for (const uint32 cls : attrs::kCellStroke) test(cls);
        if (options.gap)
            for (const uint32 cls : attrs::kCellGap) test(cls);
        // Cell classes are only ever added by this loop, so the first cell with a match ends the
        // walk.
        if (FoundAny(&attrs::IsCellClass)) {
            area = model->GetCellArea(cell);
            return true;
        }
    }
    return false;
}

// Takes the page item iterator from the default provider of the service registry and starts it
// over `db`. The result is null when the registry, provider or iterator is missing.
InterfacePtr<IPageItemIterator> SorlinSwatchUtils::StartPageItems(IDataBase* db) {
    ISession* session = PlugInSession();
    InterfacePtr<IK2ServiceRegistry> registry(session, IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> provider(
        registry ? registry->QueryDefaultServiceProvider(kPageItemIteratorService) : nullptr);
    InterfacePtr<IPageItemIterator> items(provider, UseDefaultIID());
    if (items) items->Start(db, IPageItemIterator::Options());
    return items;
}

// Starts a fresh walk with a null database and searches it. The result is 0 when there is no
// iterator.
int32 SorlinSwatchUtils::SearchPageItems(const UIDRef& start, const UIDRef& stop, UIDRef& out,
                                         const UIDList& sources, const Options& options) {
    out = UIDRef::gNull;
    InterfacePtr<IPageItemIterator> items = StartPageItems(nullptr);
    return items ? NextPageItem(items.get(), start, stop, out, sources, options) : 0;
}

// Returns 0 for no match, 1 for a match on the spread where searching began, and 2 when a new
// spread came first. With a start and no stop, items up to and including start are skipped. With a
// stop, testing begins at the first item and ends after stop itself has been tested.
int32 SorlinSwatchUtils::NextPageItem(IPageItemIterator* items, const UIDRef& start, const UIDRef& stop,
                                      UIDRef& out, const UIDList& sources, const Options& options) {
    out = UIDRef::gNull;
    // A bounded pass (stop set) covers the document from its beginning, so the start item is
    // ignored there.
    bool started = start == UIDRef::gNull || stop != UIDRef::gNull;
    int32 result = 1;
    for (int32 status = items->Next(); status != IPageItemIterator::kDone; status = items->Next()) {
        // A spread boundary makes later matches count as 2, and reaching the start item sets the
        // count back to 1.
        if (status == IPageItemIterator::kNewSpread) result = 2;
        if (status != IPageItemIterator::kItem) continue;
        const UIDRef item = items->GetItem();
        if (!started) {
            if (item == start) {
                started = true;
                result = 1;
            }
            continue;
        }
        if (MatchPageItem(item, sources, options) || MatchPlacedGraphic(*items, item, sources)) {
            out = item;
            return result;
        }
        if (item == stop) break;
    }
    return 0;
}

// Searches the user-accessible stories from the story of `current`, or of startTable, testing text
// classes first and then that story's tables. It returns 0, or 1 for a hit in the first story
// searched and 2 for a hit in a later one. A text hit updates `current`; a table hit sets `out`
// and `area`.
int32 SorlinSwatchUtils::SearchStories(IDataBase* db, const UIDRef& startTable, const UIDRef& stopTable,
                                       UIDRef& out, GridArea& area, TextRange& current,
                                       const TextRange& stopRange, const UIDList& sources,
                                       const Options& options) {
    out = UIDRef::gNull;
    // A valid current range supplies the database and overrides the one passed in.
    if (current.IsValid()) db = current.GetStoryRef().GetDataBase();
    InterfacePtr<IStoryList> stories = Object<IStoryList>(db, db ? db->GetRootUID() : kInvalidUID);
    if (!stories) return 0;
    int32 first = 0;
    bool searchText = true, skipping = false;
    // Without a start table the search begins at current's story with no cell area. With one, the
    // text of the table's own story is skipped, and its tables are passed over up to startTable.
    if (startTable.GetDataBase() == nullptr) {
        area = kNoCells;
        if (current.IsValid()) first = stories->GetStoryIndex(current.GetStoryRef().GetUID());
    } else {
        InterfacePtr<ITableModel> model = Object<ITableModel>(startTable.GetDataBase(), startTable.GetUID());
        first = model ? stories->GetStoryIndex(model->GetStoryRef().GetUID()) : 0;
        searchText = false;
        skipping = true;
    }
    // A story not in the list gives a negative index, and the search then begins at the first
    // story.
    if (first < 0) first = 0;
    int32 result = 1;
    for (int32 s = first; s < stories->GetUserAccessibleStoryCount(); ++s) {
        // From the second story on, the text is searched again and no table is skipped.
        if (s > first) {
            result = 2;
            searchText = true;
            skipping = false;
        }
        const UIDRef story = stories->GetNthUserAccessibleStoryRef(s);
        // The search stops as soon as it reaches the story of stopRange, before that story is
        // searched.
        if (stopRange.IsValid() && stopRange.GetStoryRef() == story) return 0;
        if (options.text && searchText) {
            for (std::size_t j = 0; j < attrs::kTextClasses.size(); ++j) {
                const uint32 cls = attrs::kTextClasses[j];
                if ((cls == attrs::kTextFill && !options.fill) ||
                    (cls == attrs::kTextStroke && !options.stroke))
                    continue;
                // A class resumes after its own last hit only when both that hit and current lie
                // in this story; otherwise it starts at offset 0. Example: a fill found at 10..15
                // makes the next call resume fill at 15, while stroke keeps its own cursor.
                const bool resume = current.IsValid() && current.GetStoryRef() == story &&
                                    cursors_[j].IsValid() && cursors_[j].GetStoryRef() == story;
                TextRange found;
                if (MatchRun(story, cls, resume ? cursors_[j].End() : 0, sources, options.gradients, found)) {
                    found_.insert(cls);
                    current = found;
                    cursors_[j] = found;
                    return result;
                }
            }
        }
        if (!options.tables) continue;
        InterfacePtr<ITableModelList> tables = Object<ITableModelList>(db, story.GetUID());
        for (int32 t = 0; tables && t < tables->GetModelCount(); ++t) {
            const UIDRef table = tables->GetNthModelRef(t);
            // While skipping, tables before startTable are passed over, and startTable is searched
            // only after its selected cells. Tables after it are then searched in full.
            if (skipping) {
                if (table != startTable) continue;
                if (MatchCells(table, area, sources, options)) {
                    out = table;
                    return result;
                }
                // A start table with no later match has its area cleared, so the next tables are
                // searched from their first cell.
                area = kNoCells;
                skipping = false;
                continue;
            }
            if (MatchTable(table, sources, options) || MatchCells(table, area, sources, options)) {
                out = table;
                return result;
            }
            // stopTable is tested before the search ends at it.
            if (table == stopTable) return 0;
        }
    }
    return 0;
}

// Searches forward from the selection and then wraps. The order is: page items after the selected
// item; stories from the selected text or table; page items from the document start up to the
// selected item; then stories up to the selected table. The first hit is selected. Returns 0 when
// nothing is found, 1 when a placed graphic's colours matched, and 2 for any other use.
int32 SorlinSwatchUtils::FindNextUse(UIDList sources, bool16 restart, bool16, bool16 tints, bool16 gradients,
                                     bool16 stroke, bool16 fill, bool16 gap, bool16 text, bool16 tables,
                                     bool16 effects) {
    StartNewFind();
    // restart also drops the previous results and every text cursor.
    if (restart) {
        previousFound_.clear();
        previousFoundEffects_.clear();
        ResetCursors();
    }
    // sources is a copy, so AppendTints changes only this search's list.
    if (tints) AppendTints(sources);
    const Options options{gradients, stroke, fill, gap, text, tables, effects};

    UIDRef selectedItem, selectedTable;
    TextRange current;
    GridArea area;
    ReadSelection(selectedItem, current, selectedTable, area);
    IDataBase* db = FrontDataBase();
    // A text or table selection takes precedence over a selected page item.
    if (current.IsValid() || selectedTable.GetDataBase()) selectedItem = UIDRef::gNull;

    UIDRef foundItem = UIDRef::gNull, foundTable = UIDRef::gNull;
    // When text or a table is selected, the first page item pass is skipped and the search starts
    // in the stories.
    bool found = selectedItem.GetDataBase() == nullptr && (current.IsValid() || selectedTable.GetDataBase())
                     ? false
                     : SearchPageItems(selectedItem, UIDRef::gNull, foundItem, sources, options) != 0;
    if (!found)
        found = SearchStories(db, selectedTable, UIDRef::gNull, foundTable, area, current, TextRange(),
                              sources, options) != 0;
    if (!found) {
        // Before wrapping, the cursors and the current range are cleared, so the later passes
        // start at the beginning of each story.
        ResetCursors();
        current = TextRange();
        found = SearchPageItems(UIDRef::gNull, selectedItem, foundItem, sources, options) != 0;
    }
    if (!found) {
        const TextRange stop = current;
        // The result of this last pass is not kept: found_ and foundEffects_ show whether it
        // matched.
        SearchStories(db, UIDRef::gNull, selectedTable, foundTable, area, current, stop, sources, options);
    }
    SelectFind(foundItem, current, foundTable, area);

    if (found_.count(attrs::kPlacedGraphicMark)) return 1;
    return found_.empty() && foundEffects_.empty() ? 0 : 2;
}

void SorlinSwatchUtils::SelectFind(const UIDRef& item, const TextRange& range, const UIDRef& table,
                                   const GridArea& area) {
    InterfacePtr<ISelectionUtils> selection = Utils<ISelectionUtils>();
    ISelectionManager* active = selection ? selection->GetActiveSelection() : nullptr;
    if (!active) return;
    // A search that found nothing leaves nothing selected.
    if (active->SelectionExists()) active->DeselectAll();
    // The first group found, in this order, decides the selection: a page item (graphic classes,
    // placed graphic or effects), then text, then a table or cells.
    if (FoundAny(&attrs::IsGraphicClass) || found_.count(attrs::kPlacedGraphicMark) ||
        !foundEffects_.empty()) {
        InterfacePtr<ILayoutSelectionSuite> layout(
            AdoptAs<ILayoutSelectionSuite>(selection->QuerySuite(PMIID(ILayoutSelectionSuite::kDefaultIID))));
        if (layout && item.GetDataBase())
            layout->SelectPageItems(UIDList(item), ISelectionManager::kReplaceSelection,
                                    ILayoutSelectionSuite::kScrollIntoView);
    } else if (FoundAny(&attrs::IsTextClass)) {
        InterfacePtr<ITextSelectionUtils> text(
            AdoptAs<ITextSelectionUtils>(selection->QuerySuite(IID_ITEXTSELECTIONSUITE)));
        if (text) text->SelectTextRange(range);
    } else if (FoundAny(&attrs::IsTableClass) || FoundAny(&attrs::IsCellClass)) {
        InterfacePtr<ITableSelectionSuite> tables(QueryTableSuite(selection.get()));
        InterfacePtr<ITableModel> model = Object<ITableModel>(table.GetDataBase(), table.GetUID());
        if (!tables || !model) return;
        // A table-level class selects the whole table; otherwise only the cells of the found area
        // are selected.
        if (FoundAny(&attrs::IsTableClass))
            tables->SelectTable(model.get());
        else
            tables->SelectCells(model.get(), area);
    }
}

// Applies `target` to what the current selection holds, for each group of classes the last find
// recorded. It reads the selection again, so what it changes is whatever is selected now.
void SorlinSwatchUtils::ApplyToSelection(UID target) {
    UIDRef item, table;
    TextRange range;
    GridArea area;
    ReadSelection(item, range, table, area);
    // Effects are applied with the page item they were found on, fill or stroke matched or not.
    if (FoundAny(&attrs::IsGraphicClass) || !foundEffects_.empty()) ApplyToPageItem(item, target);
    if (FoundAny(&attrs::IsTextClass)) ApplyToText(range, target, kTrue, kTrue);
    if (FoundAny(&attrs::IsCellClass) || FoundAny(&attrs::IsTableClass)) ApplyToTable(table, area, target);
}

// Runs one rendering command for each found fill, stroke or gap class. A failed command stops the
// rest, effects included. Then every found effect code is set to `target` in a single command.
void SorlinSwatchUtils::ApplyToPageItem(const UIDRef& item, UID target) {
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    if (!graphics || !item.GetDataBase()) return;
    const UIDList items(item);
    for (const uint32 cls : {attrs::kFill, attrs::kStroke, attrs::kGap}) {
        if (!found_.count(cls)) continue;
        InterfacePtr<ICommand> command(
            graphics->CreateRenderingCommand(ClassID(cls), target, &items, kTrue, kTrue));
        if (!command || CmdUtils::ProcessCommand(command.get()) != kSuccess) return;
    }
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    InterfacePtr<ITransparencyAttrUtils> effects = Utils<ITransparencyAttrUtils>();
    // A gradient never goes into an effect.
    if (foundEffects_.empty() || !effects || !swatches ||
        swatches->GetSwatchKind(item.GetDataBase(), target) == kGradientSwatchKind)
        return;
    std::vector<std::pair<int32, EffectAttrValue>> values;
    for (const int32 code : foundEffects_) {
        EffectAttrValue value;
        // Kind 0 matches the only kind MatchPageItem accepts for effects.
        value.kind = 0;
        value.swatch = target;
        values.emplace_back(code, value);
    }
    InterfacePtr<ICommand> command(effects->CreateApplyEffectsCommand(values, &items));
    if (command) CmdUtils::ProcessCommand(command.get());
}

// Runs one apply command for each found text class over the range, on the strand StrandOf picks
// for it. The caller can leave out fill or stroke. A missing attribute or command ends the loop,
// and classes already applied stay applied.
void SorlinSwatchUtils::ApplyToText(const TextRange& range, UID target, bool16 fill, bool16 stroke) {
    IDataBase* db = range.GetStoryRef().GetDataBase();
    InterfacePtr<ITextModelCmds> commands = Object<ITextModelCmds>(db, range.GetStoryRef().GetUID());
    if (!commands) return;
    for (const uint32 cls : attrs::kTextClasses) {
        if (!found_.count(cls) || (cls == attrs::kTextFill && !fill) ||
            (cls == attrs::kTextStroke && !stroke))
            continue;
        InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(ClassID(cls)));
        if (!colour) return;
        colour->Set(target);
        auto attributes = std::make_shared<AttributeBossList>();
        attributes->ApplyAttribute(colour.get());
        InterfacePtr<ICommand> command(
            commands->ApplyCmd(range.Start(), range.Length(), attributes, StrandOf(cls)));
        if (!command) return;
        CmdUtils::ProcessCommand(command.get());
    }
}

// Cell classes go on as overrides of `area`, and table classes as table overrides. A failed cell
// apply leaves the table classes unapplied.
void SorlinSwatchUtils::ApplyToTable(const UIDRef& table, const GridArea& area, UID target) {
    IDataBase* db = table.GetDataBase();
    InterfacePtr<ITableAttrModifier> modifier = Object<ITableAttrModifier>(db, table.GetUID());
    if (!modifier) return;
    // Builds one attribute list from the found classes that pass `test`, each set to `target`. A
    // class that cannot be created is left out.
    auto listOf = [&](bool (*test)(uint32)) {
        AttributeBossList list;
        for (const uint32 cls : found_) {
            if (!test(cls)) continue;
            InterfacePtr<ITableAttrUID> value(CreateObject2<ITableAttrUID>(ClassID(cls), IID_ITABLEATTRUID));
            if (!value) continue;
            value->Set(target);
            list.ApplyAttribute(value.get());
        }
        return list;
    };
    if (FoundAny(&attrs::IsCellClass) && Object<ITableAttrAccessor>(db, table.GetUID())) {
        const AttributeBossList cells = listOf(&attrs::IsCellClass);
        if (modifier->ApplyOverrides(area, &cells) != kSuccess) return;
    }
    if (FoundAny(&attrs::IsTableClass) &&
        Object<ITableAttributes>(db, table.GetUID(), IID_ITABLEATTRIBUTES)) {
        const AttributeBossList own = listOf(&attrs::IsTableClass);
        modifier->ApplyTableOverrides(&own);
    }
}
