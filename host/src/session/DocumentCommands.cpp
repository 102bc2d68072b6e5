// The document commands (0x16309): opening by content, templates as untitled copies, errors as
// the host's own alert.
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

bool IsTemplateName(const std::string& path) {
    const std::string lower = textsupport::AsciiLower(textsupport::FileName(path));
    for (const char* ext : {".indt", ".inx"}) {
        const std::string e(ext);
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

class DocumentCommands : public CPMUnknown<IDocumentCommands> {
public:
    explicit DocumentCommands(IPMUnknown* boss) : CPMUnknown<IDocumentCommands>(boss) {}

    UIDRef Open(const IDFile& file, int32 uiFlags, int32 openAs, int32 lockPolicy, int32 visible,
                int32 reserved) override {
        const std::string& path = file.GetPath();
        const bool copy = openAs == kOpenCopy || (openAs == kOpenDefault && IsTemplateName(path));
        std::string error;
        IDataBase* db = path.empty() ? nullptr : document::OpenDocumentByContent(path, copy, error);
        if (!db) {
            PMString message("Cannot open " + textsupport::FileName(path) + ": " +
                             (error.empty() ? std::string("no file given") : error));
            message.SetTranslatable(kFalse);
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            if (uiFlags != kSuppressUI) CAlert::ErrorAlert(message);
            return UIDRef::gNull;
        }
        return UIDRef(db, db->GetRootUID());
    }
};
CREATE_PMINTERFACE(DocumentCommands, kDocumentCommandsImpl);

}  // namespace
}  // namespace pagehost::session
