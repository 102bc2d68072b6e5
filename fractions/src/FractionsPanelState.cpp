/*
 * Decides, from the front document and the current selection, which fractions-panel widgets are
 * enabled and what the Find and ignore buttons say. CanWorkOn is the one range rule, which
 * SelectionChanged applies to the process, Find and automatic widgets. UpdateMarkButtons reads the
 * selected text and its ignore marks. SelectionChanged also reads and resets the found-by-find and
 * new-search flags kept on the panel, which the widget observer sets when it finds.
 */
#include "FractionsPanelState.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FractionsID.h"
#include "FractionsSelection.h"
#include "FractionsTextCommands.h"
#include "IComposeScanner.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDropDownListController.h"
#include "IFractionsSelectionSuite.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISelectionMessage.h"
#include "ITextControlData.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace FractionsPanelState {
namespace {

/// True when every character of the selected range carries the ignore mark (an unreadable mark
/// ends the test with what it found so far).
bool AllIgnored(IFractionsSelectionSuite* suite, const RangeData& range) {
    // Only the first selected story is scanned, and the range's positions are taken as positions
    // in that story.
    IDocument* document = FractionsSelection::FrontDocument();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!db) return false;
    UIDList stories(db);
    suite->GetStories(stories);
    if (stories.Length() < 1) return false;
    InterfacePtr<IComposeScanner> scanner(
        InstantiateAs<IComposeScanner>(db, stories[0], IID_ICOMPOSESCANNER));
    if (!scanner) return false;
    // An empty range skips the loop and counts as all ignored. UpdateMarkButtons calls this only
    // for a non-empty range.
    for (int32 pos = range.Start(); pos < range.End(); ++pos) {
        bool16 ignored = kFalse;
        if (!FractionsTextCommands::ReadFlag(scanner.get(), pos, kFractionsIgnoreFractionAttrBoss, ignored))
            break;
        if (!ignored) return false;
    }
    return true;
}

void EnableIf(IControlView* view, bool enable) {
    // Returns early when the view already has the wanted state, so no call is made when nothing
    // changes.
    if (!view || (view->IsEnabled() != 0) == enable) return;
    if (enable)
        view->Enable(kTrue, kTrue);
    else
        view->Disable(kTrue);
}

}  // namespace

IPanelControlData* QueryPanel() {
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    return panels ? panels->QueryPanelByWidgetID(kFractionsPanelWidgetID) : nullptr;
}

// Without a front document nothing is workable. Indexes below kStories (all documents, document)
// always pass, and without a suite none of the rest do. With no text selection only the stories
// entry passes. With a text selection, stories and to-end-of-story pass, and the selection entry
// needs a non-empty range. Example: a caret at 5 has length 0, so index 4 fails while 3 passes.
bool CanWorkOn(int32 index) {
    if (!FractionsSelection::FrontDocument()) return false;
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (index < kStories) return true;
    if (!suite) return false;
    if (suite->IsTextSelection() == 0) return index == kStories;
    if (index != kSelection) return true;
    RangeData range;
    suite->GetTextRange(range);
    return range.Length() > 0;
}

bool UpdateMarkButtons() {
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    InterfacePtr<IPanelControlData> panel(QueryPanel());
    if (!suite || !panel) return false;
    IControlView* ignore = panel->FindWidget(kFractionsIgnoreWidgetID, 9999);
    IControlView* make = panel->FindWidget(kFractionsMakeWidgetID, 9999);
    InterfacePtr<ITextControlData> label(ignore, UseDefaultIID());
    if (!ignore || !make || !label) return false;
    RangeData range;
    suite->GetTextRange(range);
    const bool some = range.Length() > 0;
    EnableIf(make, some);
    EnableIf(ignore, some);
    // The ignore-mark scan runs only for a non-empty range; otherwise the label falls back to
    // Ignore.
    const bool ignored = some && AllIgnored(suite.get(), range);
    label->SetString(PMString(ignored ? kFractionsEnableButtonKey : kFractionsIgnoreButtonKey), kTrue, kTrue);
    return true;
}

void SelectionChanged(const ISelectionMessage* message) {
    InterfacePtr<IPanelControlData> panel(QueryPanel());
    if (!panel) return;
    InterfacePtr<IDropDownListController> ranges(panel->FindWidget(kFractionsRangeWidgetID, 9999),
                                                 UseDefaultIID());
    // With a document open but no drop-down, nothing is changed. With no document, workable stays
    // false and the widgets are disabled.
    if (FractionsSelection::FrontDocument() && !ranges) return;
    bool workable = ranges && CanWorkOn(ranges->GetSelected());
    for (const WidgetID id : {kFractionsProcessWidgetID, kFractionsFindWidgetID, kFractionsAutomaticWidgetID})
        EnableIf(panel->FindWidget(id, 9999), workable);
    IControlView* ignore = panel->FindWidget(kFractionsIgnoreWidgetID, 9999);
    IControlView* make = panel->FindWidget(kFractionsMakeWidgetID, 9999);
    if (!workable) {
        EnableIf(ignore, false);
        EnableIf(make, false);
    }
    // Only messages of type 0 touch the Find label and the flags; for the others, only the enable
    // states above change.
    if (!message || message->GetType() != 0) return;
    InterfacePtr<ITextControlData> find(panel->FindWidget(kFractionsFindWidgetID, 9999), UseDefaultIID());
    InterfacePtr<IBoolData> foundByFind(panel, IID_IFRACTIONSFOUNDBYFIND);
    InterfacePtr<IBoolData> newSearch(panel, IID_IFRACTIONSNEWSEARCH);
    if (!find || !foundByFind || !newSearch) return;
    // A set flag means this change came from a find, so the label reads Find Next and the flag is
    // cleared for the next change. Otherwise a new search is armed, and the mark buttons are
    // disabled through workable.
    if (foundByFind->Get()) {
        find->SetString(PMString(kFractionsFindNextButtonKey), kTrue, kTrue);
        foundByFind->Set(kFalse);
    } else {
        newSearch->Set(kTrue);
        find->SetString(PMString(kFractionsFindButtonKey), kTrue, kTrue);
        workable = false;
    }
    EnableIf(ignore, workable);
    EnableIf(make, workable);
}

}  // namespace FractionsPanelState
