// The document commands (0x16309): opening by content, templates as untitled copies, errors as
// the host's own alert.
#include <string>
#include <vector>

#include "alert/CAlert.h"
#include "command/CmdUtils.h"
#include "document/DocumentKinds.h"
#include "document/IDocumentCommands.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "types/TextSupport.h"

namespace pagehost::session {
namespace {

constexpr ImplementationID kDocumentCommandsImpl{0x3E004};

class DocumentCommands : public CPMUnknown<IDocumentCommands> {
public:
    explicit DocumentCommands(IPMUnknown* boss) : CPMUnknown<IDocumentCommands>(boss) {}

    // Opens the file by its content, maps openAs to copy, original or default, and answers the
    // root of the opened database. On failure it sets the global error code, alerts unless UI is
    // suppressed, and answers gNull.
    UIDRef Open(const IDFile& file, int32 uiFlags, int32 openAs, int32 lockPolicy, int32 visible,
                int32 reserved) override {
        const std::string& path = file.GetPath();
        const document::OpenAs as = openAs == kOpenCopy       ? document::OpenAs::kCopy
                                    : openAs == kOpenOriginal ? document::OpenAs::kOriginal
                                                              : document::OpenAs::kDefault;
        std::string error;
        std::vector<std::string> warnings;
        // An empty path skips opening, and the reason becomes "no file given".
        IDataBase* db = path.empty() ? nullptr : document::OpenDocumentByContent(path, as, error, &warnings);
        if (!db) {
            // When the error already starts with the same "cannot open <name>: " the message adds,
            // that prefix is cut. For example, "cannot open N: bad header" becomes "Cannot open N:
            // bad header", not the name twice.
            const std::string prefix = "cannot open " + textsupport::FileName(path) + ": ";
            // A package's reasons already say which file could not be opened.
            const std::string reason = error.empty()                 ? std::string("no file given")
                                       : error.rfind(prefix, 0) == 0 ? error.substr(prefix.size())
                                                                     : error;
            PMString message("Cannot open " + textsupport::FileName(path) + ": " + reason);
            // The text is built from file names and error text, so it is marked not to be
            // translated.
            message.SetTranslatable(kFalse);
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            if (uiFlags != kSuppressUI) CAlert::ErrorAlert(message);
            return UIDRef::gNull;
        }
        // Warnings are shown only after a successful open and only with UI, one alert per warning.
        if (uiFlags != kSuppressUI) {
            for (const std::string& warning : warnings) {
                PMString text(warning);
                text.SetTranslatable(kFalse);
                CAlert::WarningAlert(text);
            }
        }
        return UIDRef(db, db->GetRootUID());
    }
};
CREATE_PMINTERFACE(DocumentCommands, kDocumentCommandsImpl);

}  // namespace
}  // namespace pagehost::session
