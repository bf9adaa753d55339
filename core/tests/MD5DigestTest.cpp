#include "MD5Digest.h"

#include "ScratchFolder.h"

#include <vector>

namespace {

// The test suite of RFC 1321.
struct Sample { std::string text; const char* hex; };
const std::vector<Sample> kSuite = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Digest, MatchesTheRfcSuiteForTexts)
{
    for (const Sample& s : kSuite)
        EXPECT_EQ(MD5OfString(s.text), s.hex) << '"' << s.text << '"';
}

TEST(MD5Digest, GivesTheSameDigestWhateverTheUpdateSizes)
{
    // 1000 bytes cross many block boundaries; the pieces split them unevenly.
    std::string data;
    for (int i = 0; i < 1000; ++i)
        data += static_cast<char>(i * 7 + 3);

    CMD5Digest whole;
    whole.Update(data.data(), static_cast<std::uint32_t>(data.size()));
    whole.Final();

    for (size_t piece : {1u, 3u, 63u, 64u, 65u, 200u}) {
        CMD5Digest pieces;
        for (size_t at = 0; at < data.size(); at += piece)
            pieces.Update(data.data() + at, static_cast<std::uint32_t>(std::min(piece, data.size() - at)));
        pieces.Final();
        EXPECT_EQ(DigestToHex(pieces.GetDigest()), DigestToHex(whole.GetDigest())) << "pieces of " << piece;
    }
}

using MD5File = ScratchFolderTest;

TEST_F(MD5File, DigestsFilesAndAnswersEmptyForMissingOnes)
{
    // Sizes on both sides of the 1024-byte read chunk.
    for (const Sample& s : kSuite) {
        WriteWholeFile(At("sample"), s.text);
        EXPECT_EQ(MD5OfFile(At("sample")), s.hex) << '"' << s.text << '"';
    }
    std::string big(3000, 'q');
    WriteWholeFile(At("big"), big);
    EXPECT_EQ(MD5OfFile(At("big")), MD5OfString(big));

    EXPECT_EQ(MD5OfFile(At("no-such-file")), "");
    EXPECT_EQ(MD5OfFile(root.string()), "") << "a folder is not a file";
}

} // namespace
