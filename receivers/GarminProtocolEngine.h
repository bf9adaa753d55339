#pragma once
// The Garmin packet protocols above the link: identifies the device (product
// data, then its protocol array or, for older devices, the built-in table),
// asks it for time and position or streams PVT records, and turns what comes
// back into snapshot values. The serial and USB receivers supply the link.

#include "ChartPoint.h"
#include "CoreTime.h"
#include "Course.h"
#include "Elevation.h"
#include "GarminA000.h"
#include "GarminA001.h"
#include "GarminDataPacket.h"
#include "SatelliteInfo.h"
#include "Speed.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CGarminProtocolEngine {
public:
    static constexpr int kSatelliteSlots = 12;
    using SatelliteSlots = std::array<SSatelliteInfo, kSatelliteSlots>;

    // Packet ids.
    static constexpr int kProductRequestId = 254;
    static constexpr int kProductDataId = 255;
    static constexpr int kExtendedProductDataId = 248;
    static constexpr int kProtocolArrayId = 253;
    static constexpr int kSatelliteDataId = 114;
    static constexpr int kSatelliteDataBytes = 84;
    // Device commands.
    static constexpr std::uint16_t kTransferTime = 5;
    static constexpr std::uint16_t kTransferPosition = 2;
    static constexpr std::uint16_t kStartPvt = 49;
    static constexpr std::uint16_t kStopPvt = 50;

    CGarminProtocolEngine() = default;
    virtual ~CGarminProtocolEngine() = default;

    // Identifies the device; throws std::runtime_error with the text for the
    // user when it does not answer or cannot be served.
    void Initialize();
    // True when both requests were answered. A late answer to the other
    // request waiting ahead of the reply is passed over; a reply of another
    // kind reads as time 0 or position (0, 0).
    bool RequestTimeAndPosition(CCoreTime& timeOfDay, CChartPoint& position);
    // True when the command was sent and acknowledged.
    bool StartPvt();
    bool StopPvt();
    // True when a packet came, whatever it held; only the values it carries
    // change (a PVT record: time, position, course, speed, altitude and both
    // flags; a satellite record: the slots).
    bool ReadPvt(CCoreTime& timeOfDay, CChartPoint& position, CCourse& course, CSpeed& speed,
                 CElevation& altitude, bool& positionValid, bool& altitudeValid, SatelliteSlots& satellites);

    const CGarminA000& GetProductData() const { return m_product; }
    bool IsA600Supported() const { return m_a600; }
    bool IsA700Supported() const { return m_a700; }
    bool IsA800Supported() const { return m_a800; }
    std::uint16_t GetLinkProtocol() const { return m_linkProtocol; }
    std::uint16_t GetDeviceCommandProtocol() const { return m_commandProtocol; }

protected:
    virtual bool SendPacket(const CGarminDataPacket& packet, bool wait) = 0;
    virtual bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge) = 0;

private:
    void TakeCapabilities(const std::vector<SGarminProtocolEntry>& entries);
    // The next packet that answers a request, acknowledged; the records of a
    // device still streaming them from an earlier session are passed over.
    bool ReceiveReply(std::unique_ptr<CGarminDataPacket>& packet);
    // The same, passing over records of the given id that have another
    // packet behind them: late answers to an earlier request, which would
    // put every later answer out of step.
    bool ReceiveReplyPassing(int lateId, std::unique_ptr<CGarminDataPacket>& packet);
    bool SendCommand(std::uint16_t command);
    int CommandId() const;
    int DateTimeId() const;
    int PositionId() const;
    static void ReadSatellites(const CGarminDataPacket& packet, SatelliteSlots& satellites);

    CGarminA000 m_product;
    CGarminA001 m_protocols;
    bool m_a600 = false;
    bool m_a700 = false;
    bool m_a800 = false;
    std::uint16_t m_linkProtocol = 0;
    std::uint16_t m_commandProtocol = 0;
};
