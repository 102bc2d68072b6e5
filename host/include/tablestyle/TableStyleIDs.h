#pragma once
// The IDs of table and cell styles: their managers on every workspace, styles and style groups,
// the table-style utilities and the two edit commands (docs/table-styles.md).
#include "types/IDs.h"

/// The table styles (0xB668) and cell styles (0xB669) of a workspace, each an
/// IStyleGroupManager (text/IStyleGroupManager.h).
constexpr PMIID IID_ITABLESTYLEGROUPMANAGER{0xB668};
constexpr PMIID IID_ICELLSTYLEGROUPMANAGER{0xB669};
constexpr PMIID IID_ITABLESTYLEUTILS{0x20301};

constexpr ClassID kTableStyleBoss{0x20320};
constexpr ClassID kCellStyleBoss{0x20321};
/// One class for the groups of both managers: a group belongs to the tree it hangs in.
constexpr ClassID kTableStyleGroupBoss{0x20322};

/// Edit-table-style and edit-cell-style: item list the workspace, the target style in IUIDData
/// (0x1004), its new settings in IStyleInfo (0x218) and its new attributes in the table
/// attribute holder (0xB615) of the command boss.
constexpr ClassID kEditTableStyleCmdBoss{0x20302};
constexpr ClassID kEditCellStyleCmdBoss{0x10461};
