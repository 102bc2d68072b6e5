/*
 * Turns mouse clicks on the grid into row selection and, on a double click, into editing that
 * row's style in the host's style options dialog, followed by a fresh comparison. HitTestRow maps
 * the click to a row index through the grid geometry and the vertical bar's position. That index
 * serves both the data's rows and its list of styles, which are expected in the same order. After
 * the modal dialog closes, the styles are compared again through the style utilities, the rows are
 * replaced and the grid is redrawn.
 */
#include "VelumoCompareStylesEventHandler.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IEvent.h"
#include "IGraphicsContext.h"
#include "ISelectableDialogSwitcher.h"
#include "ISession.h"
#include "IStyleOptionsMode.h"
#include "IVelumoCompareStylesData.h"
#include "IVelumoStyleUtils.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "UIIDs.h"
#include "VelumoDialogs.h"
#include "VelumoGridGeometry.h"
#include "VelumoGridWidgets.h"

namespace {

// The host's style options dialog, by the kind of style tree the styles came from.
constexpr PluginID kTextStylesPluginID{0x5B01};
constexpr ClassID kCharStyleTreeClass{0x2102};
constexpr ClassID kParaStyleTreeClass{0x211C};
constexpr RsrcID kCharStyleOptionsView{1300};
constexpr RsrcID kParaStyleOptionsView{1250};
constexpr WidgetID kCharStylePanel{0x5B09};
constexpr WidgetID kParaStylePanel{0x5B08};
constexpr WidgetID kSwitcherList{0x608};
constexpr WidgetID kSwitcherHolder{0x607};
constexpr WidgetID kSwitcherData{0x623};

}  // namespace

int32 VelumoCompareStylesEventHandler::HitTestRow(IEvent* e) const {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    IViewPort* window = pagehost::graphics::ScreenViewPort();
    // Returning -1 here makes a click clear the selection.
    if (!view || !e || !window) return -1;
    // The grid's top in window coordinates, where the event's position is.
    const PMReal y = window->GlobalToWindow(e->GlobalWhere()).Y() - view->GetBBox().Top();
    const velumo::GridScrollBars bars = velumo::FindGridScrollBars(this);
    if (!bars.vertical) return -1;
    return velumo::GridRowAt(y, bars.vertical->GetValue());
}

bool16 VelumoCompareStylesEventHandler::LButtonDn(IEvent* e) {
    InterfacePtr<IVelumoCompareStylesData> data(this, UseDefaultIID());
    if (data) {
        // Clicks on the header store -1, and clicks below the last row store their index
        // unchecked; in both cases the view highlights nothing.
        data->SetSelectedRow(HitTestRow(e));
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (view) view->Invalidate();
    }
    return kTrue;
}

bool16 VelumoCompareStylesEventHandler::ButtonDblClk(IEvent* e) {
    const int32 row = HitTestRow(e);
    InterfacePtr<IVelumoCompareStylesData> data(this, UseDefaultIID());
    if (!data) return kTrue;
    const UIDList styles = data->GetStyles();
    // Checked against the style list, so double clicks on the header or past the last style do
    // nothing.
    if (row < 0 || row >= styles.Length()) return kTrue;
    const ClassID styleClass = data->GetStyleClass();
    // Only character and paragraph style trees have an options dialog to open here.
    if (styleClass != kCharStyleTreeClass && styleClass != kParaStyleTreeClass) return kTrue;
    const bool character = styleClass == kCharStyleTreeClass;

    IDialog* dialog =
        velumo::CreateDialog(kTextStylesPluginID, character ? kCharStyleOptionsView : kParaStyleOptionsView,
                             IDialog::kMovableModal, kTrue);
    InterfacePtr<IStyleOptionsMode> mode(dialog, UseDefaultIID());
    InterfacePtr<IUIDData> style(dialog, IID_IUIDDATA);
    InterfacePtr<ISelectableDialogSwitcher> switcher(dialog, UseDefaultIID());
    if (!mode || !style || !switcher) return kTrue;
    // The mode and the style must be set before Open so that the dialog edits this existing style.
    mode->SetMode(IStyleOptionsMode::kEditExistingStyle);
    style->Set(styles.GetRef(row));
    switcher->SwitchDialogPanelByID(character ? kCharStylePanel : kParaStylePanel, kSwitcherList,
                                    kSwitcherHolder, kSwitcherData);
    switcher->SetDialogFocusingAlgorithm(0, 0);
    dialog->Open();
    // Blocks until the dialog closes, so the comparison below sees the edited style.
    dialog->WaitForDialog();

    ISession* session = PlugInSession();
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    if (utils) {
        // Compares with the active context, or with null when there is no session.
        const VelumoCompareRows rows =
            utils->CompareTextStyles(session ? session->GetActiveContext() : nullptr, styles);
        data->SetRows(rows);
        // No rows, or a first row with no values, means no attribute differs.
        if (rows.empty() || rows.front().values.empty())
            CAlert::InformationAlert(PMString("Displayed styles are equal.", PMString::kNoTranslate));
    }
    // Redraws even when the utilities are missing and the rows were left unchanged.
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
    return kTrue;
}
