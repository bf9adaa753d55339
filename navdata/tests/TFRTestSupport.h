#pragma once
// Small TFR texts for the tests, and a scratch program log to see what the
// TFR code wrote to it.

#include "Token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// "<TFR<number>>" with the given children.
inline std::string TfrElement(int number, const std::string& children)
{
    const std::string name = "TFR" + std::to_string(number);
    return "<" + name + ">" + children + "</" + name + ">";
}

inline std::string TfrWithBoundary(int number, const std::string& boundary)
{
    return TfrElement(number, "<ID>" + std::to_string(number) + "</ID><BOUND>" + boundary + "</BOUND>");
}

inline std::string TfrSet(int count, const std::string& restrictions)
{
    return "<?xml version=\"1.0\"?>\r\n<TFRSET><TFRCOUNT>" + std::to_string(count) + "</TFRCOUNT>" + restrictions
           + "</TFRSET>";
}

class TFRLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path()
                   / ("qz-navdata-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        SetDebugLogPath((m_folder / "QzLog.txt").string());
    }
    void TearDown() override
    {
        SetDebugLogPath({});
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Everything written to the log so far; the log starts empty.
    std::string LogText() const
    {
        std::ifstream in(m_folder / "QzLog.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void ClearLog() const { std::filesystem::remove(m_folder / "QzLog.txt"); }

private:
    std::filesystem::path m_folder;
};
