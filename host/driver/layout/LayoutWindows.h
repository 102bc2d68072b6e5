#pragma once
// The layout windows of the run (pagehost's `windows` lists them): a window per open command
// 0x1D01C, front last; a document's windows close with it.
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"

namespace pagehost::layout {

/// The layout views of the open windows, back to front (without new references).
std::vector<IPMUnknown*> LayoutViews();
/// The front window's view, or that of `db`'s front window; null when there is none (without a
/// new reference).
IPMUnknown* FrontLayoutView(IDataBase* db = nullptr);

}  // namespace pagehost::layout
