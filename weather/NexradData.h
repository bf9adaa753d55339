#pragma once
// The NEXRAD images of one weather-graphics download, each with the region
// it covers: a snapshot of the download's folder taken when the user picks
// it. Owns its CNexradFile items.

#include "CoreList.h"

#include <string>

class CNexradFile;

class CNexradData : public CCoreList {
public:
    // Lists the files of root + "WeatherCharts\" + subFolder whose lower-case
    // names begin with "xnx" or "xnl" and end with "png". Files in folders
    // below the download's own are not its images and are passed over. A
    // missing folder gives an empty list.
    CNexradData(const std::string& root, const std::string& subFolder);
    ~CNexradData() override;
    CNexradData(const CNexradData&) = delete;
    CNexradData& operator=(const CNexradData&) = delete;

    CNexradFile* GetFile(int index) const;
};
