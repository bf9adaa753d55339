/*
 * Turns the raw bytes of one directory record into a struct by reading numbers and texts at fixed
 * byte offsets. CMasterRecordTable passes its rows here through Record::FromBytes, stepping by the
 * record's kBytes, so the offsets below and kBytes in the header have to change together. The
 * pointer must have a full record behind it, since the reads go by offset alone.
 */
#include "DirectoryRecords.h"

#include "ByteOrder.h"

#include <cstring>

namespace {

std::int32_t IntAt(const unsigned char* bytes, int offset)
{
    return GetInt32(bytes + offset);
}

// A fixed field that lacks its end byte is cut at the field's end.
std::string FieldAt(const unsigned char* bytes, int offset, int width)
{
    const auto* start = reinterpret_cast<const char*>(bytes + offset);
    // strnlen stops at the first zero byte or at width, so bytes after the zero never reach the
    // text.
    return std::string(start, strnlen(start, std::size_t(width)));
}

// The airport row's fields that both its readings take.
constexpr int kAirportIdentAt = 4, kAirportNameAt = 8, kAirportCityAt = 12;
constexpr int kAirportStateAt = 28, kAirportStateBytes = 4;

} // namespace

SFGAirportRecord SFGAirportRecord::FromBytes(const unsigned char* bytes)
{
    SFGAirportRecord r;
    r.key = IntAt(bytes, 0);
    r.ident = IntAt(bytes, kAirportIdentAt);
    r.name = IntAt(bytes, kAirportNameAt);
    r.city = IntAt(bytes, kAirportCityAt);
    r.state = FieldAt(bytes, kAirportStateAt, kAirportStateBytes);
    r.latitude = GetDouble(bytes + 32);
    r.longitude = GetDouble(bytes + 40);
    r.approach = IntAt(bytes, 48);
    r.elevation = IntAt(bytes, 52);
    // Bytes 72 to 75 are passed over: the fifth number comes from 76.
    r.summary = {IntAt(bytes, 56), IntAt(bytes, 60), IntAt(bytes, 64), IntAt(bytes, 68), IntAt(bytes, 76)};
    r.feeFlag = IntAt(bytes, 80);
    r.beaconFlag = IntAt(bytes, 88);
    r.highlightFlag = IntAt(bytes, 96);
    r.highlighted = {IntAt(bytes, 100), IntAt(bytes, 104)};
    r.diagram = IntAt(bytes, 108);
    // Ten numbers from byte 112: the last starts at 112 + 4 * 9 = 148 and ends at 152, the row's
    // kBytes.
    for (int i = 0; i < kAirspaceSlots; ++i)
        r.airspace[std::size_t(i)] = IntAt(bytes, 112 + 4 * i);
    return r;
}

SFGAirportSearchFields SFGAirportSearchFields::FromBytes(const unsigned char* bytes)
{
    return {IntAt(bytes, kAirportIdentAt), IntAt(bytes, kAirportNameAt), IntAt(bytes, kAirportCityAt),
            FieldAt(bytes, kAirportStateAt, kAirportStateBytes)};
}

SFGMasterRow SFGMasterRow::FromBytes(const unsigned char* bytes)
{
    return {IntAt(bytes, 0), IntAt(bytes, 4), IntAt(bytes, 8), IntAt(bytes, 12)};
}

SFGFinderRecord SFGFinderRecord::FromBytes(const unsigned char* bytes)
{
    // The braces fill the members in the order the header declares them. The texts lie end to end:
    // 8 + 11 = 19, 19 + 26 = 45, 45 + 26 = 71, 71 + 45 = 116, which is kBytes.
    return {IntAt(bytes, 0), IntAt(bytes, 4), FieldAt(bytes, 8, 11), FieldAt(bytes, 19, 26), FieldAt(bytes, 45, 26),
            FieldAt(bytes, 71, 45)};
}

SFGRemarkRecord SFGRemarkRecord::FromBytes(const unsigned char* bytes)
{
    return {IntAt(bytes, 0), IntAt(bytes, 4), FieldAt(bytes, 264, 256), FieldAt(bytes, 520, 1024)};
}

SFGFBORecord SFGFBORecord::FromBytes(const unsigned char* bytes)
{
    return {IntAt(bytes, 0), IntAt(bytes, 4), IntAt(bytes, 8), IntAt(bytes, 12), FieldAt(bytes, 16, 256),
            IntAt(bytes, 272)};
}

SFGGraphicRecord SFGGraphicRecord::FromBytes(const unsigned char* bytes)
{
    return {IntAt(bytes, 0), IntAt(bytes, 4)};
}

SFGFuelRecord SFGFuelRecord::FromBytes(const unsigned char* bytes)
{
    // Bytes 12 to 15 are passed over: business is read at 8 and brand at 16.
    return {IntAt(bytes, 0),  IntAt(bytes, 4), IntAt(bytes, 8),
            IntAt(bytes, 16), IntAt(bytes, 20), IntAt(bytes, 24),
            GetDouble(bytes + 28), IntAt(bytes, 36), IntAt(bytes, 40)};
}
