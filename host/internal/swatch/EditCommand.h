#pragma once
// The host's own changes to swatches, styles and preferences run as one command each, so that
// they are undone, redone and observed like every other change.
#include <functional>
#include <string>

#include "command/ICommand.h"
#include "database/IDataBase.h"
#include "types/PMString.h"

namespace pagehost::swatch {

/// Processes `body` as a command named `name` whose target is `db` (a document or the session
/// workspace). `body` answers false with `error` set to fail: its changes are then taken back.
/// Answers whether it succeeded; `error` says why not ("the command failed" when `body` left no
/// reason).
bool ProcessEdit(IDataBase* db, const PMString& name, const std::function<bool(std::string& error)>& body,
                 std::string& error, ICommand::Undoability undoability = ICommand::kRegularUndo);

/// Runs `body` as a command of no undo step that leaves `db` as modified or not as it was: what
/// every new workspace gets is no change of the person's. Answers whether `body` succeeded.
bool ProcessSetup(IDataBase* db, const PMString& name, const std::function<bool()>& body);

}  // namespace pagehost::swatch
