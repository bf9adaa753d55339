#include "SerialPort.h"

#include "ComPortList.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::optional<speed_t> SpeedOf(std::int32_t baudRate)
{
    struct SSpeed {
        std::int32_t baud;
        speed_t code;
    };
    static const SSpeed kSpeeds[] = {
        {300, B300}, {600, B600}, {1200, B1200}, {2400, B2400}, {4800, B4800}, {9600, B9600},
        {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
        {460800, B460800}, {921600, B921600},
    };
    for (const SSpeed& speed : kSpeeds)
        if (speed.baud == baudRate)
            return speed.code;
    return std::nullopt;
}

std::optional<tcflag_t> ByteSizeOf(std::uint8_t byteSize)
{
    switch (byteSize) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
    }
}

// Parity codes: 0 none, 1 odd, 2 even, 3 mark, 4 space.
std::optional<tcflag_t> ParityOf(std::uint8_t parity)
{
    switch (parity) {
    case 0: return 0;
    case 1: return PARENB | PARODD;
    case 2: return PARENB;
    case 3: return PARENB | CMSPAR | PARODD;
    case 4: return PARENB | CMSPAR;
    default: return std::nullopt;
    }
}

// Stop-bit codes: 0 one, 1 one and a half, 2 two. The line has no one and a
// half; the UART sends that for two at five data bits.
std::optional<tcflag_t> StopBitsOf(std::uint8_t stopBits)
{
    switch (stopBits) {
    case 0: return 0;
    case 1:
    case 2: return CSTOPB;
    default: return std::nullopt;
    }
}

bool Configure(termios& tio, const SComSettings& settings)
{
    const auto speed = SpeedOf(settings.baudRate);
    const auto size = ByteSizeOf(settings.byteSize);
    const auto parity = ParityOf(settings.parity);
    const auto stop = StopBitsOf(settings.stopBits);
    if (!speed || !size || !parity || !stop)
        return false;
    // A device's bytes reach the reader as sent: no line editing, echo or
    // character translation. Flow control keeps the port's own setting.
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    tio.c_cflag |= *size | *parity | *stop | CLOCAL | CREAD;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    return cfsetispeed(&tio, *speed) == 0 && cfsetospeed(&tio, *speed) == 0;
}

} // namespace

CSerialPort::~CSerialPort()
{
    Close();
}

CSerialPort::EOpen CSerialPort::Open(const SComSettings& settings, bool forWriting)
{
    Close();
    const std::string path = CComPortList::GetDevicePath(settings.portName);
    // Non-blocking from the start, so that opening a port without carrier
    // does not wait for one.
    m_fd = ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    m_openErrno = m_fd < 0 ? errno : 0;
    if (m_fd < 0)
        return EOpen::OpenFailed;
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        Close();
        return EOpen::OpenFailed;
    }
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0) {
        Close();
        return EOpen::ReadSettingsFailed;
    }
    if (!Configure(tio, settings) || tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        Close();
        return EOpen::WriteSettingsFailed;
    }
    const int flags = fcntl(m_fd, F_GETFL);
    if (flags < 0) {
        Close();
        return EOpen::ReadTimeoutsFailed;
    }
    if (fcntl(m_fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        Close();
        return EOpen::WriteTimeoutsFailed;
    }
    return EOpen::Opened;
}

void CSerialPort::Close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

CSerialPort::ERead CSerialPort::Read(std::uint8_t* buffer, size_t size, size_t& count)
{
    count = 0;
    if (m_fd < 0)
        return ERead::Gone;
    const ssize_t result = ::read(m_fd, buffer, size);
    if (result > 0) {
        count = static_cast<size_t>(result);
        return ERead::Data;
    }
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return ERead::Empty;
    // With at least one byte asked of a non-blocking port, end of file means
    // the line hung up; any other error means the device is gone too.
    return size == 0 && result == 0 ? ERead::Empty : ERead::Gone;
}

bool CSerialPort::Write(const std::uint8_t* bytes, size_t count)
{
    // A port held up by flow control must not hold the caller for good.
    constexpr int kWriteLimitMs = 1000;
    constexpr int kWaitStepMs = 20;
    size_t written = 0;
    for (int waited = 0; m_fd >= 0 && written < count;) {
        const ssize_t result = ::write(m_fd, bytes + written, count - written);
        if (result > 0) {
            written += static_cast<size_t>(result);
            continue;
        }
        if (result < 0 && errno == EINTR)
            continue;
        if (result == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || waited >= kWriteLimitMs)
            return false;
        pollfd wait{m_fd, POLLOUT, 0};
        poll(&wait, 1, kWaitStepMs);
        waited += kWaitStepMs;
    }
    return m_fd >= 0 && written == count;
}

bool CSerialPort::WaitForInput(int milliseconds)
{
    if (m_fd < 0)
        return false;
    pollfd wait{m_fd, POLLIN, 0};
    return poll(&wait, 1, milliseconds) > 0;
}
