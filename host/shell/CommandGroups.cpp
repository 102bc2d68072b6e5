// The list of pagehost's command groups, apart from the command table itself (which the fuzz
// targets build alone).
#include <vector>

#include "Shell.h"

namespace pagehost::shell {

// In the order `help` shows their topics to a person: documents and their content first, the
// shell's own commands last. The after-command hooks this order also sets stay as they must be:
// held keys let go (actions) before the idle pump (commands), closed dialogs collected last
// (user interface).
const std::vector<CommandGroup>& CommandGroups() {
    static const std::vector<CommandGroup> groups{
        {"SessionVerbs.cpp", RegisterSessionCommands, "Documents"},
        {"LayoutVerbs.cpp", RegisterLayoutCommands, "Pages, layers and frames"},
        {"TextVerbs.cpp", RegisterTextCommands, "Text and styles"},
        {"ComposeVerbs.cpp", RegisterComposeCommands, "Text frames and composition"},
        {"SwatchVerbs.cpp", RegisterSwatchCommands, "Swatches"},
        {"PanelVerbs.cpp", RegisterPanelCommands, "Adding to a document"},
        {"SelectionVerbs.cpp", RegisterSelectionCommands, "Selection"},
        {"ActionVerbs.cpp", RegisterActionCommands, "Menus, actions and shortcuts"},
        {"CommandVerbs.cpp", RegisterCommandCommands, "Undo, scheduled commands and preferences"},
        {"UIVerbs.cpp", RegisterUICommands, "Dialogs and panels"},
        {"GraphicsVerbs.cpp", RegisterGraphicsCommands, "Drawing and the mouse"},
        {"OutsideVerbs.cpp", RegisterOutsideCommands, "Answers prepared for alerts, files and dialogs"},
        {"FileVerbs.cpp", RegisterFileCommands, "Files under the root"},
        {"PluginVerbs.cpp", RegisterPluginCommands, "Plug-ins and pagehost itself"},
    };
    return groups;
}

}  // namespace pagehost::shell
