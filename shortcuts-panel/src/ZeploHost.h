#pragma once
// What several of Zeplo's classes ask the host for: its shortcut machinery, the session
// workspace, texts as the panel shows them, dialogs of the plug-in's views.
#include "IDialog.h"
#include "IDs.h"
#include "PMString.h"

class IActionManager;
class IControlView;
class IPanelControlData;
class IShortcutManager;
class IShortcutSetList;
class IShortcutUtils;
class IWorkspace;

namespace zeplo {

constexpr int32 kBuiltInSets = 0;
constexpr int32 kUserSets = 1;

/// The action manager's shortcut manager (0xD203), with one reference; null when missing.
IShortcutManager* QueryShortcutManager();
/// The shortcut texts (utilities 0x1610B), with one reference; null when missing.
IShortcutUtils* QueryShortcutUtils();
/// The session workspace, with one reference; null without a session.
IWorkspace* QueryWorkspace();
/// The workspace's shortcut-set list (0x10C07) with one reference, the sets read first when the
/// built-in list is empty; null when missing.
IShortcutSetList* QuerySetList();

/// `text` translated when it is translatable and not yet translated.
PMString Translated(PMString text);
/// `text` without any "&".
PMString WithoutAmpersands(PMString text);
/// `text` marked translated, so that nothing looks it up again.
PMString AsTranslated(PMString text);

/// The folder name of shortcut-set files for the user-interface locale: "InCopy Shortcut Sets"
/// when its first word masked with 0xFF00 is 0xFF00 or 0x0200, else "InDesign Shortcut Sets".
PMString ShortcutSetsFolderName();

/// The panel widget (0x0F2F0A) of the panel `panel`: the panel's own view when it is that widget,
/// else the first such widget inside it (depth 9999); no new reference, null when missing.
IControlView* FindPanelWidget(IPanelControlData* panel);

/// Creates a dialog of one of Zeplo's views; null when the host cannot. The host keeps it (no
/// reference for the caller); the caller opens it.
IDialog* CreateDialog(RsrcID view, IDialog::DialogType type);

/// The modal Yes/No question the panel asks (icon 4); answers the button pressed (1 Yes).
int16 AskYesNo(const PMString& message, int16 defaultButton);

}  // namespace zeplo
