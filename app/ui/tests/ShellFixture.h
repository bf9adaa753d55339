#pragma once
// A clean set of shell globals for each test, with the settings folder in the
// scratch folder of ScratchFolder.h, removed afterwards.

#include "ScratchFolder.h"
#include "ShellGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeScratchFolder("qz_app_ui");
        std::filesystem::create_directories(folder / "Local");
        ShellGlobals() = SShellGlobals{};
        ShellGlobals().settingsFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        ShellGlobals() = SShellGlobals{};
        RemoveScratchFolder(folder);
    }

    std::filesystem::path folder;
};
