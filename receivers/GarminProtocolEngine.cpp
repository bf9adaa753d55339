#include "GarminProtocolEngine.h"

#include "GarminA600.h"
#include "GarminA700.h"
#include "GarminA800.h"
#include "GarminCapabilityTable.h"

#include "ByteOrder.h"
#include "CoreTime.h"
#include "EarthPosition.h"
#include "GreatCircle.h"
#include "Speed.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// Stream records a device sends of its own accord, and how many of them a
// reply may come behind (a record or two a second, for a few seconds).
constexpr int kPvtId = 51;
constexpr int kStreamedRecordsBeforeReply = 8;
// Late answers a time or position request may find ahead of its own: one for
// each of the last few requests that went unanswered in time.
constexpr int kLateAnswersBeforeReply = 4;

// Below this ground speed the direction of the velocity is noise.
constexpr double kCourseMinimumKmh = 1.0;

const char* const kInitFailed = "Initialization failed.\nConnection Terminated.";
const char* const kNotSupported = "Device not supported\nConnection Terminated.";

// Link protocol 1 and 2 packet ids; any other link has none (0).
int ByLink(std::uint16_t link, int l001, int l002)
{
    return link == 1 ? l001 : link == 2 ? l002 : 0;
}

// Seconds of the UTC day from the GPS time of week; a value no device sends
// (not finite, or beyond a week) reads as midnight.
int TimeOfDay(double towSeconds, int leapSeconds)
{
    const double utc = std::trunc(towSeconds - leapSeconds);
    if (!std::isfinite(utc) || std::fabs(utc) > 1e9)
        return 0;
    const int seconds = static_cast<int>(std::fmod(utc, kSecondsPerDay));
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

int SnrPercent(unsigned raw)
{
    // The field is signed: devices write -1 or -100 for a satellite they do
    // not track.
    const int signal = static_cast<std::int16_t>(raw);
    constexpr int kFullScale = 5000;
    if (signal <= 0)
        return 0;
    if (signal >= kFullScale)
        return 100;
    return signal * 100 / kFullScale;
}

CChartPoint Degrees(double latitudeRad, double longitudeRad)
{
    return CChartPoint(latitudeRad * kDegreesPerRadian, longitudeRad * kDegreesPerRadian);
}

} // namespace

void CGarminProtocolEngine::Initialize()
{
    std::unique_ptr<CGarminDataPacket> request(CGarminA000::MakeRequestPacket(kProductRequestId));
    if (!SendPacket(*request, true))
        throw std::runtime_error(kInitFailed);
    std::unique_ptr<CGarminDataPacket> packet;
    if (!ReceiveReply(packet))
        throw std::runtime_error(kInitFailed);
    m_product.ReadPacket(kProductDataId, *packet);

    // Extended product data says nothing the engine uses.
    for (;;) {
        packet.reset();
        if (!ReceiveReply(packet)) {
            packet.reset();
            break;
        }
        if (packet->GetId() != kExtendedProductDataId)
            break;
    }

    if (packet) {
        std::vector<SGarminProtocolEntry> entries;
        if (m_protocols.ReadPacket(kProtocolArrayId, *packet)) {
            for (int i = 0; i < m_protocols.GetEntryCount(); ++i)
                entries.push_back(m_protocols.GetEntry(i));
        }
        TakeCapabilities(entries);
    } else {
        TakeCapabilities(GarminCapabilityTable::Find(m_product.productId, m_product.softwareVersion));
    }
    if (m_commandProtocol == 9)
        throw std::runtime_error(kNotSupported);
}

bool CGarminProtocolEngine::ReceiveReply(std::unique_ptr<CGarminDataPacket>& packet)
{
    for (int skipped = 0; ReceivePacket(packet, true); ++skipped) {
        const bool streamed = packet->GetId() == kPvtId || packet->GetId() == kSatelliteDataId;
        if (!streamed || skipped == kStreamedRecordsBeforeReply)
            return true;
    }
    packet.reset();
    return false;
}

bool CGarminProtocolEngine::ReceiveReplyPassing(int lateId, std::unique_ptr<CGarminDataPacket>& packet)
{
    if (!ReceiveReply(packet))
        return false;
    for (int passed = 0; packet->GetId() == lateId && passed < kLateAnswersBeforeReply; ++passed) {
        // With nothing behind it, it is the only answer there is.
        std::unique_ptr<CGarminDataPacket> next;
        if (!ReceiveReply(next))
            break;
        packet = std::move(next);
    }
    return true;
}

void CGarminProtocolEngine::TakeCapabilities(const std::vector<SGarminProtocolEntry>& entries)
{
    bool linkSeen = false;
    bool commandSeen = false;
    for (const SGarminProtocolEntry& entry : entries) {
        if (entry.tag == 'L' && !linkSeen) {
            m_linkProtocol = entry.number;
            linkSeen = true;
        } else if (entry.tag == 'A') {
            if (!commandSeen) {
                m_commandProtocol = entry.number;
                commandSeen = true;
            }
            m_a600 = m_a600 || entry.number == 600;
            m_a700 = m_a700 || entry.number == 700;
            m_a800 = m_a800 || entry.number == 800;
        }
    }
}

int CGarminProtocolEngine::CommandId() const { return ByLink(m_linkProtocol, 10, 11); }
int CGarminProtocolEngine::DateTimeId() const { return ByLink(m_linkProtocol, 14, 20); }
int CGarminProtocolEngine::PositionId() const { return ByLink(m_linkProtocol, 17, 24); }

bool CGarminProtocolEngine::SendCommand(std::uint16_t command)
{
    std::unique_ptr<CGarminDataPacket> packet(CGarminApplicationLayer::MakeCommandPacket(CommandId(), command));
    return SendPacket(*packet, true);
}

bool CGarminProtocolEngine::RequestTimeAndPosition(CCoreTime& timeOfDay, CChartPoint& position)
{
    std::unique_ptr<CGarminDataPacket> packet;
    if (!SendCommand(kTransferTime) || !ReceiveReplyPassing(PositionId(), packet))
        return false;
    CGarminA600 dateTime;
    timeOfDay = dateTime.ReadPacket(DateTimeId(), *packet)
        ? CCoreTime(dateTime.hour * 3600 + dateTime.minute * 60 + dateTime.second)
        : CCoreTime(0);

    packet.reset();
    if (!SendCommand(kTransferPosition) || !ReceiveReplyPassing(DateTimeId(), packet))
        return false;
    CGarminA700 fix;
    position = fix.ReadPacket(PositionId(), *packet) ? Degrees(fix.latitudeRad, fix.longitudeRad) : CChartPoint(0, 0);
    return true;
}

bool CGarminProtocolEngine::StartPvt()
{
    return SendCommand(kStartPvt);
}

bool CGarminProtocolEngine::StopPvt()
{
    return SendCommand(kStopPvt);
}

bool CGarminProtocolEngine::ReadPvt(CCoreTime& timeOfDay, CChartPoint& position, CCourse& course, CSpeed& speed,
                                    CElevation& altitude, bool& positionValid, bool& altitudeValid,
                                    SatelliteSlots& satellites)
{
    std::unique_ptr<CGarminDataPacket> packet;
    if (!ReceivePacket(packet, false))
        return false;
    CGarminA800 pvt(m_product);
    if (m_linkProtocol == 1 && pvt.ReadPacket(kPvtId, *packet)) {
        timeOfDay = CCoreTime(TimeOfDay(pvt.towSeconds, pvt.leapSeconds));
        // NaN, a position off the earth or an infinite velocity makes the
        // record unusable; the last good position and speed stay.
        const CChartPoint fix = Degrees(pvt.latitudeRad, pvt.longitudeRad);
        const double east = pvt.eastMps;
        const double north = pvt.northMps;
        const bool usable = IsOnEarth(fix) && std::isfinite(east) && std::isfinite(north);
        if (usable) {
            position = fix;
            const double speedKmh = std::hypot(east, north) * kKmhPerMps;
            speed = CSpeed(speedKmh, CSpeed::KilometresPerHour);
            double courseDeg = 0;
            if (speedKmh > kCourseMinimumKmh) {
                courseDeg = std::atan2(east, north) * kDegreesPerRadian;
                if (courseDeg < 0)
                    courseDeg += 360;
            }
            course = CCourse(courseDeg, 0, CCourse::TrueCourse);
        }
        const double altitudeM = static_cast<double>(pvt.altitudeM) + pvt.mslHeightM;
        altitudeValid = usable && pvt.fix > SGarminD800::k2D && std::isfinite(altitudeM);
        altitude = altitudeValid ? CElevation(altitudeM, CElevation::Metres) : CElevation();
        positionValid = usable && pvt.fix >= SGarminD800::k2D && pvt.fix <= SGarminD800::k3DDifferential;
    } else if (packet->GetId() == kSatelliteDataId && packet->GetSize() == kSatelliteDataBytes) {
        ReadSatellites(*packet, satellites);
    }
    return true;
}

void CGarminProtocolEngine::ReadSatellites(const CGarminDataPacket& packet, SatelliteSlots& satellites)
{
    constexpr int kRecordBytes = 7;
    constexpr int kNoSatellite = 255;
    constexpr int kUsedInSolution = 0x04;
    for (int slot = 0; slot < kSatelliteSlots; ++slot) {
        const std::uint8_t* record = packet.GetData() + slot * kRecordBytes;
        const int prn = record[0];
        if (prn == kNoSatellite) {
            satellites[static_cast<size_t>(slot)] = SSatelliteInfo{};
            continue;
        }
        satellites[static_cast<size_t>(slot)] = SSatelliteInfo{
            (record[6] & kUsedInSolution) != 0, prn, record[3], GetUInt16(record + 4),
            SnrPercent(GetUInt16(record + 1)), std::string()};
    }
}
