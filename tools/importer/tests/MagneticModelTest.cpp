// The declination of the World Magnetic Model 2025 agrees with the whole
// degrees the FAA gives navaids whose variation it set in 2025.

#include "MagneticModel.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(MagneticModel, DeclinationAtKnownPlaces)
{
    CMagneticModel model;
    std::string error;
    ASSERT_TRUE(model.Load(std::string(qz::SourceDir()) + "/tools/sources/wmm2025/WMM2025.COF", error)) << error;
    struct SCase {
        const char* place;
        double latitude, longitude, east;
    };
    for (const SCase& c : {SCase{"GEG", 47.56494583, -117.62688583, 14},
                           SCase{"ES", 45.72273002, -87.22483744, -5}, SCase{"HW", 39.35344241, -83.87579225, -7},
                           SCase{"CW", 30.30663672, -93.19619697, 0}, SCase{"CDO", 18.43415833, -69.66734166, -12}})
        EXPECT_NEAR(model.Declination(c.latitude, c.longitude, 2025.5), c.east, 0.6) << c.place;
}

TEST(MagneticModel, RefusesAFileWithoutCoefficients)
{
    CMagneticModel model;
    std::string error;
    EXPECT_FALSE(model.Load(std::string(qz::SourceDir()) + "/tools/sources/dataset/dataset.xml", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
