#pragma once
// What the overset plug-in asks of the selection: its stories.
#include "DrevanID.h"
#include "IPMUnknown.h"
#include "UIDList.h"

class IDrevanSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = kDrevanPrefix + 0x02 };
    /// Fills `stories` with the selected stories (a story shown by several selected frames comes
    /// once per frame).
    virtual void CollectStories(UIDList& stories) = 0;
};
