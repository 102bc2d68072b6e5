#pragma once
// What the table-style area's sources share.
#include "database/IDataBase.h"
#include "swatch/AttributeBossList.h"
#include "tablestyle/TableStyleEdit.h"

namespace pagehost::tablestyle {

constexpr ImplementationID kTableStyleUtilsImpl{0x20313};
constexpr ImplementationID kEditTableStyleCmdImpl{0x20314};
constexpr ImplementationID kTableStyleServiceImpl{0x20315};
constexpr ImplementationID kTableStyleResponderImpl{0x20316};
constexpr ImplementationID kTableStyleStartupImpl{0x20317};

/// The attributes `holder` (a style, or an edit command's boss) keeps in its table attribute
/// holder (0xB615); empty without one.
AttributeBossList HolderAttributes(IPMUnknown* holder);
/// Replaces what `holder` keeps by `list`; false without a holder.
bool SetHolderAttributes(IPMUnknown* holder, const AttributeBossList& list);

}  // namespace pagehost::tablestyle
