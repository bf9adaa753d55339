#pragma once
// The committed sources of the data set in data/ (tools/sources), read
// plainly, so the tests can hold the data set to them.

#include "CsvTable.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

inline const std::string kDataSetRoot = std::string(qz::SourceDir()) + "/data/";

inline SCsvTable ReadDataSetSource(const std::string& relative)
{
    SCsvTable table;
    std::string error;
    EXPECT_TRUE(ReadCsvFile(std::string(qz::SourceDir()) + "/tools/sources/" + relative, table, error)) << error;
    return table;
}

// The field of a row by column name.
inline const std::string& Field(const SCsvTable& table, const std::vector<std::string>& row, const std::string& column)
{
    return row.at(size_t(table.Column(column)));
}

struct SSourcePlace {
    double latitude = 0;
    double longitude = 0;
};

// Positions by identifier from a source's columns; the first row of an
// identifier wins.
inline std::map<std::string, SSourcePlace> SourcePlaces(const std::string& relative, const std::string& identColumn,
                                                        const std::string& latitudeColumn,
                                                        const std::string& longitudeColumn)
{
    const SCsvTable table = ReadDataSetSource(relative);
    std::map<std::string, SSourcePlace> places;
    for (const auto& row : table.rows)
        places.emplace(Field(table, row, identColumn), SSourcePlace{std::stod(Field(table, row, latitudeColumn)),
                                                                   std::stod(Field(table, row, longitudeColumn))});
    return places;
}

inline const char* const kAirportBaseSource = "faa-nasr-csv-2026-01-22/APT_BASE_subset_3char_ids.csv";
inline const char* const kNavaidSource = "faa-nasr-csv-2026-01-22/NAV_BASE.csv";
inline const char* const kPositionSource = "faa-nasr-positions-2025-spring/positions.csv";
