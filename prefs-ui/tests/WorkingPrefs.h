#pragma once
// Preferences in a scratch folder, as the program makes them at its start,
// and a prompt that answers the settings groups in the user's place.

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "ScratchFolder.h"
#include "SettingsPrompt.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class WorkingPrefsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        SAppFolderSources sources;
        sources.workingDirectory = root.string();
        sources.userDataFolder = FolderAt("data");
        sources.userDocumentsFolder = FolderAt("documents");
        folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        prefs = std::make_unique<CAllPrefs>(0, *folders, nullptr);
    }
    void TearDown() override
    {
        prefs.reset();
        folders.reset();
        ScratchFolderTest::TearDown();
    }

    std::unique_ptr<CAppDataPaths> folders;
    std::unique_ptr<CAllPrefs> prefs;
};

class FakePrompt : public ISettingsPrompt {
public:
    void Warn(const std::string& text) override { shown.push_back(text); }
    bool Confirm(const std::string& text) override
    {
        shown.push_back(text);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }

    std::vector<std::string> shown;
    std::deque<bool> answers;   // a question with none waiting is answered No
};
