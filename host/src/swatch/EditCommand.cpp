/*
 * Runs a caller's function as the body of a host command, so that edits pass through the command
 * processor with a name, an undoability and the document as the item list. ProcessEdit makes the
 * command, stores the function in its implementation and processes it. Do runs the function and
 * signals failure through the global error code. ProcessSetup wraps a plain function as a
 * non-undoable edit.
 */
#include "swatch/EditCommand.h"

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchIDs.h"
#include "object/ImplementationAs.h"

namespace pagehost::swatch {
namespace {

constexpr ImplementationID kHostEditCmdImpl{0x3200C};

class HostEditCmd : public Command {
public:
    explicit HostEditCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        // A missing body, or a body returning false, fails the command; the body may leave its
        // reason in error_.
        if (!body_ || !body_(error_)) ErrorUtils::PMSetGlobalErrorCode(kFailure);
    }
    std::function<bool(std::string&)> body_;
    std::string error_;
};
CREATE_PMINTERFACE(HostEditCmd, kHostEditCmdImpl);

}  // namespace

bool ProcessEdit(IDataBase* db, const PMString& name, const std::function<bool(std::string&)>& body,
                 std::string& error, ICommand::Undoability undoability) {
    if (!db) {
        error = "no document";
        return false;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kHostEditCmdBoss));
    if (!cmd) {
        error = "the host cannot make its edit command";
        return false;
    }
    // The class is the host's own, so the command is this implementation.
    auto* edit = ImplementationAs<HostEditCmd>(cmd);
    edit->body_ = body;
    cmd->SetName(name);
    cmd->SetUndoability(undoability);
    cmd->SetItemList(UIDList(db));
    if (CmdUtils::ProcessCommand(cmd) == kSuccess) return true;
    // The body's own message is preferred; an empty one becomes a general message.
    error = edit->error_.empty() ? std::string("the command failed") : edit->error_;
    return false;
}

bool ProcessSetup(IDataBase* db, const PMString& name, const std::function<bool()>& body) {
    if (!db) return false;
    const bool wasModified = db->IsModified();
    std::string error;
    const bool ok = ProcessEdit(
        db, name, [&](std::string&) { return body(); }, error, ICommand::kUndoNotRequired);
    // A document that was unmodified before the setup is marked unmodified again, whether or not
    // the edit succeeded.
    if (!wasModified) db->SetModified(kFalse);
    return ok;
}

}  // namespace pagehost::swatch
