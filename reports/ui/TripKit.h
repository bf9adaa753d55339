#pragma once
// The trip kit: one report that gathers, leg by leg, the pages the pilot
// ticked (FAA form, flight log, overview map, strip maps, the scanned chart
// series), followed by the approach plates of the chosen airports.

#include "TripKitChoices.h"

#include <memory>
#include <string>
#include <vector>

class CDisplayMapPrefs;
class CEntireRouteList;
class CPilot;
class CPlates;
class CRasterList;
class CReportFiles;
class CWaypoint;
class IWindsAloftSource;

// What the trip kit reads of the program's installed data; each may be null.
struct STripKitSources {
    const CDisplayMapPrefs* mapSettings = nullptr;
    const CPlates* plates = nullptr;
    const CRasterList* rasters = nullptr;
};

class CTripKit {
public:
    CTripKit(const CReportFiles& files, STripKitSources sources);

    // Writes "TK<time>.pdf" and answers its path; a file that cannot be
    // written throws CFileException.
    std::string Write(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds,
                      const STripKitChoices& choices, const std::vector<std::unique_ptr<CWaypoint>>& airports);
    // Map pages of the last Write on which the map could not be drawn.
    int GetMapsNotDrawn() const { return m_nMapsNotDrawn; }
    // What the pilot is told about them; empty when every map was drawn.
    std::string MapsNotDrawnMessage() const;

    // Copies of the trip's airports, in trip order, that have plates; each
    // airport once, however often the trip passes it.
    static std::vector<std::unique_ptr<CWaypoint>> AirportsWithPlates(const CEntireRouteList& trip,
                                                                      const CPlates* plates);
    // Whether the chart series (CPDFMap's codes) is installed.
    static bool HasChartSeries(const CRasterList* rasters, int series);

private:
    const CReportFiles& m_files;
    STripKitSources m_sources;
    int m_nMapsNotDrawn = 0;
};
