#pragma once
// A fixed present time and a log file in a scratch folder (ScratchFolder.h)
// for the product tests.

#include "XMDataBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// 2024-05-06 12:00:30 UTC.
constexpr std::time_t kTestNow = 1714996830;
// The same as the 32-bit time a product block carries.
constexpr std::int32_t kTestBlockNow = std::int32_t(kTestNow);

// A text product block (a header of 14 bytes, see MakeTextBlock) made at the
// tests' time.
std::vector<std::uint8_t> MakeTextProductBlock(std::uint8_t type, const std::string& text, int compression = 0);

class CXMTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The lines written to the program's log since the test began.
    std::vector<std::string> LogLines() const;
    // A temp folder of the test's own, removed afterwards.
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};
