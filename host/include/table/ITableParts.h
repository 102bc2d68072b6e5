#pragma once
// What leads to a table and its text: the table frame (0xB62E), a story's table list (0xB62D),
// the text of each cell (0x26C) and the table utilities (0xB624).
//
// Each cell's text is a story of its own (a text model, class 0x201, not in the document's story
// list), made with the cell and deleted with it; text commands, attribute reads and the compose
// scanner work on it as on any story. Its text is the story's text without its final return.
#include "object/IPMUnknown.h"
#include "table/TableTypes.h"
#include "text/ITextModel.h"
#include "types/UIDRef.h"

class ITableModel;

/// On a table frame (kTableFrameBoss): the table it anchors.
class ITableFrame : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB62E };
    /// The table model (adopt it); null when the table is gone.
    virtual ITableModel* QueryModel() const = 0;
    virtual UIDRef GetModelRef() const = 0;
};

/// On a story: its tables, in the order of their anchor characters.
class ITableModelList : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB62D };
    virtual int32 GetModelCount() const = 0;
    /// The `n`-th table model (adopt it); null out of range.
    virtual ITableModel* QueryNthModel(int32 n) const = 0;
    virtual UIDRef GetNthModelRef(int32 n) const = 0;
    /// The place of table `model` (a UID of the story's database) in the list, or -1.
    virtual int32 GetModelIndex(UID model) const = 0;
};

/// On the table model boss: the text of each cell.
class ITableTextContainer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x26C };
    /// The text model holding the text of the cell covering `at` (adopt it); null outside the grid.
    virtual ITextModel* QueryTextModel(const GridAddress& at) const = 0;
    virtual UIDRef GetTextModelRef(const GridAddress& at) const = 0;
    /// Where the cell's text starts in its text model, and how long it is (its final return
    /// not counted); 0 outside the grid.
    virtual TextIndex GetTextStart(const GridAddress& at) const = 0;
    virtual int32 GetTextSpan(const GridAddress& at) const = 0;
    /// The anchor of the cell whose text model is `story` (a UID of the table's database); a bad
    /// address when no cell of this table holds it.
    virtual GridAddress GetCellOfText(UID story) const = 0;
};

/// On the utilities boss.
class ITableUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB624 };
    /// The table whose cell holds the text of `model` at `position` (adopt it); null for text in
    /// no table.
    virtual ITableModel* QueryTableModel(const ITextModel* model, TextIndex position) const = 0;
    /// Whether the text of `model` at `position` lies in a table cell.
    virtual bool16 InsideTable(const ITextModel* model, TextIndex position) const = 0;
    /// The area of the cell holding that text; the default (bad) area for text in no table.
    virtual GridArea GetCellArea(const ITextModel* model, TextIndex position) const = 0;
};
