#include "ObstacleFileWriter.h"

#include "NavDataScramble.h"
#include "TableRowReader.h"

#include <algorithm>

Bytes ObstacleRecordBytes(const SObstacleSource& obstacle)
{
    Bytes record;
    AppendDouble(record, obstacle.latitude);
    AppendDouble(record, obstacle.longitude);
    AppendInt32(record, obstacle.elevationFt);
    AppendInt32(record, obstacle.heightFt);
    AppendInt32(record, 0);
    return record;
}

Bytes ObstacleFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                            const Bytes& plainRecords)
{
    Bytes out;
    AppendInt32(out, leadingWord);
    AppendInt32(out, cycle);
    AppendInt32(out, recordCount);
    Bytes records = plainRecords;
    ScrambleNavBlock(records.data(), records.size());
    AppendBytes(out, records.data(), records.size());
    return out;
}

Bytes ObstacleFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::vector<SObstacleSource> obstacles)
{
    std::stable_sort(obstacles.begin(), obstacles.end(),
                     [](const SObstacleSource& a, const SObstacleSource& b) { return a.latitude < b.latitude; });
    Bytes records;
    for (const SObstacleSource& obstacle : obstacles) {
        const Bytes record = ObstacleRecordBytes(obstacle);
        records.insert(records.end(), record.begin(), record.end());
    }
    return ObstacleFileFromParts(leadingWord, cycle, static_cast<std::int32_t>(obstacles.size()), records);
}

bool BuildObstacleFile(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                       std::string& error)
{
    CTableRowReader row(table);
    std::vector<SObstacleSource> obstacles;
    for (size_t r = 0; r < table.rows.size() && !row.Failed(); ++r) {
        row.SetRow(r);
        obstacles.push_back({row.Real("lat"), row.Real("lon"), row.Int("elevation"), row.Int("height")});
    }
    if (row.Failed()) {
        error = row.GetProblem();
        return false;
    }
    content = ObstacleFileBytes(leadingWord, cycle, std::move(obstacles));
    return true;
}
