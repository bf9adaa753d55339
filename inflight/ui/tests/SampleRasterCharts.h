#pragma once
// The sample data set's scanned charts (the Seattle sectional) as the
// program's chart list, for the life of the object.

#include "ChartGlobals.h"
#include "QzPaths.h"
#include "RasterList.h"

#include <string>

struct SSampleRasterCharts {
    SSampleRasterCharts()
    {
        charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
        theRasterList = &charts;
    }
    ~SSampleRasterCharts() { theRasterList = nullptr; }
    SSampleRasterCharts(const SSampleRasterCharts&) = delete;
    SSampleRasterCharts& operator=(const SSampleRasterCharts&) = delete;

    CRasterList charts;
};
