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

/// A new story of `db` holding `text` (its final return is added), with the text defaults'
/// styles; one undo step.
UID NewStory(IDataBase* db, const WideString& text, std::string& error);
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
