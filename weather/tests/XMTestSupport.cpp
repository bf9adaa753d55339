#include "XMTestSupport.h"

#include "Token.h"

#include <unistd.h>

#include <fstream>

namespace {

std::time_t TestNow()
{
    return kTestNow;
}

} // namespace

void CXMTest::SetUp()
{
    m_folder = std::filesystem::temp_directory_path()
               / ("qz-xm-" + std::to_string(getpid()) + "-"
                  + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_folder);
    SetDebugLogPath((m_folder / "QzLog.txt").string());
    CXMDataBlock::SetClock(TestNow);
}

void CXMTest::TearDown()
{
    CXMDataBlock::SetClock(nullptr);
    SetDebugLogPath("");
    std::filesystem::remove_all(m_folder);
}

std::vector<std::string> CXMTest::LogLines() const
{
    std::ifstream in(m_folder / "QzLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
