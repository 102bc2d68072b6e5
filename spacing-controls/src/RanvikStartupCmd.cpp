#include "RanvikStartupCmd.h"

#include "RanvikTextAttributeUtils.h"

// The host's first undoability, as the start-up command has always had; it changes no data,
// so it leaves no undo step.
RanvikStartupCmd::RanvikStartupCmd(IPMUnknown* boss) : Command(boss) { SetUndoability(kRegularUndo); }

void RanvikStartupCmd::Do() { RanvikTextAttributeUtils::RefreshNudgeMenuNames(); }
