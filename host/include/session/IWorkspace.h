#pragma once
// A workspace: the object on which preferences and defaults live. The session workspace (root
// of the workspace database, saved in the defaults file) and each document's workspace carry it
// under the interface ID 0x2201; preference add-ins are queried from the same boss.
#include "object/IPMUnknown.h"

constexpr PMIID IID_IWORKSPACE{0x2201};

class IWorkspace : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2201 };
};
