// Random and mutated device input for every parser of receiver bytes: none
// may crash or read outside its input, and what they accept must be sound.
// Seeds are fixed so a failure repeats.

#include "GarminA000.h"
#include "GarminA001.h"
#include "GarminA600.h"
#include "GarminA700.h"
#include "GarminA800.h"
#include "GarminSerialPacket.h"
#include "NmeaFieldSum.h"
#include "NmeaLineAssembler.h"
#include "NmeaReceiver.h"
#include "ReceiverPort.h"
#include "ZaonFrame.h"
#include "ZaonFrameScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kRounds = 20000;

// One random edit: change, insert or delete a byte, or cut the input short.
template <typename Sequence>
void Mutate(Sequence& input, std::mt19937& random, const std::vector<std::uint8_t>& favourites)
{
    auto byte = [&] {
        return random() % 2 ? favourites[random() % favourites.size()] : static_cast<std::uint8_t>(random());
    };
    const size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 4) {
    case 0: if (!input.empty()) input[at] = static_cast<typename Sequence::value_type>(byte()); break;
    case 1: input.insert(input.begin() + static_cast<long>(at), static_cast<typename Sequence::value_type>(byte())); break;
    case 2: if (!input.empty()) input.erase(input.begin() + static_cast<long>(at)); break;
    default: input.resize(at); break;
    }
}

double ReadEverything(const std::string& text)
{
    const CNmeaSentence sentence(text);
    if (sentence.IsValid()) {
        EXPECT_TRUE(sentence.IsValidSentence());
    }
    return SumEveryNmeaField(sentence);
}

TEST(Fuzz, NmeaSentences)
{
    const std::string seeds[] = {
        "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n",
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
        "$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n",
        "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n",
        "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n",
        "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n",
    };
    const Bytes favourites = {'$', '*', ',', '\r', '\n', '.', '-', 'N', 'A', '0', '9', 0, 0x80};
    std::mt19937 random(1);
    double sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::string text = seeds[random() % std::size(seeds)];
        for (unsigned edits = random() % 4; edits > 0; --edits)
            Mutate(text, random, favourites);
        sum += ReadEverything(text);
    }
    EXPECT_NE(sum, 0);
}

// A frame that passes its checks is the one canonical framing of its packet.
TEST(Fuzz, GarminSerialFrames)
{
    const Bytes seeds[] = {
        {0x10, 0x0A, 0x02, 0x31, 0x00, 0xC3, 0x10, 0x03},
        {0x10, 0x0A, 0x02, 0x10, 0x10, 0x01, 0xE3, 0x10, 0x03},
        {0x10, 0x0A, 0x01, 0xE5, 0x10, 0x10, 0x10, 0x03},
        {0x10, 0x22, 0x10, 0x10, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
         0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xBE, 0x10, 0x03},
    };
    const Bytes favourites = {0x10, 0x03, 0x00, 0xFF};
    std::mt19937 random(2);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        Bytes bytes = seeds[random() % std::size(seeds)];
        for (unsigned edits = random() % 3; edits > 0; --edits)
            Mutate(bytes, random, favourites);
        // An exact-size copy, so reading past the end is caught by a
        // sanitizer build.
        const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), copy.get());
        const CGarminSerialPacket received(copy.get(), static_cast<int>(bytes.size()));
        const std::unique_ptr<CGarminDataPacket> packet(received.ToDataPacket());
        ASSERT_LE(packet->GetSize(), 255);
        if (!received.IsValid())
            continue;
        ++accepted;
        const CGarminSerialPacket reframed(*packet);
        ASSERT_EQ(Bytes(reframed.GetBytes(), reframed.GetBytes() + reframed.GetByteCount()), bytes);
    }
    EXPECT_GT(accepted, 0);
}

TEST(Fuzz, GarminRecords)
{
    std::mt19937 random(3);
    SGarminProductData product;
    product.description = "eTrex";
    product.softwareVersion = 200;
    for (int round = 0; round < kRounds; ++round) {
        const int size = static_cast<int>(random() % 80);
        const auto data = std::make_unique<std::uint8_t[]>(static_cast<size_t>(size) + 1);
        for (int i = 0; i < size; ++i)
            data[static_cast<size_t>(i)] = static_cast<std::uint8_t>(random() % 3 ? random() : 0);
        const CGarminDataPacket packet(1, data.get(), size);
        CGarminA000 a000;
        CGarminA001 a001;
        CGarminA600 a600;
        CGarminA700 a700;
        CGarminA800 a800(product);
        if (a000.ReadPacket(1, packet)) {
            EXPECT_LE(a000.description.size(), 250u);
        }
        ASSERT_TRUE(a001.ReadPacket(1, packet));
        EXPECT_EQ(a001.GetEntryCount(), size / 3);
        EXPECT_EQ(a600.ReadPacket(1, packet), size == 8);
        EXPECT_EQ(a700.ReadPacket(1, packet), size == 16);
        EXPECT_EQ(a800.ReadPacket(1, packet), size == 64);
    }
}

// A serial GPS stream, mutated and cut into reads of any size: the assembly
// stays bounded, hands on only "$" .. line-feed pieces, and the receiver takes
// whatever passes their checks without harm.
TEST(Fuzz, NmeaStream)
{
    const std::string seeds[] = {
        "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n",
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
        "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n",
        "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n",
        "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n",
    };
    const Bytes favourites = {'$', '*', ',', '\r', '\n', '.', '9', 0, 0xFF};
    std::mt19937 random(4);
    CNmeaReceiver receiver(SComSettings{"/nonexistent/gps", 4800, 8, 0, 0});
    CNmeaLineAssembler assembler;
    int sentences = 0;
    for (int round = 0; round < kRounds / 10; ++round) {
        std::string stream;
        for (int i = 0; i < 8; ++i)
            stream += seeds[random() % std::size(seeds)];
        for (unsigned edits = random() % 6; edits > 0; --edits)
            Mutate(stream, random, favourites);
        for (size_t at = 0; at < stream.size();) {
            const size_t size = std::min<size_t>(1 + random() % CReceiverPort::kReadBytes, stream.size() - at);
            assembler.Append(reinterpret_cast<const std::uint8_t*>(stream.data() + at), size);
            at += size;
            std::string sentence;
            while (assembler.Next(sentence)) {
                ASSERT_EQ(sentence.front(), '$');
                ASSERT_EQ(sentence.back(), '\n');
                ASSERT_EQ(std::count(sentence.begin(), sentence.end(), '$'), 1);
                receiver.ProcessSentence(sentence);
                ++sentences;
            }
            ASSERT_LE(assembler.GetPendingSize(), CNmeaLineAssembler::kMaxPending);
        }
    }
    EXPECT_GT(sentences, 0);
    for (int slot = 0; slot < CGPSReceiver::kSatelliteSlots; ++slot)
        EXPECT_GE(receiver.GetSatellite(slot).snr, 0);
}

// Traffic frames among noise without a "$", cut into reads of any size:
// every frame is found, nothing else is taken for one, and the carried tail
// stays short.
TEST(Fuzz, ZaonFrameStream)
{
    std::mt19937 random(5);
    for (int round = 0; round < kRounds / 50; ++round) {
        std::vector<Bytes> frames;
        Bytes stream;
        for (int i = 0; i < 60; ++i) {
            // Noise never holds a "$", so only the frames can match.
            for (unsigned n = random() % 30; n > 0; --n) {
                std::uint8_t byte = static_cast<std::uint8_t>(random());
                stream.push_back(byte == '$' ? 0 : byte);
            }
            Bytes frame(kZaonFrameSize);
            frame[0] = '$';
            std::uint8_t sum = 0;
            for (size_t b = 1; b < kZaonFrameSize - 1; ++b) {
                frame[b] = static_cast<std::uint8_t>(random() % 4 ? random() : 0);
                sum = static_cast<std::uint8_t>(sum + frame[b]);
            }
            frame[kZaonFrameSize - 1] = sum;
            // Half the frames are damaged, with no other "$" than their first
            // byte, which the scan must step past without losing the next.
            if (random() % 2) {
                frame[1 + random() % (kZaonFrameSize - 1)] ^= static_cast<std::uint8_t>(1 + random() % 255);
                std::replace(frame.begin() + 1, frame.end(), std::uint8_t('$'), std::uint8_t('%'));
            }
            if (IsZaonFrame(frame.data()))
                frames.push_back(frame);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        CZaonFrameScanner scanner;
        std::vector<Bytes> found;
        for (size_t at = 0; at < stream.size();) {
            const size_t size = std::min<size_t>({1 + random() % 1100, stream.size() - at, scanner.GetFreeSize()});
            std::copy_n(stream.begin() + static_cast<long>(at), size, scanner.GetFreeSpace());
            at += size;
            scanner.Scan(size, [&](const std::uint8_t* frame) {
                ASSERT_TRUE(IsZaonFrame(frame));
                const SZaonFrame decoded = DecodeZaonFrame(frame, CRootTime());
                ASSERT_LE(decoded.targets.GetCount(), 3);
                for (int t = 0; t < decoded.targets.GetCount(); ++t) {
                    ASSERT_LE(decoded.targets.GetAt(t)->GetRange(), 25.5);
                    ASSERT_LE(decoded.targets.GetAt(t)->GetBearing(), 2550);
                }
                found.emplace_back(frame, frame + kZaonFrameSize);
            });
            ASSERT_LT(scanner.GetCarried(), kZaonFrameSize);
        }
        // The scan meets a "$" only at a frame's start (a valid frame is
        // stepped over whole), so exactly the valid frames are found.
        EXPECT_EQ(found, frames) << "round " << round;
    }
}

} // namespace
