// The factory entries of Drevan, pushed in this order; registration hands them to the host from
// the head of the list, the last pushed first.
#include "DrevanCreateDVPageCmd.h"
#include "DrevanHandleOversetCmd.h"
#include "DrevanID.h"
#include "DrevanPluginData.h"
#include "DrevanSetAppendPageCmd.h"
#include "DrevanSetDVFlagCmd.h"
#include "DrevanSetPagePlacementCmd.h"
#include "DrevanSetRemoveDVFlagCmd.h"
#include "DrevanSetResizeFrameCmd.h"
#include "DrevanSetTemplateCmd.h"
#include "FactoryEntry.h"

CREATE_PMINTERFACE(DrevanPluginData, kDrevanPluginDataImpl);
CREATE_PMINTERFACE(DrevanCreateDVPageCmd, kDrevanCreateDVPageCmdImpl);
CREATE_PMINTERFACE(DrevanHandleOversetCmd, kDrevanHandleOversetCmdImpl);
CREATE_PMINTERFACE(DrevanSetDVFlagCmd, kDrevanSetDVFlagCmdImpl);
CREATE_PMINTERFACE(DrevanSetAppendPageCmd, kDrevanSetAppendPageCmdImpl);
CREATE_PMINTERFACE(DrevanSetPagePlacementCmd, kDrevanSetPagePlacementCmdImpl);
CREATE_PMINTERFACE(DrevanSetRemoveDVFlagCmd, kDrevanSetRemoveDVFlagCmdImpl);
CREATE_PMINTERFACE(DrevanSetResizeFrameCmd, kDrevanSetResizeFrameCmdImpl);
CREATE_PMINTERFACE(DrevanSetTemplateCmd, kDrevanSetTemplateCmdImpl);
