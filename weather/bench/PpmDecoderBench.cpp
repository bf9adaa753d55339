// PPM decoding speed over the stored product-like payloads: 120 kB of
// report text coded at order 12 in 1 MB (the model restarts twice) and at
// order 16 (it cuts off its oldest contexts). Throughput counts output bytes.

#include "PpmDecoder.h"
#include "QzPaths.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kReportBytes = 120000;

std::vector<unsigned char> ReadData(const std::string& name)
{
    std::ifstream in(std::string(qz::TestDataDir()) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DecodeFile(benchmark::State& state, const char* name)
{
    const std::vector<unsigned char> source = ReadData(name);
    std::vector<unsigned char> out(kReportBytes);
    for (auto _ : state) {
        std::size_t size = out.size();
        if (PpmDecode(out.data(), size, source.data(), source.size()) != kPpmOk || size != kReportBytes) {
            state.SkipWithError("payload does not decode");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kReportBytes));
}

void BM_PpmDecodeOrder12Restart(benchmark::State& state)
{
    DecodeFile(state, "ppm-reports-o12-restart.ppm");
}
BENCHMARK(BM_PpmDecodeOrder12Restart)->Unit(benchmark::kMillisecond);

void BM_PpmDecodeOrder16Cutoff(benchmark::State& state)
{
    DecodeFile(state, "ppm-reports-o16-cutoff.ppm");
}
BENCHMARK(BM_PpmDecodeOrder16Cutoff)->Unit(benchmark::kMillisecond);

} // namespace
