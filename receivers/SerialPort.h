#pragma once
// A serial port opened the way the receivers talk to their devices: read only
// (or read and write for a device that is spoken to), exclusive, raw bytes at
// the given speed and framing, and reads that return at once with whatever
// has arrived.

#include "ComSettings.h"

#include <cstddef>
#include <cstdint>

class CSerialPort {
public:
    // The set-up step that failed; each has its own message for the user.
    enum class EOpen { Opened, OpenFailed, ReadSettingsFailed, WriteSettingsFailed, ReadTimeoutsFailed,
                       WriteTimeoutsFailed };
    enum class ERead { Data, Empty, Gone };

    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // The port name is resolved as the port list does (ttyUSB0, COM1 or a
    // full device path). A port that fails after it was opened is closed.
    EOpen Open(const SComSettings& settings, bool forWriting = false);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Never waits. Data with count > 0 bytes; Empty when nothing has arrived;
    // Gone when the device hung up or failed (unplugged, the other end of a
    // pseudo-terminal closed), which no later read will change.
    ERead Read(std::uint8_t* buffer, size_t size, size_t& count);
    // Hands all the bytes to the port's driver; false when the port is not
    // open for writing, fails, or has not taken them within a second.
    bool Write(const std::uint8_t* bytes, size_t count);
    // Waits at most that long for bytes to read (or a hang-up); true when
    // something is there.
    bool WaitForInput(int milliseconds);
    // The system's reason the last Open could not open the device (an
    // errno value), 0 when it opened or failed at a later step.
    int GetOpenErrno() const { return m_openErrno; }

private:
    int m_fd = -1;
    int m_openErrno = 0;
};
