#include "PpmDecoder.h"

#include "PpmEncoder.h"

#include "MutationRounds.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadData(const std::string& name)
{
    std::ifstream in(std::string(qz::TestDataDir()) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes TextBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

struct SDecoded {
    int result;
    std::size_t size;
    Bytes data;
};

// Decodes into a buffer of exactly the expected size with a guard band after
// it that must stay untouched.
SDecoded Decode(const Bytes& payload, std::size_t expected)
{
    constexpr std::size_t kGuard = 64;
    Bytes buffer(expected + kGuard, 0xA5);
    std::size_t size = expected;
    const int result = PpmDecode(buffer.data(), size, payload.data(), payload.size());
    for (std::size_t i = expected; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xA5) << "written past the expected size at " << i;
    buffer.resize(std::min(size, expected));
    return {result, size, buffer};
}

// Pseudo-random bytes with a skewed distribution, so that the model keeps
// making new contexts and fills its memory quickly.
Bytes Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::geometric_distribution<int> skewed(0.05);
    Bytes out(size);
    for (auto& byte : out)
        byte = std::uint8_t(skewed(random));
    return out;
}

TEST(PpmDecoder, ChecksTheHeaderFirst)
{
    struct Case {
        Bytes payload;
        int result;
    };
    const Case cases[] = {
        {{0x49, 0x00}, kPpmShortHeader},
        {{}, kPpmShortHeader},
        {{0x48, 0x00, 0x05, 0, 0, 0, 0}, kPpmBadSignature},
        {{0x49, 0x00, 0x35, 0, 0, 0, 0}, kPpmBadMethod},
        {{0x48, 0x00, 0x35, 0, 0, 0, 0}, kPpmBadMethod},  // the method is checked before the signature
        {{0x49, 0x00, 0x20, 0, 0, 0, 0}, kPpmBadMethod},  // maximum order 1 needs an earlier model
    };
    for (const Case& c : cases) {
        std::size_t size = 10;
        Bytes out(10);
        EXPECT_EQ(PpmDecode(out.data(), size, c.payload.data(), c.payload.size()), c.result);
        EXPECT_EQ(size, 10u) << "the size is left alone when decoding never ran";
    }
}

TEST(PpmDecoder, DecodesAStreamOfAnotherEncoder)
{
    // Written by another PPMd variant I encoder (order 6, 1 MB, restart),
    // with the payload header in front.
    const Bytes payload = {0x49, 0x00, 0x05, 0x67, 0xFB, 0x83, 0x54, 0xD7, 0x35, 0x97, 0x49, 0x0B,
                           0xC9, 0x52, 0x13, 0xF6, 0x0F, 0x37, 0xED, 0x00, 0x00};
    const SDecoded decoded = Decode(payload, 24);
    EXPECT_EQ(decoded.result, kPpmOk);
    EXPECT_EQ(decoded.data, TextBytes("hello hello hello world\n"));
}

TEST(PpmDecoder, DecodesFilledModelsOfAnotherEncoder)
{
    // 120 kB of report text in 1 MB: the model restarts twice in the first
    // file and cuts off its oldest contexts three times in the second.
    const Bytes original = ReadData("ppm-reports.txt");
    for (const char* name : {"ppm-reports-o12-restart.ppm", "ppm-reports-o16-cutoff.ppm"}) {
        const SDecoded decoded = Decode(ReadData(name), original.size());
        EXPECT_EQ(decoded.result, kPpmOk) << name;
        EXPECT_TRUE(decoded.data == original) << name;
    }
}

TEST(PpmDecoder, RoundTripsEveryOrderAndMemoryMethod)
{
    const Bytes reports = ReadData("ppm-reports.txt");
    const Bytes noise = Noise(300000, 7);
    for (unsigned method = 0; method <= 2; ++method) {
        for (unsigned order : {2u, 6u, 16u}) {
            for (const Bytes* data : {&reports, &noise}) {
                SPpmEncodeOptions options;
                options.maxOrder = order;
                options.method = method;
                const SDecoded decoded = Decode(PpmEncode(*data, options), data->size());
                EXPECT_EQ(decoded.result, kPpmOk) << "method " << method << " order " << order;
                EXPECT_TRUE(decoded.data == *data) << "method " << method << " order " << order;
            }
        }
    }
}

TEST(PpmDecoder, EmptyStreamDecodesToNothing)
{
    const SDecoded decoded = Decode(PpmEncode({}, SPpmEncodeOptions{}), 0);
    EXPECT_EQ(decoded.result, kPpmOk);
    EXPECT_EQ(decoded.size, 0u);
}

TEST(PpmDecoder, InsistsOnTheExactSize)
{
    const Bytes data = Noise(100, 3);
    const Bytes payload = PpmEncode(data, SPpmEncodeOptions{});

    SDecoded decoded = Decode(payload, 100);
    EXPECT_EQ(decoded.result, kPpmOk);
    EXPECT_EQ(decoded.size, 100u);

    decoded = Decode(payload, 101);
    EXPECT_EQ(decoded.result, kPpmOutputShort);
    EXPECT_EQ(decoded.size, 100u);
    EXPECT_TRUE(decoded.data == data);

    decoded = Decode(payload, 99);
    EXPECT_EQ(decoded.result, kPpmOverflow);
    EXPECT_EQ(decoded.size, 99u);
}

TEST(PpmDecoder, ReportsInputLeftAndInputOverrun)
{
    const Bytes data = TextBytes("KSEA 121853Z 18012KT 10SM FEW045 BKN250 12/06 A3002");
    Bytes payload = PpmEncode(data, SPpmEncodeOptions{});

    Bytes trailing = payload;
    trailing.insert(trailing.end(), {0x00, 0x00});
    SDecoded decoded = Decode(trailing, data.size());
    EXPECT_EQ(decoded.result, kPpmInputLeft);
    EXPECT_EQ(decoded.size, data.size());

    payload.pop_back();
    decoded = Decode(payload, data.size());
    EXPECT_EQ(decoded.result, kPpmInputOverrun);
}

TEST(PpmDecoder, DamagedStreamsFailWithoutHarm)
{
    const Bytes data = ReadData("ppm-reports.txt");
    const Bytes sample(data.begin(), data.begin() + 4000);
    const Bytes payload = PpmEncode(sample, SPpmEncodeOptions{});
    std::mt19937 random(11);
    for (int round = 0; round < MutationRounds(300); ++round) {
        Bytes damaged = payload;
        switch (round % 3) {
        case 0:  // one byte changed
            damaged[3 + random() % (damaged.size() - 3)] ^= std::uint8_t(1 + random() % 255);
            break;
        case 1:  // cut short
            damaged.resize(3 + random() % (damaged.size() - 3));
            break;
        default:  // noise behind a valid header
            for (std::size_t i = 3; i < damaged.size(); ++i)
                damaged[i] = std::uint8_t(random());
            break;
        }
        const SDecoded decoded = Decode(damaged, sample.size());
        if (decoded.result == kPpmOk) {
            EXPECT_TRUE(decoded.data == sample) << "round " << round;
        }
    }
}

TEST(PpmDecoder, ModelMemoryIsNoLargerThanTheOutputCanFill)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than this test allows";
#endif
#endif
    // Headers naming 256 MB, decoded with far less address space than that.
    const Bytes metar = TextBytes("KSEA 121853Z 18012KT 10SM FEW045 BKN250 12/06 A3002");
    const Bytes reports = ReadData("ppm-reports.txt");
    const Bytes sample(reports.begin(), reports.begin() + 1000);
    std::vector<std::pair<Bytes, Bytes>> cases;
    for (unsigned order : {2u, 6u, 16u}) {
        for (const Bytes* data : {&metar, &sample}) {
            SPpmEncodeOptions options;
            options.maxOrder = order;
            options.memoryMb = 256;
            cases.emplace_back(*data, PpmEncode(*data, options));
        }
    }
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 160u << 20;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    std::vector<SDecoded> decoded;
    for (const auto& [data, payload] : cases)
        decoded.push_back(Decode(payload, data.size()));
    setrlimit(RLIMIT_AS, &old);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(decoded[i].result, kPpmOk) << i;
        EXPECT_TRUE(decoded[i].data == cases[i].first) << i;
    }
}

} // namespace
