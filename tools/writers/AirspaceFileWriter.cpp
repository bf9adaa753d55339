#include "AirspaceFileWriter.h"

#include "GreatCircle.h"
#include "ScrambledBlock.h"
#include "TableRowReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr size_t kAirspaceNameBytes = 100;
constexpr size_t kRemarkBytes = 40;
constexpr int kCircleSteps = 36;

void AppendText(Bytes& out, const std::string& text, size_t fieldBytes)
{
    Bytes field(fieldBytes, 0);
    std::copy_n(text.begin(), std::min(text.size(), fieldBytes - 1), field.begin());
    out.insert(out.end(), field.begin(), field.end());
}

} // namespace

Bytes AirspaceRecordBytes(const SAirspaceSource& airspace, std::int32_t firstPoint, std::int32_t pointCount)
{
    double west = 0, east = 0, north = 0, south = 0;
    for (size_t i = 0; i < airspace.boundary.size(); ++i) {
        const auto [latitude, longitude] = airspace.boundary[i];
        west = i == 0 ? longitude : std::min(west, longitude);
        east = i == 0 ? longitude : std::max(east, longitude);
        north = i == 0 ? latitude : std::max(north, latitude);
        south = i == 0 ? latitude : std::min(south, latitude);
    }
    Bytes record(16, 0);
    AppendInt32(record, airspace.type);
    AppendText(record, airspace.name, kAirspaceNameBytes);
    AppendInt32(record, airspace.lowerFt);
    AppendInt32(record, airspace.upperFt);
    AppendText(record, airspace.remark, kRemarkBytes);
    AppendInt32(record, firstPoint);
    AppendInt32(record, pointCount);
    AppendDouble(record, west);
    AppendDouble(record, north);
    AppendDouble(record, east);
    AppendDouble(record, south);
    return record;
}

Bytes AirspaceFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                            const Bytes& plainRecords, std::int32_t pointCount, const Bytes& plainPoints)
{
    Bytes out;
    AppendInt32(out, leadingWord);
    AppendInt32(out, cycle);
    AppendInt32(out, recordCount);
    const Bytes records = Scrambled(plainRecords);
    out.insert(out.end(), records.begin(), records.end());
    AppendInt32(out, pointCount);
    const Bytes points = Scrambled(plainPoints);
    out.insert(out.end(), points.begin(), points.end());
    return out;
}

Bytes AirspaceFileBytes(std::int32_t leadingWord, std::int32_t cycle, const std::vector<SAirspaceSource>& airspaces,
                        EAirspacePoints points)
{
    Bytes records, pointBlock;
    std::int32_t pointCount = 0;
    for (const SAirspaceSource& airspace : airspaces) {
        const auto count = static_cast<std::int32_t>(airspace.boundary.size());
        const Bytes record = AirspaceRecordBytes(airspace, pointCount, count);
        records.insert(records.end(), record.begin(), record.end());
        for (const auto& [latitude, longitude] : airspace.boundary) {
            if (points == EAirspacePoints::Degrees) {
                AppendDouble(pointBlock, latitude);
                AppendDouble(pointBlock, longitude);
            } else {
                AppendInt32(pointBlock, static_cast<std::int32_t>(std::llround(latitude * 1e6)));
                AppendInt32(pointBlock, static_cast<std::int32_t>(std::llround(longitude * 1e6)));
            }
        }
        pointCount += count;
    }
    return AirspaceFileFromParts(leadingWord, cycle, static_cast<std::int32_t>(airspaces.size()), records,
                                 pointCount, pointBlock);
}

bool ParseBoundary(const std::string& text, std::vector<std::pair<double, double>>& boundary, std::string& error)
{
    boundary.clear();
    std::istringstream in(text);
    std::string word;
    in >> word;
    if (word == "circle") {
        double latitude = 0, longitude = 0, radiusNm = 0;
        if (!(in >> latitude >> longitude >> radiusNm) || radiusNm <= 0 || !(in >> std::ws).eof()) {
            error = "\"" + text + "\" is not \"circle LAT LON RADIUS\"";
            return false;
        }
        for (int step = 0; step <= kCircleSteps; ++step) {
            const CChartPoint point = GreatCircleDestination(CChartPoint(latitude, longitude),
                                                             360.0 * (step % kCircleSteps) / kCircleSteps, radiusNm);
            boundary.emplace_back(point.GetLatitude(), point.GetLongitude());
        }
        return true;
    }

    std::istringstream pairs(text);
    for (std::string pair; std::getline(pairs, pair, ';');) {
        std::istringstream one(pair);
        double latitude = 0, longitude = 0;
        if (!(one >> latitude >> longitude) || !(one >> std::ws).eof() || std::fabs(latitude) > 90 ||
            std::fabs(longitude) > 180) {
            error = "\"" + pair + "\" is not \"LAT LON\"";
            return false;
        }
        boundary.emplace_back(latitude, longitude);
    }
    if (boundary.empty()) {
        error = "empty boundary";
        return false;
    }
    if (boundary.back() != boundary.front())
        boundary.push_back(boundary.front());
    return true;
}

bool BuildAirspaceFile(const SCsvTable& table, EAirspacePoints points, std::int32_t leadingWord, std::int32_t cycle,
                       Bytes& content, std::string& error)
{
    CTableRowReader row(table);
    std::vector<SAirspaceSource> airspaces;
    for (size_t r = 0; r < table.rows.size() && !row.Failed(); ++r) {
        row.SetRow(r);
        SAirspaceSource airspace;
        airspace.name = row.Text("name");
        airspace.type = row.Int("type");
        airspace.lowerFt = row.Int("lower");
        airspace.upperFt = row.Int("upper");
        airspace.remark = row.Text("remark");
        std::string problem;
        if (airspace.name.size() >= kAirspaceNameBytes || airspace.remark.size() >= kRemarkBytes)
            row.Fail("name or remark too long");
        else if (!row.Failed() && !ParseBoundary(row.Text("boundary"), airspace.boundary, problem))
            row.Fail(problem);
        airspaces.push_back(std::move(airspace));
    }
    if (row.Failed()) {
        error = row.GetProblem();
        return false;
    }
    content = AirspaceFileBytes(leadingWord, cycle, airspaces, points);
    return true;
}
