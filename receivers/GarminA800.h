#pragma once
// Position, velocity and time protocol: the record the device streams once a
// second after the start-PVT command.

#include "GarminA000.h"
#include "GarminApplicationLayer.h"

#include <cstdint>

struct SGarminD800 {
    static constexpr int kRecordBytes = 64;

    // Fix values.
    enum { kUnusable = 0, kInvalid = 1, k2D = 2, k3D = 3, k2DDifferential = 4, k3DDifferential = 5 };

    float altitudeM = 0;        // above the WGS 84 ellipsoid
    float epeM = 0;             // estimated position errors
    float ephM = 0;
    float epvM = 0;
    std::int16_t fix = 0;
    double towSeconds = 0;      // time of week
    double latitudeRad = 0;
    double longitudeRad = 0;
    float eastMps = 0;          // velocity
    float northMps = 0;
    float upMps = 0;
    float mslHeightM = 0;       // mean sea level above the ellipsoid
    std::int16_t leapSeconds = 0;
    std::int32_t weekNumberDays = 0;
};

class CGarminA800 : public CGarminApplicationLayer, public SGarminD800 {
public:
    // The device's product data decides the fix correction below.
    explicit CGarminA800(const SGarminProductData& product);

    // Decodes the record of a packet of the expected id, then corrects the fix
    // of the firmware that reports it one too high. Another id, or data not
    // exactly one record long, is refused: false, and nothing changes.
    bool ReadPacket(int expectedId, const CGarminDataPacket& packet);

private:
    bool ReportsFixOneTooHigh() const;

    SGarminProductData m_product;
};
