/*
 * Drives the fractions panel. It attaches to the automatic box, four buttons and the range
 * drop-down, and routes each change to processing, finding or marking text. Processing runs on the
 * chosen scope under a cancellable progress bar. Find walks stories from the selection onward and
 * wraps around, keeping its place between presses in storyIndex_, searchStories_ and searchRange_.
 * SelectFound selects each hit with the selection observer disabled and then does that observer's
 * label work itself. The new-search and found-by-find flags on this object link those steps.
 */
#include <cstdio>
#include "FractionsPanelWidgetObserver.h"

#include <memory>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FractionsActionComponent.h"
#include "FractionsPanelState.h"
#include "FractionsSelection.h"
#include "FractionsStoryTexts.h"
#include "FractionsTextCommands.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IDropDownListController.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "IFractionsSelectionSuite.h"
#include "ILayoutControlData.h"
#include "IObserver.h"
#include "IPanelControlData.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStoryList.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ProgressBar.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

// Protocols Attach uses for the box, the buttons and the drop-down.
constexpr PMIID kTriStateProtocol{0x62B}, kButtonProtocol{0x602}, kStringListProtocol{0x637};
/// The change a button sends while it is pressed, before it is released.
constexpr ClassID kButtonPressedMessage{0x768};

// The range drop-down's entries.
using FractionsPanelState::kAllDocuments;
using FractionsPanelState::kDocument;
using FractionsPanelState::kSelection;
using FractionsPanelState::kStories;
using FractionsPanelState::kToEndOfStory;

// Order must match the Range enum: Initialise adds them in this order, and the drop-down's
// selected index is read as a Range.
const char* const kRangeKeys[] = {"#ZK#11AFkFractionsRangeAllDocumentsKey",
                                  "#ZK#11AFkFractionsRangeDocumentKey", "#ZK#11AFkFractionsRangeStoryKey",
                                  "#ZK#11AFkFractionsRangeToEndOfStoryKey",
                                  "#ZK#11AFkFractionsRangeSelectionKey"};

// Returns the session's automatic flag with a reference the caller takes over, since forget
// releases it from the InterfacePtr.
IBoolData* QuerySessionFlag() {
    ISession* session = PlugInSession();
    return QueryAs<IBoolData>(session, IID_IFRACTIONSAUTOMATICDATA).forget();
}

// A story that cannot be opened counts as length 0.
int32 StoryLength(IDataBase* db, UID story) {
    InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    return text ? text->TotalLength() : 0;
}

/// The stories of a document, or null.
IStoryList* QueryStories(IDocument* document) {
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    return db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST).forget() : nullptr;
}

// Sum of all story lengths, the progress bar's maximum for the document scope.
int32 DocumentLength(IDocument* document) {
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    const UIDList stories = FractionsStoryTexts::DocumentStories(db);
    int32 sum = 0;
    for (int32 n = 0; n < stories.Length(); ++n) sum += StoryLength(db, stories[n]);
    return sum;
}

PMString TaskText(const PMString& name) {
    PMString task(kFractionsProgressBarTaskKey);
    task.Translate();
    task.Append(name);
    return task;
}

IDocumentList* QueryDocuments() {
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    return application ? application->QueryDocumentList() : nullptr;
}

/// Applies a mark switched off over `range` of `story`, named as the make command.
ErrorCode ClearMark(const UIDRef& story, const RangeData& range, ClassID mark) {
    InterfacePtr<ITextModel> text(
        InstantiateAs<ITextModel>(story.GetDataBase(), story.GetUID(), IID_ITEXTMODEL));
    if (!text) return kFailure;
    // Only the command name is set; the other ApplyHow fields keep their defaults.
    FractionsTextCommands::ApplyHow how;
    how.name = kFractionsMakeFractionCmdKey;
    return FractionsTextCommands::ApplyFlag(text.get(), range.Start(), range.Length(), mark, kFalse, how);
}

}  // namespace

// One list serves both directions, so attaching and detaching always cover the same widgets and
// protocols.
void FractionsPanelWidgetObserver::Attach(bool attach) {
    const auto one = [&](WidgetID widget, PMIID protocol) {
        if (attach)
            AttachToWidget(widget, protocol);
        else
            DetachFromWidget(widget, protocol);
    };
    one(kFractionsAutomaticWidgetID, kTriStateProtocol);
    for (const WidgetID button : {kFractionsProcessWidgetID, kFractionsFindWidgetID, kFractionsIgnoreWidgetID,
                                  kFractionsMakeWidgetID})
        one(button, kButtonProtocol);
    one(kFractionsRangeWidgetID, kStringListProtocol);
}

void FractionsPanelWidgetObserver::AutoAttach() {
    CWidgetObserver::AutoAttach();
    Attach(true);
    Initialise();
}

void FractionsPanelWidgetObserver::AutoDetach() {
    CWidgetObserver::AutoDetach();
    Attach(false);
}

// Resets the new-search flag and refills the drop-down, selecting the document entry. It copies
// the session's automatic flag into its box, then sets the enable states. The mark buttons are
// updated only when a selection suite exists.
void FractionsPanelWidgetObserver::Initialise() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    InterfacePtr<IBoolData> newSearch(this, IID_IFRACTIONSNEWSEARCH);
    if (newSearch) newSearch->Set(kFalse);
    IControlView* dropDown = panel->FindWidget(kFractionsRangeWidgetID, 9999);
    InterfacePtr<IStringListControlData> entries(dropDown, UseDefaultIID());
    InterfacePtr<IDropDownListController> ranges(dropDown, UseDefaultIID());
    if (entries && ranges) {
        // Clearing first keeps a repeated Initialise from appending a second copy of the five
        // entries.
        entries->Clear(kFalse, kFalse);
        for (const char* key : kRangeKeys) entries->AddString(PMString(key));
        ranges->Select(kDocument, kTrue, kTrue);
    }
    InterfacePtr<IBoolData> flag(QuerySessionFlag());
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kFractionsAutomaticWidgetID, 9999),
                                           UseDefaultIID());
    if (flag && box) {
        if (flag->Get())
            box->Select(kTrue, kFalse);
        else
            box->Deselect(kTrue, kFalse);
    }
    RefreshRangeWidgets();
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (suite) FractionsPanelState::UpdateMarkButtons();
}

// Falls back to kDocument, the entry Initialise selects, when the panel or drop-down is missing.
int32 FractionsPanelWidgetObserver::RangeIndex() const {
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IDropDownListController> ranges(
        panel ? panel->FindWidget(kFractionsRangeWidgetID, 9999) : nullptr, UseDefaultIID());
    return ranges ? ranges->GetSelected() : kDocument;
}

// Unlike EnableIf, this calls Enable or Disable every time, even when the state is unchanged.
void FractionsPanelWidgetObserver::RefreshRangeWidgets() {
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    const bool workable = FractionsPanelState::CanWorkOn(RangeIndex());
    for (const WidgetID id :
         {kFractionsProcessWidgetID, kFractionsFindWidgetID, kFractionsAutomaticWidgetID}) {
        IControlView* view = panel->FindWidget(id, 9999);
        if (!view) continue;
        if (workable)
            view->Enable(kTrue, kTrue);
        else
            view->Disable(kTrue);
    }
}

// The automatic box is handled first, for any change it sends, by storing its state in the session
// flag. The other widgets ignore the pressed message, so a button acts once, on release.
void FractionsPanelWidgetObserver::Update(const ClassID& change, ISubject* subject, const PMIID&, void*) {
    InterfacePtr<IControlView> sender(subject, UseDefaultIID());
    // Nothing happens without the panel or a selection context.
    if (!sender || !OwnPanel() || !FractionsSelection::Context()) return;
    const WidgetID widget = sender->GetWidgetID();
    if (widget == kFractionsAutomaticWidgetID) {
        InterfacePtr<ITriStateControlData> box(sender, UseDefaultIID());
        InterfacePtr<IBoolData> flag(QuerySessionFlag());
        if (box && flag) flag->Set(box->IsSelected());
        return;
    }
    if (change == kButtonPressedMessage) return;
    if (widget == kFractionsRangeWidgetID)
        RefreshRangeWidgets();
    else if (widget == kFractionsProcessWidgetID)
        ProcessRange(RangeIndex());
    else if (widget == kFractionsFindWidgetID)
        Find(RangeIndex());
    else if (widget == kFractionsIgnoreWidgetID)
        IgnoreOrEnable();
    else if (widget == kFractionsMakeWidgetID)
        Make();
}

// The all-documents entry leaves processing and progress to the action component. The other scopes
// open a RangeProgressBar whose maximum is the number of characters to scan; the bar lives until
// the function returns.
void FractionsPanelWidgetObserver::ProcessRange(int32 index) {
    IDocument* front = FractionsSelection::FrontDocument();
    if (!front) return;
    const PMString title(kFractionsProgressBarTitleKey);
    if (index == kAllDocuments) {
        FractionsActionComponent::ProcessAllDocumentsShowingProgress();
        return;
    }
    // Every bar here may be cancelled: the scan asks for a stop at each character.
    if (index == kDocument) {
        // Example: a document with stories of 120 and 80 characters gives a bar from 0 to 200.
        RangeProgressBar bar(title, 0, DocumentLength(front), kTrue);
        PMString name;
        front->GetName(name);
        bar.SetTaskText(TaskText(name));
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInDocCmdBoss));
        if (!cmd) return;
        // The command's only item is the front document.
        cmd->SetItemList(UIDList(::GetUIDRef(front)));
        CmdUtils::ProcessCommand(cmd.get());
        return;
    }
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (!suite) return;
    IDataBase* db = ::GetDataBase(front);
    UIDList stories(db);
    suite->GetStories(stories);
    if (index == kStories) {
        int32 total = 0;
        for (int32 n = 0; n < stories.Length(); ++n) total += StoryLength(db, stories[n]);
        RangeProgressBar bar(title, 0, total, kTrue);
        bar.SetTaskText(
            TaskText(PMString(stories.Length() == 1 ? "story" : "stories", PMString::kNoTranslate)));
        // A null range means the whole stories are processed.
        FractionsActionComponent::ProcessStories(stories, nullptr, kFalse);
        return;
    }
    RangeData range(0, 1);
    suite->GetTextRange(range);
    const int32 first = stories.Length() > 0 ? StoryLength(db, stories[0]) : 0;
    // To end of story counts from the selection's start to the end of the first story. A
    // 500-character story with the selection starting at 120 gives a bar of 380. The selection
    // entry uses just the selection's length.
    RangeProgressBar bar(title, 0, index == kToEndOfStory ? first - range.Start() : range.Length(), kTrue);
    bar.SetTaskText(TaskText(PMString(index == kToEndOfStory ? "selection to end of story" : "selection",
                                      PMString::kNoTranslate)));
    // The last argument is kTrue only for the selection entry; to end of story passes the same
    // range with kFalse.
    FractionsActionComponent::ProcessStories(stories, &range, index == kSelection ? kTrue : kFalse);
}

// Asks the engine for the next fraction between first and last in story. found changes only on a
// hit, so a miss leaves the caller's range as it was. The numerator and denominator strings are
// discarded.
bool FractionsPanelWidgetObserver::Search(IDataBase* db, UID story, int32 first, int32 last,
                                          RangeData& found) const {
    InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    InterfacePtr<IFractionsSearchAndReplaceUtils> engine(FractionsSelection::QueryEngine());
    if (!text || !engine) return false;
    bool16 hit = kFalse;
    PMString numerator, denominator;
    const RangeData range =
        engine->FindNextFraction(text.get(), first, last, hit, numerator, denominator, kFalse);
    if (hit) found = range;
    return hit != 0;
}

bool FractionsPanelWidgetObserver::SearchWhole(IDataBase* db, UID story, RangeData& found) const {
    // The last position is the length minus one, so an empty or unopenable story passes -1.
    return Search(db, story, 0, StoryLength(db, story) - 1, found);
}

// Selection-bound scopes go to FindInSelection; for both document scopes, the starting story and
// offset are worked out here.
void FractionsPanelWidgetObserver::Find(int32 index) {
    InterfacePtr<IBoolData> newSearch(this, IID_IFRACTIONSNEWSEARCH);
    IDocument* front = FractionsSelection::FrontDocument();
    if (!newSearch || !front) return;
    IDataBase* frontDB = ::GetDataBase(front);
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (index != kAllDocuments && index != kDocument) {
        FindInSelection(index, frontDB, suite.get(), newSearch.get());
        return;
    }
    // Both document scopes begin at the selection's story, after its selection, else at the
    // story the last search stopped in (the first one for all documents).
    InterfacePtr<IStoryList> stories(QueryStories(front));
    if (!stories || stories->GetUserAccessibleStoryCount() == 0) return;
    const int32 count = stories->GetUserAccessibleStoryCount();
    // storyIndex_ may be out of range after stories were added or removed, so it is reset to 0
    // when outside the current count.
    if (storyIndex_ >= count || storyIndex_ < 0) storyIndex_ = 0;
    UID story = stories->GetNthUserAccessibleStoryUID(index == kDocument ? storyIndex_ : 0);
    int32 start = 0;
    if (suite) {
        RangeData selected;
        suite->GetTextRange(selected);
        // Example: with text selected from 40 to 45 the search starts at 45, so a fraction the
        // previous find selected is not found again.
        if (suite->IsTextSelection() && selected.End() > 0) start = selected.End();
        // searchStories_ is overwritten here too, so a later selection-scope find without a new
        // search reuses this list.
        searchStories_ = UIDList(frontDB);
        suite->GetStories(searchStories_);
        if (searchStories_.Length() > 0) {
            story = searchStories_[0];
            // For all documents the index points one past the selection's story, because
            // FindInAllDocuments searches that story itself before scanning from storyIndex_.
            storyIndex_ = stories->GetStoryIndex(story) + (index == kAllDocuments ? 1 : 0);
        }
    }
    if (index == kDocument) {
        FindInDocument(frontDB, stories.get(), story, start);
    } else {
        FindInAllDocuments(front, story, start);
    }
}

// Searches the rest of story from start, then each later story whole, then wraps to the first and
// goes up to and including story itself, searched whole. Example with 4 stories and story at index
// 1: rest of 1, then 2 and 3, then 0 and 1.
void FractionsPanelWidgetObserver::FindInDocument(IDataBase* db, IStoryList* stories, UID story,
                                                  int32 start) {
    RangeData found;
    if (Search(db, story, start, StoryLength(db, story) - 1, found)) {
        SelectFound(UIDRef(db, story), found);
        return;
    }
    const int32 count = stories->GetUserAccessibleStoryCount();
    // A story not in the list, with an index below 0, falls back to storyIndex_.
    const int32 at = stories->GetStoryIndex(story) < 0 ? storyIndex_ : stories->GetStoryIndex(story);
    for (int32 n = at + 1; n < count; ++n) {
        if (SearchWhole(db, stories->GetNthUserAccessibleStoryUID(n), found)) {
            storyIndex_ = n;
            SelectFound(stories->GetNthUserAccessibleStoryRef(n), found);
            return;
        }
    }
    for (int32 n = 0; n <= at && n < count; ++n) {
        if (SearchWhole(db, stories->GetNthUserAccessibleStoryUID(n), found)) {
            storyIndex_ = n;
            SelectFound(stories->GetNthUserAccessibleStoryRef(n), found);
            return;
        }
    }
}

// The first loop skips documents until it reaches front. There it searches the rest of story, then
// each story from storyIndex_ on, in front and in every later document. The second loop wraps from
// the first document, searches every story whole, and stops after front.
void FractionsPanelWidgetObserver::FindInAllDocuments(IDocument* front, UID story, int32 start) {
    InterfacePtr<IDocumentList> documents(QueryDocuments());
    if (!documents) return;
    RangeData found;
    bool started = false;
    IDocument* where = nullptr;
    UIDRef hit;
    for (int32 d = 0; d < documents->GetDocCount() && !where; ++d) {
        IDocument* document = documents->GetNthDoc(d);
        // started records that front has been reached; documents before it wait for the
        // wrap-around loop.
        if (!started && document != front) continue;
        InterfacePtr<IStoryList> list(QueryStories(document));
        IDataBase* db = ::GetDataBase(document);
        if (!list || !db) continue;
        if (!started) {
            started = true;
            if (Search(db, story, start, StoryLength(db, story) - 1, found)) {
                where = document;
                hit = UIDRef(db, story);
                break;
            }
        }
        for (int32 n = storyIndex_; n < list->GetUserAccessibleStoryCount(); ++n) {
            if (SearchWhole(db, list->GetNthUserAccessibleStoryUID(n), found)) {
                where = document;
                hit = list->GetNthUserAccessibleStoryRef(n);
                storyIndex_ = n;
                break;
            }
        }
        // A document without a hit resets the start, so the next document is searched from its
        // first story.
        if (!where) storyIndex_ = 0;
    }
    for (int32 d = 0; d < documents->GetDocCount() && !where; ++d) {
        IDocument* document = documents->GetNthDoc(d);
        InterfacePtr<IStoryList> list(QueryStories(document));
        IDataBase* db = ::GetDataBase(document);
        for (int32 n = 0; list && db && n < list->GetUserAccessibleStoryCount(); ++n) {
            if (SearchWhole(db, list->GetNthUserAccessibleStoryUID(n), found)) {
                where = document;
                hit = list->GetNthUserAccessibleStoryRef(n);
                storyIndex_ = n;
                break;
            }
        }
        // Front is searched whole once more here, which covers its text before start, and the wrap
        // ends with it.
        if (document == front) break;
    }
    if (!where) return;
    // The document holding the hit is brought to the front first, and the hit is selected only if
    // that command succeeds.
    InterfacePtr<ICommand> toFront(CmdUtils::CreateCommand(kBringDocToFrontCmdBoss));
    if (!toFront) return;
    toFront->SetItemList(UIDList(::GetUIDRef(where)));
    if (CmdUtils::ProcessCommand(toFront.get()) == kSuccess) SelectFound(hit, found);
}

// A new search (flag set, or no stories kept yet) copies the selection's stories and range into
// searchStories_ and searchRange_. Later presses therefore search the original selection, even
// though each hit changes the live selection.
void FractionsPanelWidgetObserver::FindInSelection(int32 index, IDataBase* frontDB,
                                                   IFractionsSelectionSuite* suite, IBoolData* newSearch) {
    if (!suite) return;
    if (newSearch->Get() || searchStories_.Length() == 0) {
        newSearch->Set(kFalse);
        storyIndex_ = 0;
        searchStories_ = UIDList(frontDB);
        suite->GetStories(searchStories_);
        suite->GetTextRange(searchRange_);
    }
    IDataBase* db = searchStories_.GetDataBase();
    if (!db || searchStories_.Length() == 0) return;
    if (storyIndex_ >= searchStories_.Length()) storyIndex_ = 0;
    RangeData current;
    suite->GetTextRange(current);
    // lower is where searching may start in the current story: the copied range's start for the
    // selection, its end for to end of story, otherwise 0. lastOf stops at the copied range's end
    // only for the selection.
    const int32 lower = index == kSelection      ? searchRange_.Start()
                        : index == kToEndOfStory ? searchRange_.End()
                                                 : 0;
    const auto lastOf = [&](UID story) {
        return index == kSelection ? searchRange_.End() : StoryLength(db, story) - 1;
    };
    RangeData found;
    const UID story = searchStories_[storyIndex_];
    // Searching resumes after the live selection, that is after the last hit, but never below
    // lower. Example: copied range 100 to 200 and a last hit ending at 130, so the selection scope
    // searches 130 to 200.
    const int32 first = current.End() > lower ? current.End() : lower;
    if (Search(db, story, first, lastOf(story), found) ||
        (searchStories_.Length() == 1 && Search(db, story, lower, lastOf(story), found))) {
        SelectFound(UIDRef(db, story), found);
        return;
    }
    for (int32 n = storyIndex_ + 1; n < searchStories_.Length(); ++n) {
        if (SearchWhole(db, searchStories_[n], found)) {
            storyIndex_ = n;
            SelectFound(searchStories_.GetRef(n), found);
            return;
        }
    }
    // The wrap searches the stories before the current one whole, then the current one from lower,
    // to reach fractions before the last hit.
    for (int32 n = 0; n <= storyIndex_ && n < searchStories_.Length(); ++n) {
        const bool hit = n == storyIndex_
                             ? Search(db, searchStories_[n], lower, lastOf(searchStories_[n]), found)
                             : SearchWhole(db, searchStories_[n], found);
        if (hit) {
            storyIndex_ = n;
            SelectFound(searchStories_.GetRef(n), found);
            return;
        }
    }
}

// The selection observer is disabled around SelectTextRange, and foundByFind is set before the
// selection, so the find's own selection does not start a new search.
void FractionsPanelWidgetObserver::SelectFound(const UIDRef& story, const RangeData& range) {
    ISession* session = PlugInSession();
    InterfacePtr<IObserver> observer(QueryAs<IObserver>(session, IID_IFRACTIONSSELECTIONOBSERVER));
    if (observer) observer->SetEnabled(kFalse);
    InterfacePtr<IBoolData> foundByFind(this, IID_IFRACTIONSFOUNDBYFIND);
    if (foundByFind) foundByFind->Set(kTrue);
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    if (selection) selection->SelectTextRange(TextRange(story, range.Start(), range.Length()));
    if (observer) observer->SetEnabled(kTrue);
    // This host tells observers of a selection at once, so the disabled selection observer never
    // hears the find's own selection: what its handler would do for it is done here, so that
    // the button reads Find Next and the next change by hand starts a new search.
    if (foundByFind && foundByFind->Get()) {
        SetTextControlData(kFractionsFindWidgetID, PMString(kFractionsFindNextButtonKey), nullptr, kTrue,
                           kTrue);
        foundByFind->Set(kFalse);
        FractionsPanelState::UpdateMarkButtons();
    }
}

// The button's current label picks the action. When it reads the translated Enable text, only the
// ignore mark is cleared over the selection. Otherwise the make mark is cleared, and only if that
// succeeds does the ignore command run on the same range.
void FractionsPanelWidgetObserver::IgnoreOrEnable() {
    UIDList stories;
    RangeData range;
    if (!FractionsSelection::SelectedText(stories, range)) return;
    PMString enable(kFractionsEnableButtonKey);
    enable.Translate();
    if (GetTextControlData(kFractionsIgnoreWidgetID) == enable) {
        ClearMark(stories.GetRef(0), range, kFractionsIgnoreFractionAttrBoss);
        return;
    }
    if (ClearMark(stories.GetRef(0), range, kFractionsMakeFractionAttrBoss) != kSuccess) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsIgnoreFractionCmdBoss));
    InterfacePtr<IRangeData> rangeData(cmd, IID_IRANGEDATA);
    if (!cmd || !rangeData) return;
    cmd->SetItemList(stories);
    cmd->SetName(PMString(kFractionsIgnoreFractionCmdKey));
    rangeData->Set(range);
    CmdUtils::ProcessCommand(cmd.get());
}

// The ignore mark is cleared over the selection first; if that fails, no fraction is made.
void FractionsPanelWidgetObserver::Make() {
    UIDList stories;
    RangeData range;
    if (!FractionsSelection::SelectedText(stories, range)) return;
    if (ClearMark(stories.GetRef(0), range, kFractionsIgnoreFractionAttrBoss) != kSuccess) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsMakeFractionCmdBoss));
    InterfacePtr<IRangeData> rangeData(cmd, IID_IRANGEDATA);
    if (!cmd || !rangeData) return;
    cmd->SetItemList(stories);
    // Unlike the ignore command, which keeps its default, this command is set to regular undo.
    cmd->SetUndoability(ICommand::kRegularUndo);
    rangeData->Set(range);
    CmdUtils::ProcessCommand(cmd.get());
}
