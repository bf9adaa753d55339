/*
 * Serves canned HTTP replies on the loopback address from one thread, which the constructor starts
 * once the socket listens. The thread takes a connection, reads one request, records it under
 * m_mutex, picks the reply by path, sends it and closes the connection. Tests set replies and read
 * the records from their own thread under the same mutex. Each wait for a socket also watches a
 * pipe: Stop writes a byte there, joins the thread and only then closes the descriptors.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Bounds the head and, separately, the body length a request declares. The head is checked before
// each recv, so it can pass the limit by up to one 4096-byte buffer.
constexpr size_t MaxRequestHead = 64 * 1024;

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// send may take fewer bytes than offered, so the loop goes on from what was taken. MSG_NOSIGNAL
// turns a closed connection into an error return; without it SIGPIPE would end the test program.
void SendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;   // the client went away; nothing to tell it
        sent += static_cast<size_t>(n);
    }
}

// The Content-Length of a request head; 0 when it has none.
size_t ContentLength(const std::string& head)
{
    std::string lower = head;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The leading line break ties the match to the start of a header line. The text sought is 17
    // characters long and lowering case moves nothing, so the same offset holds in head; strtoul
    // skips blanks and stops at the line's end.
    const size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 17, nullptr, 10);
}

} // namespace

CTestHttpServer::CTestHttpServer()
{
    if (::pipe(m_wakePipe) != 0)
        throw std::runtime_error("test server: pipe failed");
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when a constructor throws, so the pipe and socket are closed
        // here. No thread exists yet to join.
        Stop();
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // Started last, because Serve uses the listening socket and the pipe at once.
    m_thread = std::thread(&CTestHttpServer::Serve, this);
}

CTestHttpServer::~CTestHttpServer()
{
    Stop();
}

std::string CTestHttpServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void CTestHttpServer::SetResponse(const std::string& path, STestHttpResponse response)
{
    std::lock_guard lock(m_mutex);
    m_responses[path] = std::move(response);
}

void CTestHttpServer::SetResponse(const std::string& path, int status, std::string body)
{
    // The fields not set here keep their defaults: no extra headers, stall, delay or cut.
    STestHttpResponse response;
    response.status = status;
    response.body = std::move(body);
    SetResponse(path, std::move(response));
}

int CTestHttpServer::RequestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

int CTestHttpServer::RequestCount(const std::string& path) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_counts.find(path);
    return it == m_counts.end() ? 0 : it->second;
}

std::string CTestHttpServer::LastRequest() const
{
    std::lock_guard lock(m_mutex);
    return m_lastRequest;
}

std::string CTestHttpServer::LastBody() const
{
    std::lock_guard lock(m_mutex);
    return m_lastBody;
}

// May be called again, as the destructor does after a test's own call: the descriptors are then -1
// and the thread is joined. Joining comes before closing, or the thread could poll a descriptor
// number already reused.
void CTestHttpServer::Stop()
{
    if (m_wakePipe[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] ssize_t ignored = ::write(m_wakePipe[1], &wake, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int* fd : {&m_listenFd, &m_wakePipe[0], &m_wakePipe[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool CTestHttpServer::WaitReadable(int fd) const
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0)
        if (errno != EINTR)
            return false;
    // The wake byte is never read, so the pipe stays readable and every later wait returns false
    // too. That ends the wait in HandleConnection and then the one in Serve. Stop wins when both
    // descriptors are ready.
    return !(fds[1].revents & POLLIN);
}

void CTestHttpServer::Serve()
{
    while (WaitReadable(m_listenFd)) {
        const int connection = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        HandleConnection(connection);
        ::close(connection);
    }
}

void CTestHttpServer::HandleConnection(int connection)
{
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > MaxRequestHead || !WaitReadable(connection))
            return;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        head.append(buffer, static_cast<size_t>(n));
    }
    std::string body = head.substr(head.find("\r\n\r\n") + 4);
    // Cuts after the last header's line end, which ContentLength and LastRequest keep. The body
    // has to be copied out first, since this drops it from head.
    head.erase(head.find("\r\n\r\n") + 2);
    const std::size_t length = ContentLength(head);
    // A declared length above the limit is not waited for; the request is still recorded and
    // answered with what has arrived.
    while (body.size() < length && length <= MaxRequestHead && WaitReadable(connection)) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        body.append(buffer, static_cast<size_t>(n));
    }

    // "GET /path HTTP/1.1"
    const size_t pathStart = head.find(' ') + 1;
    // For "GET /getok.php HTTP/1.1" the path starts at 4 and ends at 14, giving ten characters.
    const size_t pathEnd = head.find(' ', pathStart);
    const std::string path = pathEnd == std::string::npos ? "" : head.substr(pathStart, pathEnd - pathStart);

    STestHttpResponse response{404, "Not Found", {}, false};
    {
        // The reply is copied out under the lock, so that a stall, delay or slow send does not
        // block the test's calls. The request is already counted by then.
        std::lock_guard lock(m_mutex);
        ++m_total;
        ++m_counts[path];
        m_lastRequest = head;
        m_lastBody = body;
        if (auto it = m_responses.find(path); it != m_responses.end())
            response = it->second;
    }

    if (response.stall) {
        // Hold the connection until the client closes it or the server stops.
        while (WaitReadable(connection) && ::recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
        return;
    }

    // This sleep does not watch the pipe, so a Stop meanwhile returns only after the delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    reply += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n";
    for (const auto& [name, value] : response.headers)
        reply += name + ": " + value + "\r\n";
    reply += "\r\n";
    // With body "hello" and a cut at 3, the head says 5 but "hel" is sent. A cut beyond the body
    // sends it whole.
    reply += response.cutBodyAtBytes < 0 ? response.body : response.body.substr(0, static_cast<std::size_t>(response.cutBodyAtBytes));
    SendAll(connection, reply);
}
