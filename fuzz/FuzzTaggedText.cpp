// Tagged text: any file imports into a new document as one story or is refused with a reason,
// through the import command as the place and open commands run it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "Documents.h"
#include "FuzzHost.h"
#include "ICommand.h"
#include "IDFile.h"
#include "IImportFileCmdData.h"
#include "IURIUtils.h"
#include "InterfacePtr.h"
#include "TextImportIDs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = pagehost::fuzz::WriteInput("input.txt", data, size);
    IDataBase* db = pagehost::document::NewDocument();
    if (!db) __builtin_trap();
    InterfacePtr<IURIUtils> uris(AdoptAs<IURIUtils>(UtilsBoss::QueryUtils(IID_IURIUTILS)));
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kImportTextFileCmdBoss));
    InterfacePtr<IImportFileCmdData> args(cmd.get(), UseDefaultIID());
    URI uri;
    if (!uris || !args || !uris->IDFileToURI(IDFile(path), uri)) __builtin_trap();
    args->Set(db, uri, 0, kTrue, kTrue, kFalse, kInvalidUID);
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
        ErrorUtils::PMResetGlobalErrorCode();
        if (args->GetError().IsEmpty()) __builtin_trap();  // a refusal always says why
    }
    pagehost::document::CloseDocument(db);
    return 0;
}
