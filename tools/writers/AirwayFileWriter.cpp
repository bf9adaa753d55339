#include "AirwayFileWriter.h"

#include "AirwayList.h"
#include "ScrambledBlock.h"
#include "TableRowReader.h"

#include <algorithm>
#include <map>

namespace {

constexpr size_t kAirwayNameBytes = 8;

} // namespace

Bytes AirwaySegmentBytes(const SAirwaySegmentSource& segment, std::int32_t nameIndex)
{
    Bytes record;
    AppendDouble(record, segment.startLatitude);
    AppendDouble(record, segment.startLongitude);
    AppendDouble(record, segment.endLatitude);
    AppendDouble(record, segment.endLongitude);
    AppendInt32(record, segment.segmentClass);
    AppendInt32(record, nameIndex);
    const int kinds = (segment.startKind & 0xF) << 8 | (segment.endKind & 0xF);
    record.push_back(static_cast<unsigned char>(kinds));
    record.push_back(static_cast<unsigned char>(kinds >> 8));
    record.push_back(0);
    record.push_back(0);
    return record;
}

Bytes AirwaySegmentEndBytes(const std::string& airway, double latitude, double longitude, double otherLatitude,
                            double otherLongitude, std::int32_t meaFt, std::int32_t classFlags)
{
    Bytes record(kAirwayNameBytes, 0);
    std::copy_n(airway.begin(), std::min(airway.size(), kAirwayNameBytes - 1), record.begin());
    AppendDouble(record, latitude);
    AppendDouble(record, longitude);
    AppendDouble(record, otherLatitude);
    AppendDouble(record, otherLongitude);
    AppendInt32(record, meaFt);
    AppendInt32(record, classFlags);
    AppendInt32(record, 0);
    return record;
}

Bytes AirwayFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t segmentCount,
                          const Bytes& plainSegments, const std::vector<SNameEntry>& names, std::int32_t endCount,
                          const Bytes& plainEnds)
{
    Bytes out = IndexedNavFileBytes(leadingWord, cycle, segmentCount, plainSegments, names);
    AppendInt32(out, endCount);
    AppendBytes(out, Scrambled(plainEnds));
    return out;
}

Bytes AirwayFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::vector<SAirwaySegmentSource> segments)
{
    std::stable_sort(segments.begin(), segments.end(), [](const auto& a, const auto& b) {
        return a.startLatitude < b.startLatitude;
    });

    // Name entries in byte order, each listing its segments.
    std::map<std::string, std::vector<std::int32_t>> byName;
    for (size_t s = 0; s < segments.size(); ++s)
        byName[segments[s].airway].push_back(static_cast<std::int32_t>(s));
    std::vector<SNameEntry> names;
    std::map<std::string, std::int32_t> nameIndex;
    for (const auto& [name, numbers] : byName) {
        nameIndex[name] = static_cast<std::int32_t>(names.size());
        names.push_back({name, numbers});
    }

    struct SEnd {
        double latitude;
        Bytes record;
    };
    std::vector<SEnd> ends;
    Bytes segmentBlock;
    for (const SAirwaySegmentSource& s : segments) {
        AppendBytes(segmentBlock, AirwaySegmentBytes(s, nameIndex[s.airway]));
        ends.push_back({s.startLatitude, AirwaySegmentEndBytes(s.airway, s.startLatitude, s.startLongitude,
                                                               s.endLatitude, s.endLongitude, s.meaFt,
                                                               s.segmentClass)});
        ends.push_back({s.endLatitude, AirwaySegmentEndBytes(s.airway, s.endLatitude, s.endLongitude,
                                                             s.startLatitude, s.startLongitude, s.meaFt,
                                                             s.segmentClass)});
    }
    std::stable_sort(ends.begin(), ends.end(), [](const SEnd& a, const SEnd& b) { return a.latitude < b.latitude; });
    Bytes endBlock;
    for (const SEnd& end : ends)
        AppendBytes(endBlock, end.record);

    return AirwayFileFromParts(leadingWord, cycle, static_cast<std::int32_t>(segments.size()), segmentBlock, names,
                               static_cast<std::int32_t>(ends.size()), endBlock);
}

bool BuildAirwayFile(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                     std::string& error)
{
    CTableRowReader row(table);
    std::vector<SAirwaySegmentSource> segments;
    std::string previousAirway;
    double previousLatitude = 0, previousLongitude = 0;
    int previousKind = 0;
    for (size_t r = 0; r < table.rows.size() && !row.Failed(); ++r) {
        row.SetRow(r);
        const std::string airway = CAirwayList::NormalizeAirwayName(row.Text("airway"));
        const std::int32_t segmentClass = row.Int("class");
        const double latitude = row.Real("lat"), longitude = row.Real("lon");
        const int kind = row.Int("kind");
        row.Text("point");
        if (airway.size() >= kAirwayNameBytes)
            row.Fail("airway name \"" + airway + "\" is longer than " + std::to_string(kAirwayNameBytes - 1));
        if (segmentClass != 1 && segmentClass != 2)
            row.Fail("class " + std::to_string(segmentClass) + " is neither 1 (low) nor 2 (high)");
        if (kind < 0 || kind > 15)
            row.Fail("kind " + std::to_string(kind) + " is not 0 to 15");
        if (!row.IsEmpty("mea")) {
            if (airway != previousAirway)
                row.Fail("has an MEA but begins airway " + airway);
            segments.push_back({airway, segmentClass, previousLatitude, previousLongitude, latitude, longitude,
                                previousKind, kind, row.Int("mea")});
        }
        previousAirway = airway;
        previousLatitude = latitude;
        previousLongitude = longitude;
        previousKind = kind;
    }
    if (row.Failed()) {
        error = row.GetProblem();
        return false;
    }
    content = AirwayFileBytes(leadingWord, cycle, std::move(segments));
    return true;
}
