#pragma once
// The compare report: a tab-separated text file of the comparison the grid shows.
#include <string>

#include "IDFile.h"
#include "IVelumoStyleUtils.h"

namespace velumo {

/// The report's text: the translated style key and the attribute names, then one line per style
/// with its name and values (marks included), lines separated by LF, no LF at the end.
PMString CompareReportText(const VelumoCompareRows& rows);

/// Puts the report's lines (as CompareReportText has them) in the grid's string list, so that
/// what the grid shows can be read as text; nothing when the grid has no string list.
void ListCompareRows(IPMUnknown* grid, const VelumoCompareRows& rows);

/// Asks where to save the report and writes it there (UTF-8); cancelling writes nothing, and a
/// file that cannot be written shows an error and leaves what was there.
void SaveCompareReport(const VelumoCompareRows& rows);

/// Writes every byte of `bytes` to `file`, beside it first and then renamed into place; a write
/// that fails shows "Can't create the file.", leaves what was there and answers false.
bool WriteFileInPlace(const IDFile& file, std::string bytes);

}  // namespace velumo
