#include "File.h"
#include "NavDataScramble.h"
#include "NavTestSupport.h"
#include "ScrambledBlockRead.h"

#include <gtest/gtest.h>

namespace {

class ScrambledBlockRead : public NavScratchTest {
protected:
    // A block of count bytes as the program holds it.
    static Bytes Plain(std::size_t count)
    {
        Bytes bytes(count);
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<unsigned char>(i * 31 + i / 977);
        return bytes;
    }
};

// Read piece by piece, a block comes out as a whole read and unscrambling
// gives it, whatever its size against the piece and the scrambling period;
// a file that ends inside it fails.
TEST_F(ScrambledBlockRead, ComesOutAsAWholeReadUnscrambled)
{
    const std::size_t piece = kScrambledPieceBytes;
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(255), std::size_t(256),
                                    std::size_t(257), piece - 1, piece, piece + 1, 3 * piece + 17}) {
        const Bytes plain = Plain(count);
        Bytes stored = Plain(count);
        ScrambleNavBlock(stored.data(), stored.size());
        stored.insert(stored.begin(), {1, 2, 3});   // the block starts past the file's start
        WriteFile("block.dat", stored);

        CFile file;
        ASSERT_TRUE(file.Open((root / "block.dat").string(), CFile::modeRead));
        file.Seek(3, CFile::begin);
        Bytes read(count);
        EXPECT_TRUE(ReadScrambledBlock(file, read.data(), count)) << count;
        EXPECT_TRUE(read == plain) << count;

        file.Seek(4, CFile::begin);
        EXPECT_EQ(ReadScrambledBlock(file, read.data(), count), count == 0) << count << " bytes from one byte on";
    }
}

} // namespace
