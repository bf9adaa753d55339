#pragma once
// The fields of the user waypoint dialog as the pilot types them: the
// position in hemisphere, whole degrees and minutes, the variation as "E5" or
// "W17". Read from a user waypoint, checked, and written back.

#include "ChartPoint.h"

#include <optional>
#include <string>

class CUserWaypoint;

class CUserWaypointFields {
public:
    // Control ids of the dialog's fields.
    enum {
        kLatitudeHemisphereId = 1259,
        kLatitudeDegreesId = 1260,
        kLatitudeMinutesId = 1261,
        kLongitudeHemisphereId = 1262,
        kLongitudeDegreesId = 1263,
        kLongitudeMinutesId = 1264,
        kIdentId = 1265,
        kNameId = 1266,
        kElevationId = 1267,
        kVariationId = 1268,
        kRunwayLengthId = 1269,
        kFrequencyId = 1270,
        kCommentsId = 1271,
    };
    struct SRefusal {
        int controlId;
        const char* message;
    };

    CUserWaypointFields() = default;
    explicit CUserWaypointFields(const CUserWaypoint& point);

    // The first field that is not acceptable, or none. Turns both hemispheres
    // to upper case as it goes.
    std::optional<SRefusal> Validate();
    void UpperCaseHemispheres();
    // From the fields as they stand; hemispheres of either case.
    CChartPoint GetPosition() const;
    // The variation typed, east positive: a leading "W" or "w" is west, text
    // shorter than two characters is 0.
    int GetTypedVariation() const;
    // A variation no place on earth has (more than 180 degrees) is refused.
    static constexpr long kMostVariationDeg = 180;
    static std::string FormatVariation(int magVar);
    // Everything but the variation, which the caller settles.
    void WriteTo(CUserWaypoint& point, int magVar) const;

    std::string name;
    std::string ident;
    std::string latitudeHemisphere = "N";
    int latitudeDegrees = 0;
    double latitudeMinutes = 0;
    std::string longitudeHemisphere = "W";
    int longitudeDegrees = 0;
    double longitudeMinutes = 0;
    int elevationFt = 0;
    std::string variation = "E0";
    int runwayLengthFt = 0;
    double frequency = 0;
    std::string comments;

private:
    // The variation typed as a long, not yet cut to an int's range.
    long TypedVariationDegrees() const;
};
