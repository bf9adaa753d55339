#pragma once
// Whether the maker's server can be reached now. Callers ask before account,
// subscription and data requests and go on only when the answer is 1.

#include "CoreObject.h"

#include <atomic>
#include <cstddef>

class CInternet : public CCoreObject {
public:
    // The probe runs at start-up, so it may never wait long on a dead server.
    static constexpr long kConnectTimeoutMs = 5000;
    static constexpr long kTransferTimeoutMs = 10000;
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // 1 when the server's "getok.php" answers with a success status and a
    // first line of exactly "OK"; 0 otherwise (no network, no server, an error
    // page, time-out, server address unset). Blocks until it knows, or until
    // *stop turns true (then 0); any thread.
    static int CheckConnection(const std::atomic<bool>* stop = nullptr);
};
