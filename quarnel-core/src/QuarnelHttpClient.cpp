#include "QuarnelHttpClient.h"

#include <limits>
#include <memory>

#include "IPMStream.h"
#include "QuarnelCurlLibrary.h"

namespace {

struct Transfer {
    IPMStream* target;
    bool refused = false;
};

size_t WriteToStream(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (bytes == 0) return 0;
    if (bytes > static_cast<size_t>(std::numeric_limits<int32>::max())) {
        transfer->refused = true;
        return 0;
    }
    const int32 length = static_cast<int32>(bytes);
    if (transfer->target->XferByte(reinterpret_cast<uint8*>(data), length) != length ||
        transfer->target->GetStreamState() != kStreamStateGood) {
        // Answering fewer bytes than offered makes curl end the transfer with a write error.
        transfer->refused = true;
        return 0;
    }
    return bytes;
}

struct CurlDeleter {
    const QuarnelCurlLibrary* curl;
    void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
};

}  // namespace

ErrorCode QuarnelHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout,
                                 IPMStream* target) {
    if (!target || !target->IsWriting() || target->GetStreamState() != kStreamStateGood) return kFailure;
    if (timeout.count() < 1) return kFailure;

    const QuarnelCurlLibrary* lib = QuarnelCurlLibrary::Get();
    if (!lib) return kFailure;
    std::unique_ptr<CURL, CurlDeleter> curl(lib->easy_init(), CurlDeleter{lib});
    if (!curl) return kFailure;
    Transfer transfer{target};
    CURL* c = curl.get();
    bool configured =
        lib->easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
        // Signals would interrupt the host; names are then looked up on a thread
        // of curl's own resolver, which the distribution's build has.
        lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_USERAGENT, "Quarnel/1.7") == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteToStream) == CURLE_OK &&
        lib->easy_setopt(c, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    if (!configured) return kFailure;
    // A transfer that ends while its name lookup still waits on a silent name service waits for
    // that lookup's thread instead of abandoning it: an abandoned thread would outlive the
    // request and could still be running when the host unloads plug-ins and exits, which the
    // exit-time leak check does not survive. The wait is the name service's own failure time
    // (its time-outs in resolv.conf), past the transfer's time-out only when that is longer.
    // Waiting is libcurl's default; it is set here so that it stays so. Versions before 7.87
    // lack the option and always wait, so its answer is not checked.
    (void)lib->easy_setopt(c, CURLOPT_QUICK_EXIT, 0L);

    if (lib->easy_perform(c) != CURLE_OK || transfer.refused) return kFailure;
    long status = 0;
    if (lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return kFailure;
    if (status < 200 || status > 299) return kFailure;
    target->Flush();
    return target->GetStreamState() == kStreamStateGood ? kSuccess : kFailure;
}
