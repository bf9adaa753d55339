// METAR decoding speed over a corpus of varied reports generated from
// templates with a fixed seed: each report is split into groups and decoded,
// as the list does for every report it keeps.

#include "Metar.h"
#include "Token.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> MakeCorpus(int count)
{
    const char* stations[] = {"KSFO", "KOAK", "KXYZ", "KDEN", "KORD", "PANC", "EGLL", "CYVR", "KO69", "KJFK"};
    const char* modifiers[] = {"", "AUTO ", "COR ", ""};
    const char* visibilities[] = {"10SM", "P6SM", "1 1/2SM", "1/2SM", "M1/4SM", "3SM", "9999", "5SM", "2 1/4SM"};
    const char* weather[] = {"", "-RA ", "+TSRA BR ", "FZFG ", "-SHRA ", "VCTS ", "BR HZ ", "-SN BLSN ", "R28L/2400FT FG "};
    const char* skies[] = {"CLR", "FEW030", "SCT045 BKN080", "BKN008 OVC015", "VV002", "FEW020 SCT100 OVC250",
                           "SKC", "OVC004"};
    const char* remarks[] = {"RMK AO2", "RMK AO2 SLP123 T10221039", "", "RMK AO1 PK WND 28045/1715", "NOSIG"};
    std::mt19937 random(1234);
    auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };

    std::vector<std::string> corpus;
    char buffer[256];
    for (int i = 0; i < count; ++i) {
        const int direction = int(random() % 36) * 10;
        const int speed = int(random() % 40);
        char wind[32];
        if (random() % 8 == 0)
            std::snprintf(wind, sizeof wind, "VRB%02dKT", speed % 7);
        else if (random() % 4 == 0)
            std::snprintf(wind, sizeof wind, "%03d%02dG%02dKT", direction, speed, speed + 10);
        else
            std::snprintf(wind, sizeof wind, "%03d%02dKT", direction, speed);
        const int temperature = int(random() % 50) - 20;
        const int dewPoint = temperature - int(random() % 10);
        char temps[16];
        std::snprintf(temps, sizeof temps, "%s%02d/%s%02d", temperature < 0 ? "M" : "", std::abs(temperature),
                      dewPoint < 0 ? "M" : "", std::abs(dewPoint));
        std::snprintf(buffer, sizeof buffer, "%s %s %02d%02d%02dZ %s%s %s %s%s %s A%04d %s",
                      random() % 5 ? "METAR" : "SPECI", pick(stations), int(random() % 28) + 1, int(random() % 24),
                      int(random() % 60), pick(modifiers), wind, pick(visibilities), pick(weather), pick(skies),
                      temps, 2900 + int(random() % 150), pick(remarks));
        corpus.emplace_back(buffer);
    }
    return corpus;
}

void DecodeMetars(benchmark::State& state)
{
    const std::vector<std::string> corpus = MakeCorpus(2000);
    CMetar metar("KXYZ", nullptr);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& text = corpus[next];
        metar.Decode(CTokenList(text, ' '), text, false);
        benchmark::DoNotOptimize(metar.m_nFlightCategory);
        next = next + 1 == corpus.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecodeMetars);

} // namespace
