#pragma once
// The running main window over a document and its trip, as the program puts
// them together, for the tests that drive it through its menus and commands.
// A test's SetUp adds what its windows read (preferences, aircraft, weather)
// between this fixture's SetUp and OpenDocument and MakeFrame.

#include "EntireRouteList.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "MainFrame.h"
#include "MenuEntryPicker.h"
#include "ProgramPrefs.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "ShellFixture.h"
#include "WinApp.h"

#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

class CAircraftList;

class MainWindowFixture : public ShellFixture {
protected:
    // The application, its settings in the scratch folder, its messages
    // going to a fake box.
    void SetUp() override
    {
        ShellFixture::SetUp();
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CWinApp>();
        app->SetRegistryKey("Aurifal");
        app->SetMessageBox(std::make_unique<CFakeMessageBox>());
    }
    void TearDown() override
    {
        CloseMainWindow();
        programPrefs.reset();
        app.reset();
        ShellFixture::TearDown();
    }

    // File questions go to a fake, which keeps them.
    void UseFakeFileDialog()
    {
        auto dialog = std::make_unique<CFakeFileDialog>();
        files = dialog.get();
        app->SetFileDialog(std::move(dialog));
    }
    // The program's preferences and their folders, in the scratch folder.
    void LoadProgramPrefs() { programPrefs = std::make_unique<CProgramPrefs>(folder); }

    // The trip over the aircraft (the caller's; null for none) and its document.
    void OpenDocument(const CAircraftList* aircraft = nullptr)
    {
        trip = std::make_unique<CEntireRouteList>(*app->GetProfile(), aircraft);
        doc = std::make_unique<CQzEngineDoc>(trip.get(), app->GetProfile(), aircraft, folder.string() + "/",
                                             folder.string() + "/");
    }
    // The main window over the document, as the program opens it.
    void MakeFrame()
    {
        frame = std::make_unique<CMainFrame>();
        if (appCommandTarget)
            frame->SetAppCommandTarget(appCommandTarget);
        frame->GetView()->SetDocument(doc.get());
        frame->InitialUpdateFrame();
    }
    void ShowFrame()
    {
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    // The main window goes first, then the document and its trip.
    void CloseMainWindow()
    {
        frame.reset();
        doc.reset();
        trip.reset();
    }

    void PickMenuEntry(const QString& popup, UINT id, const std::function<void(QWidget*)>& answer) const
    {
        ::PickMenuEntry(*frame, popup, id, answer);
    }

    std::unique_ptr<CWinApp> app;
    CFakeFileDialog* files = nullptr;
    std::unique_ptr<CProgramPrefs> programPrefs;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CQzEngineDoc> doc;
    // The application's own commands, handed to each main window made.
    CCommandTarget* appCommandTarget = nullptr;
    std::unique_ptr<CMainFrame> frame;
};
