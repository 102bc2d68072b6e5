#pragma once
// pagehost's own use of the text model (its commands, fixtures, tests, the benchmark): making
// stories and text styles, each change one command with undo. Plug-ins use the interfaces and
// the command factory 0x2FE instead.
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "text/TextAttrValue.h"
#include "types/PMString.h"
#include "types/WideString.h"

class IStyleGroupManager;
class ICommand;

namespace pagehost::text {

/// The paragraph or character style manager of `db`'s workspace (adopt it), or null.
IStyleGroupManager* QueryStyleManager(IDataBase* db, bool paragraph);
/// Makes the root groups, "$ID/[No paragraph style]", "$ID/NormalParagraphStyle" ("[Basic
/// Paragraph]") and "$ID/[No character style]", and the text defaults (Black text, the
/// workspace's first language), when the workspace has none yet; no undo step.
bool MakeStandardTextStyles(IDataBase* db);

/// Every style of the manager, depth first in group order (the root style first).
std::vector<UID> TextStyles(IDataBase* db, bool paragraph);
/// A new style holding `attributes`, based on `basedOn` (kInvalidUID: the root style), in
/// `group` (kInvalidUID: the root group); a paragraph style's next style is itself.
UID NewTextStyle(IDataBase* db, bool paragraph, const PMString& name, UID basedOn, UID group,
                 const AttrSet& attributes, std::string& error);
UID NewTextStyleGroup(IDataBase* db, bool paragraph, const PMString& name, UID parentGroup,
                      std::string& error);
/// Refused for a root style, a style of the other kind, and a cycle.
bool SetTextStyleBasedOn(IDataBase* db, UID style, UID basedOn, std::string& error);
bool SetNextStyle(IDataBase* db, UID style, UID next, std::string& error);
/// Gives a style these attributes (besides those it has).
bool SetStyleAttributes(IDataBase* db, UID style, const AttrSet& values, std::string& error);
/// Makes `style` the style new text takes, through command 0x225.
bool SetDefaultStyle(IDataBase* db, bool paragraph, UID style, std::string& error);
/// Sets values of the workspace's text defaults.
bool SetTextDefaults(IDataBase* db, const AttrSet& values, std::string& error);
/// The style's own attributes.
AttrSet OwnAttributes(IDataBase* db, UID style);
/// The group holding a style or group (kInvalidUID for a root group).
UID ParentGroup(IDataBase* db, UID uid);

/// A kind of style kept like the text styles (paragraph, character, table, cell): the class of
/// its styles, of its groups, and the word errors name it by ("paragraph style").
struct ManagedStyleKind {
    ClassID styleClass;
    ClassID groupClass;
    const char* noun;
};
/// Building blocks of commands that make such styles: a new style of `manager` (a manager of
/// `db`'s workspace) named `name`, based on `basedOn` (kInvalidUID: the root style), in `group`
/// (kInvalidUID: the root group). kInvalidUID with `error` set for an empty or taken name, a
/// based-on style of another class, and a group that is none of the manager's tree.
UID MakeManagedStyle(IDataBase* db, IStyleGroupManager* manager, const ManagedStyleKind& kind,
                     const PMString& name, UID basedOn, UID group, std::string& error);
/// Tells `manager` that `style` was made, renamed or otherwise changed in the open step: its name
/// index follows the change (and its undo and redo) without reading every style again, and the
/// styles' resolved attributes are dropped.
void NoteManagedStyle(IStyleGroupManager* manager, UID style);
/// A new group of `manager`'s tree in `parent` (kInvalidUID: the root group).
UID MakeManagedGroup(IDataBase* db, IStyleGroupManager* manager, ClassID groupClass, const PMString& name,
                     UID parent, std::string& error);
/// Whether `group` is a group of class `groupClass` in `manager`'s tree (managers may share a
/// group class).
bool IsGroupOf(IDataBase* db, const IStyleGroupManager* manager, ClassID groupClass, UID group);
/// Every style of `manager`, depth first in group order (the root style first).
std::vector<UID> ManagedStyles(IDataBase* db, const IStyleGroupManager* manager);
/// Whether basing `style` on `basedOn` would make a based-on chain that comes back to `style`
/// (bounded by the database's size, so damaged data cannot make it loop).
bool MakesStyleCycle(IDataBase* db, UID style, UID basedOn);
/// Hangs `child` (a style or group) in `group`.
void AttachToGroup(IDataBase* db, UID group, UID child);

/// A new story of `db` holding `text` (its final return is added), with the text defaults'
/// styles; one undo step. `newText`: text a person makes (a new frame's, typed by a command)
/// rather than text read or imported, which also takes the text defaults' own values where its
/// styles give others, as its overrides (docs/text-model.md, "Text defaults").
UID NewStory(IDataBase* db, const WideString& text, std::string& error, bool newText = false);
/// The same, taking over `text` (UTF-16 units): a long text is not copied on its way into the
/// story. Leave room for one more unit (the final return) to spare the buffer a move.
UID NewStory(IDataBase* db, std::u16string text, std::string& error, bool newText = false);
/// A building block for commands that make stories of their own (inside a command): a new story
/// of `db` holding `text` with the text defaults' styles, in the document's story list when
/// `listed` (a table cell's text is a story nobody lists); `newText` as for NewStory. Answers
/// kInvalidUID with `error` set.
UID MakeStory(IDataBase* db, const WideString& text, bool listed, std::string& error, bool newText = false);
/// The same, taking over `text` (UTF-16 units) as NewStory does.
UID MakeStory(IDataBase* db, std::u16string text, bool listed, std::string& error, bool newText = false);
/// A building block likewise: keeps `item` at the anchor character at `position` of `story`,
/// inserting one there when `insert`, else taking the one already there (refused when the
/// character is no U+FFFC or already anchors an item).
bool AnchorItemAt(IDataBase* db, UID story, TextIndex position, UID item, bool insert, std::string& error);
/// Anchors page item `item` in story `story` at `position`: an anchor character (U+FFFC) is
/// inserted there and the owned-item strand keeps the item at it; one undo step. Refused for a
/// position after the final return's and for an item that is no object of `db`.
bool AnchorItem(IDataBase* db, UID story, TextIndex position, UID item, std::string& error);
/// Keeps page item `item` at the anchor character (U+FFFC) already at `position` of `story`, as a
/// document being built (a fixture) does: no command, no undo. Refused for a position that holds
/// no anchor character or already anchors an item, and for an item that is no object of `db`.
bool KeepAnchoredItem(IDataBase* db, UID story, TextIndex position, UID item, std::string& error);
/// Where `item` is anchored: its story and position; false when no story anchors it.
bool FindAnchor(IDataBase* db, UID item, UID& story, TextIndex& position);
/// The document's stories in story-list order.
std::vector<UID> Stories(IDataBase* db);
/// Processes `cmd` and releases it (a new command the caller hands over), answering why it
/// failed; false for a null command.
bool ProcessText(ICommand* cmd, std::string& error);

}  // namespace pagehost::text
