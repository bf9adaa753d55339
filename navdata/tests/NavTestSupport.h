#pragma once
// The scratch folder of ScratchFolder.h with the program's text log pointed
// into it, so that tests can count the lines a bad file leaves.

#include "LittleEndian.h"
#include "ScratchFolder.h"
#include "Token.h"

#include <string>
#include <vector>

class NavScratchTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        SetDebugLogPath(At("QzLog.txt"));
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        ScratchFolderTest::TearDown();
    }

    std::string Root() const { return root.string() + "/"; }

    std::vector<std::string> LogLines() const { return ReadFileLines(root / "QzLog.txt"); }

    // Long runs of damaged files start each round on an empty log, so that
    // counting a round's lines does not read every earlier round's again.
    void ClearLog() const { std::filesystem::remove(root / "QzLog.txt"); }

    void WriteFile(const std::string& relative, const Bytes& bytes) const
    {
        WriteWholeFile(root / relative, std::string(bytes.begin(), bytes.end()));
    }

    Bytes ReadFile(const std::string& relative) const
    {
        const std::string bytes = ReadWholeFile(root / relative);
        return Bytes(bytes.begin(), bytes.end());
    }
};
