/*
 * Moves the checker options between the dialog and the session workspace. On open, each check box
 * and both threshold fields are set from the workspace's options. On OK, the thresholds are
 * validated, then all fields are read into a fresh value set that reaches the workspace inside a
 * set-options command. The box table pairs each widget with a member pointer, so one loop serves
 * each direction. The two thresholds are handled apart, with the runt count converted between
 * integer and real.
 */
#include "NimbalOptionsDialogController.h"

#include "CmdUtils.h"
#include "ICommand.h"
#include "INimbalOptions.h"
#include "INimbalOptionsData.h"
#include "NimbalID.h"
#include "NimbalUtils.h"

namespace {

// Each check box and the option it shows.
struct Box {
    WidgetID widget;
    bool16 NimbalOptionValues::*option;
};

// Eighteen entries, one per boolean option; the thresholds have no box. An option left out of this
// table keeps its default on OK, because ApplyDialogFields builds its values fresh.
const Box kBoxes[] = {
    {kNimbalBlankPagesWidgetID, &NimbalOptionValues::blankPages},
    {kNimbalNonPrintingObjectsWidgetID, &NimbalOptionValues::nonPrintingObjects},
    {kNimbalHiddenObjectsWidgetID, &NimbalOptionValues::hiddenObjects},
    {kNimbalEmptyTextFramesWidgetID, &NimbalOptionValues::emptyTextFrames},
    {kNimbalPartialTextFramesWidgetID, &NimbalOptionValues::textFramesPartiallyOnPage},
    {kNimbalDuplicateObjectsWidgetID, &NimbalOptionValues::duplicateObjects},
    {kNimbalObjectsOnPasteboardWidgetID, &NimbalOptionValues::objectsOnPasteboard},
    {kNimbalUnnamedColorsWidgetID, &NimbalOptionValues::objectsWithUnnamedColors},
    {kNimbalNarrowStrokeWidgetID, &NimbalOptionValues::objectsWithNarrowStroke},
    {kNimbalOrphanBracketsWidgetID, &NimbalOptionValues::orphanBrackets},
    {kNimbalConsecutivePunctuationsWidgetID, &NimbalOptionValues::consecutivePunctuations},
    {kNimbalWhiteSpacesWidgetID, &NimbalOptionValues::whiteSpaces},
    {kNimbalIncorrectDashesWidgetID, &NimbalOptionValues::incorrectDashes},
    {kNimbalLocalCharFormattingWidgetID, &NimbalOptionValues::localCharacterFormatting},
    {kNimbalLocalParaFormattingWidgetID, &NimbalOptionValues::localParagraphFormatting},
    {kNimbalUnusedFontsWidgetID, &NimbalOptionValues::textStylesWithUnusedFonts},
    {kNimbalOversetTextFramesWidgetID, &NimbalOptionValues::oversetTextFrames},
    {kNimbalRuntsWidgetID, &NimbalOptionValues::runts},
};

// Upper bound shared by both thresholds: 1000 points of stroke and 1000 characters of runt.
constexpr double kThresholdMaximum = 1000.0;

}  // namespace

void NimbalOptionsDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    if (!options) return;
    const NimbalOptionValues& values = options->GetOptions();
    for (const Box& box : kBoxes) SetTriStateControlData(box.widget, values.*box.option);
    SetTextValue(kNimbalStrokeThresholdWidgetID, values.strokeThreshold);
    SetTextValue(kNimbalRuntThresholdWidgetID, PMReal(static_cast<double>(values.runtThreshold)));
}

WidgetID NimbalOptionsDialogController::ValidateDialogFields(IActiveContext*) {
    for (const WidgetID field : {kNimbalStrokeThresholdWidgetID, kNimbalRuntThresholdWidgetID}) {
        bool16 notANumber = kFalse;
        const PMReal value = GetTextValue(field, &notANumber);
        // The first failing field's ID is returned; kInvalidWidgetID means both passed. For
        // example, -0.5 or 1000.1 fails, while 0 and 1000 pass.
        if (notANumber || value < PMReal(0.0) || value > PMReal(kThresholdMaximum)) return field;
    }
    return kInvalidWidgetID;
}

void NimbalOptionsDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) {
    CDialogController::ApplyDialogFields(context, widgetID);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNimbalSetOptionsCmdBoss));
    if (!command) return;
    InterfacePtr<INimbalOptionsData> data(command, UseDefaultIID());
    if (!data) return;
    // Starts from the defaults, but every member is overwritten below, the booleans through the
    // box table.
    NimbalOptionValues values;
    // The runt threshold is a whole number of characters: a fraction typed is cut off.
    values.runtThreshold = static_cast<int32>(ToDouble(GetTextValue(kNimbalRuntThresholdWidgetID)));
    for (const Box& box : kBoxes) values.*box.option = GetTriStateControlData(box.widget);
    values.strokeThreshold = GetTextValue(kNimbalStrokeThresholdWidgetID);
    data->SetOptions(values);
    // Processing stores the values in the workspace and notifies its subject, to which
    // NimbalSelectionObserver answers by checking the front document again.
    CmdUtils::ProcessCommand(command);
}
