#pragma once
// A story's text as the story reader gathers it, before the story exists: its characters, the
// ranges that format them, and what stands at an anchor character (an anchored item or a
// table). A table cell's text is gathered the same way and made the same way in the cell's own
// story, so cells keep their styles, overrides and anchored items as stories do.
// Nothing gathered points into the part's tree, which goes before the story is made: a range
// keeps the style it applies and, when it sets any, a copy of its formatting, read only when the
// range is applied, so that the open's report and the document's font list meet formatting in
// the order the stories and cells are made.
#include <memory>
#include <string>
#include <vector>

#include "idml/IdmlContext.h"
#include "table/TableAttrValue.h"
#include "table/TableTypes.h"
#include "table/Tables.h"

namespace pagehost::idml {

struct IdmlTablePlan;

/// A paragraph or character style range: where it lies in the finished story (anchor characters
/// counted), the style it applies and its own formatting. A range that applies neither is not
/// kept.
struct IdmlTextRange {
    int32 start = 0;
    int32 length = 0;
    /// kInvalidUID: none, or one the package does not define (the text keeps the default style).
    UID style;
    /// The range element's formatting (`CopyTextFormatting`), null when it has none.
    std::unique_ptr<const IdmlNode> formatting;
};

/// What stands at an anchor character: an item already made, or a table to make.
struct IdmlAnchor {
    int32 position = 0;
    UID item;
    std::shared_ptr<IdmlTablePlan> table;
};

struct IdmlStoryText {
    /// The characters, without the anchor characters (made with what they anchor).
    std::u16string text;
    std::vector<IdmlTextRange> paragraphs;
    std::vector<IdmlTextRange> characters;
    /// In text order.
    std::vector<IdmlAnchor> anchors;
    /// A table cell's text: tables inside it are left out (the model lists and dumps the tables
    /// of the document's stories, which cell stories are not).
    bool inCell = false;
};

/// What the story of the cell at `anchor` takes once made: its ranges and anchored items (its
/// characters go with the table's cells).
struct IdmlCellFinish {
    GridAddress anchor;
    IdmlStoryText text;
};

/// A table to make at its anchor once its story exists: the table as the model makes it (its
/// story and position given then; every cell's place, span, style, overrides and characters),
/// and what the cells that have any ranges or anchored items take once their stories are made,
/// in cell order (each goes once its cell is finished).
struct IdmlTablePlan {
    table::TableSpec spec;
    std::vector<IdmlCellFinish> finish;
};

/// Gathers the text under `node` (a story, a cell) in document order (IdmlStories.cpp).
void GatherIdmlText(IdmlContext& context, const IdmlNode& node, IdmlStoryText& text);
/// Puts what `text` anchors into `story` (whose text is `text.text`) and applies its ranges'
/// styles and overrides; each table's plan goes once the table is made. False with
/// `context.error` set when the model refuses.
bool FinishIdmlStory(IdmlContext& context, const std::string& part, UID story, IdmlStoryText& text);

/// The plan of the table `node` (IdmlTables.cpp): its grid, styles, overrides and cells with
/// their gathered text. A table that cannot be made (no rows or columns, too many cells) is
/// reported and answers null; cells outside the grid or over another cell are left out and
/// spans past the edge or over another cell are cut, each reported.
std::shared_ptr<IdmlTablePlan> PlanIdmlTable(IdmlContext& context, const IdmlNode& node);
/// Makes the planned table at `position` of `story`, inserting its anchor character, and
/// finishes each cell's story; the plan's cells go once the table is made, what a cell's story
/// takes once it has it. False with `context.error` set when the model refuses.
bool MakeIdmlTable(IdmlContext& context, const std::string& part, IdmlTablePlan& plan, UID story,
                   int32 position);

}  // namespace pagehost::idml
