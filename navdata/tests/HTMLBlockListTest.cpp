#include "FileException.h"
#include "HTMLBlockList.h"
#include "HtmlBlockWriter.h"
#include "NavTestSupport.h"

#include <cstring>

namespace {

class HTMLBlockList : public NavScratchTest {
protected:
    void TearDown() override
    {
        m_list.DeleteAll();
        NavScratchTest::TearDown();
    }

    bool LoadBytes(const Bytes& bytes)
    {
        WriteFile("html.dat", bytes);
        return m_list.Load(Root());
    }

    CHTMLBlockList m_list;
};

TEST_F(HTMLBlockList, LooksNamesUpInLowerCaseAndTheFirstOfTwoAnswers)
{
    ASSERT_TRUE(LoadBytes(HtmlBlockFileBytes({
        {"header", "<h1>%s</h1>"},
        {"Footer", "stored with a capital"},
        {"header", "second header"},
        {"empty", ""},
    })));
    ASSERT_EQ(m_list.GetSize(), 4);

    EXPECT_STREQ(m_list.GetBlockText("HEADER"), "<h1>%s</h1>");
    EXPECT_STREQ(m_list.GetBlockText("header"), "<h1>%s</h1>");
    EXPECT_EQ(m_list.GetBlockText("Footer"), nullptr);
    EXPECT_EQ(m_list.GetBlockText("footer"), nullptr);
    EXPECT_STREQ(m_list.GetBlockText("empty"), "");
    EXPECT_EQ(m_list.GetBlockText("missing"), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(HTMLBlockList, AFileOfNoBlocksAnswersNull)
{
    EXPECT_TRUE(LoadBytes(HtmlBlockFileBytes({})));
    EXPECT_EQ(m_list.GetSize(), 0);
    EXPECT_EQ(m_list.GetBlockText("header"), nullptr);
}

TEST_F(HTMLBlockList, AMissingFileThrowsToTheLoader)
{
    EXPECT_THROW(m_list.Load(Root()), CFileException);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(HTMLBlockList, ABadFileAddsNoBlockAndLeavesOneLogLine)
{
    const Bytes good = HtmlBlockFileBytes({{"first", "fine"}, {"page", std::string(5000, 'x')}});
    // File header 8 bytes; a block: version, name length, the name and its
    // zero, unpacked size, packed size, the packed bytes.
    const std::int32_t firstPacked = std::int32_t(good[26]) | std::int32_t(good[27]) << 8;
    const size_t secondSizes = 8 + 4 + 4 + 6 + 4 + 4 + size_t(firstPacked) + 4 + 4 + 5;

    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"header only half there", Bytes(good.begin(), good.begin() + 6)});
    cases.push_back({"cut inside the second block", Bytes(good.begin(), good.end() - 10)});
    Bytes count = good;
    PutInt32(count, 4, 0x7fffffff);
    cases.push_back({"count beyond the file", count});
    Bytes negative = good;
    PutInt32(negative, 4, -1);
    cases.push_back({"negative count", negative});
    Bytes name = good;
    PutInt32(name, 12, 1 << 30);
    cases.push_back({"name longer than the file", name});
    Bytes huge = good;
    PutInt32(huge, secondSizes, CHTMLBlockList::kMaxBlockBytes + 1);
    cases.push_back({"unpacked size beyond the limit", huge});
    Bytes smaller = good;
    PutInt32(smaller, secondSizes, 4999);
    cases.push_back({"stream longer than declared", smaller});
    Bytes larger = good;
    PutInt32(larger, secondSizes, 5001);
    cases.push_back({"stream shorter than declared", larger});
    Bytes packed = good;
    PutInt32(packed, secondSizes + 4, 1 << 30);
    cases.push_back({"packed size beyond the file", packed});
    Bytes garbage = good;
    garbage[secondSizes + 8 + 20] ^= 0xFF;
    cases.push_back({"damaged stream", garbage});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(At("QzLog.txt"));
        EXPECT_FALSE(LoadBytes(c.bytes));
        EXPECT_EQ(m_list.GetSize(), 0);
        EXPECT_EQ(m_list.GetBlockText("first"), nullptr);
        EXPECT_EQ(LogLines().size(), 1u);
    }
}

} // namespace
