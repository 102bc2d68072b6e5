#pragma once
// What the action component and the selection observer share: the session's find position, the
// context's current swatch, the open info dialog and the call of Find Next Use.
#include "IDataBase.h"
#include "UIDRef.h"

class IActiveContext;
class IDialog;
class IIntData;

namespace SorlinShell {

/// Makes dialog view `view` (a locale index of this plug-in) of `type`, closed; the host keeps it.
/// Null when it cannot be made.
IDialog* CreateDialog(RsrcID view, int32 type);
/// The session's find position (adopted); null without a session.
IIntData* QueryFindPosition();
/// The current swatch of the context's workspace: (that workspace's database, the swatch of the
/// current attribute); gNull when there is none.
UIDRef CurrentSwatch(IActiveContext* context);
/// The current swatch of the workspace in front once the document of `closing` has closed: the
/// front one of the other open documents, or the session workspace when none is left.
UIDRef CurrentSwatchAfterClosing(IDataBase* closing);
/// Before the document of `closing` closes: an open info dialog showing one of its swatches moves
/// to the current swatch of the workspace that comes to the front, and the find starts again.
void LeaveClosingDocument(IDataBase* closing);
/// The open info dialog, without a new reference; null when none is open.
IDialog* FindInfoDialog();
/// Shows `swatch` in the info dialog and fills its fields again.
void ShowInDialog(IDialog* dialog, const UIDRef& swatch, IActiveContext* context);
/// Whether `swatch` names an object of its database.
bool SwatchExists(const UIDRef& swatch);
/// Find Next Use of `swatch` with every option on; restarts when the position is 0 and stores
/// the answer as the new position.
void FindNextUseOf(const UIDRef& swatch, IIntData* position);

}  // namespace SorlinShell
