// Which ground of a terrain tile set is surveyed and which only modelled,
// from the list of surveyed cells beside the tiles.

#include "ScratchFolder.h"
#include "TerrainSurvey.h"

#include <gtest/gtest.h>

namespace {

class TerrainSurveyList : public ScratchFolderTest {
protected:
    std::string TilePath() const { return At("Terr3.DAT"); }
};

} // namespace

TEST_F(TerrainSurveyList, GroundOutsideTheListedCellsIsModelled)
{
    ASSERT_TRUE(CTerrainSurvey::Write(root.string(), {{47, -123}, {48, -123}}));
    // A damaged line lists nothing: its ground is marked modelled.
    WriteWholeFile(root / CTerrainSurvey::kFileName,
                   ReadWholeFile(root / CTerrainSurvey::kFileName) + "47 -122\r\n46,-122\n45 -121 extra\n\n");
    const CTerrainSurvey survey(TilePath());
    EXPECT_TRUE(survey.IsPartlyModelled());
    const struct {
        double latitude;
        double longitude;
        bool modelled;
    } places[] = {
        {47.45, -122.31, false}, {47.0, -123.0, false}, {48.99, -122.01, false}, {48.79, -122.54, false},
        {49.2, -122.5, true},    {47.6, -121.9, false}, {46.5, -121.9, true},   {45.5, -120.5, true},
        {47.5, -117.5, true},    {-47.5, 122.5, true},
    };
    for (const auto& p : places)
        EXPECT_EQ(survey.IsModelled(p.latitude, p.longitude), p.modelled) << p.latitude << ", " << p.longitude;
}

TEST_F(TerrainSurveyList, ASetWithoutTheListIsSurveyedThroughout)
{
    const CTerrainSurvey survey(TilePath());
    EXPECT_FALSE(survey.IsPartlyModelled());
    EXPECT_FALSE(survey.IsModelled(47.5, -117.5));
    EXPECT_FALSE(CTerrainSurvey().IsModelled(0, 0));
}
