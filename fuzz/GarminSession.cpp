/*
 * Drives a protocol engine through one session: initialisation, a request for time and position,
 * then a run of position reads between start and stop. The readings land in local variables and
 * are discarded, since only the engine's handling of the replies matters.
 */
#include "GarminSession.h"

#include "ChartPoint.h"
#include "CoreTime.h"
#include "Course.h"
#include "Elevation.h"
#include "GarminProtocolEngine.h"
#include "Speed.h"

#include <stdexcept>

void RunGarminSession(CGarminProtocolEngine& device)
{
    try {
        device.Initialize();
    } catch (const std::runtime_error&) {
        // The text for the user; the session goes on with what was learnt.
    }
    CCoreTime time(0);
    CChartPoint position(0, 0);
    device.RequestTimeAndPosition(time, position);
    device.StartPvt();
    CCourse course(0, 0, CCourse::TrueCourse);
    CSpeed speed(0, CSpeed::Knots);
    CElevation altitude(0, CElevation::Feet);
    bool positionValid = false;
    bool altitudeValid = false;
    CGarminProtocolEngine::SatelliteSlots satellites{};
    // The limit of 64 ends the session even if the device never stops answering. A failed read
    // ends the loop early, and StopPvt still follows.
    for (int read = 0; read < 64; ++read) {
        if (!device.ReadPvt(time, position, course, speed, altitude, positionValid, altitudeValid, satellites))
            break;
    }
    device.StopPvt();
}
