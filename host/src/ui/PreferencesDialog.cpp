// The host's Preferences dialog: every plug-in's preference page below one area, the list
// choosing the one shown.
#include "object/FactoryEntry.h"
#include "subject/ISubject.h"
#include "ui/CDialogController.h"
#include "ui/CWidgetObserver.h"
#include "ui/DialogAnswers.h"
#include "ui/DialogEngine.h"
#include "ui/IListBoxController.h"
#include "ui/IStringListControlData.h"
#include "ui/UIIDs.h"
#include "ui/WidgetTree.h"
#include "object/ImplementationAs.h"

namespace pagehost::ui {

constexpr ImplementationID kPrefsDialogControllerImpl{0x7A19};
constexpr ImplementationID kPrefsDialogObserverImpl{0x7A1A};
constexpr ClassID kPrefsDialogBoss{0x6CE};
constexpr RsrcID kPrefsDialogView{21100};
// The dialog builder, the controller and the observer all find the page list and the page area by
// these two IDs inside the tree built from kPrefsDialogView.
constexpr WidgetID kPrefsPageListWidgetID{0x7A01};
constexpr WidgetID kPrefsPageAreaWidgetID{0x7A02};

namespace {

// Returns nullptr when the dialog has no page area; ForEachPage then visits nothing.
IPMUnknown* PageArea(IPMUnknown* dialog) { return FindWidgetBoss(dialog, kPrefsPageAreaWidgetID); }

template <class F>
void ForEachPage(IPMUnknown* dialog, F f) {
    // Pages are the area's children in order. OpenPreferencesDialog appends one child and one list
    // row for each page it builds, so child order matches row order.
    InterfacePtr<IWidgetNode> area(PageArea(dialog), UseDefaultIID());
    if (!area) return;
    const std::vector<IPMUnknown*> pages = area->Children();
    for (IPMUnknown* page : pages) f(page);
}

// Shows the page at `index` and hides all the others. Only pages with an IControlView advance the
// count. An index past the last page hides every page.
void ShowPage(IPMUnknown* dialog, int32 index) {
    int32 i = 0;
    ForEachPage(dialog, [&](IPMUnknown* page) {
        InterfacePtr<IControlView> view(page, IID_ICONTROLVIEW);
        if (view) view->Show(i++ == index ? kTrue : kFalse);
    });
}

class PrefsDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;
    // Each page's own controller fills its fields, in page order. Pages without an
    // IDialogController are skipped.
    void InitializeDialogFields(IActiveContext* context) override {
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (controller) controller->InitializeDialogFields(context);
        });
    }
    // Later pages are still visited but are not validated once one has refused. With pages A, B
    // and C where B refuses field X, A is checked, B returns X, list row 1 is selected and page 1
    // shown, and C is never asked. The function returns an invalid ID when every page accepts.
    WidgetID ValidateDialogFields(IActiveContext* context) override {
        WidgetID refused;
        // index counts every page, including pages without a controller, so it stays equal to the
        // page's row in the list.
        int32 index = 0;
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (!refused.IsValid() && controller) {
                refused = controller->ValidateDialogFields(context);
                // The page that refused comes to the front, so the person sees the field.
                if (refused.IsValid()) {
                    InterfacePtr<IListBoxController> list(FindWidgetBoss(GetBoss(), kPrefsPageListWidgetID),
                                                          IID_ILISTBOXCONTROLLER);
                    if (list) list->Select(index, kTrue, kFalse);
                    ShowPage(GetBoss(), index);
                }
            }
            ++index;
        });
        return refused;
    }
    // Every page with a controller applies its own fields. The widget argument is passed to each
    // page unchanged.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override {
        ForEachPage(GetBoss(), [&](IPMUnknown* page) {
            InterfacePtr<IDialogController> controller(page, IID_IDIALOGCONTROLLER);
            if (controller) controller->ApplyDialogFields(context, widget);
        });
    }
};
CREATE_PMINTERFACE(PrefsDialogController, kPrefsDialogControllerImpl);

class PrefsDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    // Attaching to the list's string-list data makes selection changes reach Update. AutoDetach
    // removes the same attachment.
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        AttachToWidget(kPrefsPageListWidgetID, IID_ILISTBOXSTRINGLISTDATA);
    }
    void AutoDetach() override {
        CDialogObserver::AutoDetach();
        DetachFromWidget(kPrefsPageListWidgetID, IID_ILISTBOXSTRINGLISTDATA);
    }
    // The base observer handles the dialog's standard messages first. Only a list selection change
    // switches pages, and the selected row is used directly as the page index.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        if (change != kListSelectionChangedMessage) return;
        InterfacePtr<IListBoxController> list(subject, IID_ILISTBOXCONTROLLER);
        if (list) ShowPage(GetBoss(), list->GetSelected());
    }
};
CREATE_PMINTERFACE(PrefsDialogObserver, kPrefsDialogObserverImpl);

}  // namespace

// Pages come in the engine's order, the same order OpenPreferencesDialog builds them.
std::vector<std::pair<WidgetID, std::string>> PreferencePages() {
    std::vector<std::pair<WidgetID, std::string>> pages;
    if (UIEngine* engine = UIEngine::Get()) {
        for (const PageRecord& page : engine->Pages()) pages.emplace_back(page.widget, page.title);
    }
    return pages;
}

// Returns nullptr when there is no engine, the view resource is missing, or the built tree lacks
// the dialog, the list or the area. `page` picks the page shown first; if no page has that widget,
// page 0 is shown.
IDialog* OpenPreferencesDialog(WidgetID page, bool wait) {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return nullptr;
    std::string error;
    const res::View* view = FindView(engine->Run(), kHostPluginID, kPrefsDialogView, error);
    if (!view) return nullptr;
    InterfacePtr<IPMUnknown> boss(BuildWidgetTree(kHostPluginID, view->root, false, error));
    InterfacePtr<IDialog> dialog(boss, IID_IDIALOG);
    InterfacePtr<IStringListControlData> list(FindWidgetBoss(boss, kPrefsPageListWidgetID),
                                              IID_ILISTBOXSTRINGLISTDATA);
    IPMUnknown* area = FindWidgetBoss(boss, kPrefsPageAreaWidgetID);
    if (!dialog || !list || !area) return nullptr;
    ImplementationAs<DialogImpl>(dialog)->SetType(IDialog::kMovableModal);
    // index counts only pages whose tree was built, keeping list rows and area children aligned.
    // If the second of three pages fails to build, the third becomes index 1.
    int32 shown = 0;
    int32 index = 0;
    for (const PageRecord& record : engine->Pages()) {
        InterfacePtr<IPMUnknown> pageBoss(BuildWidgetTree(record.plugin, record.view->root, false, error));
        if (!pageBoss) continue;
        AppendChild(area, pageBoss);
        list->AddString(PMString(record.title.c_str(), PMString::kNoTranslate), -2, kFalse, kFalse);
        if (record.widget == page) shown = index;
        ++index;
    }
    InterfacePtr<IListBoxController> controller(list, IID_ILISTBOXCONTROLLER);
    // When no page was built there is no row to select.
    if (controller && index > 0) controller->Select(shown, kFalse, kFalse);
    ShowPage(boss, shown);
    engine->Created(boss);
    dialog->Open();
    // When `wait` is true, the call returns only after the dialog has closed.
    if (wait) dialog->WaitForDialog();
    return dialog.get();
}

}  // namespace pagehost::ui
