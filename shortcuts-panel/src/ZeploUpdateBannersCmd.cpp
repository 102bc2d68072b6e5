/*
 * Downloads the banner feed into a fixed buffer and parses it as XML with the workspace's content
 * handler, which fills the workspace banner list. The last-update time is written before anything
 * can fail. A parse error puts back the banners copied just before parsing.
 */
#include "ZeploUpdateBannersCmd.h"

#include <cstring>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "HostClock.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "ISAXServices.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZeploBannerList.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "QuarnelCoreInterfaces.h"
#include "StreamUtil.h"
#include "ZeploHost.h"
#include "ZeploID.h"

namespace {

// The download is written into this many bytes; the buffer starts zeroed so that strnlen below can
// find where the feed ends.
constexpr size_t kFeedBufferSize = 0x4000;

}  // namespace

ZeploUpdateBannersCmd::ZeploUpdateBannersCmd(IPMUnknown* boss) : Command(boss) {
    SetUndoability(kUndoNotRequired);
    SetTarget(kSessionWorkspaceTarget);
}

void ZeploUpdateBannersCmd::Do() {
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IIntData> lastUpdate(workspace, IID_IZEPLOLASTUPDATE);
    if (!lastUpdate) return;
    // Low32 keeps the 32 bits the int slot holds, matching the wrapping comparison made at
    // startup.
    lastUpdate->Set(pagehost::clock::Low32(pagehost::clock::Time()));

    std::vector<char> buffer(kFeedBufferSize, 0);
    ErrorCode downloaded = kFailure;
    {
        InterfacePtr<IQuarnelDownloadUtils> download(UtilsBoss::QueryUtils<IQuarnelDownloadUtils>());
        InterfacePtr<IPMStream> stream(StreamUtil::CreatePointerStreamWrite(buffer.data(), buffer.size()));
        PMString url(kQuarnelServerHost, PMString::kNoTranslate);
        url.Append("/zeplo/zeplo.xml");
        if (download && stream) downloaded = download->DownloadURL(url, stream.get(), 0);
    }
    if (downloaded != kSuccess) return;

    ISession* session = PlugInSession();
    InterfacePtr<IK2ServiceRegistry> registry(session, UseDefaultIID());
    InterfacePtr<IK2ServiceProvider> provider(
        registry ? registry->QueryServiceProviderByClassID(ServiceID(kXMLParserServiceBoss.Get()),
                                                           kXMLParserServiceBoss)
                 : nullptr);
    InterfacePtr<ISAXParserOptions> options(provider, UseDefaultIID());
    InterfacePtr<ISAXServices> parser(provider, UseDefaultIID());
    InterfacePtr<ISAXContentHandler> handler(workspace, IID_IZEPLOCONTENTHANDLER);
    InterfacePtr<IZeploBannerList> banners(workspace, UseDefaultIID());
    if (!options || !parser || !handler || !banners) return;
    // External DTDs and entities are turned off, so parsing uses only the downloaded bytes.
    options->SetLoadExternalDTDFeature(kFalse);
    options->SetExternalGeneralEntitiesFeature(kFalse);
    options->SetExternalParameterEntitiesFeature(kFalse);
    InterfacePtr<IPMStream> stream(
        StreamUtil::CreatePointerStreamRead(buffer.data(), strnlen(buffer.data(), buffer.size())));
    if (!stream) return;

    std::vector<ZeploBanner> before;
    for (int32 n = 0; n < banners->GetBannerCount(); ++n) before.push_back(*banners->GetNthBanner(n));
    // The global error is cleared first so that a parse error can be told apart from an earlier
    // one.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    parser->ParseStream(stream.get(), handler.get(), nullptr, nullptr, nullptr, nullptr);
    // A feed cut off or garbled part way would leave half a list: the list goes back to what
    // it was.
    if (ErrorUtils::PMGetGlobalErrorCode() == kXMLParseError) {
        banners->ClearBanners();
        for (const ZeploBanner& banner : before) banners->AddBanner(banner);
    }
    // Cleared again so the parse error does not reach the command's caller.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}
