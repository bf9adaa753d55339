#pragma once
// A clean set of shell globals for each test, with the settings folder in the
// scratch folder of ScratchFolder.h, removed once the whole fixture is gone.
// No server address is set: a test that starts the program with one in its
// profile must not hand it to the tests after it; nor does a TFR download
// that failed in one test (the program's handler keeps it) show as failed in
// the next. The environment a test changes (its HOME, its data root) is put
// back, and an answer it left waiting for a modal window is dropped.

#include "AppGlobals.h"
#include "ModalAnswer.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "ShellGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

class ShellFixture : public ::testing::Test {
protected:
    ~ShellFixture() override { RemoveScratchFolder(folder); }
    void SetUp() override
    {
        environment = Environment();
        std::filesystem::create_directories(folder / "Local");
        ShellGlobals() = SShellGlobals{};
        theServerBase = kServerBaseUnset;
        g_bTFRFailed = false;
        ShellGlobals().settingsFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        DropModalAnswers();
        ShellGlobals() = SShellGlobals{};
        theServerBase = kServerBaseUnset;
        g_bTFRFailed = false;
        RestoreEnvironment();
    }

    // Made with the fixture, before the members of a test's own fixture: a
    // profile or file those name lies in it, never in the current folder.
    std::filesystem::path folder = MakeScratchFolder("qz_app_ui");

private:
    static std::map<std::string, std::string> Environment()
    {
        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const char* equals = std::strchr(*entry, '=');
            if (equals)
                variables.emplace(std::string(*entry, equals - *entry), equals + 1);
        }
        return variables;
    }
    void RestoreEnvironment() const
    {
        for (const auto& [name, value] : Environment()) {
            if (!environment.count(name))
                ::unsetenv(name.c_str());
        }
        for (const auto& [name, value] : environment) {
            const char* now = std::getenv(name.c_str());
            if (!now || value != now)
                ::setenv(name.c_str(), value.c_str(), 1);
        }
    }

    std::map<std::string, std::string> environment;
};
