// Feeds: any bytes parse through the host's SAX service into a feed's handler, as the plug-ins'
// update commands parse what they downloaded; the plug-ins' lists stay readable. Their picture
// fetches go to a closed local port. The entry points are the plug-ins' own (tips/fuzz,
// shortcuts-panel/fuzz), each naming its handler.
#include "FuzzFeed.h"

#include "CSAXContentHandler.h"
#include "CmdUtils.h"
#include "FuzzHost.h"
#include "ISAXServices.h"
#include "ISession.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

namespace pagehost::fuzz {
namespace {

// The plain handler is on no boss: reference counting goes nowhere.
struct NoBoss : IPMUnknown {
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

}  // namespace

int ParseFeed(const std::uint8_t* data, std::size_t size, PMIID handlerIID) {
    if (size == 0) return 0;
    HostRoot();
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IK2ServiceRegistry> registry(session, UseDefaultIID());
    InterfacePtr<IK2ServiceProvider> provider(
        registry ? registry->QueryServiceProviderByClassID(ServiceID(kXMLParserServiceBoss.Get()),
                                                           kXMLParserServiceBoss)
                 : nullptr);
    InterfacePtr<ISAXServices> parser(provider, UseDefaultIID());
    InterfacePtr<ISAXContentHandler> handler(workspace, handlerIID);
    if (!parser) __builtin_trap();
    // Without the plug-ins (the libFuzzer build) the parser alone reads the feed.
    static NoBoss boss;
    CSAXContentHandler plain(&boss);
    ISAXContentHandler* reader = handler ? handler.get() : &plain;
    // The first byte is the seed corpus's choice of handler, left from when one target fed both.
    InterfacePtr<IPMStream> stream(
        StreamUtil::CreatePointerStreamRead(reinterpret_cast<const char*>(data) + 1, size - 1));
    parser->ParseStream(stream.get(), reader, nullptr, nullptr, nullptr, nullptr);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return 0;
}

}  // namespace pagehost::fuzz
