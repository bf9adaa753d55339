#pragma once
// The dial-up line to the DUATS host: a data modem on a serial device,
// driven by AT commands. The modem is reset, dials the DUATS number and the
// call counts as made once it answers CONNECT; BUSY, NO CARRIER, NO ANSWER,
// NO DIALTONE or ERROR, or no answer within the carrier wait, hang up.
// Afterwards the device carries the host's dialogue as plain bytes.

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

    // Dials the DUATS number on the chosen modem; true once connected.
    bool ConnectDataModem(const CDuatsPrefs& prefs);
    bool ConnectDataModem(const std::string& devicePath, const std::string& phoneNumber,
                          std::chrono::milliseconds carrierWait = kCarrierWait);
    bool IsConnected() const { return m_bConnected; }

    int ReadBytes(char* buffer, int size) override;
    void WriteBytes(const char* data, int length) override;
    std::string GetFailure() override { return m_strFailure; }
    bool DoublesByte255() const override { return false; }
    bool IsModem() const override { return true; }

    // Drops the line and closes the device; reads then answer 0.
    bool HangUp();
    bool Shutdown() { return HangUp(); }

private:
    bool OpenDevice(const std::string& devicePath);
    // Sends an AT command and waits for the modem's final answer line.
    std::string Command(const std::string& command, std::chrono::milliseconds wait);
    bool ReadLine(std::string& line, std::chrono::steady_clock::time_point deadline);
    void Fail(const std::string& why);

    int m_device = -1;
    bool m_bConnected = false;
    std::string m_strFailure;
    std::string m_strPending;   // bytes read past the last answer line
};
