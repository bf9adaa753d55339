/*
 * Opens one non-blocking TCP connection and moves bytes over it. The constructor looks up the
 * host, which may wait, and starts the connection; CheckConnected, called first by reading,
 * writing and asking for the failure, notices when it is made or refused. Errors go through Fail,
 * which keeps the reason and closes the socket. After that reads give 0 and writes do nothing, so
 * a caller learns of the end only from GetFailure.
 */
#include "DuatsSocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string ConnectionError(int code)
{
    return "Error in Connection: " + std::to_string(code) + " (" + std::strerror(code) + ")";
}

std::string LostLine(int code)
{
    return "The line to the DUATS host was lost: " + std::string(std::strerror(code)) + ".";
}

bool WouldBlock(int code)
{
    // These mean "try again", not that the line broke; EINTR is a call stopped by a signal.
    return code == EAGAIN || code == EWOULDBLOCK || code == EINTR;
}

} // namespace

CDuatsSocket::CDuatsSocket(const std::string& host, int port)
{
    if (port <= 0 || port > 65535) {
        Fail("Error in Connection: port " + std::to_string(port) + " is not a TCP port");
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const int looked = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    if (looked != 0 || !addresses) {
        Fail("Error in Connection: the DUATS host \"" + host + "\" cannot be found (" + gai_strerror(looked) + ")");
        return;
    }
    m_socket = socket(addresses->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        Fail(ConnectionError(errno));
    } else if (connect(m_socket, addresses->ai_addr, addresses->ai_addrlen) == 0) {
        // A non-blocking connect seldom finishes at once. EINPROGRESS is the usual answer and no
        // failure: the socket stays open with m_bConnected false, and CheckConnected settles it
        // later.
        m_bConnected = true;
    } else if (errno != EINPROGRESS) {
        Fail(ConnectionError(errno));
    }
    freeaddrinfo(addresses);
}

CDuatsSocket::~CDuatsSocket()
{
    Close();
}

void CDuatsSocket::Fail(const std::string& why)
{
    m_strFailure = why;
    Close();
}

void CDuatsSocket::Close()
{
    if (m_socket >= 0)
        close(m_socket);
    // With -1 here Close can run again without harm, as it does when the destructor follows a
    // failure.
    m_socket = -1;
    m_bConnected = false;
}

bool CDuatsSocket::CheckConnected()
{
    if (m_bConnected || m_socket < 0)
        return m_bConnected;
    // The zero timeout makes this a glance, not a wait. The socket turns writable when the attempt
    // ends, whether well or badly, so SO_ERROR must then tell which.
    pollfd ready{m_socket, POLLOUT, 0};
    if (poll(&ready, 1, 0) <= 0)
        return false;   // still connecting
    int error = 0;
    socklen_t size = sizeof(error);
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    if (error != 0) {
        Fail(ConnectionError(error));
        return false;
    }
    m_bConnected = true;
    return true;
}

std::string CDuatsSocket::GetFailure()
{
    CheckConnected();
    return m_strFailure;
}

int CDuatsSocket::ReadBytes(char* buffer, int size)
{
    if (!CheckConnected())
        return 0;
    // The size must be above zero: a request for no bytes also returns 0, which is read below as
    // the host closing the line.
    const ssize_t got = recv(m_socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT);
    if (got > 0)
        return static_cast<int>(got);
    if (got == 0)
        Fail("The DUATS host closed the connection.");
    else if (!WouldBlock(errno))
        Fail(LostLine(errno));
    return 0;
}

void CDuatsSocket::WriteBytes(const char* data, int length)
{
    if (!CheckConnected())
        return;
    // The lines are short; wait for room rather than drop part of one.
    while (length > 0) {
        // MSG_NOSIGNAL turns a write to a closed line into an error code instead of a SIGPIPE that
        // would end the program. Part of the data may be taken: with 60 of 100 bytes sent, the
        // loop goes on with the other 40.
        const ssize_t sent = send(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            data += sent;
            length -= static_cast<int>(sent);
            continue;
        }
        if (sent < 0 && !WouldBlock(errno)) {
            Fail(LostLine(errno));
            return;
        }
        pollfd room{m_socket, POLLOUT, 0};
        if (poll(&room, 1, 1000) <= 0)
            return;
    }
}
