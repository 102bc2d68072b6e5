#pragma once
#include "Command.h"

/// Sets or clears the mark of each story of its item list to its boolean data (0x1003); stops at
/// the first item that is not a story carrying the mark. Announces the change to the document's
/// observers under the plug-in's own protocol.
class DrevanSetDVFlagCmd : public Command {
public:
    explicit DrevanSetDVFlagCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    void DoNotify() override;
    PMString* CreateName() override;
};
