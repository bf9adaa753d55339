#pragma once
// A small HTTP server for tests: it listens on 127.0.0.1 at a port the system
// picks, answers GET requests with canned replies chosen by the request path
// and counts what it was asked. It serves one connection at a time on its own
// thread, which it stops in its destructor.

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct STestHttpResponse {
    int status = 200;
    std::string body;
    // Extra header lines ("Location", ...); Content-Length and Connection are always sent.
    std::vector<std::pair<std::string, std::string>> headers;
    // Read the request, then answer nothing until the client gives up or the server stops.
    bool stall = false;
    // Answer only after this long (a slow server).
    int delayMs = 0;
    // When not negative: the head still gives the whole body's length, but
    // only this many of its bytes are sent before the connection closes.
    int cutBodyAtBytes = -1;
};

class CTestHttpServer {
public:
    // Listens and starts serving; throws std::runtime_error when it cannot listen.
    CTestHttpServer();
    ~CTestHttpServer();
    CTestHttpServer(const CTestHttpServer&) = delete;
    CTestHttpServer& operator=(const CTestHttpServer&) = delete;

    unsigned short Port() const { return m_port; }
    // "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;

    // The reply to requests for path (the request target as sent, "/getok.php").
    // A path without a reply gets 404.
    void SetResponse(const std::string& path, STestHttpResponse response);
    void SetResponse(const std::string& path, int status, std::string body);

    int RequestCount() const;
    int RequestCount(const std::string& path) const;
    // The request line and headers of the last request, as received.
    std::string LastRequest() const;
    // The body of the last request (a POST's form), as received.
    std::string LastBody() const;

    // Stops serving and closes the port; later connections are refused.
    void Stop();

private:
    void Serve();
    void HandleConnection(int connection);
    // Waits until fd is readable or Stop is called; false on stop.
    bool WaitReadable(int fd) const;

    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    unsigned short m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::map<std::string, STestHttpResponse> m_responses;
    std::map<std::string, int> m_counts;
    int m_total = 0;
    std::string m_lastRequest;
    std::string m_lastBody;
};
