// The chart catalogues: the ones the program ships, and what a line the
// program cannot keep becomes.

#include "DataFileLog.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool OffersALoop(const CWeatherFileList& charts)
{
    for (int i = 0; i < charts.GetSize(); ++i) {
        if (charts.GetChart(i)->GetCode().rfind("xnx", 0) == 0)
            return true;
    }
    return false;
}

class WeatherCatalogue : public ScratchFolderTest {};

} // namespace

// Every line of every shipped catalogue is a chart the pilot can tick, and
// the contiguous-48 regions offer radar and satellite loops, so the Loop box
// and the seven older frames can be asked for.
TEST_F(WeatherCatalogue, ShippedCataloguesKeepEveryChartAndOfferTheLoops)
{
    const std::string data = std::string(qz::SourceDir()) + "/data/";
    struct Region {
        int graphicType;
        bool loops;
    };
    for (const Region region : {Region{12, true}, Region{13, true}, Region{14, false}, Region{15, false},
                                Region{16, false}, Region{22, false}}) {
        CBadDataFileRecorder problems;
        CWeatherFileList charts;
        charts.LoadCatalog(region.graphicType, data);
        EXPECT_GT(charts.GetSize(), 0) << region.graphicType;
        EXPECT_EQ(problems.GetProblems(), std::vector<std::string>()) << region.graphicType;
        if (region.loops) {
            EXPECT_TRUE(OffersALoop(charts)) << region.graphicType;
        }
    }
}

// A chart whose code cannot name its element in a stored request is left
// out, and the log says which line and why; the lines around it stay.
TEST_F(WeatherCatalogue, AChartWhoseCodeCannotBeKeptIsLeftOutAndLogged)
{
    const std::filesystem::path graphics = root / "Services" / "DUATS" / "Graphics";
    std::filesystem::create_directories(graphics);
    std::ofstream(graphics / "MapsR.txt") << "sat00\\1\\Infrared satellite\n"
                                             "3hr00\\2\\Three-hour radar\n"
                                             "xnxnex00\\3\\NEXRAD loop\n";
    CBadDataFileRecorder problems;
    CWeatherFileList charts;
    charts.LoadCatalog(13, FolderAt(""));
    ASSERT_EQ(charts.GetSize(), 2);
    EXPECT_EQ(charts.GetChart(0)->GetCode(), "sat00");
    EXPECT_EQ(charts.GetChart(1)->GetCode(), "xnxnex00");
    ASSERT_EQ(problems.GetProblems().size(), 1u);
    const std::string& problem = problems.GetProblems()[0];
    EXPECT_NE(problem.find("MapsR.txt"), std::string::npos) << problem;
    EXPECT_NE(problem.find("line 2"), std::string::npos) << problem;
    EXPECT_NE(problem.find("\"3hr00\""), std::string::npos) << problem;
    EXPECT_NE(problem.find("Three-hour radar"), std::string::npos) << problem;
}
