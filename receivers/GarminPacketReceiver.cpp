#include "GarminPacketReceiver.h"

#include "EarthPosition.h"
#include "ReceiverError.h"
#include "ValueText.h"

#include <exception>
#include <stdexcept>

void CGarminPacketReceiver::InitializeDevice()
{
    SetStatusText("Initializing connection...");
    Initialize();
    SetStatusText(GetProductData().description);
}

bool CGarminPacketReceiver::KeepGoing() const
{
    return !IsStopRequested() && IsDeviceOpen();
}

void CGarminPacketReceiver::Run()
{
    SetStatusText("Acquiring information...");
    try {
        while (KeepGoing()) {
            InitializeDevice();
            if (IsA800Supported()) {
                if (!StartPvt())
                    throw std::runtime_error("Error starting data stream!\nConnection Terminated.");
                if (!Stream())
                    return;
                // Stopped at the user's wish: the command only quiets the
                // device, and an answer not waited for is no fault to report.
                if (!StopPvt() && !IsStopRequested())
                    throw std::runtime_error("Error stoping data stream!\nConnection Terminated.");
            } else {
                Poll();
            }
        }
    } catch (const SToldEnd&) {
    } catch (const std::exception& error) {
        ReportTerminated(error.what());
    } catch (...) {
        ReportTerminated(kUnknownError);
    }
}

void CGarminPacketReceiver::ReportTerminated(const std::string& why)
{
    SetStatusText(why);
    // A request cut short by the owner's stop (the pilot's Disconnect, or a
    // reconnect) is no failure to tell the pilot about.
    if (!IsStopRequested())
        PostReceiverError(GetTerminatedCode());
}

bool CGarminPacketReceiver::Stream()
{
    CCoreTime time(0);
    CChartPoint position(0, 0);
    CCourse course(0, 0, CCourse::TrueCourse);
    CSpeed speed(0, CSpeed::Knots);
    CElevation altitude(0, CElevation::Feet);
    bool positionValid = false;
    bool altitudeValid = false;
    SatelliteSlots satellites{};
    int failures = 0;
    // Failed reads since the last record: reads fail between the records of
    // a streaming device too, so only a long run of them means it has gone
    // silent, as against a pause between records or a read the stop request
    // itself cut short.
    int quietReads = 0;
    while (KeepGoing()) {
        while (!ReadPvt(time, position, course, speed, altitude, positionValid, altitudeValid, satellites)) {
            // A stop landing inside a record of a streaming device, or between
            // two, still leaves it streaming: it gets the stop command. Only
            // a stop while it is silent leaves without the command, which it
            // would not answer either.
            if (IsStopRequested())
                return quietReads < kSilentFailures;
            ++quietReads;
            Pause(kPauseMs);
            if (++failures >= kLostSignalFailures) {
                OnLostSignal(true);
                failures = 0;
            }
        }
        failures = 0;
        quietReads = 0;
        SetTime(time);
        SetPosition(position);
        // Judged against the speed of the previous record, as stored so far.
        SetCourse(course);
        SetSpeed(speed);
        SetAltitude(altitude);
        SetPositionValid(positionValid);
        SetAltitudeValid(altitudeValid);
        for (int slot = 0; slot < CGarminProtocolEngine::kSatelliteSlots; ++slot) {
            const SSatelliteInfo& info = satellites[static_cast<size_t>(slot)];
            SetSatellite(slot, info.used, info.prn, info.elevationDeg, info.azimuthDeg, info.snr);
        }
    }
    return true;
}

void CGarminPacketReceiver::Poll()
{
    int failures = 0;
    while (KeepGoing()) {
        CCoreTime time(0);
        CChartPoint position(0, 0);
        if (!RequestTimeAndPosition(time, position)) {
            Pause(kPauseMs);
            if (++failures >= kLostSignalFailures) {
                OnLostSignal(false);
                failures = 0;
            }
            continue;
        }
        failures = 0;
        SetTime(time);
        // A position record off the earth is no fix; the last good one stays.
        // Nor is an answer that was not a position record at all, which the
        // engine reads as (0, 0): a late answer to an earlier request.
        const bool usable = IsOnEarth(position) && !(position == CChartPoint(0, 0));
        if (usable)
            SetPosition(position);
        SetPositionValid(usable);
    }
}

void CGarminPacketReceiver::Trace(bool received, const std::uint8_t* bytes, size_t count)
{
    for (size_t line = 0; line < count || line == 0; line += kTraceLineBytes) {
        std::string text = line > 0 ? "     " : received ? "--> " : "<-- ";
        for (size_t i = line; i < count && i < line + kTraceLineBytes; ++i)
            text += ValueText(" %02X", bytes[i]);
        PushRawMessage(text);
    }
}
