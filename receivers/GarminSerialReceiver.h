#pragma once
// A Garmin GPS speaking the Garmin packet protocols on a serial port. Every
// packet travels in a link frame; packets that ask for it are acknowledged
// (ACK) or refused for a bad checksum (NAK, and the device sends again), and
// every frame in either direction is traced for the raw data window.

#include "ComSettings.h"
#include "GarminFrameScanner.h"
#include "GarminPacketReceiver.h"
#include "ReceiverPort.h"

#include <vector>

class CGarminSerialPacket;

class CGarminSerialReceiver : public CGarminPacketReceiver {
public:
    // Reads that find no whole frame before a frame read gives up, and NAK
    // rounds in either direction before a packet is given up: a device that
    // chatters without ever completing a frame must not hold the link (and a
    // stop request) for good.
    static constexpr int kFrameReadAttempts = 30;
    static constexpr int kNakRounds = 5;
    // Records a device still streaming from an earlier session may send
    // before its ACK or NAK.
    static constexpr int kStreamedFramesBeforeAnswer = 8;

    // Opens the port and starts the worker; a port that cannot be opened is
    // reported (the failed step's code, then could-not-connect) and leaves
    // the receiver without a thread.
    explicit CGarminSerialReceiver(const SComSettings& settings);
    ~CGarminSerialReceiver() override;

    bool SendPacket(const CGarminDataPacket& packet, bool wait) override;
    bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge) override;

protected:
    bool IsDeviceOpen() const override { return m_port.IsOpen(); }
    void Pause(DWORD milliseconds) override;
    void OnLostSignal(bool streaming) override;
    WPARAM GetTerminatedCode() const override;

private:
    // Writes and traces a frame, then gives the device its pause.
    bool WriteFrame(const CGarminSerialPacket& frame);
    bool SendAcknowledgement(int ackId, int packetId);
    // The next frame from the device; false when none came.
    bool ReadFrame(std::vector<std::uint8_t>& frame);
    // The device's ACK or NAK, past the frames it streams meanwhile.
    bool ReadAnswer(std::unique_ptr<CGarminDataPacket>& answer);

    CReceiverPort m_port;
    CGarminFrameScanner m_scanner;
    // Set once a read found the device unplugged; from then on every read
    // fails at once, so the pauses between them are plain sleeps.
    bool m_deviceGone = false;
};
