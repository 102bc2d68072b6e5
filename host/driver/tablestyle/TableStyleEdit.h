#pragma once
// pagehost's own use of table and cell styles (its commands, fixtures, tests): finding, making
// and changing them, each change one command with undo. Plug-ins use the managers (0xB668,
// 0xB669), the utilities 0x20301 and the edit commands instead.
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "swatch/AttributeBossList.h"
#include "types/PMString.h"

class IStyleGroupManager;

namespace pagehost::tablestyle {

enum class StyleKind { kTable, kCell };

/// The table or cell style manager of `db`'s workspace (adopt it), or null.
IStyleGroupManager* QueryStyleManager(IDataBase* db, StyleKind kind);
/// Makes the root groups, "$ID/[No table style]" with "$ID/[Basic Table]" based on it, and
/// "$ID/[None]" for cells, when the workspace has none yet; no undo step.
bool MakeStandardTableStyles(IDataBase* db);

/// Whether `uid` is a style of that kind.
bool IsStyle(IDataBase* db, UID uid, StyleKind kind);
/// Every style of the manager, depth first in group order (the root style first).
std::vector<UID> Styles(IDataBase* db, StyleKind kind);
/// The style named `name` as stored or as shown ("[Basic Table]"); kInvalidUID when none.
UID FindStyle(IDataBase* db, StyleKind kind, const PMString& name);
/// The name a person sees: translated when it is a key ("$ID/[Basic Table]").
PMString ShownName(IDataBase* db, UID styleOrGroup);

/// A new style holding `attributes` (null: none), based on `basedOn` (kInvalidUID: the root
/// style), in `group` (kInvalidUID: the root group); kInvalidUID with `error` set when refused.
UID NewStyle(IDataBase* db, StyleKind kind, const PMString& name, UID basedOn, UID group,
             const AttributeBossList* attributes, std::string& error);
UID NewStyleGroup(IDataBase* db, StyleKind kind, const PMString& name, UID parentGroup, std::string& error);

/// What an edit command changes: settings left unset keep the style's.
struct StyleEdit {
    const PMString* name = nullptr;
    UID basedOn = kInvalidUID;  ///< kInvalidUID: keep
    /// Applied over the style's own attributes (null: none).
    const AttributeBossList* attributes = nullptr;
};
/// Changes `style` through its kind's edit command (0x20302 or 0x10461), set up as plug-ins set
/// it up: one undo step. Refused (nothing changes) for a root style, a based-on style of the
/// other kind, a based-on cycle, and an empty or taken name.
bool EditStyle(IDataBase* db, UID style, const StyleEdit& edit, std::string& error);

/// The style's own attributes (what it holds with its chain: table/TableStyleChain.h).
AttributeBossList OwnAttributes(IDataBase* db, UID style);

}  // namespace pagehost::tablestyle
