/*
 * Observes the tips dialog's buttons, links, logo and options control and reacts to their clicks.
 * AutoAttach fixes the layout, attaches to each widget and shows a random tip. AutoDetach detaches
 * from the same widgets, so the two must stay in step. Update dispatches true-state messages by
 * widget ID to tip stepping, link opening, product information or the preferences panel.
 */
#include "HintoraTipDialogObserver.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "HintoraID.h"
#include "HostClock.h"
#include "IControlView.h"
#include "IHintoraTipManager.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "QuarnelCoreInterfaces.h"
#include "UIIDs.h"

namespace {

// The widgets that send a click under the tri-state protocol: the previous and next buttons,
// the logo and the eight links.
constexpr uint32 kClickedWidgets[] = {
    kHintoraPrevTipWidgetID.Get(),
    kHintoraNextTipWidgetID.Get(),
    kHintoraLogoWidgetID.Get(),
    0xF306F,
    0xF3070,
    0xF3071,
    0xF3072,
    0xF3073,
    0xF3074,
    kHintoraShareTipWidgetID.Get(),
    kHintoraSharePluginWidgetID.Get(),
};

// A link is any widget ID from the first link through the share-plug-in link, plus the banner.
bool IsLink(const WidgetID& widget) {
    return (widget >= kHintoraFirstLinkWidgetID && widget <= kHintoraSharePluginWidgetID) ||
           widget == kHintoraBannerWidgetID;
}

}  // namespace

void HintoraTipDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    IPanelControlData* panel = OwnPanel();
    if (panel) {
        // The tip text takes the room the resource gives the banner row.
        if (IControlView* text = panel->FindWidget(kHintoraTipTextWidgetID))
            text->SetFrame(PMRect(15, 55, 335, 295));
        // The bar sits in the 319 to 335 column that the full-width text covers; the enabler
        // narrows the text to end at 315 whenever the bar shows.
        if (IControlView* bar = panel->FindWidget(kHintoraScrollBarWidgetID))
            bar->SetFrame(PMRect(319, 55, 335, 295));
        if (IControlView* banner = panel->FindWidget(kHintoraBannerWidgetID)) banner->Hide();
        if (IControlView* info = panel->FindWidget(kHintoraInfoTextWidgetID)) info->Hide();
    }
    // Tri-state data for the clicked widgets and boolean data for the options control.
    for (const uint32 widget : kClickedWidgets) AttachToWidget(WidgetID(widget), IID_ITRISTATECONTROLDATA);
    AttachToWidget(kHintoraOptionsWidgetID, IID_IBOOLEANCONTROLDATA);
    ShowTip(0);
}

void HintoraTipDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    for (const uint32 widget : kClickedWidgets) DetachFromWidget(WidgetID(widget), IID_ITRISTATECONTROLDATA);
    DetachFromWidget(kHintoraOptionsWidgetID, IID_IBOOLEANCONTROLDATA);
}

void HintoraTipDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                      void* changedBy) {
    CDialogObserver::Update(change, subject, protocol, changedBy);
    // Only the true-state message acts; every other message reaches the base class alone.
    if (change != kTrueStateMessage) return;
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    if (!view) return;
    const WidgetID widget = view->GetWidgetID();
    if (widget == kHintoraPrevTipWidgetID) {
        ShowTip(-1);
    } else if (widget == kHintoraNextTipWidgetID) {
        ShowTip(1);
    } else if (IsLink(widget)) {
        OpenLink(view.get());
    } else if (widget == kHintoraLogoWidgetID) {
        ShowProductInfo();
    } else if (widget == kHintoraOptionsWidgetID) {
        ShowOptions();
    }
}

void HintoraTipDialogObserver::ShowTip(int32 direction) {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IHintoraTipManager> tips(workspace, UseDefaultIID());
    if (!tips) return;
    const int32 count = tips->GetTipCount();
    if (count < 1) return;
    // The generator is reseeded from the clock on each random pick; with 5 tips the index is the
    // random value modulo 5, so 0 to 4.
    if (direction == 0) {
        pagehost::clock::Srand(static_cast<uint32>(pagehost::clock::Time()));
        index_ = pagehost::clock::Rand() % count;
    } else if (direction < 0) {
        // Stepping wraps: with 5 tips, previous from 0 goes to 4 and next from 4 goes to 0.
        index_ = index_ <= 0 ? count - 1 : index_ - 1;
    } else {
        index_ = index_ >= count - 1 ? 0 : index_ + 1;
    }
    SetTextControlData(kHintoraTipTitleWidgetID, tips->GetTipTitle(index_));
    SetTextControlData(kHintoraTipNumberWidgetID, tips->GetTipNumber(index_));
    SetTextControlData(kHintoraTipTextWidgetID, tips->GetTipText(index_));
    IPanelControlData* panel = OwnPanel();
    if (!panel) return;
    // The share link's address follows the shown tip, so clicking it opens that tip's share
    // address.
    InterfacePtr<IStringData> shareURL(panel->FindWidget(kHintoraShareTipWidgetID), IID_IHINTORAURLDATA);
    if (shareURL) shareURL->Set(tips->GetShareURL(index_));
    // Invalidating makes the enabler draw, which shows or hides the scroll bar for the new text.
    if (IControlView* enabler = panel->FindWidget(kHintoraScrollBarEnablerWidgetID)) enabler->Invalidate();
}

void HintoraTipDialogObserver::OpenLink(IPMUnknown* widget) {
    InterfacePtr<IStringData> url(widget, IID_IHINTORAURLDATA);
    if (!url) return;
    // The open-URL command is scheduled, so the address opens later from the command queue.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kQuarnelOpenURLCmdBoss));
    InterfacePtr<IStringData> address(cmd, UseDefaultIID());
    if (!address) return;
    address->Set(url->GetString());
    CmdUtils::ScheduleCommand(cmd.get(), 0);
}

void HintoraTipDialogObserver::ShowProductInfo() {
    ISession* session = PlugInSession();
    InterfacePtr<IQuarnelProductList> products(session, UseDefaultIID());
    InterfacePtr<IQuarnelCoreUtils> utils(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
    if (!products || !utils) return;
    // The product is looked up in the session's product list by this plug-in's ID.
    utils->ShowProductInfo(products->GetProduct(kHintoraPluginID));
}

void HintoraTipDialogObserver::ShowOptions() {
    InterfacePtr<IQuarnelCoreUtils> utils(UtilsBoss::QueryUtils<IQuarnelCoreUtils>());
    if (utils) utils->ShowPreferencesPanel(kQuarnelPrefsPanelWidgetID);
}
