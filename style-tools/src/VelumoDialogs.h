#pragma once
// Dialogs of the style tools, made through the application's dialog manager.
#include "IDialog.h"
#include "IDs.h"

namespace velumo {

/// Builds dialog `view` of `plugin` (closed; the host keeps it), or null. `restore` is given to
/// the dialog manager as both of its further arguments.
IDialog* CreateDialog(PluginID plugin, RsrcID view, IDialog::DialogType type, bool16 restore = kFalse);

}  // namespace velumo
