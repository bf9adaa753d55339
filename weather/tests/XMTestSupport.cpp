/*
 * Pins the data blocks' clock to a fixed time and sends the debug log to a scratch folder for each
 * test; teardown undoes both before the folder goes, so neither setting points into a removed
 * folder.
 */
#include "XMTestSupport.h"

#include "ScratchFolder.h"
#include "Token.h"
#include "XMBlockWriter.h"

namespace {

std::time_t TestNow()
{
    return kTestNow;
}

} // namespace

void CXMTest::SetUp()
{
    m_folder = MakeScratchFolder("qz-xm");
    SetDebugLogPath((m_folder / "QzLog.txt").string());
    CXMDataBlock::SetClock(TestNow);
}

void CXMTest::TearDown()
{
    CXMDataBlock::SetClock(nullptr);
    SetDebugLogPath("");
    RemoveScratchFolder(m_folder);
}

std::vector<std::string> CXMTest::LogLines() const
{
    return ReadFileLines(m_folder / "QzLog.txt");
}

std::vector<std::uint8_t> MakeTextProductBlock(std::uint8_t type, const std::string& text, int compression)
{
    return MakeTextBlock(type, 14, text, compression, kTestBlockNow);
}
