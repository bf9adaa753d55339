#pragma once
// The main window as the application sees it: the document, opened on the
// file the command line names or else on the last route, and the main frame
// with its view over it. The program hands MakeMainFrame to the application,
// which calls it once the loader's first stage is done.

#include "MainFrameHook.h"

#include <memory>

class CMainFrame;
class CQzEngineDoc;

class CMainFrameHost : public IMainFrame {
public:
    // Opens the document (no frame yet, so a message about a bad file shows
    // on its own), then makes the frame and gives the view its first update.
    explicit CMainFrameHost(CQzEngineApp& app);
    ~CMainFrameHost() override;

    void ShowMaximized() override;
    void ShowDuatsText(UINT message, const std::string& text) override;
    void OpenAccountSetup() override;
    bool AskToViewExpiredData() override;
    bool AskToInstallUpdate() override;
    int OnAppNotify(int code, void* data) override;

    CMainFrame& Frame() { return *m_pFrame; }
    CQzEngineDoc& Document() { return *m_pDocument; }

private:
    // Destroyed after the frame, whose view reads it to the end.
    std::unique_ptr<CQzEngineDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
};

std::unique_ptr<IMainFrame> MakeMainFrame(CQzEngineApp& app);
