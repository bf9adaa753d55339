#include "GarminSerialReceiver.h"

#include "AppMessages.h"
#include "GarminSerialPacket.h"


CGarminSerialReceiver::CGarminSerialReceiver(const SComSettings& settings)
    : m_port(*this, RECEIVER_ERROR_GARMIN_SERIAL)
{
    if (!m_port.OpenPort(settings, true))
        return;
    SetRunning(true);
    Start();
}

CGarminSerialReceiver::~CGarminSerialReceiver()
{
    Stop();
    if (m_port.ClosePort())
        SetStatusText("Device connection terminated");
}

void CGarminSerialReceiver::Pause(DWORD milliseconds)
{
    // The pause gives the device time to answer; it ends early when the
    // answer is there, or was there already.
    if (m_deviceGone)
        Sleep(milliseconds);
    else if (!m_scanner.HoldsFrame())
        m_port.WaitForInput(static_cast<int>(milliseconds));
}

void CGarminSerialReceiver::OnLostSignal(bool)
{
    // The loop keeps trying; the application answers by opening the device
    // anew once it is there again.
    LoseSignal(RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_LOST_SIGNAL);
}

WPARAM CGarminSerialReceiver::GetTerminatedCode() const
{
    return RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_TERMINATED;
}

bool CGarminSerialReceiver::WriteFrame(const CGarminSerialPacket& frame)
{
    if (!frame.IsValid() || !m_port.Write(frame.GetBytes(), static_cast<size_t>(frame.GetByteCount())))
        return false;
    Trace(false, frame.GetBytes(), static_cast<size_t>(frame.GetByteCount()));
    Pause(kPauseMs);
    return true;
}

bool CGarminSerialReceiver::SendAcknowledgement(int ackId, int packetId)
{
    const std::uint8_t data[2] = {static_cast<std::uint8_t>(packetId), 0};
    return WriteFrame(CGarminSerialPacket(CGarminDataPacket(ackId, data, 2)));
}

bool CGarminSerialReceiver::ReadFrame(std::vector<std::uint8_t>& frame)
{
    for (int attempt = 0; attempt < kFrameReadAttempts && !IsStopRequested(); ++attempt) {
        std::uint8_t buffer[CGarminFrameScanner::kBufferBytes];
        size_t count = 0;
        const CSerialPort::ERead result = m_port.Read(buffer, m_scanner.GetFreeSize(), count);
        // An unplugged device fails every read from now on; it counts as a
        // silent one until the owner opens it anew.
        if (result == CSerialPort::ERead::Gone) {
            m_deviceGone = true;
            return false;
        }
        if (count == 0 && m_scanner.GetHeldCount() == 0)
            return false;
        m_scanner.Append(buffer, count);
        if (m_scanner.Next(frame))
            return true;
        // A device that stopped in the middle of a frame will not finish it:
        // the next empty read then fails.
        if (count == 0)
            m_scanner.Clear();
        Pause(kPauseMs);
    }
    return false;
}

bool CGarminSerialReceiver::ReadAnswer(std::unique_ptr<CGarminDataPacket>& answer)
{
    for (int frames = 0; frames <= kStreamedFramesBeforeAnswer; ++frames) {
        std::vector<std::uint8_t> bytes;
        if (!ReadFrame(bytes))
            return false;
        Trace(true, bytes.data(), bytes.size());
        Pause(kPauseMs);
        answer.reset(CGarminSerialPacket(bytes.data(), static_cast<int>(bytes.size())).ToDataPacket());
        if (answer->GetId() == CGarminSerialPacket::kAckId || answer->GetId() == CGarminSerialPacket::kNakId)
            return true;
    }
    return false;
}

bool CGarminSerialReceiver::SendPacket(const CGarminDataPacket& packet, bool wait)
{
    if (!m_port.IsOpen())
        return false;
    const CGarminSerialPacket frame(packet);
    for (int round = 0; round < kNakRounds; ++round) {
        if (!WriteFrame(frame))
            return false;
        if (!wait)
            return true;
        std::unique_ptr<CGarminDataPacket> answer;
        if (!ReadAnswer(answer))
            return false;
        if (answer->GetId() == CGarminSerialPacket::kAckId)
            return answer->GetSize() > 0 && answer->GetData()[0] == packet.GetId();
    }
    return false;
}

bool CGarminSerialReceiver::ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge)
{
    packet.reset();
    if (!m_port.IsOpen())
        return false;
    for (int round = 0; round < kNakRounds; ++round) {
        std::vector<std::uint8_t> bytes;
        if (!ReadFrame(bytes))
            return false;
        const CGarminSerialPacket frame(bytes.data(), static_cast<int>(bytes.size()));
        std::unique_ptr<CGarminDataPacket> received(frame.ToDataPacket());
        Trace(true, bytes.data(), bytes.size());
        Pause(kPauseMs);
        // The PVT stream is not acknowledged, and not checked either: a
        // record is worth more than a gap.
        if (!acknowledge) {
            packet = std::move(received);
            return true;
        }
        if (frame.IsValid()) {
            if (!SendAcknowledgement(CGarminSerialPacket::kAckId, received->GetId()))
                return false;
            packet = std::move(received);
            return true;
        }
        if (!SendAcknowledgement(CGarminSerialPacket::kNakId, received->GetId()))
            return false;
    }
    return false;
}
