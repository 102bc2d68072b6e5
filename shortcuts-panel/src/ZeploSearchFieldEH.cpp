/*
 * Handles key presses in the panel's search field. When the panel is hidden or a needed interface
 * is missing, the edit box's own handling runs. The down arrow moves the key focus to the command
 * list and still passes the key on, and a non-empty field behaves as a normal edit box. In an
 * empty field, the pressed key and modifiers are looked up in every shortcut context. Each bound
 * action is written into the panel widget's found-action data, and the found-shortcut message is
 * sent, which the panel's observer answers by selecting that command's row.
 */
#include "ZeploSearchFieldEH.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IEventUtils.h"
#include "IKeyboardFocus.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "UIIDs.h"
#include "ZeploHost.h"
#include "ZeploID.h"

bool16 ZeploSearchFieldEH::KeyDown(IEvent* e) {
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IPanelMgr> panels(app, IID_IPANELMGR);
    if (!e || !panels || !panels->IsPanelWithWidgetIDShown(kZeploPanelWidgetID))
        return WEditBoxEventHandler::KeyDown(e);

    InterfacePtr<IEventUtils> events(UtilsBoss::QueryUtils<IEventUtils>());
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    IControlView* field = panel ? panel->FindWidget(kZeploSearchFieldWidgetID) : nullptr;
    InterfacePtr<ITextControlData> text(field, IID_ITEXTCONTROLDATA);
    if (!events || !panel || !field || !text) return WEditBoxEventHandler::KeyDown(e);
    const VirtualKey key = events->GetVirtualKey(e);
    const int32 modifiers = events->GetModifierKeys(e);

    if (key == kVirtualDownArrowKey) {
        InterfacePtr<IKeyboardFocus> focus(
            AdoptAs<IKeyboardFocus>(parent ? parent->QueryParentFor(IID_IWINDOWFOCUS) : nullptr));
        InterfacePtr<IEventHandler> list(panel->FindWidget(kZeploCommandListWidgetID), UseDefaultIID());
        if (focus && list) focus->SetKeyFocus(list, kFalse);
        return WEditBoxEventHandler::KeyDown(e);
    }
    // From here on, the field is empty, and the key is never given to the edit box.
    if (!text->GetString().IsEmpty()) return WEditBoxEventHandler::KeyDown(e);

    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    if (shortcuts) {
        for (int32 n = 0; n < shortcuts->GetNumContexts(); ++n) {
            const ActionID action =
                shortcuts->GetActionFromShortcut(shortcuts->GetNthContextName(n), key, modifiers);
            if (action == kInvalidActionID) continue;
            IControlView* panelWidget = zeplo::FindPanelWidget(panel);
            InterfacePtr<IIntData> found(panelWidget, IID_IZEPLOFOUNDACTION);
            InterfacePtr<ISubject> subject(panelWidget, UseDefaultIID());
            if (!found || !subject) continue;
            found->Set(static_cast<int32>(action.Get()));
            subject->Change(kZeploShortcutFoundMessage, PMIID(IEventHandler::kDefaultIID), nullptr);
        }
    }
    // kTrue is returned whether or not any context bound the combination, so the key is consumed
    // either way.
    return kTrue;
}
