#pragma once
#include "CActionComponent.h"
#include "RangeData.h"
#include "UIDList.h"

class RangeProgressBar;

/// Performs the plug-in's eight actions and the options dialog's, and reports their states.
class FractionsActionComponent : public CActionComponent {
public:
    explicit FractionsActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;

    /// Processes the in-document command over every open document in one command sequence
    /// named `sequenceName`, stopping at the first command that cannot be made or fails; with
    /// `bar`, each document's name goes into the bar's task text first. Also the panel's and
    /// the preference page's run over all documents.
    static void ProcessAllDocuments(RangeProgressBar* bar = nullptr);
    /// ProcessAllDocuments under the plug-in's bar, from 0 to AllStoriesLength, which the person
    /// may cancel: the scan stops at its next character and what was set before stays, one
    /// undoable step. The menu action's, the panel's and the preference page's run.
    static void ProcessAllDocumentsShowingProgress();
    /// The total length of every story of every open document; the sum stops at a document
    /// without a story list.
    static int32 AllStoriesLength();
    /// Processes the in-story command over `stories`; with `range` set, over that range of the
    /// one story (`selectionOnly`, or from the range's start to the story's end).
    static ErrorCode ProcessStories(const UIDList& stories, const RangeData* range, bool16 selectionOnly);
};
