// Replies of the maker's server as the HTTP client reads them: the bytes are
// served whole, as the reply to every request, by a server on this machine's
// loopback. Redirects to other hosts reach the same server as their proxy, so
// nothing leaves the machine.

#include "HttpClient.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The fuzzing thread stores a reply and one detached thread sends it, so m_mutex guards m_reply.
// Connections are served one at a time.
class CReplyServer {
public:
    CReplyServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zeroed address leaves the port 0, so bind gets a free one from the system and
        // getsockname reads back which.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 16) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        m_port = ntohs(address.sin_port);
        // Started last, once the socket listens. The detached thread keeps using this object, so
        // it must never be destroyed.
        std::thread([this] { Serve(); }).detach();
    }

    int GetPort() const { return m_port; }

    void SetReply(std::string reply)
    {
        const std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    }

private:
    void Serve()
    {
        for (;;) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            // Keeps a client that connects and stays silent from holding up the only serving
            // thread.
            const timeval wait{1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            // Closing a socket with unread input can reset the connection and lose the reply.
            ReadRequestHead(client);
            std::string reply;
            {
                // Copied so that the lock is not held while sending.
                const std::lock_guard lock(m_mutex);
                reply = m_reply;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                // MSG_NOSIGNAL turns a client's early hang-up into an error return instead of a
                // signal that ends the process.
                const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += std::size_t(n);
            }
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    static void ReadRequestHead(int client)
    {
        std::string head;
        char buffer[1024];
        // The whole head is searched each time, as the blank line may be split between reads. The
        // size is tested before a read, so the head can reach 65535 + 1024 = 66559 bytes.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, std::size_t(n));
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_reply;
};

CReplyServer& Server()
{
    // Never deleted, because the serving thread runs until the process ends. The variables are set
    // before the first client is made.
    static CReplyServer* server = [] {
        auto* made = new CReplyServer;
        const std::string proxy = "http://127.0.0.1:" + std::to_string(made->GetPort());
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::setenv(name, proxy.c_str(), 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        return made;
    }();
    return *server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CReplyServer& server = Server();
    server.SetReply(std::string(reinterpret_cast<const char*>(data), size));
    CHttpClient client;
    client.SetConnectTimeoutMs(1000);
    client.SetTransferTimeoutMs(2000);
    client.SetMaxBodyBytes(1 << 20);
    const SHttpReply reply = client.Get("http://127.0.0.1:" + std::to_string(server.GetPort()) + "/fuzz");
    volatile std::size_t sink = reply.body.size() + std::size_t(reply.status) + reply.error.size() + reply.IsSuccess();
    (void)sink;
    return 0;
}
