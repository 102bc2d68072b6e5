#pragma once
// pagehost's own use of object styles (its commands, fixtures, tests): making and changing the
// object styles of a document or of the session workspace, each change one command with undo.
// Plug-ins use the interfaces and utilities instead.
#include <string>
#include <vector>

#include "swatch/GraphicAttrTypes.h"
#include "database/IDataBase.h"
#include "types/PMString.h"

class IObjectStyleGroupManager;

namespace pagehost::style {

/// The object-style manager of `db`'s workspace (adopt it), or null.
IObjectStyleGroupManager* QueryObjectStyleManager(IDataBase* db);
/// Makes the root group, "[None]", "[Basic Graphics Frame]" and "[Basic Text Frame]" when the
/// workspace has none yet (the standard swatches first); no undo step.
bool MakeStandardObjectStyles(IDataBase* db);

/// Every object style of `db`'s workspace, depth first in group order.
std::vector<UID> ObjectStyles(IDataBase* db);
/// A new style in `group` (kInvalidUID: the root group), based on `basedOn` (kInvalidUID: the
/// root style).
UID NewObjectStyle(IDataBase* db, const PMString& name, UID basedOn, UID group, std::string& error);
UID NewObjectStyleGroup(IDataBase* db, const PMString& name, UID parentGroup, std::string& error);
bool RenameObjectStyle(IDataBase* db, UID style, const PMString& name, std::string& error);
/// Refused when it would make a cycle (a style based, through its chain, on itself).
bool SetBasedOn(IDataBase* db, UID style, UID basedOn, std::string& error);
bool SetCategoryApplied(IDataBase* db, UID style, ClassID category, bool applied, std::string& error);
/// Deletes a style: styles based on it take its based-on style, items applying it the root
/// style. The standard styles stay.
bool DeleteObjectStyle(IDataBase* db, UID style, std::string& error);
/// `style`'s value of `cls` (and `code`): its own, else the nearest of its based-on chain's;
/// null when none holds it.
const GraphicAttrValue* InheritedValue(IDataBase* db, UID style, ClassID cls, int32 code = 0);
/// The settings category governing attribute class `cls` (docs/object-styles.md).
ClassID CategoryOfAttribute(ClassID cls);

}  // namespace pagehost::style
