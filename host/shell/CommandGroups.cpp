// The list of pagehost's command groups, apart from the command table itself (which the fuzz
// targets build alone).
#include <vector>

#include "Shell.h"

namespace pagehost::shell {

const std::vector<CommandGroup>& CommandGroups() {
    static const std::vector<CommandGroup> groups{
        {"ActionVerbs.cpp", RegisterActionCommands},     {"CommandVerbs.cpp", RegisterCommandCommands},
        {"ComposeVerbs.cpp", RegisterComposeCommands},   {"FileVerbs.cpp", RegisterFileCommands},
        {"GraphicsVerbs.cpp", RegisterGraphicsCommands}, {"LayoutVerbs.cpp", RegisterLayoutCommands},
        {"OutsideVerbs.cpp", RegisterOutsideCommands},   {"PanelVerbs.cpp", RegisterPanelCommands},
        {"PluginVerbs.cpp", RegisterPluginCommands},     {"SelectionVerbs.cpp", RegisterSelectionCommands},
        {"SessionVerbs.cpp", RegisterSessionCommands},   {"SwatchVerbs.cpp", RegisterSwatchCommands},
        {"TextVerbs.cpp", RegisterTextCommands},         {"UIVerbs.cpp", RegisterUICommands},
    };
    return groups;
}

}  // namespace pagehost::shell
