// The factory entries of Ranvik. They live in one file so that they are pushed in this order;
// registration hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "RanvikID.h"
#include "RanvikNudgePrefs.h"
#include "RanvikSetFontSizeNudgeCmd.h"
#include "RanvikSetLIndentNudgeCmd.h"
#include "RanvikSetLeadingNudgeCmd.h"
#include "RanvikSetRIndentNudgeCmd.h"
#include "RanvikSetSpaceAfterCmd.h"
#include "RanvikSetSpaceBeforeCmd.h"

CREATE_PERSIST_PMINTERFACE(RanvikNudgePrefs, kRanvikNudgePrefsImpl);
CREATE_PMINTERFACE(RanvikSetFontSizeNudgeCmd, kRanvikSetFontSizeNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetLeadingNudgeCmd, kRanvikSetLeadingNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetLIndentNudgeCmd, kRanvikSetLIndentNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetSpaceBeforeCmd, kRanvikSetSpaceBeforeCmdImpl);
CREATE_PMINTERFACE(RanvikSetRIndentNudgeCmd, kRanvikSetRIndentNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetSpaceAfterCmd, kRanvikSetSpaceAfterCmdImpl);
