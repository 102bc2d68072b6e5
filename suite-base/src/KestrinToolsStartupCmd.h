#pragma once
#include "Command.h"

class IActionManager;
class IMenuManager;

/// Gathers the sibling plug-ins' main actions into "The Kestrin Suite" and, when the spacing
/// controls are installed, builds the "Text" submenu of their actions. Every placement removes
/// the item before adding it, so running the command again changes nothing.
class KestrinToolsStartupCmd : public Command {
public:
    explicit KestrinToolsStartupCmd(IPMUnknown* boss);

    void Do() override;

private:
    static void BuildSuiteMenu(IActionManager* actions, IMenuManager* menus);
    static void BuildTextMenu(IActionManager* actions, IMenuManager* menus);
};
