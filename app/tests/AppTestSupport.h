#pragma once
// A scratch home for one application test: the profile, the instance lock
// and the program's folders go below the scratch folder of ScratchFolder.h,
// never the user's.

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

class AppFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = MakeScratchFolder("qz-app");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "HOME"})
            ::setenv(name, m_folder.c_str(), 1);
    }
    void TearDown() override { RemoveScratchFolder(m_folder); }

    std::filesystem::path m_folder;
};
