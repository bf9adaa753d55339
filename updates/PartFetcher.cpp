/*
 * Runs one blocking libcurl transfer per call and turns its outcome into an EResult. An STransfer
 * on Fetch's stack carries the caller's sink and keep-going test to the two C callbacks. Either
 * callback can stop the transfer by setting the aborted flag, which Fetch reads before it looks at
 * curl's own result.
 */
#include "PartFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

struct STransfer {
    const CPartFetcher::Sink* sink;
    const CPartFetcher::KeepGoing* keepGoing;
    bool aborted = false;
};

size_t WriteBlock(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<STransfer*>(user);
    const size_t bytes = size * count;
    // Any count other than the one offered makes libcurl end the transfer with a write error.
    if (!(*transfer->sink)(data, bytes)) {
        transfer->aborted = true;
        return 0;
    }
    return bytes;
}

// libcurl also calls this while no data arrives, so a stop is noticed on a silent server; a
// nonzero answer ends the transfer.
int CheckKeepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<STransfer*>(user);
    if ((*transfer->keepGoing)())
        return 0;
    transfer->aborted = true;
    return 1;
}

// Reads the HTTP status from the handle, so it must run before the handle is cleaned up.
std::string DescribeFailure(CURL* curl, CURLcode result)
{
    switch (result) {
    case CURLE_HTTP_RETURNED_ERROR: {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return "the server answered HTTP " + std::to_string(status);
    }
    case CURLE_COULDNT_RESOLVE_HOST: case CURLE_COULDNT_RESOLVE_PROXY: case CURLE_COULDNT_CONNECT:
        return "the server could not be reached";
    case CURLE_PARTIAL_FILE: case CURLE_RECV_ERROR: case CURLE_GOT_NOTHING:
        return "the server's reply was cut short";
    case CURLE_OPERATION_TIMEDOUT:
        return "the server stopped answering";
    default:
        return std::string("the transfer failed (") + curl_easy_strerror(result) + ")";
    }
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

CPartFetcher::EResult CPartFetcher::Fetch(const std::string& url, const Sink& sink, const KeepGoing& keepGoing,
                                          std::string* failure)
{
    // Downloads run on their own threads; the flag lets one of them set up libcurl while the
    // others wait.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        if (failure)
            *failure = "the transfer could not be set up";
        return EResult::kFailed;
    }
    STransfer transfer{&sink, &keepGoing};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A plain http address may be fetched, but a redirect is followed only to https.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // Without this, the body of a 404 page would reach the sink as file data and the transfer
    // would count as complete.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(kBlockBytes));
    curl_easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckKeepGoing);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; CheckKeepGoing would never run without this.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(h);
    // A stop by a callback also comes back as a curl error, so it is told apart here first;
    // failure stays untouched.
    if (transfer.aborted)
        return EResult::kAborted;
    if (result == CURLE_OK)
        return EResult::kComplete;
    if (failure)
        *failure = DescribeFailure(h, result);
    // Any HTTP error status counts as missing, a 503 as much as a 404.
    return result == CURLE_HTTP_RETURNED_ERROR ? EResult::kMissing : EResult::kFailed;
}
