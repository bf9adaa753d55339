#pragma once
// Small helpers of the preference tests: a parsed fixture text and the
// element under its root, and the XML text a group writes.

#include "MarkupNode.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// A parser holding "<root>body</root>"; Root() is that root element.
class ParsedFixture {
public:
    explicit ParsedFixture(const std::string& body, const std::string& rootName = "Root")
    {
        m_parser.SetDoc("<" + rootName + ">" + body + "</" + rootName + ">");
        m_root = m_parser.FindChildNode(rootName, m_parser.GetRootNode());
    }
    CXercesXMLParser* Parser() { return &m_parser; }
    CMarkupNode* Root() { return m_root; }

private:
    CXercesXMLParser m_parser;
    CMarkupNode* m_root = nullptr;
};

// The text written by write(writer, root) under a root element "Root".
template <class Write>
std::string WrittenText(Write write)
{
    CXMLOutFile writer("Root");
    CMarkupNode* root = writer.AddRootElem();
    write(&writer, root);
    return writer.GetText();
}

// A scratch folder per test, removed afterwards.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("qz-prefs-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string At(const std::string& relative) const { return (root / relative).string(); }

    std::filesystem::path root;
};

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
