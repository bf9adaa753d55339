#pragma once
// The dial-up line to the DUATS host: a data modem on a serial device,
// driven by AT commands. The modem is reset, dials the DUATS number and the
// call counts as made once it answers CONNECT; BUSY, NO CARRIER, NO ANSWER,
// NO DIALTONE or ERROR, or no answer within the carrier wait, hang up.
// Afterwards the device carries the host's dialogue as plain bytes.
// The dial never waits: it moves on each time the session asks for its
// failure or its bytes, so the window that made the session stays alive.

#include "CoreObject.h"
#include "DuatsConnection.h"

#include <chrono>
#include <string>
#include <vector>

class CDuatsPrefs;

class CTapiConnection : public CCoreObject, public IDuatsConnection {
public:
    static constexpr std::chrono::milliseconds kCarrierWait{45000};
    static constexpr std::chrono::milliseconds kCommandWait{5000};
    // A read ends after this pause without a byte.
    static constexpr std::chrono::milliseconds kReadPause{100};

    CTapiConnection() = default;
    ~CTapiConnection() override;
    CTapiConnection(const CTapiConnection&) = delete;
    CTapiConnection& operator=(const CTapiConnection&) = delete;

    // The serial devices a modem may sit on, in name order; the modem
    // device preference indexes this list.
    static std::vector<std::string> ListDevices();
    // The device's path, empty for an index outside the list.
    static std::string GetDeviceName(int deviceId);

    // Starts dialling the DUATS number on the chosen modem; false when the
    // dial cannot even start (GetFailure says why).
    bool ConnectDataModem(const CDuatsPrefs& prefs);
    bool ConnectDataModem(const std::string& devicePath, const std::string& phoneNumber,
                          std::chrono::milliseconds carrierWait = kCarrierWait);
    bool IsConnected() const { return m_bConnected; }

    int ReadBytes(char* buffer, int size) override;
    void WriteBytes(const char* data, int length) override;
    std::string GetFailure() override;
    bool DoublesByte255() const override { return false; }
    bool IsModem() const override { return true; }
    bool IsConnecting() const override
    {
        return m_step == EDialStep::kResetting || m_step == EDialStep::kDialling;
    }

    // Drops the line and closes the device; reads then answer 0.
    bool HangUp();
    bool Shutdown() { return HangUp(); }

private:
    enum class EDialStep { kIdle, kResetting, kDialling, kConnected };

    bool OpenDevice(const std::string& devicePath);
    // Sends an AT command; the answer is awaited by FollowDial.
    void SendCommand(const std::string& command, std::chrono::milliseconds wait);
    // Takes in the modem's answers that have arrived, without waiting.
    void FollowDial();
    // Reads what has arrived into the pending bytes; false once the line has dropped.
    bool TakeInBytes();
    // The next final answer line among the pending bytes, skipping echoes.
    bool NextAnswer(std::string& answer);
    void WriteAll(const char* data, int length);
    void Fail(const std::string& why);

    int m_device = -1;
    bool m_bConnected = false;
    EDialStep m_step = EDialStep::kIdle;
    std::string m_strDevicePath;
    std::string m_strPhoneNumber;
    std::chrono::milliseconds m_carrierWait{kCarrierWait};
    std::chrono::steady_clock::time_point m_answerDeadline;
    std::string m_strFailure;
    std::string m_strPending;   // bytes read past the last answer line
};
