/*
 * Wraps the serial port's set-up, closing and reading so that each outcome reaches the user
 * through the receiver's status text and, on failure, a posted code. Codes are formed by adding a
 * condition to the receiver's own base. Opening comes first; the reading loop then runs until a
 * stop request, a closed port or an exception ends it. Silence does not end it but makes the
 * receiver report a lost signal.
 */
#include "ReceiverPort.h"

#include "AppMessages.h"
#include "GPSReceiver.h"
#include "ReceiverError.h"

#include <cerrno>
#include <exception>
#include <utility>

// The write-timeouts text is kept as a pointer, so it must outlive the port. An empty pause
// function is replaced by Sleep, since calling an empty std::function throws.
CReceiverPort::CReceiverPort(CGPSReceiver& receiver, WPARAM errorBase, const char* writeTimeoutsText,
                             PauseFunction pause)
    : m_receiver(receiver)
    , m_errorBase(errorBase)
    , m_writeTimeoutsText(writeTimeoutsText)
    , m_pause(pause ? std::move(pause) : PauseFunction([](DWORD ms) { Sleep(ms); }))
{
}

void CReceiverPort::PostError(WPARAM condition, LPARAM reason) const
{
    PostReceiverError(m_errorBase + condition, reason);
}

bool CReceiverPort::OpenPort(const SComSettings& settings, bool forWriting)
{
    m_receiver.SetStatusText("Opening COM Port...");
    struct SStep {
        const char* text;
        WPARAM condition;
    };
    SStep failed{};
    switch (Open(settings, forWriting)) {
    case EOpen::Opened:
        return true;
    case EOpen::OpenFailed:
        failed = {"Could not open COM port. Check connection and power to device.", RECEIVER_ERROR_OPEN_PORT};
        break;
    case EOpen::ReadSettingsFailed:
        failed = {"Could not read COM port settings. Check connection and power to device.",
                  RECEIVER_ERROR_READ_SETTINGS};
        break;
    case EOpen::WriteSettingsFailed:
        failed = {"Could not write COM port settings. Check connection and power to device.",
                  RECEIVER_ERROR_WRITE_SETTINGS};
        break;
    case EOpen::ReadTimeoutsFailed:
        failed = {"Could not read COM port timeouts. Check connection and power to device.",
                  RECEIVER_ERROR_READ_TIMEOUTS};
        break;
    case EOpen::WriteTimeoutsFailed:
        failed = {m_writeTimeoutsText, RECEIVER_ERROR_WRITE_TIMEOUTS};
        break;
    }
    // A port this user may not open is no fault of the device's connection.
    const int why = GetOpenErrno();
    // Only a refused open leaves an errno here. A port locked by another program also fails as
    // OpenFailed, but with errno 0, and so gets the ordinary text and advice.
    if (why == EACCES || why == EPERM) {
        m_receiver.SetStatusText(kPortNotPermittedStatus);
        PostError(failed.condition, RECEIVER_REASON_NOT_PERMITTED);
        PostError(RECEIVER_ERROR_CANNOT_CONNECT, RECEIVER_REASON_NOT_PERMITTED);
        return false;
    }
    m_receiver.SetStatusText(failed.text);
    // The step's code goes out before could-not-connect; FollowsSetUpFailure recognises the pair
    // by that order.
    PostError(failed.condition);
    m_receiver.SetStatusText("Could not connect to GPS device. Check connection and power to device.");
    PostError(RECEIVER_ERROR_CANNOT_CONNECT);
    return false;
}

bool CReceiverPort::ClosePort()
{
    if (!IsOpen())
        return false;
    m_receiver.SetStatusText("Closing COM Port...");
    Close();
    return true;
}

void CReceiverPort::ReadUntilStopped(const DataHandler& onData)
{
    m_receiver.SetStatusText("Acquiring information...");
    int emptyReads = 0;
    try {
        while (!m_receiver.IsStopRequested() && IsOpen()) {
            std::uint8_t buffer[kReadBytes];
            size_t count = 0;
            // Empty and Gone are treated alike. Read leaves the port open on Gone, so IsOpen alone
            // does not end the loop when a device is unplugged.
            if (Read(buffer, sizeof buffer, count) == ERead::Data) {
                onData(buffer, count);
                emptyReads = 0;
                continue;
            }
            m_pause(kIdlePauseMs);
            if (++emptyReads >= kLostSignalReads) {
                // The loop keeps reading; the application answers the request
                // by opening the device anew once it is there again.
                m_receiver.LoseSignal(m_errorBase + RECEIVER_ERROR_LOST_SIGNAL);
                // Counting starts over, so a device that stays silent is reported again only after
                // another 301 empty reads, about 30.1 s at 100 ms each.
                emptyReads = 0;
            }
        }
    } catch (const std::exception& error) {
        m_receiver.SetStatusText(error.what());
        PostError(RECEIVER_ERROR_TERMINATED);
    } catch (...) {
        m_receiver.SetStatusText(CGPSReceiver::kUnknownError);
        PostError(RECEIVER_ERROR_TERMINATED);
    }
}
