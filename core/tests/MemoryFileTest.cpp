#include "MemoryFile.h"

#include "MD5Digest.h"

#include "ScratchFolder.h"

#include <bzlib.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::string Md5Bytes(const std::string& bytes)
{
    CMD5Digest md5;
    md5.Update(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    md5.Final();
    return std::string(reinterpret_cast<const char*>(md5.GetDigest()), 16);
}

std::uint32_t Int32At(const std::string& bytes, size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::string RandomBytes(size_t count)
{
    std::mt19937 random(12345);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

class MemoryFileTest : public ScratchFolderTest {
protected:
    // Saves 7, "abc" and -1 and gives the packed file's bytes.
    std::string SaveSample()
    {
        CMemoryFile out(200000);
        out.WriteInt(7);
        EXPECT_EQ(out.WriteString("abc"), 11);
        out.WriteLong(-1);
        EXPECT_TRUE(out.Save(At("subdata.dat")));
        return ReadWholeFile(At("subdata.dat"));
    }
};

TEST_F(MemoryFileTest, RecordsRoundTripThroughThePackedForm)
{
    const std::string file = SaveSample();

    CMemoryFile in(200000);
    ASSERT_TRUE(in.Load(At("subdata.dat")));
    std::int32_t first = 0, last = 0;
    std::string text;
    in.ReadInt(first);
    in.ReadString(text);
    in.ReadLong(last);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(last, -1);
    EXPECT_EQ(in.GetCursor(), 15);

    // Layout: version, digest of the plain bytes, digest of the bzip2 stream,
    // its length, then the stream with every byte scrambled by one constant.
    const std::string plain("\x07\0\0\0\x03\0\0\0abc\xff\xff\xff\xff", 15);
    std::vector<char> stream(1000);
    unsigned streamLength = 1000;
    ASSERT_EQ(BZ2_bzBuffToBuffCompress(stream.data(), &streamLength, const_cast<char*>(plain.data()), 15, 9, 0, 0),
              BZ_OK);
    ASSERT_EQ(file.size(), 40 + streamLength);
    EXPECT_EQ(Int32At(file, 0), 1u);
    EXPECT_EQ(file.substr(4, 16), Md5Bytes(plain));
    EXPECT_EQ(file.substr(20, 16), Md5Bytes(std::string(stream.data(), streamLength)));
    EXPECT_EQ(Int32At(file, 36), streamLength);
    const unsigned char scramble = static_cast<unsigned char>(file[40] ^ stream[0]);
    for (unsigned i = 0; i < streamLength; ++i)
        ASSERT_EQ(static_cast<unsigned char>(file[40 + i] ^ stream[i]), scramble) << "byte " << i;
}

TEST_F(MemoryFileTest, RefusesDamagedFilesAndKeepsTheBuffer)
{
    const std::string good = SaveSample();
    auto changed = [&](size_t at, char value) { std::string bad = good; bad[at] = value; return bad; };
    auto withLength = [&](std::uint32_t n) {
        std::string bad = good;
        for (int i = 0; i < 4; ++i)
            bad[36 + i] = static_cast<char>(n >> (8 * i));
        return bad;
    };
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"first packed byte flipped", changed(40, static_cast<char>(good[40] ^ 0x01))},
        {"last packed byte flipped", changed(good.size() - 1, static_cast<char>(good.back() ^ 0x80))},
        {"plain digest changed", changed(4, static_cast<char>(good[4] + 1))},
        {"packed digest changed", changed(35, static_cast<char>(good[35] + 1))},
        {"version 2", changed(0, 2)},
        {"length past the end", withLength(static_cast<std::uint32_t>(good.size()))},
        {"length too large", withLength(300000)},
        {"negative length", withLength(0xFFFFFFF0u)},
        {"length short of the stream", withLength(static_cast<std::uint32_t>(good.size() - 41))},
        {"truncated", good.substr(0, good.size() - 3)},
        {"header only", good.substr(0, 30)},
        {"empty", ""},
    };

    CMemoryFile in(200000);
    ASSERT_TRUE(in.Load(At("subdata.dat")));
    for (const Case& c : cases) {
        WriteWholeFile(At("bad.dat"), c.bytes);
        EXPECT_FALSE(in.Load(At("bad.dat"))) << c.what;
    }
    EXPECT_FALSE(in.Load(At("missing.dat")));

    std::int32_t first = 0;
    std::string text;
    in.ReadInt(first);
    in.ReadString(text);
    EXPECT_EQ(first, 7) << "refused files leave the buffer as it was";
    EXPECT_EQ(text, "abc");
}

TEST_F(MemoryFileTest, EmptyDataSavesAndLoads)
{
    CMemoryFile out(16);
    ASSERT_TRUE(out.Save(At("empty.dat")));
    EXPECT_EQ(DigestToHex(reinterpret_cast<const unsigned char*>(ReadWholeFile(At("empty.dat")).data() + 4)),
              "d41d8cd98f00b204e9800998ecf8427e");
    CMemoryFile in(200000);
    EXPECT_TRUE(in.Load(At("empty.dat")));
    std::int32_t value = 99;
    in.ReadInt(value);
    EXPECT_EQ(value, 0) << "nothing was loaded to read";
}

TEST_F(MemoryFileTest, KeepsRecordsWithinTheBufferAndTheData)
{
    unsigned char bytes[8];
    std::memset(bytes, 0xEE, sizeof bytes);
    {
        CMemoryFile wrapped(bytes, sizeof bytes);
        EXPECT_EQ(wrapped.WriteString(""), 4);
        EXPECT_EQ(wrapped.WriteString("toolong"), 4) << "a string that does not fit is not written";
        wrapped.WriteInt(5);
        EXPECT_EQ(wrapped.GetCursor(), 8);
        wrapped.WriteInt(6);
        EXPECT_EQ(wrapped.GetCursor(), 8);
        EXPECT_FALSE(wrapped.Save(At("partial.dat"))) << "an incomplete record set is not saved";
        EXPECT_FALSE(std::filesystem::exists(At("partial.dat")));
    }
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[4], 5) << "the wrapped buffer stays the caller's and holds what was written";

    // A string whose length runs past the data reads as empty, and so does all after it.
    const unsigned char record[] = {100, 0, 0, 0, 'a', 'b', 1, 0, 0, 0};
    CMemoryFile reader(const_cast<unsigned char*>(record), sizeof record);
    std::string text = "x";
    reader.ReadString(text);
    EXPECT_EQ(text, "");
    std::int32_t value = 9;
    reader.ReadInt(value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(reader.GetCursor(), 10);
}

TEST_F(MemoryFileTest, DataBeyondThePackedLimitIsNotSaved)
{
    CMemoryFile zeros(200001);
    zeros.Write(std::string(200001, '\0').data(), 200001);
    EXPECT_FALSE(zeros.Save(At("zeros.dat"))) << "more plain bytes than a loader takes";

    const std::string noise = RandomBytes(199000);
    CMemoryFile random(200000);
    random.Write(noise.data(), static_cast<std::int32_t>(noise.size()));
    EXPECT_FALSE(random.Save(At("noise.dat"))) << "bzip2 grows random bytes past the packed limit";
    EXPECT_FALSE(std::filesystem::exists(At("noise.dat")));

    // Most of the limit still works, and a smaller buffer refuses it.
    CMemoryFile fits(200000);
    fits.Write(noise.data(), 150000);
    ASSERT_TRUE(fits.Save(At("fits.dat")));
    CMemoryFile big(200000);
    EXPECT_TRUE(big.Load(At("fits.dat")));
    CMemoryFile small(1000);
    EXPECT_FALSE(small.Load(At("fits.dat")));
}

TEST_F(MemoryFileTest, DamagedFilesNeverLoad)
{
    // Changed, inserted and deleted bytes and cut ends, with a fixed seed.
    const std::string good = SaveSample();
    std::mt19937 random(11);
    CMemoryFile in(200000);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = good;
        const size_t at = random() % bytes.size();
        switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255)); break;
        case 1: bytes.insert(at, 1, static_cast<char>(random())); break;
        case 2: bytes.erase(at, 1); break;
        default: bytes.resize(at); break;
        }
        WriteWholeFile(At("bad.dat"), bytes);
        ASSERT_FALSE(in.Load(At("bad.dat"))) << "round " << round;
    }
}

} // namespace
