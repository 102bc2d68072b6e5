#pragma once
// The IDs of tables: table frames anchored in text, the table model and its cells, cell and
// table attributes, their accessor and modifier, the table list of a story and the table
// utilities (docs/tables.md). The table selection's IDs are in selection/SelectionIDs.h.
#include "types/IDs.h"

// --- Interfaces.
/// On the table model boss: the grid, its cells and their text (ITableModel).
constexpr PMIID IID_ITABLEMODEL{0xB606};
/// On the table model boss: reads cell and table attributes (ITableAttrAccessor).
constexpr PMIID IID_ITABLEATTRACCESSOR{0xB612};
/// An attribute holder of table attributes (ITableAttributes): the table model's own, and the
/// one table and cell styles carry.
constexpr PMIID IID_ITABLEATTRIBUTES{0xB615};
/// Value interfaces of table attribute bosses.
constexpr PMIID IID_ITABLEATTRUID{0xB61C};
constexpr PMIID IID_ITABLEATTRBOOLEAN{0xB648};
constexpr PMIID IID_ITABLEATTRREALNUMBER{0x3D100};
/// On the utilities boss (ITableUtils).
constexpr PMIID IID_ITABLEUTILS{0xB624};
/// On a story: its tables in the order of their anchors (ITableModelList).
constexpr PMIID IID_ITABLEMODELLIST{0xB62D};
/// On a table frame: its table model (ITableFrame).
constexpr PMIID IID_ITABLEFRAME{0xB62E};
/// On the table model boss: changes cell and table attributes (ITableAttrModifier).
constexpr PMIID IID_ITABLEATTRMODIFIER{0xB63B};
/// On the table model boss: the text of each cell (ITableTextContainer).
constexpr PMIID IID_ITABLETEXTCONTAINER{0x26C};

// --- Classes.
/// A table frame: the owned item a story anchors at a table's anchor character. Carries
/// ITableFrame, ITransform (0x2C07: the table's point (0, 0) on the pasteboard) and the drawing
/// of the table in the layout view.
constexpr ClassID kTableFrameBoss{0xB651};
/// The table model: ITableModel, ITableAttrAccessor, ITableAttrModifier, ITableAttributes,
/// ITableTextContainer, ISubject.
constexpr ClassID kTableModelBoss{0x3D010};
/// The parent of every table attribute class: the value and its interfaces.
constexpr ClassID kTableAttrBaseBoss{0x3D011};
/// The one command every change of a table's attributes or styles is (one undo step).
constexpr ClassID kTableAttrCmdBoss{0x3D012};
/// The change a table model's subject sends under IID_ITABLEMODEL after each command on it;
/// `changedBy` is the command.
constexpr ClassID kTableChangedMessage{0x3D013};

// --- Implementations, for other areas' bosses.
/// The persistent ITableAttributes holder (undo, saving, swatch uses counted): a table or cell
/// style boss binds it under IID_ITABLEATTRIBUTES to carry its own attributes.
constexpr ImplementationID kTableAttributesImpl{0x3D001};
/// What makes the colours of a boss's ITableAttributes name None when their swatch is deleted: a
/// style boss binds it under IID_ISWATCHUSEREPLACER (0x32140) beside kTableAttributesImpl.
constexpr ImplementationID kTableSwatchUseReplacerImpl{0x3D006};

// --- Cell attribute classes (read per cell through ITableAttrAccessor).
/// The cell fill swatch (ITableAttrUID) and its tint in percent (ITableAttrRealNumber).
constexpr ClassID kCellAttrFillColorBoss{0xB63D};
constexpr ClassID kCellAttrFillTintBoss{0xB6F8};
/// Whether a cell clips its contents (ITableAttrBoolean).
constexpr ClassID kCellAttrClipContentsBoss{0xB6DE};
/// The edges of a cell by index: 0 top, 1 left, 2 bottom, 3 right.
enum CellEdge : int32 { kCellEdgeTop = 0, kCellEdgeLeft = 1, kCellEdgeBottom = 2, kCellEdgeRight = 3 };
constexpr int32 kCellEdgeCount = 4;
/// Edge stroke colours (ITableAttrUID), by edge index: 0xB649 top, 0xB64A left, 0xB64B bottom,
/// 0xB64C right.
constexpr ClassID kCellAttrTopStrokeColorBoss{0xB649};
constexpr ClassID kCellAttrLeftStrokeColorBoss{0xB64A};
constexpr ClassID kCellAttrBottomStrokeColorBoss{0xB64B};
constexpr ClassID kCellAttrRightStrokeColorBoss{0xB64C};
/// Edge stroke weights in points (ITableAttrRealNumber), 0xB6F0 top to 0xB6F3 right.
constexpr ClassID kCellAttrTopStrokeWeightBoss{0xB6F0};
/// Edge stroke tints in percent (ITableAttrRealNumber), 0xB6F4 top to 0xB6F7 right.
constexpr ClassID kCellAttrTopStrokeTintBoss{0xB6F4};

/// The stroke colour, weight and tint classes of edge `edge` (0 to 3).
constexpr ClassID CellEdgeStrokeColorClass(int32 edge) {
    return ClassID{0xB649u + static_cast<uint32>(edge)};
}
constexpr ClassID CellEdgeStrokeWeightClass(int32 edge) {
    return ClassID{0xB6F0u + static_cast<uint32>(edge)};
}
constexpr ClassID CellEdgeStrokeTintClass(int32 edge) { return ClassID{0xB6F4u + static_cast<uint32>(edge)}; }
