#pragma once
// A directory region with pictures, written into a scratch folder and loaded
// as the program's data set.

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "BrowserWnd.h"
#include "DataFileWriter.h"
#include "DirectoryFileWriter.h"
#include "GDImage.h"
#include "PacedWait.h"
#include "ScratchFolder.h"
#include "ZuriraZaruvBaseDlg.h"
#include "ZuriraZaruvStateList.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class DirectoryPageFixture : public ScratchFolderTest {
protected:
    std::string Folder() const { return FolderAt("FG"); }

    // Pictures of these sizes in both picture files; offsets[i] is picture i's.
    std::vector<std::int32_t> WritePictures(const std::vector<std::pair<int, int>>& sizes)
    {
        std::vector<std::pair<std::int32_t, Bytes>> blocks;
        for (const auto& [width, height] : sizes) {
            CGDImage picture;
            picture.Create(width, height);
            blocks.emplace_back(0, picture.EncodeRawPixels());
        }
        std::vector<std::int32_t> offsets;
        const Bytes content = DirectoryPictureContent(blocks, offsets);
        WriteDataFile(Folder() + "fg_WA.img", content);
        WriteDataFile(Folder() + "fg_WA.spc", content);
        return offsets;
    }

    // Publishes the set of the regions written so far.
    void Publish()
    {
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(Folder());
    }
    // Makes the program's folders lie in the scratch folder, on that data
    // root: the pages write the pictures they show into its local folder,
    // removed with the scratch folder, rather than into the system's
    // temporary folder that every test program shares.
    void UseProgramFolders(const std::string& dataRoot = {})
    {
        SAppFolderSources sources;
        sources.workingDirectory = FolderAt("program");
        sources.userDataFolder = FolderAt("user");
        sources.userDocumentsFolder = FolderAt("documents");
        sources.dataRoot = dataRoot;
        m_folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        g_pAppPaths = m_folders.get();
        std::filesystem::create_directories(CZuriraZaruvBaseDlg::LocalFolder());
    }
    void TearDown() override
    {
        if (m_folders)
            g_pAppPaths = nullptr;
        DeleteZuriraZaruvData();
        ScratchFolderTest::TearDown();
    }

    static SDirAirport Airport(std::int32_t key, const std::string& ident, const std::string& name,
                               const std::string& city)
    {
        SDirAirport airport;
        airport.key = key;
        airport.ident = ident;
        airport.name = name;
        airport.city = city;
        airport.state = "WA";
        return airport;
    }

    // Turns the event loop until done holds or ms pass.
    static bool WaitFor(const std::function<bool()>& done, int ms = 15000)
    {
        return QWaitForPaced(done, ms, 10);
    }

    // The script's answer, waited for.
    static std::string Evaluate(CBrowserWnd& page, const std::string& script)
    {
        auto answer = std::make_shared<std::optional<QString>>();
        page.RunScript(script, [answer](const QVariant& value) { *answer = value.toString(); });
        EXPECT_TRUE(WaitFor([answer] { return answer->has_value(); }));
        return answer->value_or(QString()).toStdString();
    }

    std::unique_ptr<CAppDataPaths> m_folders;
};
