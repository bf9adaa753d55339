#pragma once
// HTTP GET requests to the maker's server scripts, over libcurl.
//
// Every request is bounded: it gives up when the connection is not made in
// time, when the whole transfer takes too long and when the reply grows past
// a size limit, so no caller (start-up included) can hang on a silent server
// or fill memory from a broken one. A request given a stop flag also gives up
// soon after the flag is set, so a thread can be ended while its server is
// silent. Only http and https are spoken, a certificate is always verified,
// and a redirect may not downgrade https to http nor lead to any other scheme. Replies always
// come fresh from the server, never from a cache on the way.

#include <atomic>
#include <cstddef>
#include <string>

// What one GET brought back.
struct SHttpReply {
    // True when a whole HTTP reply arrived within the limits; the status and
    // body are then those of the reply after any redirects.
    bool received = false;
    long status = 0;
    std::string body;
    // Why no reply arrived (empty when one did).
    std::string error;

    // A whole reply with a 2xx status.
    bool IsSuccess() const { return received && status >= 200 && status < 300; }
};

class CHttpClient {
public:
    static constexpr long kDefaultConnectTimeoutMs = 15000;
    static constexpr long kDefaultTransferTimeoutMs = 60000;
    static constexpr std::size_t kDefaultMaxBodyBytes = 16u * 1024u * 1024u;
    static constexpr long kMaxRedirects = 5;
    // How often a request looks at its stop flag while it waits on the server.
    static constexpr long kStopCheckMs = 50;

    void SetConnectTimeoutMs(long milliseconds) { m_connectTimeoutMs = milliseconds; }
    // The limit on the whole request, from connecting to the last byte.
    void SetTransferTimeoutMs(long milliseconds) { m_transferTimeoutMs = milliseconds; }
    // A reply whose body would exceed this many bytes counts as not received.
    void SetMaxBodyBytes(std::size_t bytes) { m_maxBodyBytes = bytes; }
    // A request gives up (not received) once *stop is true; the flag must
    // outlive the request. Null: no stop.
    void SetStopFlag(const std::atomic<bool>* stop) { m_pStop = stop; }

    long GetConnectTimeoutMs() const { return m_connectTimeoutMs; }
    long GetTransferTimeoutMs() const { return m_transferTimeoutMs; }
    std::size_t GetMaxBodyBytes() const { return m_maxBodyBytes; }

    // Fetches url with GET and blocks until the reply is read or the request
    // failed. Safe to call from any thread; calls do not share state.
    SHttpReply Get(const std::string& url) const;
    // Sends body as an application/x-www-form-urlencoded POST, so that what
    // it carries (a password) stays out of addresses and server logs. The
    // form goes only over a private channel (IsPrivateWebAddress), and is
    // never sent on to another origin by a redirect.
    SHttpReply Post(const std::string& url, const std::string& body) const;

private:
    // Follows redirects itself unless redirect is given; then it stops at
    // the first and puts where it leads there.
    SHttpReply Perform(const std::string& url, const std::string* postBody, std::string* redirect) const;

    long m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    long m_transferTimeoutMs = kDefaultTransferTimeoutMs;
    std::size_t m_maxBodyBytes = kDefaultMaxBodyBytes;
    const std::atomic<bool>* m_pStop = nullptr;
};
