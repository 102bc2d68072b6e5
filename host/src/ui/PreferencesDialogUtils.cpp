// The Preferences dialog as plug-ins open it: the same dialog pagehost's `prefs` opens, run
// modally so the caller returns once the person (or a queued answer) closed it.
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/DialogAnswers.h"
#include "ui/IPreferencesDialogUtils.h"

namespace pagehost::ui {
namespace {

constexpr ImplementationID kPreferencesDialogUtilsImpl{0x30122};

class PreferencesDialogUtils : public CPMUnknown<IPreferencesDialogUtils> {
public:
    explicit PreferencesDialogUtils(IPMUnknown* boss) : CPMUnknown<IPreferencesDialogUtils>(boss) {}

    bool16 IsPreferencePage(WidgetID page) const override {
        for (const auto& known : PreferencePages()) {
            if (known.first == page) return kTrue;
        }
        return kFalse;
    }
    ErrorCode ShowPreferences(WidgetID page) override {
        return OpenPreferencesDialog(page, true) ? kSuccess : kFailure;
    }
};
CREATE_PMINTERFACE(PreferencesDialogUtils, kPreferencesDialogUtilsImpl);

}  // namespace
}  // namespace pagehost::ui
