#pragma once
// Panels' persistent widget data, kept in the defaults file: written at quit, read back when the
// next run starts.
#include <string>
#include <vector>

namespace pagehost::ui {

/// Reads the panels' widget records of the defaults file (as LoadDefaults left them) back into
/// the widgets of the panels of this run. A record whose data cannot be read leaves its widget as
/// its view made it, with one message in `messages`. Whether a panel is shown stays as its
/// definition says.
void ReadBackPanelWidgets(std::vector<std::string>& messages);

/// Hands the persistent implementations of every panel's widgets, as they are now, to the
/// defaults file's next save; records of panels this run does not have are kept.
void StorePanelWidgets();

}  // namespace pagehost::ui
