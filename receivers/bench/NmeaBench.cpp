// The whole NMEA path, from the bytes of the serial port to the snapshot:
// line assembly, sentence parsing and the snapshot's update, over a recorded
// flight of a multi-constellation receiver. The flight is recreated here in
// memory, one second of sentences at a time as such a receiver sends them.

#include "NmeaLineAssembler.h"
#include "NmeaReceiver.h"
#include "ReceiverPort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Half an hour at one fix a second.
constexpr int kSeconds = 1800;

std::string Framed(const std::string& body)
{
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return "$" + body + tail;
}

std::string Angle(double value, int degreeDigits, char positive, char negative)
{
    const double magnitude = std::fabs(value);
    const int degrees = static_cast<int>(magnitude);
    char text[32];
    std::snprintf(text, sizeof text, "%0*d%07.4f,%c", degreeDigits, degrees, (magnitude - degrees) * 60.0,
                  value < 0 ? negative : positive);
    return text;
}

// A GSV series of count satellites numbered from firstPrn.
std::string Satellites(const char* talker, int firstPrn, int count, int second)
{
    std::string series;
    const int messages = (count + 3) / 4;
    for (int m = 0; m < messages; ++m) {
        char body[96];
        int used = std::snprintf(body, sizeof body, "%sGSV,%d,%d,%02d", talker, messages, m + 1, count);
        for (int i = m * 4; i < std::min(count, m * 4 + 4); ++i)
            used += std::snprintf(body + used, sizeof body - used, ",%02d,%02d,%03d,%02d", firstPrn + i,
                                  (15 + 7 * i) % 90, (40 * i + second / 60) % 360, 30 + (i * 3 + second) % 20);
        series += Framed(body);
    }
    return series;
}

// Climb out to the north-east, cruise, and descend, 110 kt over the ground.
std::string RecordedFlight()
{
    std::string flight;
    for (int s = 0; s < kSeconds; ++s) {
        const double lat = 47.45 + s * 0.0005;
        const double lng = -122.30 + s * 0.0003;
        const double altitudeM = std::min({150.0 + s * 2.5, 2300.0, 150.0 + (kSeconds - s) * 2.5});
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d%02d.00", 17 + s / 3600, s / 60 % 60, s % 60);
        const std::string position = Angle(lat, 2, 'N', 'S') + "," + Angle(lng, 3, 'E', 'W');
        char body[96];
        std::snprintf(body, sizeof body, "GNRMC,%s,A,%s,110.2,031.5,131226,15.4,E,A", time, position.c_str());
        flight += Framed(body);
        std::snprintf(body, sizeof body, "GNVTG,031.5,T,016.1,M,110.2,N,204.1,K,A");
        flight += Framed(body);
        std::snprintf(body, sizeof body, "GNGGA,%s,%s,1,12,0.8,%.1f,M,-17.2,M,,", time, position.c_str(), altitudeM);
        flight += Framed(body);
        flight += Framed("GNGSA,A,3,02,05,07,09,13,15,20,30,,,,,1.4,0.8,1.1,1");
        flight += Framed("GNGSA,A,3,65,66,72,81,82,,,,,,,,1.4,0.8,1.1,2");
        flight += Satellites("GP", 2, 10, s);
        flight += Satellites("GL", 65, 7, s);
        std::snprintf(body, sizeof body, "GNGLL,%s,%s,A,A", position.c_str(), time);
        flight += Framed(body);
    }
    return flight;
}

const std::string& Flight()
{
    static const std::string flight = RecordedFlight();
    return flight;
}

// The port's reads, each at most kReadBytes; the status text is asked for
// once a second, as the status window does.
void BM_NmeaFlight(benchmark::State& state)
{
    const std::string& flight = Flight();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(flight.data());
    const long long sentences = std::count(flight.begin(), flight.end(), '$');
    CNmeaReceiver receiver(SComSettings{"/nonexistent/gps", 4800, 8, 0, 0});
    for (auto _ : state) {
        CNmeaLineAssembler assembler;
        std::string sentence;
        size_t statusBytes = 0;
        for (size_t at = 0; at < flight.size(); at += CReceiverPort::kReadBytes) {
            assembler.Append(bytes + at, std::min(CReceiverPort::kReadBytes, flight.size() - at));
            while (assembler.Next(sentence)) {
                receiver.ProcessSentence(sentence);
                if (sentence.compare(3, 3, "RMC") == 0)
                    statusBytes += receiver.GetStatusText().size();
            }
        }
        benchmark::DoNotOptimize(statusBytes);
    }
    state.SetItemsProcessed(state.iterations() * sentences);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(flight.size()));
    state.counters["sentences"] = static_cast<double>(sentences);
}
BENCHMARK(BM_NmeaFlight)->Unit(benchmark::kMillisecond);

} // namespace
