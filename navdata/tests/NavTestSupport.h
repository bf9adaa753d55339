#pragma once
// A scratch folder per test, removed afterwards, with the program's text log
// pointed into it so that tests can count the lines a bad file leaves.

#include "LittleEndian.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class NavScratchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        root = std::filesystem::temp_directory_path() / ("qz-navdata-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        SetDebugLogPath(At("QzLog.txt"));
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string At(const std::string& relative) const { return (root / relative).string(); }
    // Ends with a separator, as the program's folders do.
    std::string FolderAt(const std::string& relative) const { return At(relative) + "/"; }
    std::string Root() const { return root.string() + "/"; }

    std::vector<std::string> LogLines() const
    {
        std::ifstream in(At("QzLog.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    void WriteFile(const std::string& relative, const Bytes& bytes) const
    {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    Bytes ReadFile(const std::string& relative) const
    {
        std::ifstream in(root / relative, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path root;
};
