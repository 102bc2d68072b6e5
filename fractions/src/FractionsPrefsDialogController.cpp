#include "FractionsPrefsDialogController.h"

#include "DataInterfaces.h"
#include "FractionsActionComponent.h"
#include "FractionsID.h"
#include "FractionsOptionsFields.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IFractionsOptionsData.h"
#include "ISession.h"
#include "IStoryList.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ProgressBar.h"
#include "TextIDs.h"

namespace {

/// The total length of every story of every open document; the sum stops at a document
/// without a story list.
int32 AllStoriesLength() {
    ISession* session = PlugInSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    int32 total = 0;
    for (int32 d = 0; documents && d < documents->GetDocCount(); ++d) {
        IDataBase* db = ::GetDataBase(documents->GetNthDoc(d));
        InterfacePtr<IStoryList> stories(
            db ? static_cast<IStoryList*>(db->Instantiate(db->GetRootUID(), IID_ISTORYLIST)) : nullptr);
        if (!stories) break;
        for (int32 n = 0; n < stories->GetUserAccessibleStoryCount(); ++n) {
            InterfacePtr<ITextModel> text(static_cast<ITextModel*>(
                db->Instantiate(stories->GetNthUserAccessibleStoryUID(n), IID_ITEXTMODEL)));
            if (text) total += text->TotalLength();
        }
    }
    return total;
}

}  // namespace

void FractionsPrefsDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IFractionsOptionsData> options(PlugInSession(), UseDefaultIID());
    FractionsOptionsFields::Show(GetPanel(), options.get());
}

void FractionsPrefsDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID& widget) {
    CDialogController::ApplyDialogFields(context, widget);
    if (FractionsOptionsFields::Apply(GetPanel()) != kSuccess) return;
    ISession* session = PlugInSession();
    InterfacePtr<IBoolData> automatic(QueryAs<IBoolData>(session, IID_IFRACTIONSAUTOMATICDATA));
    if (!automatic || !automatic->Get()) return;
    RangeProgressBar bar(PMString(kFractionsProgressBarTitleKey), 0, AllStoriesLength());
    FractionsActionComponent::ProcessAllDocuments(&bar);
}
