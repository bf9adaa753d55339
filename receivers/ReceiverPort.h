#pragma once
// The serial port of a GPS receiver, together with the way the receiver keeps
// the user informed about it: opening and closing show in the receiver's
// status text, and a step that fails posts its code from the receiver's own
// group. For a receiver that only listens it also runs the reading loop.

#include "AppMessages.h"
#include "ComSettings.h"
#include "SerialPort.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class CGPSReceiver;

class CReceiverPort : public CSerialPort {
public:
    // Read size and the idle pause between empty reads.
    static constexpr size_t kReadBytes = 127;
    static constexpr DWORD kIdlePauseMs = 100;
    // Empty reads in a row (about 30 s) after which the device counts as lost.
    static constexpr int kLostSignalReads = 301;

    static constexpr const char* kWriteTimeoutsFailed =
        "Could not write COM port timeouts. Check connection and power to device.";

    // What the bytes of one read are handed to, on the worker thread; what
    // it throws ends the reading.
    using DataHandler = std::function<void(const std::uint8_t* bytes, size_t count)>;
    // Waits between empty reads; Sleep unless a test keeps its own time.
    using PauseFunction = std::function<void(DWORD milliseconds)>;

    // errorBase is the receiver's group of error codes; writeTimeoutsText is
    // the status text for that one step, which not every receiver words alike.
    CReceiverPort(CGPSReceiver& receiver, WPARAM errorBase, const char* writeTimeoutsText = kWriteTimeoutsFailed,
                  PauseFunction pause = {});

    // Opens the port, read only unless the device is spoken to. A step that
    // fails shows its text and posts its code, then could-not-connect is
    // shown and posted: the receiver then starts no thread.
    bool OpenPort(const SComSettings& settings, bool forWriting = false);
    // Closes an open port, saying so; false when it was not open.
    bool ClosePort();
    // The reading loop of a listening receiver: reads until a stop is asked
    // for, pausing between empty reads and asking for a reconnect after
    // about 30 s of silence. A device that is gone (unplugged) reads like a
    // silent one, so the owner opens it anew once it is back. A fault ends
    // the loop with the terminated code.
    void ReadUntilStopped(const DataHandler& onData);
    void PostError(WPARAM condition, LPARAM reason = RECEIVER_REASON_DEVICE) const;

private:
    CGPSReceiver& m_receiver;
    WPARAM m_errorBase;
    const char* m_writeTimeoutsText;
    PauseFunction m_pause;
};
