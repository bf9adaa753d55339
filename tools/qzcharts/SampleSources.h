#pragma once
// What the sample charts are drawn from: the airports, VORs and fixes of the
// Washington data set in data/, and the surveyed runway ends of the
// OurAirports runway table in tools/sources.

#include "ChartPoint.h"

#include <string>
#include <vector>

struct SSamplePoint {
    std::string ident;
    std::string name;
    CChartPoint position;
    int elevationFt = 0;
    int magVar = 0;
};

struct SSampleRunway {
    std::string ends;   // "16L/34R"
    int lengthFt = 0;
    CChartPoint low;
    CChartPoint high;
};

struct SSampleAirport {
    SSamplePoint point;
    std::string city;
    std::vector<SSampleRunway> runways;
};

struct SSampleSources {
    std::vector<SSampleAirport> airports;
    std::vector<SSamplePoint> vors;
    std::vector<SSamplePoint> fixes;
};

struct SSampleAirportName {
    std::string ident;   // ICAO
    std::string city;
};

// The airports named with their runways, and the VORs and fixes inside the
// box around them. False, with the reason, when a file is missing or an
// airport is not in the data set.
bool ReadSampleSources(const std::string& dataRoot, const std::string& runwayTable,
                       const std::vector<SSampleAirportName>& airportNames, double west, double east, double north,
                       double south, SSampleSources& sources, std::string& error);
