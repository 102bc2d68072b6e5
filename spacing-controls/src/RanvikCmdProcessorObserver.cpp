/*
 * Attaches to the command-processor notifications of its own boss and, after each undo or redo,
 * refreshes the spacing panel from the current selection.
 */
#include "RanvikCmdProcessorObserver.h"

#include "CommandProcessorIDs.h"
#include "RanvikObserverAttach.h"
#include "RanvikPanelRefresh.h"

void RanvikCmdProcessorObserver::AutoAttach() {
    CObserver::AutoAttach();
    RanvikObserverAttach::AttachToOwnBoss(this, IID_ICOMMANDPROCESSORNOTIFY);
}

void RanvikCmdProcessorObserver::AutoDetach() {
    CObserver::AutoDetach();
    RanvikObserverAttach::DetachFromOwnBoss(this, IID_ICOMMANDPROCESSORNOTIFY);
}

void RanvikCmdProcessorObserver::Update(const ClassID& change, ISubject*, const PMIID&, void*) {
    // Only completed undo and redo matter here; every other message leaves the panel as it is.
    if (change == kAfterUndoMessage || change == kAfterRedoMessage)
        RanvikPanelRefresh::RefreshFromSelection();
}
