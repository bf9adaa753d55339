#pragma once
// Streams one file from a download server over libcurl, handing each block
// to a sink as it arrives. The transfer gives up when the sink or the
// keep-going test says so (checked between blocks and while the server is
// silent), when no connection is made in time, or when nothing arrives for
// a minute; a large file may take as long as it needs otherwise.

#include <cstddef>
#include <functional>
#include <string>

class CPartFetcher {
public:
    enum class EResult {
        kComplete,   // the whole file arrived
        kMissing,    // the server has no such file (an HTTP error status)
        kFailed,     // the connection failed or was lost
        kAborted,    // the sink or the keep-going test stopped it
    };
    // Answers false to stop the transfer.
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    using KeepGoing = std::function<bool()>;

    static constexpr std::size_t kBlockBytes = 50000;
    static constexpr long kConnectTimeoutMs = 15000;
    static constexpr long kStallSeconds = 60;

    // failure (may be null) is told, for the pilot, why a fetch that is
    // neither complete nor aborted failed: "the server answered HTTP 404",
    // "the server could not be reached", ...
    static EResult Fetch(const std::string& url, const Sink& sink, const KeepGoing& keepGoing,
                         std::string* failure = nullptr);
};
