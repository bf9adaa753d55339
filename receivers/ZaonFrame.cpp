#include "ZaonFrame.h"

#include "ValueText.h"

#include <optional>

namespace {

constexpr int kTargets = 3;
constexpr size_t kAboveBits = 14;
constexpr size_t kTrendBits = 15;
constexpr size_t kHost = 16;
constexpr std::uint8_t kUnknownAltitude = 255;

std::uint8_t Unscramble(std::uint8_t byte)
{
    return byte == 0 || byte == kZaonScrambleKey ? byte : static_cast<std::uint8_t>(byte ^ kZaonScrambleKey);
}

} // namespace

bool IsZaonFrame(const std::uint8_t* frame)
{
    if (frame[0] != '$')
        return false;
    std::uint8_t sum = 0;
    for (size_t i = 1; i < kZaonFrameSize - 1; ++i)
        sum = static_cast<std::uint8_t>(sum + frame[i]);
    return sum == frame[kZaonFrameSize - 1];
}

SZaonFrame DecodeZaonFrame(const std::uint8_t* frame, const CRootTime& time)
{
    std::uint8_t b[kZaonFrameSize];
    for (size_t i = 0; i < kZaonFrameSize; ++i)
        b[i] = i == 0 || i == kZaonFrameSize - 1 ? frame[i] : Unscramble(frame[i]);

    SZaonFrame decoded;
    decoded.pressureAltitudeFt = b[1] * 100;
    for (int t = 0; t < kTargets; ++t) {
        const std::uint8_t range = b[2 + 4 * t];
        const std::uint8_t dAlt = b[3 + 4 * t];
        const std::uint8_t altitude = b[4 + 4 * t];
        const std::uint8_t bearing = b[5 + 4 * t];
        if (range == 0 && dAlt == 0 && altitude == 0 && bearing == 0)
            continue;
        std::optional<int> relativeAltitudeFt;
        if (altitude != kUnknownAltitude) {
            const bool above = (b[kAboveBits] >> t) & 1;
            relativeAltitudeFt = above ? altitude * 100 : -altitude * 100;
        }
        int trend = CTraffic::Level;
        if ((b[kTrendBits] >> (2 * t)) & 1)
            trend = CTraffic::Climbing;
        else if ((b[kTrendBits] >> (2 * t + 1)) & 1)
            trend = CTraffic::Descending;
        decoded.targets.Add(std::make_shared<const CTraffic>(time, range / 10.0, bearing * 10, relativeAltitudeFt,
                                                             dAlt * 100, trend));
    }
    decoded.host = ValueText("%i%i%i%i", b[kHost], b[kHost + 1], b[kHost + 2], b[kHost + 3]);
    return decoded;
}
