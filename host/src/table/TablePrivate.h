#pragma once
// What the table area's sources share: implementation IDs, the value data of attribute bosses,
// attribute sets, and the table model's concrete data that its command edits.
#include <vector>

#include "database/IDataBase.h"
#include "object/CPMUnknown.h"
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "table/ITableAttributes.h"
#include "table/ITableModel.h"
#include "table/TableAttrValue.h"
#include "table/TableIDs.h"

class IPMStream;

namespace pagehost::table {

constexpr ImplementationID kTableModelImpl{0x3D002};
constexpr ImplementationID kTableAttrAccessorImpl{0x3D003};
constexpr ImplementationID kTableAttrModifierImpl{0x3D004};
constexpr ImplementationID kTableTextContainerImpl{0x3D005};
constexpr ImplementationID kTableFrameImpl{0x3D007};
constexpr ImplementationID kTableFrameTransformImpl{0x3D008};
constexpr ImplementationID kTableDrawerImpl{0x3D009};
constexpr ImplementationID kTableModelListImpl{0x3D00A};
constexpr ImplementationID kTableUtilsImpl{0x3D00B};
constexpr ImplementationID kTableAttrDataImpl{0x3D00C};
constexpr ImplementationID kTableAttrUIDImpl{0x3D00D};
constexpr ImplementationID kTableAttrBooleanImpl{0x3D00E};
constexpr ImplementationID kTableAttrRealImpl{0x3D00F};
constexpr ImplementationID kTableAttrCompareImpl{0x3D014};
constexpr ImplementationID kTableAttrCmdImpl{0x3D015};
constexpr ImplementationID kTableCmdDataImpl{0x3D016};
constexpr ImplementationID kCellStoryOwnerImpl{0x3D017};
constexpr ImplementationID kTableFrameGeometryImpl{0x3D018};

constexpr PMIID IID_ITABLEATTRDATA{0x3D102};
constexpr PMIID IID_ITABLECMDDATA{0x3D103};
constexpr PMIID IID_ICELLSTORYOWNER{0x3D104};

/// The value of a table attribute boss, shared by its value interfaces.
class ITableAttrData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3D102 };
    virtual const TableAttrValue& Get() const = 0;
    virtual TableAttrValue& Edit() = 0;
};

/// On a cell's story: the table whose cell holds it.
class ICellStoryOwner : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3D104 };
    virtual UID GetTable() const = 0;
    virtual void SetTable(UID table) = 0;
};

/// Puts `value` into `set`, replacing the value of its class.
void PutValue(TableAttrSet& set, const TableAttrValue& value);
const TableAttrValue* FindValue(const TableAttrSet& set, ClassID cls);
void RemoveValue(TableAttrSet& set, ClassID cls);
/// The values of `list`'s table attributes (other bosses are left out).
TableAttrSet SetOfList(const AttributeBossList* list);
void XferSet(IPMStream* s, TableAttrSet& set);
/// Replaces `from` by `to` in a holder made by kTableAttributesImpl.
void ReplaceInHolder(ITableAttributes* holder, UID from, UID to);
/// The swatches a set names (colour classes), appended to `named`.
void SwatchesOf(const TableAttrSet& set, std::vector<UID>& named);
/// Names `to` wherever the set named `from`; whether anything changed.
bool ReplaceInSet(TableAttrSet& set, UID from, UID to);

/// One cell: its anchor and span, its text's story, its cell style and its own overrides.
struct TableCell {
    GridAddress anchor;
    GridSpan span;
    UID story;
    UID style;
    TableAttrSet overrides;
};

/// The data of a table (kept by its ITableModel), as its command edits it.
struct TableData {
    std::vector<double> heights;   // one per row
    std::vector<double> widths;    // one per column
    std::vector<TableCell> cells;  // host order: by anchor, row by row
    UID tableStyle;
    UID frame;
    UID story;
};

/// The concrete table model of a table model boss (null for anything else).
class TableModelImpl;
TableModelImpl* ModelImplOf(IDataBase* db, UID table);
const TableData& DataOf(const TableModelImpl* model);
/// Edits the data, recording undo: run inside a command.
TableData& EditData(TableModelImpl* model);
/// After an edit: the grid index is made again and the swatch uses told.
void DataChanged(TableModelImpl* model);
/// Points table frame `frame` at its table model.
void SetFrameModel(IDataBase* db, UID frame, UID model);

/// The attribute `cls` of the cell at `index` as the accessor resolves it.
TableAttrValue CellValue(IDataBase* db, const TableData& data, int32 index, ClassID cls,
                         const AttributeBossList* tableOwn);

}  // namespace pagehost::table
