#pragma once
// What the serial and USB receivers of the Garmin packet protocols share: the
// worker loop that identifies the device and then streams PVT records (or,
// for a device without them, polls time and position), and the trace of
// every packet for the raw data window. Each receiver supplies the link, its
// pause, and what it does when the device has gone quiet.

#include "GPSReceiver.h"
#include "GarminPhysicalLayer.h"
#include "GarminProtocolEngine.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CGarminPacketReceiver : public CGPSReceiver, public CGarminProtocolEngine, public CGarminPhysicalLayer {
public:
    // The pause after a failed request, and the failures in a row (about
    // 30 s) after which the device counts as lost.
    static constexpr DWORD kPauseMs = 100;
    static constexpr int kLostSignalFailures = 301;
    // Failed reads in a row (about 3 s) after which a streaming device,
    // which sends a record every second, counts as silent.
    static constexpr int kSilentFailures = 30;
    // Bytes per trace line.
    static constexpr size_t kTraceLineBytes = 24;

protected:
    // Thrown by a receiver that has told the pilot why it ends: the loop
    // ends with no other report.
    struct SToldEnd {};

    void Run() override;

    virtual bool IsDeviceOpen() const = 0;
    // Waits about that long before the next attempt.
    virtual void Pause(DWORD milliseconds) = 0;
    // After kLostSignalFailures failed reads (streaming) or requests
    // (polling) in a row.
    virtual void OnLostSignal(bool streaming) = 0;
    virtual WPARAM GetTerminatedCode() const = 0;

    // Pushes the bytes as lines of hex bytes: "--> " for what the device
    // sent, "<-- " for what went to it, "     " on further lines.
    void Trace(bool received, const std::uint8_t* bytes, size_t count);
    // The start of the loop, also for a receiver that opens its device anew.
    void InitializeDevice();

private:
    // False when a stop was asked for while waiting.
    bool Stream();
    void Poll();
    bool KeepGoing() const;
    // Shows why the loop ended and, unless a stop was asked for, tells the
    // application.
    void ReportTerminated(const std::string& why);
};
