#pragma once
// One NEXRAD radar image of a weather-graphics download: a regional mosaic
// PNG whose name begins with its region code, placed on the map in the
// region's rectangle. The images lie in "WeatherCharts\<download time>\"
// under the data root.

#include "ChartRect.h"
#include "CoreObject.h"

#include <cstdint>
#include <string>

class CGDImage;

// One row of the region table: a code of up to 11 characters, the region's
// edges in degrees and its kind (0 radar, 1 the second product drawn over
// the same regions). A row with an empty code ends the table.
struct SNexradRegion {
    char code[12];
    double west;
    double north;
    double east;
    double south;
    std::int32_t kind;
};

// The region table, ended by its empty row.
const SNexradRegion* GetNexradRegions();

class CNexradFile : public CCoreObject {
public:
    // root is the data root, subFolder the download's folder below
    // "WeatherCharts\", fileName the image's name in lower case. The region
    // is that of the first table row whose code equals the name's first 8
    // characters; an empty rectangle and kind 0 when none does.
    CNexradFile(const std::string& root, const std::string& subFolder, const std::string& fileName);

    // The image read anew from its file, owned by the caller: without its
    // frame and legend strips and with its background made transparent, so
    // the map shows through. A file that is not a PNG, or a picture of at
    // most 10 pixels a side, comes back as read (a 10 x 10 blank for a non
    // PNG); null, with a log line, when the file cannot be read at all.
    CGDImage* LoadImage() const;

    std::string GetPath() const;
    // root + "WeatherCharts\" + subFolder, with a separator after each part.
    static std::string GetFolderPath(const std::string& root, const std::string& subFolder);
    const std::string& GetFileName() const { return m_strFileName; }
    const std::string& GetSubFolder() const { return m_strSubFolder; }
    const CChartRect& GetRect() const { return m_rect; }
    std::int32_t GetKind() const { return m_nKind; }

private:
    std::string m_strRoot;
    std::string m_strSubFolder;
    std::string m_strFileName;
    CChartRect m_rect;
    std::int32_t m_nKind = 0;
};
