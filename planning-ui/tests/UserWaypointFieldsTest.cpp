// The user waypoint dialog's fields: degrees and minutes, the variation text
// and the checks OK makes.

#include "UserWaypointFields.h"

#include "UserWaypoint.h"

#include <gtest/gtest.h>

namespace {

TEST(UserWaypointFieldsTest, APositionReadsAsHemisphereDegreesAndCutMinutes)
{
    // Minutes are cut to four decimals, not rounded: 0.123456 x 60 is 7.40736, which reads 7.4073
    // where rounding would give 7.4074. The sign moves into the hemisphere letter, so degrees and
    // minutes stay positive. Zero reads as N and W.
    const struct {
        double latitude, longitude;
        const char* latHemisphere;
        int latDegrees;
        double latMinutes;
        const char* lonHemisphere;
        int lonDegrees;
        double lonMinutes;
    } cases[] = {
        {0, 0, "N", 0, 0, "W", 0, 0},
        {47.5, -122.25, "N", 47, 30, "W", 122, 15},
        {-33.123456, 151.5, "S", 33, 7.4073, "E", 151, 30},
    };
    for (const auto& c : cases) {
        CUserWaypoint point;
        point.SetPosition(CChartPoint(c.latitude, c.longitude));
        const CUserWaypointFields fields(point);
        EXPECT_EQ(fields.latitudeHemisphere, c.latHemisphere) << c.latitude;
        EXPECT_EQ(fields.latitudeDegrees, c.latDegrees) << c.latitude;
        EXPECT_DOUBLE_EQ(fields.latitudeMinutes, c.latMinutes) << c.latitude;
        EXPECT_EQ(fields.longitudeHemisphere, c.lonHemisphere) << c.longitude;
        EXPECT_EQ(fields.longitudeDegrees, c.lonDegrees) << c.longitude;
        EXPECT_DOUBLE_EQ(fields.longitudeMinutes, c.lonMinutes) << c.longitude;
        // The variation was never set on the point, and zero is written with an E.
        EXPECT_EQ(fields.variation, "E0");
    }
}

TEST(UserWaypointFieldsTest, TheVariationReadsWestFromEitherCase)
{
    // A leading W in either case makes the number negative; another letter, even X, leaves it
    // positive. A letter without digits, or no text at all, counts as zero.
    const struct {
        const char* text;
        int magVar;
    } cases[] = {{"W17", -17}, {"w5", -5}, {"E16", 16}, {"X3", 3}, {"W", 0}, {"", 0}};
    // One object serves all rows, so each result has to come from the current text and not from an
    // earlier one.
    CUserWaypointFields fields;
    for (const auto& c : cases) {
        fields.variation = c.text;
        EXPECT_EQ(fields.GetTypedVariation(), c.magVar) << c.text;
    }
    // The sign becomes the letter: -17 is written W17, never E-17.
    EXPECT_EQ(CUserWaypointFields::FormatVariation(-17), "W17");
    EXPECT_EQ(CUserWaypointFields::FormatVariation(0), "E0");
}

TEST(UserWaypointFieldsTest, OkRefusesTheFirstBadFieldAndKeepsPointsOnTheGlobe)
{
    // Builds fields that pass each check, so a case below fails for its own change. The
    // hemispheres are in lower case on purpose, to show that validation accepts them.
    const auto valid = [] {
        CUserWaypointFields fields;
        fields.name = "Home strip";
        fields.ident = "HOME";
        fields.latitudeHemisphere = "s";
        fields.latitudeDegrees = 47;
        fields.longitudeHemisphere = "w";
        fields.longitudeDegrees = 122;
        return fields;
    };
    CUserWaypointFields fields = valid();
    // An empty result means accepted. The call also writes to the fields: the hemisphere letters
    // are capitals afterwards.
    EXPECT_FALSE(fields.Validate());
    EXPECT_EQ(fields.latitudeHemisphere, "S");
    EXPECT_EQ(fields.longitudeHemisphere, "W");
    // South and west turn the sign negative; the minutes were left at their default, so the
    // position is whole degrees.
    EXPECT_DOUBLE_EQ(fields.GetPosition().GetLatitude(), -47);
    EXPECT_DOUBLE_EQ(fields.GetPosition().GetLongitude(), -122);

    // Each row spoils valid fields and names the control that must be reported. The first clears
    // both name and identifier, and the name wins because it is checked first. At 90 degrees 30
    // minutes each number is within its own range but the sum lies past the pole, so the minutes
    // are blamed. 4294967297 is 2^32 + 1 and would wrap to a harmless 1 in 32 bits; the
    // twenty-digit texts do not fit in 64 bits either. Both must be refused, not wrapped.
    const struct {
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*spoil)(CUserWaypointFields&);
        int controlId;
    } cases[] = {
        {[](CUserWaypointFields& f) { f.name.clear(); f.ident.clear(); }, CUserWaypointFields::kNameId},
        {[](CUserWaypointFields& f) { f.ident.clear(); }, CUserWaypointFields::kIdentId},
        {[](CUserWaypointFields& f) { f.latitudeHemisphere = "E"; }, CUserWaypointFields::kLatitudeHemisphereId},
        {[](CUserWaypointFields& f) { f.latitudeDegrees = 91; }, CUserWaypointFields::kLatitudeDegreesId},
        {[](CUserWaypointFields& f) { f.latitudeMinutes = 60.5; }, CUserWaypointFields::kLatitudeMinutesId},
        {[](CUserWaypointFields& f) { f.latitudeDegrees = 90; f.latitudeMinutes = 30; },
         CUserWaypointFields::kLatitudeMinutesId},
        {[](CUserWaypointFields& f) { f.longitudeHemisphere = "N"; }, CUserWaypointFields::kLongitudeHemisphereId},
        {[](CUserWaypointFields& f) { f.longitudeDegrees = -1; }, CUserWaypointFields::kLongitudeDegreesId},
        {[](CUserWaypointFields& f) { f.longitudeDegrees = 180; f.longitudeMinutes = 59; },
         CUserWaypointFields::kLongitudeMinutesId},
        {[](CUserWaypointFields& f) { f.runwayLengthFt = 20001; }, CUserWaypointFields::kRunwayLengthId},
        {[](CUserWaypointFields& f) { f.variation = "W181"; }, CUserWaypointFields::kVariationId},
        {[](CUserWaypointFields& f) { f.variation = "E4294967297"; }, CUserWaypointFields::kVariationId},
        {[](CUserWaypointFields& f) { f.variation = "W99999999999999999999"; }, CUserWaypointFields::kVariationId},
        {[](CUserWaypointFields& f) { f.variation = "W-99999999999999999999"; }, CUserWaypointFields::kVariationId},
        {[](CUserWaypointFields& f) { f.variation = "E-99999999999999999999"; }, CUserWaypointFields::kVariationId},
    };
    for (const auto& c : cases) {
        // Starts afresh for each row, so that an earlier row's damage is not the first fault
        // found.
        fields = valid();
        c.spoil(fields);
        const auto refusal = fields.Validate();
        // Stops the test here when nothing was refused, because the next line reads through the
        // result.
        ASSERT_TRUE(refusal) << c.controlId;
        EXPECT_EQ(refusal->controlId, c.controlId) << refusal->message;
    }
    // The limits themselves are allowed: 90 and 180 degrees with no minutes pass, and so does
    // E180, where W181 above is refused.
    fields = valid();
    fields.latitudeDegrees = 90;
    fields.longitudeDegrees = 180;
    fields.variation = "E180";
    EXPECT_FALSE(fields.Validate()) << "the pole and the 180th meridian themselves";
}

} // namespace
