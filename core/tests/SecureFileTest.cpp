/*
 * Checks CSecureFile against files built byte by byte, which pins the header layout down without
 * relying on the class's own writer. Container lays out a header and its data, WriteWholeFile puts
 * them in the scratch folder, and a test then opens the file with OpenDataFile, which throws on a
 * missing file or a bad header, or with OpenReadHeader, which returns false. SeekData counts from
 * the end of the stored header length, while GetPosition counts from the start of the file. The
 * last tests run an object that reads ahead beside a plain one and expect the same results from
 * both.
 */
#include "SecureFile.h"

#include "ScratchFolder.h"

#include <filesystem>

namespace {

// Gives the four bytes lowest first, whatever the byte order of the machine running the test. The
// shift works on the unsigned value, so -22 yields its two's complement bytes EA FF FF FF.
std::string Int32(std::int32_t v)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
    return bytes;
}

// A header laid out field by field, then the data.
std::string Container(std::int32_t version, std::int32_t headerLength, const std::string& name10,
                      const std::string& data, size_t padTo = 106)
{
    // Five integers take 20 bytes, the name 10 and the two reserved blocks 60 and 16, which makes
    // the 106 of the default padTo. The headerLength argument is only stored, so a test can make
    // it disagree with the real layout.
    std::string bytes = Int32(version) + Int32(headerLength) + Int32(11) + Int32(-22) + Int32(33);
    bytes += name10;
    bytes += std::string(60, 'A');
    bytes += std::string(16, 'B');
    // Padding only ever lengthens the header: with padTo 120, 14 dashes follow the 106 bytes and
    // the data starts at 120. The max keeps a smaller padTo from cutting fields off.
    bytes.resize(std::max(bytes.size(), padTo), '-');
    return bytes + data;
}

// Reads at the current position and moves it on by one, so callers seek first. The count isn't
// checked; c starts at zero so that a read that gets nothing still returns a defined value.
char ByteAt(CSecureFile& file)
{
    char c = 0;
    file.Read(&c, 1);
    return c;
}

using SecureFile = ScratchFolderTest;

TEST_F(SecureFile, ReadsTheHeaderAndSeeksByItsStoredLength)
{
    // The explicit length 10 keeps the zero byte and the x's behind it in the name; without it the
    // string would end at NAV and every later field would shift by seven bytes.
    WriteWholeFile(At("std.dat"), Container(2, 106, std::string("NAV\0xxxxxx", 10), "0123456789abc"));
    CSecureFile file;
    ASSERT_TRUE(file.OpenDataFile(At("std.dat"), 1, CFile::modeRead));
    EXPECT_TRUE(file.IsDataFileOpen());
    EXPECT_EQ(file.GetVersion(), 2);
    EXPECT_EQ(file.GetFirstId(), 11);
    EXPECT_EQ(file.GetSecondId(), -22);
    EXPECT_EQ(file.GetThirdId(), 33);
    EXPECT_EQ(file.GetName(), "NAV") << "the name ends at its zero byte";
    EXPECT_EQ(file.GetReservedA()[59], 'A');
    EXPECT_EQ(file.GetReservedB()[0], 'B');
    file.SeekData(3);
    EXPECT_EQ(ByteAt(file), '3');

    // A longer stored header moves the data with it.
    WriteWholeFile(At("long.dat"), Container(2, 120, "          ", "0123456789abc", 120));
    CSecureFile longer;
    longer.OpenDataFile(At("long.dat"), 1, CFile::modeRead);
    EXPECT_EQ(longer.GetName(), "") << "ten blanks are no name";
    longer.SeekData(10);
    // 120 from the stored length plus 10 makes 130; a fixed header size of 106 would give 116 and
    // land in the padding.
    EXPECT_EQ(longer.GetPosition(), 130u);
    EXPECT_EQ(ByteAt(longer), 'a');

    // Readers never lock each other out.
    CSecureFile second;
    EXPECT_TRUE(second.OpenDataFile(At("long.dat"), 1, CFile::modeRead));
}

TEST_F(SecureFile, AnythingButACompleteVersionTwoHeaderReadsAsNotFound)
{
    struct Case { const char* what; std::string bytes; };
    // Each case breaks one condition. The short one keeps 50 bytes, which is the integers, the
    // name and 20 bytes of the first reserved block. The one with length 5000 has a complete
    // header, but its data would start far behind the 110 bytes the file holds.
    const Case cases[] = {
        {"version 1", Container(1, 106, "OLDNAME   ", "data")},
        {"version 3", Container(3, 106, "NEWNAME   ", "data")},
        {"ends inside the header", Container(2, 106, "SHORT     ", "").substr(0, 50)},
        {"data beyond the file", Container(2, 5000, "FAR       ", "data")},
        {"negative header length", Container(2, -8, "NEG       ", "data")},
    };
    for (const Case& c : cases) {
        WriteWholeFile(At("bad.dat"), c.bytes);
        CSecureFile file;
        try {
            file.OpenDataFile(At("bad.dat"), 1, CFile::modeRead);
            ADD_FAILURE() << c.what << " opened";
        } catch (const CFileException& e) {
            // A file that exists but has an unusable header is reported with the same cause as a
            // missing one, so callers need only one path for both. The exception also has to carry
            // the file's name.
            EXPECT_EQ(e.m_cause, CFileException::fileNotFound) << c.what;
            EXPECT_EQ(e.m_strFileName, At("bad.dat")) << c.what;
        }
        EXPECT_FALSE(file.IsDataFileOpen()) << c.what;
    }

    CSecureFile missing;
    EXPECT_THROW(missing.OpenDataFile(At("none.dat"), 1, CFile::modeRead), CFileException);
    EXPECT_THROW(missing.OpenDataFile(At("none.dat"), 0, CFile::modeRead), CFileException);

    // Without the header the whole file is data, whatever it holds.
    WriteWholeFile(At("plain.dat"), Container(1, 106, "OLDNAME   ", "data"));
    CSecureFile plain;
    // The second argument 0 skips the header check, so the version 1 file that was refused above
    // opens here. The version and the id then read -1 and the header length 0, which makes data
    // offset 0 the first byte of the file: the low byte of the stored version, 1.
    ASSERT_TRUE(plain.OpenDataFile(At("plain.dat"), 0, CFile::modeRead));
    EXPECT_EQ(plain.GetVersion(), -1);
    EXPECT_EQ(plain.GetHeaderLength(), 0);
    EXPECT_EQ(plain.GetFirstId(), -1);
    plain.SeekData(0);
    EXPECT_EQ(plain.GetPosition(), 0u);
    EXPECT_EQ(ByteAt(plain), '\x01');
}

TEST_F(SecureFile, WritesTheHeaderItReadsWithTheCurrentLength)
{
    {
        // The inner scope closes the file before its size is taken and it is opened again.
        CSecureFile file;
        ASSERT_TRUE(file.Open(At("new.dat"), CFile::modeCreate | CFile::modeWrite));
        file.SetIds(7, 8, 9);
        file.SetName("LONGERTHANTEN");
        // The ids and the name must be set before this call, and the data written after it, since
        // Write goes on where the header ends. 106 header bytes and 3 of data give the 109 checked
        // below.
        file.WriteHeader();
        file.Write("xyz", 3);
    }
    EXPECT_EQ(ReadWholeFile(At("new.dat")).size(), 109u);
    CSecureFile reread;
    reread.OpenDataFile(At("new.dat"), 1, CFile::modeRead);
    // A name of exactly ten characters fills its field and leaves no room for a zero byte, so
    // reading must stop at the field's end as well as at a zero.
    EXPECT_EQ(reread.GetName(), "LONGERTHAN");
    EXPECT_EQ(reread.GetThirdId(), 9);
    reread.SeekData(2);
    EXPECT_EQ(ByteAt(reread), 'z');

    // Rewriting a header stored with length 120 writes 106 and keeps the rest.
    const std::string original = Container(2, 120, std::string("ABC\0      ", 10), "payload", 120);
    WriteWholeFile(At("rewrite.dat"), original);
    {
        CSecureFile file;
        ASSERT_TRUE(file.OpenReadHeader(At("rewrite.dat"), CFile::modeReadWrite));
        EXPECT_EQ(file.GetName(), "ABC");
        file.WriteHeader();
    }
    std::string expected = original;
    // The length field sits at offset 4, behind the version, and the name at offset 20, behind the
    // five integers. The blanks after the name's zero byte come back as zeros; the 14 dashes and
    // the payload stay where they were.
    expected.replace(4, 4, Int32(106));
    expected.replace(20, 10, std::string("ABC\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(ReadWholeFile(At("rewrite.dat")), expected);

    CSecureFile unopened;
    EXPECT_FALSE(unopened.OpenReadHeader(At("none.dat"), CFile::modeReadWrite));
    EXPECT_EQ(unopened.GetVersion(), 2) << "members keep their values";
}

TEST_F(SecureFile, HeadersBeforeVersionOneHaveNoNameField)
{
    // Without the ten name bytes the header is 96 long, and the reserved blocks start at 20
    // instead of 30. Reading a name anyway would put ten A's into it and shift both blocks.
    std::string bytes = Int32(0) + Int32(96) + Int32(1) + Int32(2) + Int32(3) + std::string(60, 'A') +
                        std::string(16, 'B') + "data";
    WriteWholeFile(At("old.dat"), bytes);
    CSecureFile file;
    ASSERT_TRUE(file.OpenReadHeader(At("old.dat"), CFile::modeRead));
    EXPECT_EQ(file.GetVersion(), 0);
    EXPECT_EQ(file.GetName(), "");
    EXPECT_EQ(file.GetReservedA()[0], 'A');
    EXPECT_EQ(file.GetReservedB()[15], 'B');
    file.SeekData(0);
    EXPECT_EQ(ByteAt(file), 'd');
}

TEST_F(SecureFile, ReadsExactlyOnlyWithinTheFileAsItIsNow)
{
    // Data past the first page, so a read starts off a page boundary.
    std::string data(9000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    WriteWholeFile(At("map.dat"), Container(2, 106, "MAPPED    ", data));
    CSecureFile file;
    ASSERT_TRUE(file.OpenDataFile(At("map.dat"), 1, CFile::modeRead));

    std::string bytes(3 * 4096, '\0');
    // Data offset 4000 is file offset 4106, ten bytes past the 4096 page edge.
    file.SeekData(4000);
    ASSERT_TRUE(file.ReadExactly(bytes.data(), 500));
    EXPECT_EQ(bytes.substr(0, 500), data.substr(4000, 500));
    EXPECT_EQ(file.GetPosition(), 106u + 4500);

    EXPECT_TRUE(file.ReadExactly(bytes.data(), 0));
    EXPECT_EQ(bytes.substr(0, 500), data.substr(4000, 500)) << "nothing to read";
    // At data offset 4500 exactly 4500 of the 9000 bytes are left. ReadExactly takes all or
    // nothing: a refused read leaves the position alone, so the next one can still fetch the whole
    // rest.
    EXPECT_FALSE(file.ReadExactly(bytes.data(), 4501)) << "one byte past the end";
    EXPECT_EQ(file.GetPosition(), 106u + 4500);
    ASSERT_TRUE(file.ReadExactly(bytes.data(), 4500));
    EXPECT_EQ(bytes.substr(0, 4500), data.substr(4500));

    // A file cut short after it opened is measured again before each read.
    file.SeekData(100);
    std::filesystem::resize_file(At("map.dat"), 106 + 200);
    // The file now holds 200 data bytes and the position is at 100, so 101 is one too many and 100
    // just fits.
    EXPECT_FALSE(file.ReadExactly(bytes.data(), 101));
    EXPECT_EQ(file.GetPosition(), 106u + 100);
    ASSERT_TRUE(file.ReadExactly(bytes.data(), 100));
    EXPECT_EQ(bytes.substr(0, 100), data.substr(100, 100));
}

TEST_F(SecureFile, ABlockReadKeepsItsBytesWhenTheFileIsCutShortOrRewritten)
{
    const std::string data(3 * 4096 + 500, 'x');
    WriteWholeFile(At("cut.dat"), Container(2, 106, "MAPPED    ", data));
    CSecureFile file;
    ASSERT_TRUE(file.OpenDataFile(At("cut.dat"), 1, CFile::modeRead));
    file.SeekData(0);
    std::string bytes(data.size(), '\0');
    ASSERT_TRUE(file.ReadExactly(bytes.data(), data.size()));

    // Another program shortens the file in place, then writes it anew.
    std::filesystem::resize_file(At("cut.dat"), 100);
    EXPECT_EQ(bytes, data);
    // The new data has the old length but other letters, so a buffer still tied to the file would
    // show y's here.
    WriteWholeFile(At("cut.dat"), Container(2, 106, "MAPPED    ", std::string(data.size(), 'y')));
    EXPECT_EQ(bytes, data);
}

} // namespace

// Reading ahead changes no answer: the same reads, seeks and writes on a file
// with and without it give the same bytes, counts and positions, across the
// edges of what is read ahead and past the end of the file.
TEST_F(SecureFile, ReadingAheadGivesWhatPlainReadsGive)
{
    constexpr std::size_t kAhead = CSecureFile::kReadAheadBytes;
    // The i / 251 term breaks the 256-byte repeat that i * 7 alone would have, so bytes taken from
    // a wrong piece show up as a difference.
    std::string data(kAhead * 3 + 123, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    WriteWholeFile(At("plain.dat"), Container(2, 106, "PLAIN     ", data));
    WriteWholeFile(At("ahead.dat"), Container(2, 106, "PLAIN     ", data));

    struct SStep {
        const char* what;
        char op;   // r: read count, b/c/e: seek from begin/current/end, w: write count bytes, x: ReadExactly
        std::int64_t value;
    };
    // The steps depend on their order, since each starts where the last one stopped. The first
    // three reads add up to 4 + 50 + kAhead - 60, six bytes short of one piece, so the next 40
    // bytes cross its edge.
    const SStep steps[] = {
        {"a field", 'r', 4},
        {"a text", 'r', 50},
        {"up to the edge of the first piece", 'r', std::int64_t(kAhead) - 60},
        {"across it", 'r', 40},
        {"back inside what was read", 'c', -30},
        {"again", 'r', 8},
        {"forward past what was read", 'c', std::int64_t(kAhead) + 5},
        {"a field there", 'r', 4},
        {"more than a piece at once", 'r', std::int64_t(kAhead) + 17},
        {"to a data offset", 'b', 106 + 1000},
        {"exactly", 'x', 12},
        {"exactly past the end", 'x', std::int64_t(data.size())},
        {"near the end", 'e', -10},
        {"past the end", 'r', 30},
        {"at the end", 'r', 4},
        {"back from the end", 'e', -300},
        {"a piece that ends short", 'r', 500},
        {"to the start", 'b', 0},
        {"a header's worth", 'r', 106},
        {"written over", 'w', 16},
        {"after the write", 'r', 64},
    };
    CSecureFile plain, ahead;
    ASSERT_TRUE(plain.OpenDataFile(At("plain.dat"), 1, CFile::modeReadWrite));
    ASSERT_TRUE(ahead.OpenDataFile(At("ahead.dat"), 1, CFile::modeReadWrite));
    ahead.EnableReadAhead();
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.what);
        switch (step.op) {
        case 'r': {
            // Both buffers start as zeros and are compared whole, so a short read must also leave
            // the same bytes behind its count.
            std::string a(std::size_t(step.value), '\0'), b(std::size_t(step.value), '\0');
            EXPECT_EQ(ahead.Read(a.data(), unsigned(step.value)), plain.Read(b.data(), unsigned(step.value)));
            EXPECT_EQ(a, b);
            break;
        }
        case 'x': {
            std::string a(std::size_t(step.value), '\0'), b(std::size_t(step.value), '\0');
            EXPECT_EQ(ahead.ReadExactly(a.data(), a.size()), plain.ReadExactly(b.data(), b.size()));
            EXPECT_EQ(a, b);
            break;
        }
        case 'w': {
            const std::string bytes(std::size_t(step.value), 'W');
            // The preceding read ended at offset 106, so both writes must land there, however far
            // beyond it the one object has already read.
            ahead.Write(bytes.data(), unsigned(bytes.size()));
            plain.Write(bytes.data(), unsigned(bytes.size()));
            break;
        }
        default:
            EXPECT_EQ(ahead.Seek(step.value, step.op == 'b' ? CFile::begin : step.op == 'c' ? CFile::current : CFile::end),
                      plain.Seek(step.value, step.op == 'b' ? CFile::begin : step.op == 'c' ? CFile::current : CFile::end));
        }
        EXPECT_EQ(ahead.GetPosition(), plain.GetPosition());
    }
    ahead.Close();
    plain.Close();
    EXPECT_EQ(ReadWholeFile(At("ahead.dat")), ReadWholeFile(At("plain.dat"))) << "the write landed where it was asked";
}

// Files whose length falls at the buffer's edges, read to their end and past
// it in fields of odd sizes: every Read gives the bytes, count and position
// a plain read gives, and so does a read after the file grew or was cut short
// while it was being read.
TEST_F(SecureFile, ReadingAheadMatchesPlainReadsAtTheBuffersEdges)
{
    constexpr std::size_t kAhead = CSecureFile::kReadAheadBytes;
    const std::size_t lengths[] = {0, 1, kAhead - 1, kAhead, kAhead + 1};
    // The first three fields add up to kAhead + 8, more than the longest file, so the remaining
    // five reads all start at the end and must give nothing.
    const unsigned fields[] = {4, 7, unsigned(kAhead) - 3, 1, unsigned(kAhead), 5, unsigned(kAhead) + 9, 3};
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        std::string data(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            data[i] = static_cast<char>(i * 13 + i / 509);
        WriteWholeFile(At("edge.dat"), data);
        CSecureFile plain, ahead;
        // Opened without a header, so the file's own length, not the length plus 106, falls on the
        // buffer's edge.
        ASSERT_TRUE(plain.OpenDataFile(At("edge.dat"), 0, CFile::modeRead));
        ASSERT_TRUE(ahead.OpenDataFile(At("edge.dat"), 0, CFile::modeRead));
        ahead.EnableReadAhead();
        const auto readBoth = [&](unsigned count) {
            std::string a(count, '\0'), b(count, '\0');
            const unsigned gotAhead = ahead.Read(a.data(), count);
            EXPECT_EQ(gotAhead, plain.Read(b.data(), count)) << count;
            EXPECT_EQ(a.substr(0, gotAhead), b.substr(0, gotAhead)) << count;
            EXPECT_EQ(ahead.GetPosition(), plain.GetPosition()) << count;
        };
        for (const unsigned count : fields)
            readBoth(count);
        // Grown while read: the new bytes are read at the old end.
        WriteWholeFile(At("edge.dat"), data + "grown");
        // Asks for nine bytes where five were added, so the read has to notice the growth and
        // still stop at the new end.
        readBoth(9);
        // Cut short, then read again from the start.
        std::filesystem::resize_file(At("edge.dat"), length / 2);
        // Both positions lie beyond the new end after the cut, so they go back to the start; bytes
        // read ahead before the cut must not turn up again.
        ASSERT_EQ(ahead.Seek(0, CFile::begin), plain.Seek(0, CFile::begin));
        for (const unsigned count : fields)
            readBoth(count);
    }
}
