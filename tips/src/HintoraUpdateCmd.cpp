/*
 * Downloads the tips feed into a buffer and parses it into the workspace's lists, then parses the
 * built-in feed when no tip is left. ParseFeed runs the host's SAX parser with the workspace's
 * content handler. It copies the lists first, so a rejected parse can be undone.
 */
#include "HintoraUpdateCmd.h"

#include <cstring>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "HintoraAddresses.h"
#include "HintoraBuiltInFeed.h"
#include "HintoraID.h"
#include "HintoraListSnapshot.h"
#include "HostClock.h"
#include "IHintoraTipManager.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "ISAXServices.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "QuarnelCoreInterfaces.h"
#include "StreamUtil.h"

HintoraUpdateCmd::HintoraUpdateCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kUndoNotRequired);
    SetTarget(kSessionWorkspaceTarget);
}

void HintoraUpdateCmd::Do() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IIntData> updateTime(workspace, IID_IHINTORAUPDATETIME);
    if (!updateTime) return;
    // Stored before the download: a failed download counts as an update too.
    updateTime->Set(pagehost::clock::Low32(pagehost::clock::Time()));

    // Zero-filled so the downloaded bytes end at the first zero: a 1200-byte feed leaves strnlen
    // in ParseFeed at 1200, and a feed filling the buffer is cut at its size.
    std::vector<char> buffer(kBufferSize, 0);
    ErrorCode downloaded = kFailure;
    {
        // Scoped so the download utilities and the write stream are released before the buffer is
        // parsed.
        InterfacePtr<IQuarnelDownloadUtils> download(UtilsBoss::QueryUtils<IQuarnelDownloadUtils>());
        InterfacePtr<IPMStream> stream(StreamUtil::CreatePointerStreamWrite(buffer.data(), buffer.size()));
        if (download && stream)
            downloaded = download->DownloadURL(HintoraAddresses::FeedURL(), stream.get(), 0);
    }
    if (downloaded == kSuccess) ParseFeed(workspace.get(), buffer.data(), buffer.size());

    InterfacePtr<IHintoraTipManager> tips(workspace, UseDefaultIID());
    // Also reached when the download failed or the feed held no tips; a missing tip manager skips
    // the fallback.
    if (tips && tips->GetTipCount() < 1) {
        const std::string& feed = HintoraBuiltInFeed::Text();
        ParseFeed(workspace.get(), feed.data(), feed.size());
    }
}

bool HintoraUpdateCmd::ParseFeed(IPMUnknown* workspace, const char* text, size_t length) {
    ISession* session = PlugInSession();
    InterfacePtr<IK2ServiceRegistry> registry(session, UseDefaultIID());
    // Returns false without touching the lists when the registry, workspace, text, parser or
    // handler is missing.
    if (!registry || !workspace || !text) return false;
    InterfacePtr<IK2ServiceProvider> provider(registry->QueryServiceProviderByClassID(
        ServiceID(kXMLParserServiceBoss.Get()), kXMLParserServiceBoss));
    InterfacePtr<ISAXParserOptions> options(provider, UseDefaultIID());
    InterfacePtr<ISAXServices> parser(provider, UseDefaultIID());
    InterfacePtr<ISAXContentHandler> handler(workspace, IID_IHINTORACONTENTHANDLER);
    if (!options || !parser || !handler) return false;
    // External DTDs and entities are turned off, so parsing reads only the given bytes.
    options->SetLoadExternalDTDFeature(kFalse);
    options->SetExternalGeneralEntitiesFeature(kFalse);
    options->SetExternalParameterEntitiesFeature(kFalse);

    const size_t used = strnlen(text, length);
    InterfacePtr<IPMStream> stream(StreamUtil::CreatePointerStreamRead(text, used));
    if (!stream) return false;
    const HintoraListSnapshot before(workspace);
    // Cleared first so an error left by earlier code is not taken as a parse failure; only
    // kXMLParseError counts as a rejection.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    parser->ParseStream(stream.get(), handler.get(), nullptr, nullptr, nullptr, nullptr);
    const bool accepted = ErrorUtils::PMGetGlobalErrorCode() != kXMLParseError;
    // A feed cut off or garbled part way would leave half a list: the lists go back to what
    // they were.
    if (!accepted) before.Restore(workspace);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return accepted;
}
