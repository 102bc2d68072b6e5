// The table model and what hangs on it: the grid and its cells, the attribute accessor and
// modifier with their command, the text of each cell, the swatch-use replacer; a story's table
// list, the table frame with its place on the pasteboard, and the table utilities.
#include <algorithm>
#include <map>
#include <memory>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "compose/IFrameComposer.h"
#include "compose/IWaxStrand.h"
#include "compose/TextFrames.h"
#include "layout/IGeometry.h"
#include "layout/Layout.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "subject/ISubject.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/XferList.h"
#include "table/ITableAttrAccessor.h"
#include "table/ITableAttrModifier.h"
#include "table/ITableParts.h"
#include "table/TableStyleChain.h"
#include "text/IAttributeStrand.h"
#include "text/TextIDs.h"
#include "TablePrivate.h"

namespace pagehost::table {

// Persistent table model: it keeps the TableData and a lazily built index from each grid position
// to the cell covering it. Readers go through the Get methods. Writers take Edit(), which marks
// the object dirty first, and must then call Changed() so the index is cleared and the cells'
// swatch uses are reported again.
class TableModelImpl : public CPMUnknown<ITableModel> {
public:
    explicit TableModelImpl(IPMUnknown* boss) : CPMUnknown<ITableModel>(boss) {}

    // Row count is the number of stored row heights, and column count is the number of column
    // widths, so the grid size is defined by those two vectors alone.
    int32 GetTotalRows() const override { return static_cast<int32>(data_.heights.size()); }
    int32 GetTotalCols() const override { return static_cast<int32>(data_.widths.size()); }
    GridArea GetTotalArea() const override { return GridArea(0, 0, GetTotalRows(), GetTotalCols()); }
    // A row outside 0..rows-1 yields 0 rather than failing, so summing loops and callers with a
    // stale row number get a neutral value.
    PMReal GetRowHeight(int32 row) const override {
        return row >= 0 && row < GetTotalRows() ? data_.heights[static_cast<size_t>(row)] : 0.0;
    }
    PMReal GetColWidth(int32 col) const override {
        return col >= 0 && col < GetTotalCols() ? data_.widths[static_cast<size_t>(col)] : 0.0;
    }
    // Any position inside a merged cell resolves to the anchor of the cell covering it. A position
    // covered by no cell, or lying outside the grid, gives a default GridAddress.
    GridAddress GetCellAnchor(const GridAddress& at) const override {
        const int32 i = GetCellIndex(at);
        return i < 0 ? GridAddress() : Cell(i).anchor;
    }
    GridSpan GetCellSpan(const GridAddress& at) const override {
        const int32 i = GetCellIndex(at);
        return i < 0 ? GridSpan(0, 0) : Cell(i).span;
    }
    GridArea GetCellArea(const GridAddress& at) const override {
        const int32 i = GetCellIndex(at);
        return i < 0 ? GridArea() : GridArea(Cell(i).anchor, Cell(i).span);
    }
    int32 GetCellCount() const override { return static_cast<int32>(data_.cells.size()); }
    GridAddress GetNthCellAnchor(int32 n) const override {
        return n >= 0 && n < GetCellCount() ? Cell(n).anchor : GridAddress();
    }
    // Bounds are checked before the index is touched, so an empty table never builds a grid. The
    // index is row-major: with 3 columns, (1, 2) reads slot 1*3+2 = 5. The grid is rebuilt on the
    // first lookup after Changed() cleared it, and uncovered slots hold -1.
    int32 GetCellIndex(const GridAddress& at) const override {
        if (at.row < 0 || at.col < 0 || at.row >= GetTotalRows() || at.col >= GetTotalCols()) return -1;
        if (grid_.empty()) BuildGrid();
        return grid_[static_cast<size_t>(at.row * GetTotalCols() + at.col)];
    }
    UID GetTableStyle() const override { return data_.tableStyle; }
    UID GetCellStyle(const GridAddress& at) const override {
        const int32 i = GetCellIndex(at);
        return i < 0 ? kInvalidUID : Cell(i).style;
    }
    UID GetFrameUID() const override { return data_.frame; }
    UIDRef GetStoryRef() const override {
        return data_.story == kInvalidUID ? UIDRef::gNull : UIDRef(::GetDataBase(this), data_.story);
    }
    // Finds the text index at which the story's owned-item strand anchors this table's frame. The
    // whole story is scanned on each call. The result is -1 when the story or its strand is
    // missing, or when the frame is not among the owned items.
    int32 GetAnchorPosition() const override {
        InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(::GetDataBase(this), data_.story);
        InterfacePtr<IStrand> owned(
            AdoptAs<IStrand>(model ? model->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND) : nullptr));
        if (!owned) return -1;
        UIDList items(::GetDataBase(this));
        K2Vector<TextIndex> positions;
        // When owned is non-null, model was non-null too, because the strand came from it.
        // Positions are requested in parallel with items, so index i in one list matches index i
        // in the other.
        owned->GetOwnedItems(0, model->TotalLength(), items, &positions);
        for (int32 i = 0; i < items.Length(); ++i) {
            if (items[i] == data_.frame) return positions[static_cast<size_t>(i)];
        }
        return -1;
    }

    // Field order is heights, widths, cells (anchor row and column, span rows and columns, story,
    // style, overrides), then table style, frame and story. Reading and writing share this one
    // sequence, so any change to it changes the stream layout for both directions.
    void ReadWrite(IPMStream* s, ImplementationID) {
        auto reals = [](IPMStream* stream, double& v) { stream->XferReal(v); };
        swatch::XferList(s, data_.heights, reals);
        swatch::XferList(s, data_.widths, reals);
        swatch::XferList(s, data_.cells, [](IPMStream* stream, TableCell& c) {
            stream->XferInt32(c.anchor.row);
            stream->XferInt32(c.anchor.col);
            stream->XferInt32(c.span.rows);
            stream->XferInt32(c.span.cols);
            stream->XferID(c.story);
            stream->XferID(c.style);
            XferSet(stream, c.overrides);
        });
        s->XferID(data_.tableStyle);
        s->XferID(data_.frame);
        s->XferID(data_.story);
        // After a read the cached grid is stale and the swatch uses must be reported again.
        // Changed() does both without marking the object dirty.
        if (s->IsReading()) Changed();
    }

    const TableData& Data() const { return data_; }
    // PreDirty runs before the mutable reference is handed out, so the state before the change is
    // what gets recorded. Per the header, this must run inside a command.
    TableData& Edit() {
        PreDirty();
        return data_;
    }
    // After an edit or a read: the grid index is made again, the swatch uses told.
    void Changed() {
        grid_.clear();
        std::vector<UID> named;
        // Only the cells' override sets are gathered here; the table's own attributes are not part
        // of this list. The list may name a swatch more than once.
        for (const TableCell& c : data_.cells) SwatchesOf(c.overrides, named);
        swatch::NoteSwatchUses(this, swatch::SwatchUseSource::kCellAttributes, named);
    }

private:
    const TableCell& Cell(int32 i) const { return data_.cells[static_cast<size_t>(i)]; }
    // Every slot starts as -1 and each cell writes its index over the slots it covers. Where two
    // cells' areas overlap, the later cell in the vector wins.
    void BuildGrid() const {
        grid_.assign(static_cast<size_t>(GetTotalRows() * GetTotalCols()), -1);
        for (int32 i = 0; i < GetCellCount(); ++i) {
            // A cell read from a damaged file may lie outside the grid: only what lies inside counts.
            const GridArea area(Cell(i).anchor, Cell(i).span);
            for (int32 r = std::max(area.topRow, 0); r < std::min(area.bottomRow, GetTotalRows()); ++r)
                for (int32 c = std::max(area.leftCol, 0); c < std::min(area.rightCol, GetTotalCols()); ++c)
                    grid_[static_cast<size_t>(r * GetTotalCols() + c)] = i;
        }
    }
    TableData data_;
    mutable std::vector<int32> grid_;  // the cell covering each grid position
};
CREATE_PERSIST_PMINTERFACE(TableModelImpl, kTableModelImpl);

// Each check runs before instantiation, so a null database, an invalid UID or a boss of another
// class yields null instead of an unrelated interface. The cast also gives null when the boss's
// ITableModel is some other implementation.
TableModelImpl* ModelImplOf(IDataBase* db, UID table) {
    if (!db || table == kInvalidUID || !db->IsValidUID(table) || db->GetClass(table) != kTableModelBoss)
        return nullptr;
    InterfacePtr<ITableModel> model = InstantiateAs<ITableModel>(db, table);
    return dynamic_cast<TableModelImpl*>(model.get());  // the database keeps the boss
}

const TableData& DataOf(const TableModelImpl* model) { return model->Data(); }
TableData& EditData(TableModelImpl* model) { return model->Edit(); }
void DataChanged(TableModelImpl* model) { model->Changed(); }

// Lookup order is the cell's own override, then the cell style's based-on chain, then the table's
// own attribute list, then the table style's chain, and finally the class default. For example, a
// cell with no override whose cell style sets a value gets that value even when the table's own
// list also holds one. The index is not range-checked here.
TableAttrValue CellValue(IDataBase* db, const TableData& data, int32 index, ClassID cls,
                         const AttributeBossList* tableOwn) {
    const TableCell& cell = data.cells[static_cast<size_t>(index)];
    if (const TableAttrValue* v = FindValue(cell.overrides, cls)) return *v;
    // Styles give what they hold with their based-on chains (TableStyleChain.h).
    if (InterfacePtr<IPMUnknown> styled{QueryStyleChainAttribute(db, cell.style, cls, IID_IUNKNOWN)})
        return ValueOfTableAttribute(styled.get());
    InterfacePtr<IPMUnknown> own(tableOwn ? tableOwn->QueryByClassID(cls, IID_IUNKNOWN) : nullptr);
    if (own) return ValueOfTableAttribute(own.get());
    if (InterfacePtr<IPMUnknown> styled{QueryStyleChainAttribute(db, data.tableStyle, cls, IID_IUNKNOWN)})
        return ValueOfTableAttribute(styled.get());
    return TableAttrDefault(db, cls);
}

namespace {

// Finds the concrete model on the same boss as the calling interface. It is null when that boss's
// ITableModel is not a TableModelImpl.
TableModelImpl* ImplOfBoss(const IPMUnknown* self) {
    InterfacePtr<ITableModel> model(self, UseDefaultIID());
    return dynamic_cast<TableModelImpl*>(model.get());
}

// The cells an area touches, each once, in host order.
std::vector<int32> CellsOf(const TableModelImpl* model, const GridArea& area) {
    std::vector<int32> cells;
    const GridArea total = model->GetTotalArea();
    // An area reaching past the table's bottom or right edge yields no cells at all rather than
    // being clipped. Negative positions are turned into -1 by GetCellIndex and removed below.
    if (area.IsEmpty() || area.bottomRow > total.bottomRow || area.rightCol > total.rightCol) return cells;
    for (int32 r = area.topRow; r < area.bottomRow; ++r)
        for (int32 c = area.leftCol; c < area.rightCol; ++c)
            cells.push_back(model->GetCellIndex(GridAddress(r, c)));
    // A merged cell is hit once per position it covers, so sorting and unique reduce a 2x2 merged
    // cell to one index. Sorting by index also gives host order, and the -1 left by uncovered
    // positions is removed last.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    cells.erase(std::remove(cells.begin(), cells.end(), -1), cells.end());
    return cells;
}

class TableAttrAccessor : public CPMUnknown<ITableAttrAccessor> {
public:
    explicit TableAttrAccessor(IPMUnknown* boss) : CPMUnknown<ITableAttrAccessor>(boss) {}
    // Returns a new attribute boss built from the resolved value. It is null for a class that is
    // not a known table attribute class, or for a position covered by no cell.
    IPMUnknown* QueryCellAttribute(const GridAddress& at, ClassID cls, PMIID iid) const override {
        TableModelImpl* model = ImplOfBoss(this);
        const int32 index = model ? model->GetCellIndex(at) : -1;
        if (index < 0 || !FindTableAttrClass(cls)) return nullptr;
        return NewTableAttribute(CellValue(::GetDataBase(this), model->Data(), index, cls, Own()), iid);
    }
    // Null means either no cells were found or the cells disagree. Every cell is compared with the
    // first one's resolved value, including the first itself, and one difference ends the search.
    IPMUnknown* QueryCellAttributeCommon(const GridArea& area, ClassID cls, PMIID iid) const override {
        TableModelImpl* model = ImplOfBoss(this);
        if (!model || !FindTableAttrClass(cls)) return nullptr;
        const std::vector<int32> cells = CellsOf(model, area);
        if (cells.empty()) return nullptr;
        const TableAttrValue first = CellValue(::GetDataBase(this), model->Data(), cells.front(), cls, Own());
        for (const int32 index : cells) {
            if (CellValue(::GetDataBase(this), model->Data(), index, cls, Own()) != first) return nullptr;
        }
        return NewTableAttribute(first, iid);
    }
    // Caches one AttributeBossList per cell index. The cached list is rebuilt only when the cell's
    // current override set differs from the copy stored beside it. The returned pointer therefore
    // stays valid until a later call for the same cell finds changed overrides.
    const AttributeBossList* GetCellOverrides(const GridAddress& at) const override {
        TableModelImpl* model = ImplOfBoss(this);
        const int32 index = model ? model->GetCellIndex(at) : -1;
        if (index < 0) return nullptr;
        const auto key = std::make_pair(index, model->Data().cells[static_cast<size_t>(index)].overrides);
        auto& list = lists_[key.first];
        if (!list.first || list.second != key.second) {
            list.first = std::make_shared<AttributeBossList>();
            list.second = key.second;
            FillList(key.second, *list.first);
        }
        return list.first.get();
    }
    // The table's own attributes are held by the boss's ITableAttributes, not by TableData.
    IPMUnknown* QueryTableAttribute(ClassID cls, PMIID iid) const override {
        InterfacePtr<ITableAttributes> own(this, UseDefaultIID());
        return own ? own->QueryByClassID(cls, iid) : nullptr;
    }

private:
    // Supplies the table's own boss list, which CellValue uses as the third place it looks.
    const AttributeBossList* Own() const {
        InterfacePtr<ITableAttributes> own(this, UseDefaultIID());
        return own ? own->GetBossList() : nullptr;
    }
    // Maps a cell index to the list built for it and the override set the list was built from.
    mutable std::map<int32, std::pair<std::shared_ptr<AttributeBossList>, TableAttrSet>> lists_;
};
CREATE_PMINTERFACE(TableAttrAccessor, kTableAttrAccessorImpl);

// --- The command every change of a table's attributes and styles is.

enum class TableOp : int32 { kCellOverrides, kTableOverrides, kClearCells, kTableStyle, kCellStyle };

// Which fields are read depends on op: area for the cell ops, values for the two override ops,
// classes and all for clearing, and style and clear for the two style ops.
struct TableCmdParams {
    TableOp op = TableOp::kCellOverrides;
    GridArea area;
    TableAttrSet values;
    std::vector<ClassID> classes;
    bool all = false;
    UID style;
    bool clear = false;
};

class ITableCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3D103 };
    virtual TableCmdParams& Params() = 0;
};

class TableCmdData : public CPMUnknown<ITableCmdData> {
public:
    explicit TableCmdData(IPMUnknown* boss) : CPMUnknown<ITableCmdData>(boss) {}
    TableCmdParams& Params() override { return params_; }

private:
    TableCmdParams params_;
};
CREATE_PMINTERFACE(TableCmdData, kTableCmdDataImpl);

// all_of returns true for an empty set, so this test alone does not reject empty input; Work
// checks emptiness separately. An unknown class, or one not marked as a cell attribute, makes the
// result false.
bool OnlyCellClasses(const TableAttrSet& values) {
    return std::all_of(values.begin(), values.end(), [](const TableAttrValue& v) {
        const TableAttrClassInfo* info = FindTableAttrClass(v.cls);
        return info && info->cell;
    });
}

class TableAttrCmd : public Command {
public:
    explicit TableAttrCmd(IPMUnknown* boss) : Command(boss) {}
    // With no command data the name falls back to the attribute name, the same one chosen for
    // kCellOverrides and kTableOverrides.
    PMString* CreateName() override {
        InterfacePtr<ITableCmdData> data(this, UseDefaultIID());
        const TableOp op = data ? data->Params().op : TableOp::kCellOverrides;
        const char* name = op == TableOp::kTableStyle   ? "Apply Table Style"
                           : op == TableOp::kCellStyle  ? "Apply Cell Style"
                           : op == TableOp::kClearCells ? "Clear Cell Overrides"
                                                        : "Apply Table Attributes";
        return new PMString(name, PMString::kNoTranslate);
    }
    // The first UID of the item list is the table. On failure the global error code is set and
    // table_ is left unset.
    void Do() override {
        InterfacePtr<ITableCmdData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        TableModelImpl* model = items && data ? ModelImplOf(items->GetDataBase(), items->First()) : nullptr;
        if (!model || !Work(model, data->Params())) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        table_ = UIDRef(items->GetDataBase(), items->First());
    }
    // Broadcasts kTableChangedMessage on the table's subject, with this command as the change
    // data.
    void DoNotify() override {
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(table_, IID_ISUBJECT));
        if (subject) subject->Change(kTableChangedMessage, IID_ITABLEMODEL, static_cast<ICommand*>(this));
    }

private:
    // The table-level ops are handled first and return at once. For the cell ops, every check runs
    // before Edit(), so a rejected command leaves the model undirtied. kTableOverrides changes
    // ITableAttributes instead of TableData, so it does not call Changed().
    bool Work(TableModelImpl* model, const TableCmdParams& p) {
        IDataBase* db = ::GetDataBase(model);
        switch (p.op) {
            case TableOp::kTableOverrides: {
                InterfacePtr<ITableAttributes> own(model, UseDefaultIID());
                if (!own || p.values.empty()) return false;
                AttributeBossList list;
                FillList(p.values, list);
                own->ApplyAttributes(&list);
                return true;
            }
            case TableOp::kTableStyle: {
                // kInvalidUID is accepted and removes the table style. Any other UID must exist in
                // the database.
                if (p.style != kInvalidUID && !db->IsValidUID(p.style)) return false;
                model->Edit().tableStyle = p.style;
                InterfacePtr<ITableAttributes> own(model, UseDefaultIID());
                // clear removes the table's own overrides, not the cells' overrides.
                if (p.clear && own) own->ClearAllOverrides();
                model->Changed();
                return true;
            }
            default:
                break;
        }
        const std::vector<int32> cells = CellsOf(model, p.area);
        if (cells.empty()) return false;
        // Override values must be non-empty and of cell classes only. Otherwise the whole command
        // fails and no cell is touched.
        if (p.op == TableOp::kCellOverrides && (p.values.empty() || !OnlyCellClasses(p.values))) return false;
        if (p.op == TableOp::kCellStyle && p.style != kInvalidUID && !db->IsValidUID(p.style)) return false;
        TableData& data = model->Edit();
        for (const int32 index : cells) {
            TableCell& cell = data.cells[static_cast<size_t>(index)];
            if (p.op == TableOp::kCellOverrides) {
                for (const TableAttrValue& v : p.values) PutValue(cell.overrides, v);
            } else if (p.op == TableOp::kClearCells) {
                // When all is set, classes is empty (the modifier fills it only for a non-null
                // list), so the loop below does nothing after the clear.
                if (p.all) cell.overrides.clear();
                for (const ClassID cls : p.classes) RemoveValue(cell.overrides, cls);
            } else {
                cell.style = p.style;
                if (p.clear) cell.overrides.clear();
            }
        }
        // Clears the grid index and reports the swatch uses again after the cells were changed.
        model->Changed();
        return true;
    }
    // Set only after Work succeeds, and then read by DoNotify.
    UIDRef table_;
};
CREATE_PMINTERFACE(TableAttrCmd, kTableAttrCmdImpl);

class TableAttrModifier : public CPMUnknown<ITableAttrModifier> {
public:
    explicit TableAttrModifier(IPMUnknown* boss) : CPMUnknown<ITableAttrModifier>(boss) {}
    // SetOfList drops bosses that are not table attributes. A list made only of such bosses
    // therefore passes the good check here, but then fails in Work because the values are empty.
    ErrorCode ApplyOverrides(const GridArea& area, const AttributeBossList* list) override {
        return Run(
            [&](TableCmdParams& p) {
                p.op = TableOp::kCellOverrides;
                p.area = area;
                p.values = SetOfList(list);
            },
            list && list->CountBosses() > 0);
    }
    ErrorCode ApplyTableOverrides(const AttributeBossList* list) override {
        return Run(
            [&](TableCmdParams& p) {
                p.op = TableOp::kTableOverrides;
                p.values = SetOfList(list);
            },
            list && list->CountBosses() > 0);
    }
    // A null list sets all and clears every override in the area. Otherwise only the listed
    // classes are removed.
    ErrorCode ClearOverrides(const GridArea& area, const AttributeBossList* classes) override {
        return Run(
            [&](TableCmdParams& p) {
                p.op = TableOp::kClearCells;
                p.area = area;
                p.all = classes == nullptr;
                for (int32 i = 0; classes && i < classes->CountBosses(); ++i)
                    p.classes.push_back(classes->GetClassIDN(i));
            },
            true);
    }
    // The style is checked inside the command, so an unknown UID fails there, not here.
    ErrorCode ApplyTableStyle(UID style, bool16 clearOverrides) override {
        return Run(
            [&](TableCmdParams& p) {
                p.op = TableOp::kTableStyle;
                p.style = style;
                p.clear = clearOverrides != 0;
            },
            true);
    }
    ErrorCode ApplyCellStyle(const GridArea& area, UID style, bool16 clearOverrides) override {
        return Run(
            [&](TableCmdParams& p) {
                p.op = TableOp::kCellStyle;
                p.area = area;
                p.style = style;
                p.clear = clearOverrides != 0;
            },
            true);
    }

private:
    // The single item is this boss's own UID, which is the table, so Do finds the model on the
    // same boss. fill runs synchronously before ProcessCommand, so the lambdas' captures by
    // reference are still alive when they run.
    template <class Fill>
    ErrorCode Run(Fill fill, bool good) {
        // Every attribute must be a table attribute of a class the host knows.
        if (!good) return kFailure;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableAttrCmdBoss));
        InterfacePtr<ITableCmdData> data(cmd.get(), UseDefaultIID());
        if (!cmd || !data) return kFailure;
        cmd->SetItemList(UIDList(::GetDataBase(this), ::GetUID(this)));
        fill(data->Params());
        return CmdUtils::ProcessCommand(cmd.get());
    }
};
CREATE_PMINTERFACE(TableAttrModifier, kTableAttrModifierImpl);

class TableTextContainer : public CPMUnknown<ITableTextContainer> {
public:
    explicit TableTextContainer(IPMUnknown* boss) : CPMUnknown<ITableTextContainer>(boss) {}
    // forget() passes the reference to the caller, who must release it. The result is null for a
    // position covered by no cell.
    ITextModel* QueryTextModel(const GridAddress& at) const override {
        return InstantiateAs<ITextModel>(GetTextModelRef(at), IID_ITEXTMODEL).forget();
    }
    UIDRef GetTextModelRef(const GridAddress& at) const override {
        const UID story = StoryOf(at);
        return story == kInvalidUID ? UIDRef::gNull : UIDRef(::GetDataBase(this), story);
    }
    // Each cell has its own story, so a cell's text always begins at index 0.
    TextIndex GetTextStart(const GridAddress&) const override { return 0; }
    // The result is one less than the story's total length, so a story of length 6 gives 5. A
    // missing story gives 0.
    int32 GetTextSpan(const GridAddress& at) const override {
        InterfacePtr<ITextModel> model(QueryTextModel(at));
        return model ? model->TotalLength() - 1 : 0;
    }
    // A linear search over the cells, returning the anchor of the first cell whose story matches.
    // An unknown or invalid story gives a default GridAddress.
    GridAddress GetCellOfText(UID story) const override {
        TableModelImpl* model = ImplOfBoss(this);
        if (!model || story == kInvalidUID) return GridAddress();
        for (const TableCell& c : model->Data().cells) {
            if (c.story == story) return c.anchor;
        }
        return GridAddress();
    }

private:
    UID StoryOf(const GridAddress& at) const {
        TableModelImpl* model = ImplOfBoss(this);
        const int32 index = model ? model->GetCellIndex(at) : -1;
        return index < 0 ? kInvalidUID : model->Data().cells[static_cast<size_t>(index)].story;
    }
};
CREATE_PMINTERFACE(TableTextContainer, kTableTextContainerImpl);

class SwatchUseReplacer : public CPMUnknown<swatch::ISwatchUseReplacer> {
public:
    explicit SwatchUseReplacer(IPMUnknown* boss) : CPMUnknown<swatch::ISwatchUseReplacer>(boss) {}
    // The table's own holder is changed first. Cells are changed on a copy so the model is dirtied
    // only when some cell actually named the old swatch. ReplaceInSet is placed before || so it
    // runs for every cell; in the other order, short-circuiting would skip the cells after the
    // first change.
    void ReplaceSwatch(UID from, UID to) override {
        InterfacePtr<ITableAttributes> own(this, UseDefaultIID());
        if (own) ReplaceInHolder(own.get(), from, to);
        TableModelImpl* model = ImplOfBoss(this);
        if (!model) return;
        TableData data = model->Data();
        bool changed = false;
        for (TableCell& c : data.cells) changed = ReplaceInSet(c.overrides, from, to) || changed;
        if (!changed) return;
        // Copying back through Edit() records the old state; Changed() then reports the new swatch
        // uses.
        model->Edit() = data;
        model->Changed();
    }
};
CREATE_PMINTERFACE(SwatchUseReplacer, kTableSwatchUseReplacerImpl);

// --- Around the model: the cell story's owner, the story's tables, the frame, the utilities.

class CellStoryOwner : public CPMUnknown<ICellStoryOwner> {
public:
    explicit CellStoryOwner(IPMUnknown* boss) : CPMUnknown<ICellStoryOwner>(boss) {}
    UID GetTable() const override { return table_; }
    // PreDirty marks the object dirty before the UID changes.
    void SetTable(UID table) override {
        PreDirty();
        table_ = table;
    }
    // The table UID is its only persisted field.
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferID(table_); }

private:
    UID table_;
};
CREATE_PERSIST_PMINTERFACE(CellStoryOwner, kCellStoryOwnerImpl);

class TableFrame : public CPMUnknown<ITableFrame> {
public:
    explicit TableFrame(IPMUnknown* boss) : CPMUnknown<ITableFrame>(boss) {}
    ITableModel* QueryModel() const override {
        return InstantiateAs<ITableModel>(GetModelRef(), IID_ITABLEMODEL).forget();
    }
    // This is null unless model_ names a live table model boss, so QueryModel never instantiates a
    // wrong class.
    UIDRef GetModelRef() const override {
        IDataBase* db = ::GetDataBase(this);
        return ModelImplOf(db, model_) ? UIDRef(db, model_) : UIDRef::gNull;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferID(model_); }
    // Set only through SetFrameModel; PreDirty runs before the change.
    void SetModel(UID model) {
        PreDirty();
        model_ = model;
    }

private:
    UID model_;
};
CREATE_PERSIST_PMINTERFACE(TableFrame, kTableFrameImpl);

// A table frame's bounds: from (0, 0), the top-left of the table at its anchor's line, to the sum
// of its columns' widths and rows' heights. The table's size comes from its rows and columns
// alone, so setting the bounds changes nothing.
class TableFrameGeometry : public CPMUnknown<IGeometry> {
public:
    explicit TableFrameGeometry(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}
    // The width is the sum of the column widths and the height the sum of the row heights. For
    // example, columns 100 and 50 with three rows of 20 give (0, 0, 150, 60). Without a model the
    // result is an empty rect at the origin.
    PMRect GetPathBoundingBox() const override {
        InterfacePtr<ITableFrame> frame(this, UseDefaultIID());
        InterfacePtr<ITableModel> model(frame ? frame->QueryModel() : nullptr);
        PMReal width = 0, height = 0;
        if (model) {
            for (int32 c = 0; c < model->GetTotalCols(); ++c) width += model->GetColWidth(c);
            for (int32 r = 0; r < model->GetTotalRows(); ++r) height += model->GetRowHeight(r);
        }
        return PMRect(0, 0, width, height);
    }
    // The untransformed bounds mapped through m.
    PMRect GetBBox(const PMMatrix& m) const override { return m.Transform(GetPathBoundingBox()); }
    void SetPathBoundingBox(const PMRect&) override {}
};
CREATE_PMINTERFACE(TableFrameGeometry, kTableFrameGeometryImpl);

// The story's tables: the table frames its owned-item strand anchors, in text order.
class TableModelList : public CPMUnknown<ITableModelList> {
public:
    explicit TableModelList(IPMUnknown* boss) : CPMUnknown<ITableModelList>(boss) {}
    // Every call rebuilds the list by scanning the whole story, and so do GetNthModelRef and
    // GetModelIndex.
    int32 GetModelCount() const override { return static_cast<int32>(Models().size()); }
    ITableModel* QueryNthModel(int32 n) const override {
        return InstantiateAs<ITableModel>(GetNthModelRef(n), IID_ITABLEMODEL).forget();
    }
    UIDRef GetNthModelRef(int32 n) const override {
        const std::vector<UID> models = Models();
        return n >= 0 && n < static_cast<int32>(models.size())
                   ? UIDRef(::GetDataBase(this), models[static_cast<size_t>(n)])
                   : UIDRef::gNull;
    }
    int32 GetModelIndex(UID model) const override {
        const std::vector<UID> models = Models();
        auto it = std::find(models.begin(), models.end(), model);
        return it == models.end() ? -1 : static_cast<int32>(it - models.begin());
    }

private:
    // Keeps only owned items of class kTableFrameBoss whose frame points at a valid table model,
    // in the order the strand returns them.
    std::vector<UID> Models() const {
        std::vector<UID> models;
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ITextModel> text(this, UseDefaultIID());
        InterfacePtr<IStrand> owned(
            AdoptAs<IStrand>(text ? text->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND) : nullptr));
        if (!owned) return models;
        UIDList items(db);
        owned->GetOwnedItems(0, text->TotalLength(), items, nullptr);
        for (const UID item : items) {
            if (db->GetClass(item) != kTableFrameBoss) continue;
            InterfacePtr<ITableFrame> frame = InstantiateAs<ITableFrame>(db, item);
            const UIDRef model = frame ? frame->GetModelRef() : UIDRef::gNull;
            if (!model.IsNull()) models.push_back(model.GetUID());
        }
        return models;
    }
};
CREATE_PMINTERFACE(TableModelList, kTableModelListImpl);

// Where a table lies: the top of the composed line holding its anchor, at the line's left edge,
// in that line's frame; the pasteboard origin while its anchor is not composed.
class TableFrameTransform : public CPMUnknown<ITransform> {
public:
    explicit TableFrameTransform(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}
    // The parent space is the pasteboard, and setting the parent matrix is ignored because the
    // position comes from the text alone.
    PMMatrix GetInnerToParentMatrix() const override { return GetInnerToPasteboardMatrix(); }
    void SetInnerToParentMatrix(const PMMatrix&) override {}
    PMMatrix GetInnerToPasteboardMatrix() const override { return Placement(true); }
    PMMatrix GetInnerToSpreadMatrix() const override { return Placement(false); }

private:
    // The story is recomposed through its last frame before the wax lines are read, so placement
    // reflects current text, but each call may trigger composition. The first line whose range
    // start..start+span-1 holds the anchor is used; a line with start 40 and span 12 holds anchors
    // 40 to 51. Identity is returned without a model, with anchor -1, or when no line holds the
    // anchor.
    PMMatrix Placement(bool pasteboard) const {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ITableFrame> frame(this, UseDefaultIID());
        InterfacePtr<ITableModel> model(frame ? frame->QueryModel() : nullptr);
        if (!model) return PMMatrix();
        const UID story = model->GetStoryRef().GetUID();
        const int32 anchor = model->GetAnchorPosition();
        InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db, story);
        if (composer) composer->RecomposeThruLastFrame();
        InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, story);
        for (int32 i = 0; wax && anchor >= 0 && i < wax->GetLineCount(); ++i) {
            WaxLineInfo line;
            if (!wax->GetLine(i, line) || anchor < line.start || anchor >= line.start + line.span) continue;
            InterfacePtr<ITransform> column =
                InstantiateAs<ITransform>(db, compose::GraphicFrameOf(db, line.frame));
            PMMatrix m;
            // The line origin's Y minus the ascent is the top of the line, so the table's (0, 0)
            // sits at that top edge.
            m.Translate(line.origin.X(), line.origin.Y() - line.ascent);
            // The line's frame matrix is concatenated so the result is in pasteboard or spread
            // space. Without that frame the result stays in line coordinates.
            if (column)
                m.Concat(pasteboard ? column->GetInnerToPasteboardMatrix()
                                    : column->GetInnerToSpreadMatrix());
            return m;
        }
        return PMMatrix();
    }
};
CREATE_PMINTERFACE(TableFrameTransform, kTableFrameTransformImpl);

class TableUtils : public CPMUnknown<ITableUtils> {
public:
    explicit TableUtils(IPMUnknown* boss) : CPMUnknown<ITableUtils>(boss) {}
    // The position must lie in 0..TotalLength-1, but beyond that it does not choose the table. The
    // answer comes from the story's ICellStoryOwner, so any valid position in a cell's story gives
    // the same table, and stories outside cells give null.
    ITableModel* QueryTableModel(const ITextModel* model, TextIndex position) const override {
        if (!model || position < 0 || position >= model->TotalLength()) return nullptr;
        InterfacePtr<ICellStoryOwner> owner(model, UseDefaultIID());
        IDataBase* db = ::GetDataBase(model);
        const UID table = owner ? owner->GetTable() : kInvalidUID;
        return ModelImplOf(db, table) ? InstantiateAs<ITableModel>(db, table).forget() : nullptr;
    }
    bool16 InsideTable(const ITextModel* model, TextIndex position) const override {
        InterfacePtr<ITableModel> table(QueryTableModel(model, position));
        return table ? kTrue : kFalse;
    }
    // Finds the cell whose story is this text model and returns its area. Outside a table the
    // result is an empty GridArea.
    GridArea GetCellArea(const ITextModel* model, TextIndex position) const override {
        InterfacePtr<ITableModel> table(QueryTableModel(model, position));
        InterfacePtr<ITableTextContainer> texts(table, UseDefaultIID());
        if (!texts) return GridArea();
        return table->GetCellArea(texts->GetCellOfText(::GetUID(model)));
    }
};
CREATE_PMINTERFACE(TableUtils, kTableUtilsImpl);

}  // namespace

// Acts only when the frame boss's ITableFrame is this file's TableFrame; otherwise nothing
// happens. SetModel marks the frame dirty.
void SetFrameModel(IDataBase* db, UID frame, UID model) {
    InterfacePtr<ITableFrame> f = InstantiateAs<ITableFrame>(db, frame);
    if (auto* impl = dynamic_cast<TableFrame*>(f.get())) impl->SetModel(model);
}

}  // namespace pagehost::table
