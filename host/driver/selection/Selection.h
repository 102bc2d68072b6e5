#pragma once
// The host side of the selection: the session makes each active context's selection manager
// through it, and pagehost and tests select and describe with it.
#include <string>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "selection/ISelectionManager.h"

namespace pagehost {
class RunParts;
}

namespace pagehost::selection {

/// Adds the selection's part of the run (the active context and its selection).
void AddSelectionPart(RunParts& parts);

/// Makes the selection manager of the active context `context` (its boss, no reference taken)
/// and makes it the run's active selection. Answers the manager (a new reference; the caller
/// keeps it for the context's life), or null when the integrator suite boss cannot be made.
ISelectionManager* MakeContextSelection(IPMUnknown* context);
/// The context goes: its selection is emptied (without messages) and stops being active; the
/// caller then releases the manager.
void DropContextSelection(ISelectionManager* selection);
/// The run's active selection (no new reference); null outside the session.
ISelectionManager* ActiveSelection();
/// The active context the active selection belongs to (no new reference); null likewise.
IPMUnknown* ActiveContextBoss();

/// Whether `uid` is a page item of `db` that can be selected: a top-level item of a spread (a
/// child of a spread layer) or a member of a group at any depth (a child of a group whose groups
/// lead up to a spread layer), no page or guide; images inside frames are reached through the
/// frame that holds them.
bool IsSelectablePageItem(IDataBase* db, UID uid);
/// Whether `uid` is a selectable page item that is a child of a spread layer (no group member).
bool IsTopLevelPageItem(IDataBase* db, UID uid);

/// The active selection as text, one line: "none", "items 0x1A 0x1B" (selection order), with
/// the concrete suites in their order after " | suites ": "items 0x1A | suites layout".
std::string DescribeSelection();

}  // namespace pagehost::selection
