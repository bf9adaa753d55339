#include "Exception.h"
#include "Token.h"

#include <gtest/gtest.h>

#include "FileException.h"
#include "ScratchFolder.h"

#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    CTokenList list(text, separator);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list.GetToken(i));
    return out;
}

TEST(TokenList, SplitsKeepingInnerEmptyTokens)
{
    using V = std::vector<std::string>;
    struct Case { const char* text; char sep; V want; };
    const Case cases[] = {
        {"a:b:c", ':', V{"a", "b", "c"}},
        {"a::c", ':', V{"a", "", "c"}},
        {":a", ':', V{"", "a"}},
        {"a:", ':', V{"a"}},
        {"a::", ':', V{"a", ""}},
        {"a", ':', V{"a"}},
        {"", ':', V{}},
        {"N 47 38.4", ' ', V{"N", "47", "38.4"}},
        {"N  47 38.4", ' ', V{"N", "", "47", "38.4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.text, c.sep), c.want) << '"' << c.text << '"';
}

TEST(TokenList, ReadsNumbersAsTheCLibraryDoes)
{
    CTokenList list("12.7,38\xB0,abc,51.6', -4x", ',');
    EXPECT_EQ(list.GetTokenLong(0), 12);
    EXPECT_EQ(list.GetTokenLong(1), 38);
    EXPECT_EQ(list.GetTokenLong(2), 0);
    EXPECT_DOUBLE_EQ(list.GetTokenDouble(3), 51.6);
    EXPECT_EQ(list.GetTokenLong(4), -4);
    EXPECT_THROW(list.GetToken(5), CInvalidArgException);
    EXPECT_THROW(list.GetTokenLong(-1), CInvalidArgException);
}

TEST(TokenList, StripsNonAlphanumeric)
{
    CTokenList list("K-SEA 1/ a.b", '/');
    EXPECT_EQ(list.StripNonAlphanumeric(), 2);
    EXPECT_EQ(list.GetToken(0), "KSEA1");
    EXPECT_EQ(list.GetToken(1), "ab");
}

TEST(TokenList, TokenTakenOutSurvivesTheList)
{
    CToken* kept;
    {
        CTokenList list("x y", ' ');
        kept = static_cast<CToken*>(list.GetAt(0));
        list.RemoveAt(0);
    }
    EXPECT_EQ(kept->m_text, "x");
    delete kept;
}

class DebugLog : public ScratchFolderTest {};

TEST_F(DebugLog, AppendsLines)
{
    SetDebugLogPath(At("qzlog.txt"));
    WriteDebugLog("one");
    WriteDebugLog("two");
    EXPECT_EQ(ReadWholeFile(root / "qzlog.txt"), "one\ntwo\n");

    SetDebugLogPath(At("no-such-folder/log.txt"));
    EXPECT_THROW(WriteDebugLog("x"), CFileException);
}

} // namespace
