// The core plug-in's preference page: the days between automatic updates. Applying goes through
// the set command, so that the change is one undo step.
#include <cmath>

#include "CDialogController.h"
#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "ICommand.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "QuarnelCoreID.h"
#include "PlugIn.h"

namespace {

// Without a session, workspace or prefs interface, this answers the default of 7 days, so the page
// always has a number to show and compare against.
int32 CurrentInterval() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IQuarnelUpdatePrefs> prefs(workspace.get(), UseDefaultIID());
    return prefs ? prefs->GetUpdateInterval() : kQuarnelDefaultUpdateInterval;
}

}  // namespace

class QuarnelPrefsDialogController : public CDialogController {
public:
    explicit QuarnelPrefsDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override {
        CDialogController::InitializeDialogFields(context);
        SetTextValue(kQuarnelUpdateIntervalWidgetID, PMReal(CurrentInterval()));
    }

    // Only whole numbers from 0 to 365 pass: 7.5 fails because floor(7.5) is 7, and -1 or 400 fail
    // the range. Answering the field's widget ID marks it as the one in error, while
    // kInvalidWidgetID lets applying go on.
    WidgetID ValidateDialogFields(IActiveContext* /*context*/) override {
        bool16 notANumber = kFalse;
        const double days = ::ToDouble(GetTextValue(kQuarnelUpdateIntervalWidgetID, &notANumber));
        const bool whole = std::floor(days) == days;
        if (notANumber || !whole || days < 0 || days > kQuarnelMaxUpdateInterval)
            return kQuarnelUpdateIntervalWidgetID;
        return kInvalidWidgetID;
    }

    void ApplyDialogFields(IActiveContext* /*context*/, const WidgetID& /*widget*/) override {
        // Validation has already passed, so the text holds a whole number within 0 to 365 and the
        // cast loses nothing.
        const int32 days = static_cast<int32>(::ToDouble(GetTextValue(kQuarnelUpdateIntervalWidgetID)));
        // An unchanged value processes no command, so closing the dialog without an edit leaves no
        // undo step.
        if (days == CurrentInterval()) return;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kQuarnelSetUpdateIntervalCmdBoss));
        InterfacePtr<IIntData> data(cmd.get(), UseDefaultIID());
        // If the command or its integer data cannot be made, nothing is applied and no error is
        // reported.
        if (!cmd || !data) return;
        data->Set(days);
        CmdUtils::ProcessCommand(cmd.get());
    }
};

CREATE_PMINTERFACE(QuarnelPrefsDialogController, kQuarnelPrefsDialogControllerImpl);
