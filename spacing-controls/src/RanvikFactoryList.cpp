// The factory entries of Ranvik. They live in one file so that they are pushed in this order;
// registration hands them to the host from the head of the list, the last pushed first.
#include "FactoryEntry.h"
#include "RanvikASB.h"
#include "RanvikActionComponent.h"
#include "RanvikAttrReport.h"
#include "RanvikDynamicMenu.h"
#include "RanvikID.h"
#include "RanvikLayoutCSB.h"
#include "RanvikNudgePrefs.h"
#include "RanvikSetFontSizeNudgeCmd.h"
#include "RanvikSetLIndentNudgeCmd.h"
#include "RanvikSetLeadingNudgeCmd.h"
#include "RanvikSetRIndentNudgeCmd.h"
#include "RanvikSetSpaceAfterCmd.h"
#include "RanvikSetSpaceBeforeCmd.h"
#include "RanvikTextCSB.h"

CREATE_PMINTERFACE(RanvikActionComponent, kRanvikActionComponentImpl);
CREATE_PMINTERFACE(RanvikDynamicMenu, kRanvikDynamicMenuImpl);
CREATE_PMINTERFACE(RanvikASB, kRanvikASBImpl);
CREATE_PMINTERFACE(RanvikTextCSB, kRanvikTextCSBImpl);
CREATE_PMINTERFACE(RanvikLayoutCSB, kRanvikLayoutCSBImpl);
CREATE_PERSIST_PMINTERFACE(RanvikNudgePrefs, kRanvikNudgePrefsImpl);
CREATE_PMINTERFACE(RanvikSetFontSizeNudgeCmd, kRanvikSetFontSizeNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetLeadingNudgeCmd, kRanvikSetLeadingNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetLIndentNudgeCmd, kRanvikSetLIndentNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetSpaceBeforeCmd, kRanvikSetSpaceBeforeCmdImpl);
CREATE_PMINTERFACE(RanvikSetRIndentNudgeCmd, kRanvikSetRIndentNudgeCmdImpl);
CREATE_PMINTERFACE(RanvikSetSpaceAfterCmd, kRanvikSetSpaceAfterCmdImpl);
CREATE_PMINTERFACE(RanvikLock1LinePosAttrReport, kRanvikLock1LinePosAttrReportImpl);
CREATE_PMINTERFACE(RanvikApplyLeadToEntireParAttrReport, kRanvikApplyLeadToEntireParAttrReportImpl);
