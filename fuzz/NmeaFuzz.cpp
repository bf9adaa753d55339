// A serial GPS stream: cut into sentences, each read through every sentence
// type the receiver knows and handed to the receiver itself.

#include "FuzzInput.h"
#include "NmeaGGA.h"
#include "NmeaGLL.h"
#include "NmeaGSA.h"
#include "NmeaGSV.h"
#include "NmeaLineAssembler.h"
#include "NmeaRMC.h"
#include "NmeaReceiver.h"
#include "NmeaVTG.h"
#include "ReceiverPort.h"

#include <algorithm>

namespace {

// Sums keep the reads from being optimised away.
volatile double g_sink;

void ReadEverything(const std::string& text)
{
    const CNmeaSentence sentence(text);
    double sum = double(sentence.GetTalker().size() + sentence.GetType().size() + sentence.IsValidSentence());
    const CNmeaRMC rmc(sentence);
    sum += rmc.GetTime() + rmc.GetLatitude() + rmc.GetLongitude() + rmc.GetSpeedKnots() + rmc.GetCourse()
        + rmc.GetMagneticVariation();
    const CNmeaGGA gga(sentence);
    sum += gga.GetTime() + gga.GetFixQuality() + gga.GetSatellitesUsed() + gga.GetHDOP() + gga.GetAltitude();
    const CNmeaGLL gll(sentence);
    sum += gll.GetTime() + gll.GetLatitude() + gll.GetLongitude();
    const CNmeaVTG vtg(sentence);
    sum += vtg.GetTrueTrack() + vtg.GetMagneticTrack() + vtg.GetSpeedKnots() + vtg.GetSpeedKmh();
    const CNmeaGSA gsa(sentence);
    sum += gsa.GetMode() + gsa.GetFixType() + gsa.GetPDOP() + gsa.GetHDOP() + gsa.GetVDOP();
    for (int i = -1; i <= 12; ++i)
        sum += gsa.GetSatelliteId(i);
    const CNmeaGSV gsv(sentence);
    sum += gsv.GetMessageCount() + gsv.GetMessageNumber() + gsv.GetSatellitesInView();
    for (int i = -1; i <= 4; ++i)
        sum += gsv.GetPRN(i) + gsv.GetElevation(i) + gsv.GetAzimuth(i) + gsv.GetSNR(i);
    g_sink = sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No port opens at this path, so the receiver runs no thread of its own.
    static CNmeaReceiver receiver(SComSettings{"/nonexistent/gps", 4800, 8, 0, 0});
    CNmeaLineAssembler assembler;
    // Reads of varying size, as a port delivers them.
    for (std::size_t at = 0, step = 1; at < size; at += step, step = step % CReceiverPort::kReadBytes + 7) {
        assembler.Append(data + at, std::min(step, size - at));
        std::string sentence;
        while (assembler.Next(sentence)) {
            ReadEverything(sentence);
            receiver.ProcessSentence(sentence);
        }
    }
    ReadEverything(FuzzText(data, size));
    return 0;
}
