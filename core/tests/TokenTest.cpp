#include "Exception.h"
#include "Token.h"

#include <gtest/gtest.h>

#include "FileException.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

TEST(DebugLog, AppendsLines)
{
    auto path = std::filesystem::temp_directory_path() / ("qzlog-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path);
    SetDebugLogPath(path.string());
    WriteDebugLog("one");
    WriteDebugLog("two");
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "one\ntwo\n");
    std::filesystem::remove(path);

    SetDebugLogPath((path / "no-such-folder" / "log.txt").string());
    EXPECT_THROW(WriteDebugLog("x"), CFileException);
}

} // namespace
