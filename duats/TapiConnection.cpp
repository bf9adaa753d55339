/*
 * Dials the host through a serial modem and then carries the session's bytes, without holding the
 * caller while the call is made. ConnectDataModem only opens the device and sends the reset; later
 * calls of GetFailure or ReadBytes run FollowDial, which reads the modem's answers and moves the
 * call from resetting through dialling to connected. Bytes gathered meanwhile wait in
 * m_strPending, and those left after the CONNECT answer are handed out by ReadBytes first. Fail
 * records a reason and hangs up, which puts the call back to idle.
 */
#include "TapiConnection.h"

#include "DuatsPrefs.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::array kFinalAnswers = {"OK", "CONNECT", "BUSY", "NO CARRIER", "NO ANSWER", "NO DIALTONE", "ERROR"};

// Compares beginnings, so "CONNECT 9600" counts as an answer, while an echoed "ATZ" or an empty
// line does not.
bool IsFinalAnswer(const std::string& line)
{
    return std::any_of(kFinalAnswers.begin(), kFinalAnswers.end(),
                       [&](const char* answer) { return line.rfind(answer, 0) == 0; });
}

// Digits and the modem's dial modifiers; anything else could end the dial
// command and start another.
bool IsDialable(const std::string& number)
{
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || std::strchr("*#,WwTtPp+- ()", c);
    });
}

} // namespace

CTapiConnection::~CTapiConnection()
{
    HangUp();
}

std::vector<std::string> CTapiConnection::ListDevices()
{
    std::vector<std::string> devices;
    std::error_code error;
    // With the error code, a /dev that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ttyS", 0) == 0 || name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0)
            devices.push_back(entry.path().string());
    }
    // The directory's order is unspecified, and GetDeviceName takes an index into this list. The
    // order is by text, so ttyS10 comes before ttyS2.
    std::sort(devices.begin(), devices.end());
    return devices;
}

std::string CTapiConnection::GetDeviceName(int deviceId)
{
    const std::vector<std::string> devices = ListDevices();
    return deviceId >= 0 && deviceId < static_cast<int>(devices.size()) ? devices[static_cast<size_t>(deviceId)] : "";
}

bool CTapiConnection::ConnectDataModem(const CDuatsPrefs& prefs)
{
    const std::string device = GetDeviceName(prefs.GetModemDevice());
    if (device.empty()) {
        Fail("No modem is chosen for DUATS dial-up");
        return false;
    }
    return ConnectDataModem(device, prefs.GetDuatsPhoneNumber());
}

bool CTapiConnection::ConnectDataModem(const std::string& devicePath, const std::string& phoneNumber,
                                       std::chrono::milliseconds carrierWait)
{
    // Checked before the device is touched, since the number becomes part of the dial command.
    if (!IsDialable(phoneNumber)) {
        Fail("The DUATS phone number \"" + phoneNumber + "\" cannot be dialled");
        return false;
    }
    if (!OpenDevice(devicePath))
        return false;
    m_strDevicePath = devicePath;
    m_strPhoneNumber = phoneNumber;
    m_carrierWait = carrierWait;
    m_step = EDialStep::kResetting;
    // Dialling waits for the modem's OK to this reset, which FollowDial picks up.
    SendCommand("ATZ", kCommandWait);
    return true;
}

bool CTapiConnection::OpenDevice(const std::string& devicePath)
{
    // O_NONBLOCK keeps the open from waiting for a carrier, which does not exist before the call.
    // O_NOCTTY keeps the modem from becoming the program's controlling terminal.
    m_device = open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_device < 0) {
        Fail("The modem " + devicePath + " cannot be opened (" + std::strerror(errno) + ")");
        return false;
    }
    termios settings{};
    if (tcgetattr(m_device, &settings) == 0) {
        cfmakeraw(&settings);
        // CLOCAL lets the port work without a carrier, as it must while dialling; HUPCL drops DTR
        // when the device is closed.
        settings.c_cflag |= CLOCAL | CREAD | HUPCL;
        tcsetattr(m_device, TCSANOW, &settings);
    }
    return true;
}

void CTapiConnection::SendCommand(const std::string& command, std::chrono::milliseconds wait)
{
    WriteAll((command + "\r").c_str(), static_cast<int>(command.size() + 1));
    // Each command starts its own wait, so a slow reset takes nothing from the time allowed for
    // the carrier.
    m_answerDeadline = std::chrono::steady_clock::now() + wait;
}

std::string CTapiConnection::GetFailure()
{
    FollowDial();
    return m_strFailure;
}

void CTapiConnection::FollowDial()
{
    // Once connected, the pending bytes belong to the host and must not be searched for modem
    // answers.
    if (m_step != EDialStep::kResetting && m_step != EDialStep::kDialling)
        return;
    // The result is kept until the answers are read, so a BUSY that came just before the line
    // dropped is still the reason given.
    const bool lineUp = TakeInBytes();
    std::string answer;
    while (NextAnswer(answer)) {
        if (m_step == EDialStep::kResetting) {
            if (answer != "OK") {
                Fail("The modem on " + m_strDevicePath + " does not answer (" + answer + ")");
                return;
            }
            m_step = EDialStep::kDialling;
            SendCommand("ATDT" + m_strPhoneNumber, m_carrierWait);
            continue;
        }
        // "CONNECT 9600" passes; "BUSY" ends the call as "The DUATS call failed: BUSY".
        if (answer.rfind("CONNECT", 0) != 0) {
            Fail("The DUATS call failed: " + answer);
            return;
        }
        // What follows the answer is the host's.
        m_step = EDialStep::kConnected;
        m_bConnected = true;
        return;
    }
    // No answer is left to read here. A lost device fails at once, without waiting for the
    // deadline.
    if (lineUp && std::chrono::steady_clock::now() < m_answerDeadline)
        return;
    if (m_step == EDialStep::kResetting)
        Fail("The modem on " + m_strDevicePath + " does not answer (silent)");
    else
        Fail("The DUATS call failed: no carrier in time");
}

bool CTapiConnection::TakeInBytes()
{
    for (;;) {
        pollfd ready{m_device, POLLIN, 0};
        // A zero timeout takes only what has already arrived. Nothing waiting is no failure, so an
        // open device still answers true.
        if (m_device < 0 || poll(&ready, 1, 0) <= 0)
            return m_device >= 0;
        char bytes[256];
        const ssize_t got = read(m_device, bytes, sizeof(bytes));
        if (got > 0)
            m_strPending.append(bytes, static_cast<size_t>(got));
        else if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return false;   // the line hung up, or the device failed
        else
            return true;
    }
}

bool CTapiConnection::NextAnswer(std::string& answer)
{
    for (;;) {
        // From "ATZ\r\r\nOK\r\n" the echo and the empty lines are dropped and "OK" is returned. A
        // line without its end stays pending until the rest arrives.
        const size_t end = m_strPending.find_first_of("\r\n");
        if (end == std::string::npos)
            return false;
        answer = m_strPending.substr(0, end);
        m_strPending.erase(0, end + 1);
        if (IsFinalAnswer(answer))
            return true;
    }
}

int CTapiConnection::ReadBytes(char* buffer, int size)
{
    FollowDial();
    if (!m_bConnected)
        return 0;
    // Bytes that arrived with the CONNECT answer come first.
    int stored = static_cast<int>(std::min<size_t>(m_strPending.size(), static_cast<size_t>(size)));
    std::memcpy(buffer, m_strPending.data(), static_cast<size_t>(stored));
    m_strPending.erase(0, static_cast<size_t>(stored));
    while (stored < size) {
        pollfd ready{m_device, POLLIN, 0};
        // Reading ends when the buffer is full or the line has been silent for kReadPause. With 30
        // bytes pending and room for 100, at most 70 come from the device.
        const int polled = poll(&ready, 1, static_cast<int>(kReadPause.count()));
        if (polled <= 0)
            break;
        const ssize_t got = read(m_device, buffer + stored, static_cast<size_t>(size - stored));
        if (got > 0) {
            stored += static_cast<int>(got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            // Nothing more can come; the session ends on the reason rather
            // than waiting for a silence that a pilot's own session never hits.
            Fail("The DUATS line dropped");
            // Fail has closed the device, so the loop must end; bytes stored before the drop are
            // still returned.
            break;
        }
    }
    return stored;
}

void CTapiConnection::WriteBytes(const char* data, int length)
{
    // Before the call is made the modem would take the bytes as commands.
    if (m_bConnected)
        WriteAll(data, length);
}

void CTapiConnection::WriteAll(const char* data, int length)
{
    while (m_device >= 0 && length > 0) {
        const ssize_t written = write(m_device, data, static_cast<size_t>(length));
        if (written > 0) {
            // A write may take only part: if 4 of 10 bytes go, the next pass sends the other 6.
            data += written;
            length -= static_cast<int>(written);
        } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            pollfd room{m_device, POLLOUT, 0};
            // Waits up to a second for room in the output buffer, so a stuck modem cannot hold the
            // caller forever.
            if (poll(&room, 1, 1000) <= 0)
                return;
        }
    }
}

bool CTapiConnection::HangUp()
{
    // A repeated call does nothing, as when the destructor runs after Fail.
    if (m_device < 0)
        return true;
    // Dropping DTR (speed 0) makes the modem hang up; closing then frees the line.
    termios settings{};
    if (tcgetattr(m_device, &settings) == 0) {
        cfsetospeed(&settings, B0);
        tcsetattr(m_device, TCSANOW, &settings);
    }
    close(m_device);
    // The loops here take a negative descriptor as closed, and the idle step keeps FollowDial from
    // reporting a second failure.
    m_device = -1;
    m_bConnected = false;
    m_step = EDialStep::kIdle;
    m_strPending.clear();
    return true;
}

void CTapiConnection::Fail(const std::string& why)
{
    // HangUp leaves this text alone, so GetFailure can still give the reason after the device is
    // closed.
    m_strFailure = why;
    HangUp();
}
