#include "RanvikSwitchPNGIconEventHandler.h"

#include "IApplication.h"
#include "IControlView.h"
#include "IKeyboardFocus.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "PlugIn.h"

namespace {

/// More widgets than any panel has: a count above it is a bad stream.
constexpr int32 kMostWidgets = 4096;

/// Shows or hides each widget of `group` in order; a widget not found ends the walk.
void ShowEach(IPanelControlData* panel, const K2Vector<WidgetID>& group, bool show) {
    for (const WidgetID id : group) {
        IControlView* view = panel->FindWidget(id, 9999);
        if (!view) return;
        if (show)
            view->Show();
        else
            view->Hide();
    }
}

/// Reads one group; false (and the group emptied) for an impossible count or a failed read.
bool ReadGroup(IPMStream* stream, K2Vector<WidgetID>& group) {
    int32 count = 0;
    stream->XferInt32(count);
    if (count < 0 || count > kMostWidgets || stream->GetStreamState() != kStreamStateGood) return false;
    for (int32 i = 0; i < count; ++i) {
        uint32 id = 0;
        stream->XferInt32(id);
        if (stream->GetStreamState() != kStreamStateGood) return false;
        group.push_back(WidgetID(id));
    }
    return true;
}

void WriteGroup(IPMStream* stream, const K2Vector<WidgetID>& group) {
    int32 count = group.Length();
    stream->XferInt32(count);
    for (const WidgetID id : group) {
        uint32 value = id.Get();
        stream->XferInt32(value);
    }
}

}  // namespace

bool16 RanvikSwitchPNGIconEventHandler::MouseMove(IEvent*) {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (view) view->Hilite(kFalse);
    return kFalse;
}

bool16 RanvikSwitchPNGIconEventHandler::LButtonDn(IEvent*) {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return kFalse;
    view->Hilite(kTrue);
    view->Invalidate();
    return kFalse;
}

void RanvikSwitchPNGIconEventHandler::ShowGroups(IPanelControlData* panel, bool showA) {
    if (!panel) return;
    ShowEach(panel, groupA_, showA);
    ShowEach(panel, groupB_, !showA);
}

bool16 RanvikSwitchPNGIconEventHandler::LButtonUp(IEvent*) {
    if (groupA_.empty()) return kFalse;
    InterfacePtr<IPanelControlData> panel(RanvikTextAttributeUtils::QueryPanel());
    IControlView* first = panel ? panel->FindWidget(groupA_.front(), 9999) : nullptr;
    if (!first) return kFalse;
    const bool showA = !first->IsVisible();
    ShowGroups(panel.get(), showA);
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (view) {
        view->Hilite(kFalse);
        view->Invalidate();
    }
    // The focus goes to the last widget of the group now shown; an empty group keeps it where
    // it is.
    const K2Vector<WidgetID>& shown = showA ? groupA_ : groupB_;
    IControlView* last = shown.empty() ? nullptr : panel->FindWidget(shown.back(), 9999);
    InterfacePtr<IEventHandler> handler(last, IID_IEVENTHANDLER);
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    InterfacePtr<IKeyboardFocus> focus(application, UseDefaultIID());
    if (handler && focus) focus->SetKeyFocus(handler.get(), kTrue);
    return kFalse;
}

void RanvikSwitchPNGIconEventHandler::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    if (!stream->IsReading()) {
        WriteGroup(stream, groupA_);
        WriteGroup(stream, groupB_);
        return;
    }
    groupA_.clear();
    groupB_.clear();
    if (!ReadGroup(stream, groupA_) || !ReadGroup(stream, groupB_)) {
        groupA_.clear();
        groupB_.clear();
        // Whoever read the lists learns they were damaged, and may put the widget's defaults back.
        if (stream->GetStreamState() == kStreamStateGood) stream->SetStreamState(kStreamStateFailure);
    }
    // A switch read while its panel is being built has no parent yet: the view shows group A
    // and hides group B by itself then.
    InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    ShowGroups(panel.get(), true);
}
