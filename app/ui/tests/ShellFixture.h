#pragma once
// A clean set of shell globals for each test, with the settings folder in the
// scratch folder of ScratchFolder.h, removed afterwards. No server address is
// set: a test that starts the program with one in its profile must not hand
// it to the tests after it; nor does a TFR download that failed in one test
// (the program's handler keeps it) show as failed in the next.

#include "AppGlobals.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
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
        theServerBase = kServerBaseUnset;
        g_bTFRFailed = false;
        ShellGlobals().settingsFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        ShellGlobals() = SShellGlobals{};
        theServerBase = kServerBaseUnset;
        g_bTFRFailed = false;
        RemoveScratchFolder(folder);
    }

    std::filesystem::path folder;
};
