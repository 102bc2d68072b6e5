#pragma once
// The compare report: a tab-separated text file of the comparison the grid shows.
#include <string>

#include "IVelumoStyleUtils.h"

namespace velumo {

/// The report's text: the translated style key and the attribute names, then one line per style
/// with its name and values (marks included), lines separated by LF, no LF at the end.
PMString CompareReportText(const VelumoCompareRows& rows);

/// Asks where to save the report and writes it there (UTF-8); cancelling writes nothing, and a
/// file that cannot be written shows an error and leaves what was there.
void SaveCompareReport(const VelumoCompareRows& rows);

}  // namespace velumo
