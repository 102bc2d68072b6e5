// The core utilities on the host's utilities boss: the Preferences dialog at a given page, and
// a product's information window.
#include "CAlert.h"
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IPreferencesDialogUtils.h"
#include "InterfacePtr.h"
#include "FactoryEntry.h"
#include "QuarnelCoreID.h"
#include "StringParameters.h"

class QuarnelCoreUtils : public CPMUnknown<IQuarnelCoreUtils> {
public:
    explicit QuarnelCoreUtils(IPMUnknown* boss) : CPMUnknown<IQuarnelCoreUtils>(boss) {}

    void ReservedCoreUtils1() override {}

    ErrorCode ShowPreferencesPanel(WidgetID panel) override {
        // The host falls back to its first page for an unknown one; callers name a page of
        // their own, so opening another would only mislead.
        InterfacePtr<IPreferencesDialogUtils> prefs(UtilsBoss::QueryUtils<IPreferencesDialogUtils>());
        if (!prefs || !prefs->IsPreferencePage(panel)) return kFailure;
        return prefs->ShowPreferences(panel);
    }

    ErrorCode ShowProductInfo(const QuarnelProduct* product) override {
        if (!product) return kFailure;
        PMString version;
        version.AppendNumber(product->majorVersion);
        version.Append(".");
        version.AppendNumber(product->minorVersion);
        PMString text("#ZK#0B42kQuarnelProductInfoKey");
        StringUtils::ReplaceStringParameters(&text, product->name, version);
        CAlert::InformationAlert(text);
        return kSuccess;
    }
};

CREATE_PMINTERFACE(QuarnelCoreUtils, kQuarnelCoreUtilsImpl);
