/*
 * Watches command notifications on its own boss for as long as it is attached. After a set-units
 * command is done, it passes that command to RanvikPanelRefresh, so the panel follows the new
 * units.
 */
#include "RanvikWorkspaceObserver.h"

#include "ICommand.h"
#include "IDataBase.h"
#include "IMeasurementSystem.h"
#include "RanvikObserverAttach.h"
#include "RanvikPanelRefresh.h"

void RanvikWorkspaceObserver::AutoAttach() {
    CObserver::AutoAttach();
    RanvikObserverAttach::AttachToOwnBoss(this, IID_ICOMMANDNOTIFICATION);
}

void RanvikWorkspaceObserver::AutoDetach() {
    CObserver::AutoDetach();
    RanvikObserverAttach::DetachFromOwnBoss(this, IID_ICOMMANDNOTIFICATION);
}

void RanvikWorkspaceObserver::Update(const ClassID& change, ISubject*, const PMIID&, void* changedBy) {
    auto* cmd = static_cast<ICommand*>(changedBy);
    // Other commands, other messages and a null changedBy are ignored.
    if (cmd && change == kAfterDoMessage && ::GetClass(cmd) == kSetUnitsCmdBoss)
        RanvikPanelRefresh::ApplyUnitsChange(cmd);
}
