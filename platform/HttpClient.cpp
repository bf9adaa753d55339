#include "HttpClient.h"

#include "WebAddress.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// Hosts that never go through a proxy: a proxy cannot reach this machine's own
// loopback servers. Added to whatever the user's no_proxy already lists.
const char* const LoopbackHosts = "127.0.0.1,localhost,::1";

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string NoProxyList()
{
    const char* user = std::getenv("no_proxy");
    if (!user || !*user)
        user = std::getenv("NO_PROXY");
    if (!user || !*user)
        return LoopbackHosts;
    if (std::string(user) == "*")
        return "*";
    return std::string(user) + "," + LoopbackHosts;
}

// An https request may only be redirected to https; an http request also to
// https. Nothing else is ever spoken (file:, ftp:, ...).
bool IsHttps(const std::string& url)
{
    return url.size() >= 6 && curl_strnequal(url.c_str(), "https:", 6);
}

const char* RedirectSchemes(const std::string& url)
{
    return IsHttps(url) ? "https" : "http,https";
}

bool MayRedirect(const std::string& from, const std::string& to)
{
    return IsHttps(to) || (!IsHttps(from) && to.size() >= 5 && curl_strnequal(to.c_str(), "http:", 5));
}

// The redirects that send a request again as it was, form included.
bool KeepsTheForm(long status)
{
    return status == 307 || status == 308;
}

struct BodySink {
    std::string* body;
    std::size_t maxBytes;
    bool overflow = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (bytes > sink->maxBytes - sink->body->size()) {
        sink->overflow = true;
        return 0;   // aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The transfer of easy, as curl_easy_perform runs it, but waking at least
// every stopCheckMs to look at the stop flag. stopped tells whether the flag
// ended it.
CURLcode PerformUnlessStopped(CURL* easy, const std::atomic<bool>* stop, long stopCheckMs, bool& stopped)
{
    stopped = false;
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (stop && stop->load()) {
            stopped = true;
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK
            || (running && curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(stopCheckMs), nullptr) != CURLM_OK)) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            result = message->data.result;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

} // namespace

SHttpReply CHttpClient::Get(const std::string& url) const
{
    return Perform(url, nullptr, nullptr);
}

SHttpReply CHttpClient::Post(const std::string& url, const std::string& body) const
{
    SHttpReply refused;
    if (!IsPrivateWebAddress(url)) {
        refused.error = "a form is sent only over https";
        return refused;
    }
    // The form carries a password: its redirects are followed here, so that
    // one that would send it on (307, 308) is taken only within the same
    // server; the others turn the request into a GET without the form.
    std::string target = url;
    for (long hop = 0;; ++hop) {
        std::string location;
        const SHttpReply reply = Perform(target, &body, &location);
        if (!reply.received || location.empty())
            return reply;
        if (hop == kMaxRedirects || !MayRedirect(target, location)) {
            refused.error = "redirected to " + location + ", which is not followed";
            return refused;
        }
        if (!KeepsTheForm(reply.status))
            return Get(location);
        if (WebOriginOf(location) != WebOriginOf(target)) {
            refused.error = "redirected to another server (" + location + "): the form is not sent there";
            return refused;
        }
        target = location;
    }
}

SHttpReply CHttpClient::Perform(const std::string& url, const std::string* postBody, std::string* redirect) const
{
    InitCurlOnce();
    SHttpReply reply;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        reply.error = "HTTP client could not be created";
        return reply;
    }

    // A reply from a cache on the way could claim the server is reachable when it is not.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    std::unique_ptr<curl_slist, HeaderListDeleter> headerList(headers);

    const std::string noProxy = NoProxyList();
    BodySink sink{&reply.body, m_maxBodyBytes};
    char errorText[CURL_ERROR_SIZE] = "";

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    if (postBody) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, postBody->c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, redirect ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(url));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, m_transferTimeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);   // time-outs without signals: safe on worker threads
    curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

    bool stopped = false;
    const CURLcode result = PerformUnlessStopped(h, m_pStop, kStopCheckMs, stopped);
    if (result != CURLE_OK) {
        reply.body.clear();
        if (stopped)
            reply.error = "request stopped";
        else if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED)
            reply.error = "reply larger than " + std::to_string(m_maxBodyBytes) + " bytes";
        else
            reply.error = *errorText ? errorText : curl_easy_strerror(result);
        return reply;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.received = true;
    const char* location = nullptr;
    if (redirect && curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        *redirect = location;
    return reply;
}
