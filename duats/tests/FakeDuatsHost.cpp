/*
 * Plays the remote end of a session over a loopback TCP socket, so that the client under test
 * talks to a real connection. The constructor opens the listener and starts a thread, which
 * accepts one client and walks the script in order: texts go out, awaited lines come in through a
 * buffer and are kept, and a hold blocks until it is released. The kept lines and the two flags
 * are shared with the test's thread under one mutex. Destruction wakes a waiting thread, then
 * joins it.
 */
#include "FakeDuatsHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

CFakeDuatsHost::CFakeDuatsHost(std::vector<SHostAction> script)
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_listener, 1);
    socklen_t size = sizeof(address);
    // The socket was bound with port 0, so the system picked a free port, which has to be read
    // back here. Listening starts before the thread does, so a client may connect before accept is
    // reached.
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this, script = std::move(script)] { Serve(script); });
}

CFakeDuatsHost::~CFakeDuatsHost()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
        // A held script needs both flags: this one ends the wait, and m_bStopping then makes it
        // leave the script.
        m_bReleased = true;
    }
    m_released.notify_all();
    // Wakes an accept still waiting for a client that never came, or the join would hang. The
    // descriptor is closed after the join, when the thread no longer uses it.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void CFakeDuatsHost::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_bReleased = true;
    }
    m_released.notify_all();
}

std::vector<std::string> CFakeDuatsHost::Lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool CFakeDuatsHost::ReadLine(int connection, std::string& line)
{
    for (;;) {
        // A line ends at a line feed, or at the carriage return a terminal
        // sends for the pilot's Enter; the line feed of a CR LF goes with it.
        if (m_bAfterReturn && !m_pending.empty() && m_pending[0] == '\n')
            m_pending.erase(0, 1);
        const size_t end = m_pending.find_first_of("\r\n");
        if (end != std::string::npos) {
            m_bAfterReturn = m_pending[end] == '\r';
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return true;
        }
        // With an empty buffer the flag stays set: of "CODE1\r\n" the line feed may come in a
        // later read, and must not count as an empty line.
        if (!m_pending.empty())
            m_bAfterReturn = false;
        pollfd ready{connection, POLLIN, 0};
        for (;;) {
            if (poll(&ready, 1, 50) > 0)
                break;
            std::lock_guard lock(m_mutex);
            if (m_bStopping)
                return false;
        }
        char bytes[512];
        const ssize_t got = read(connection, bytes, sizeof(bytes));
        if (got <= 0)
            return false;
        m_pending.append(bytes, static_cast<size_t>(got));
    }
}

void CFakeDuatsHost::Serve(std::vector<SHostAction> script)
{
    const int connection = accept(m_listener, nullptr, nullptr);
    if (connection < 0)
        return;
    for (const SHostAction& action : script) {
        if (action.kind == SHostAction::Send) {
            // Without MSG_NOSIGNAL a client that has already gone would end the whole test process
            // with SIGPIPE.
            send(connection, action.text.data(), action.text.size(), MSG_NOSIGNAL);
        } else if (action.kind == SHostAction::Expect) {
            std::string line;
            if (!ReadLine(connection, line))
                break;
            std::lock_guard lock(m_mutex);
            m_lines.push_back(line);
        } else if (action.kind == SHostAction::Hold) {
            std::unique_lock lock(m_mutex);
            m_released.wait(lock, [this] { return m_bReleased; });
            // Each Hold uses up its release. One given before the Hold is reached still counts, as
            // the flag is tested before waiting.
            m_bReleased = false;
            if (m_bStopping)
                break;
        } else {
            break;
        }
    }
    close(connection);
}

std::vector<SHostAction> CFakeDuatsHost::LogOn()
{
    return {{SHostAction::Send, "DUAT service\r\nEnter access code or last name:"},
            {SHostAction::Expect, ""},
            {SHostAction::Send, "\r\nEnter password:"},
            {SHostAction::Expect, ""},
            {SHostAction::Send, "\r\nWelcome. Press RETURN"},
            {SHostAction::Expect, ""}};
}

std::vector<SHostAction> CFakeDuatsHost::CommandPrompt()
{
    return {{SHostAction::Send, "\r\nEnter command (or quit)"}, {SHostAction::Expect, ""}};
}

std::vector<SHostAction> CFakeDuatsHost::LogOff()
{
    return {{SHostAction::Send, "\r\nThank you for using DUAT. Transaction number: 123\r\nend DUAT session\r\n"},
            {SHostAction::HangUp, ""}};
}

std::vector<SHostAction> operator+(std::vector<SHostAction> a, const std::vector<SHostAction>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
