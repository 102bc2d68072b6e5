/*
 * Answers for a table selection by reporting the table target's model and cell range; without a
 * target both outputs stay as passed.
 */
#include "SorlinTableCSB.h"

#include "ITableTarget.h"
#include "InterfacePtr.h"

void SorlinTableCSB::GetTableSelection(UIDRef& table, GridArea& area) const {
    InterfacePtr<ITableTarget> target(this, UseDefaultIID());
    if (!target) return;
    table = target->GetModel();
    area = target->GetRange();
}
