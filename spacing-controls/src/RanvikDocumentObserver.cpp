/*
 * Watches the commands done in a document through notifications on the observer's own boss. Before
 * an apply-text-attribute command runs, it is handed to the paragraph rules. After it has run, the
 * panel is refreshed from the selection. After a units command, the panel takes the new units.
 */
#include "RanvikDocumentObserver.h"

#include "ICommand.h"
#include "IDataBase.h"
#include "IMeasurementSystem.h"
#include "RanvikObserverAttach.h"
#include "RanvikPanelRefresh.h"
#include "RanvikParagraphRules.h"
#include "TextIDs.h"

void RanvikDocumentObserver::AutoAttach() {
    CObserver::AutoAttach();
    RanvikObserverAttach::AttachToOwnBoss(this, IID_ICOMMANDNOTIFICATION);
}

void RanvikDocumentObserver::AutoDetach() {
    CObserver::AutoDetach();
    RanvikObserverAttach::DetachFromOwnBoss(this, IID_ICOMMANDNOTIFICATION);
}

void RanvikDocumentObserver::Update(const ClassID& change, ISubject*, const PMIID&, void* changedBy) {
    auto* cmd = static_cast<ICommand*>(changedBy);
    // A message without a command has no class to test, so it is ignored.
    if (!cmd) return;
    const ClassID cls = ::GetClass(cmd);
    if (change == kAfterDoMessage && cls == kApplyTextAttrCmdBoss)
        RanvikPanelRefresh::RefreshFromSelection();
    else if (change == kAfterDoMessage && cls == kSetUnitsCmdBoss)
        RanvikPanelRefresh::ApplyUnitsChange(cmd);
    else if (change == kBeforeDoMessage && cls == kApplyTextAttrCmdBoss)
        RanvikParagraphRules::BeforeApplyAttributes(cmd);
}
