/*
 * Builds each typed reader from one parsed sentence, whatever that sentence's type, and adds up
 * what the getters return. A reader refuses a sentence of another type and answers 0, so a single
 * call exercises both the accepting and the refusing path.
 */
#include "NmeaFieldSum.h"

#include "NmeaGGA.h"
#include "NmeaGLL.h"
#include "NmeaGSA.h"
#include "NmeaGSV.h"
#include "NmeaRMC.h"
#include "NmeaVTG.h"

double SumEveryNmeaField(const CNmeaSentence& sentence)
{
    double sum = double(sentence.GetTalker().size() + sentence.GetType().size() + sentence.IsValidSentence());
    const CNmeaRMC rmc(sentence);
    sum += rmc.GetTime() + rmc.IsStatusValid() + rmc.GetLatitude() + rmc.GetLongitude() + rmc.GetSpeedKnots()
        + rmc.GetCourse() + rmc.GetMagneticVariation();
    const CNmeaGGA gga(sentence);
    sum += gga.GetTime() + gga.GetFixQuality() + gga.GetSatellitesUsed() + gga.GetLatitude() + gga.GetLongitude()
        + gga.GetHDOP() + gga.GetAltitude();
    const CNmeaGLL gll(sentence);
    sum += gll.GetTime() + gll.IsStatusValid() + gll.GetLatitude() + gll.GetLongitude();
    const CNmeaVTG vtg(sentence);
    sum += vtg.GetTrueTrack() + vtg.GetMagneticTrack() + vtg.GetSpeedKnots() + vtg.GetSpeedKmh();
    const CNmeaGSA gsa(sentence);
    sum += gsa.GetMode() + gsa.GetFixType() + gsa.GetPDOP() + gsa.GetHDOP() + gsa.GetVDOP();
    // The twelve satellite positions are 0 to 11, so -1 and 12 step just outside both ends on
    // purpose.
    for (int i = -1; i <= 12; ++i)
        sum += gsa.GetSatelliteId(i);
    const CNmeaGSV gsv(sentence);
    sum += gsv.GetMessageCount() + gsv.GetMessageNumber() + gsv.GetSatellitesInView();
    // The same overreach for the four satellites of a message, 0 to 3.
    for (int i = -1; i <= 4; ++i)
        sum += gsv.GetPRN(i) + gsv.GetElevation(i) + gsv.GetAzimuth(i) + gsv.GetSNR(i);
    return sum;
}
