#pragma once
// A clean set of shell globals for each test, with a temporary settings
// folder that is removed afterwards.

#include "ShellGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("qz_app_ui_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "Local");
        ShellGlobals() = SShellGlobals{};
        ShellGlobals().settingsFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        ShellGlobals() = SShellGlobals{};
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};
