#pragma once
// One frame of the portable traffic receiver: a "$", 21 payload bytes and
// their 8-bit sum. The payload comes scrambled with a fixed key: every byte
// other than 0 and the key itself is exclusive-ored with it. The checksum is
// over the payload as sent.
//
// Payload, after unscrambling (offsets from the "$"):
//   1       own pressure altitude, hundreds of feet
//   2-5     target 1: range (tenths of a nm), DAlt (hundreds of feet),
//           relative altitude (hundreds of feet, 255 unknown), magnetic
//           bearing (tens of degrees)
//   6-9     target 2, 10-13 target 3, the same four fields
//   14      bit t set: target t+1 is above
//   15      bits 2t and 2t+1: target t+1 climbing, descending
//   16-19   host bytes
//   20-21   unused

#include "RootTime.h"
#include "TrafficList.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kZaonFrameSize = 23;
constexpr std::uint8_t kZaonScrambleKey = 0x5A;

struct SZaonFrame {
    int pressureAltitudeFt = 0;
    // The four host bytes as decimal numbers without separators.
    std::string host;
    CTrafficList targets;
};

// Whether the kZaonFrameSize bytes at frame start with "$" and pass the checksum.
bool IsZaonFrame(const std::uint8_t* frame);

// The contents of a frame that passed IsZaonFrame, its targets stamped with
// time. A target whose four fields are all 0 is not there.
SZaonFrame DecodeZaonFrame(const std::uint8_t* frame, const CRootTime& time);
