#pragma once
// The start-up window: the splash, centred on top while the program starts,
// and over it, as modal dialogs, the end-user agreement when it is due (the
// first start of a version, or whenever the pilot left "Do not show this
// again" unchecked) and the account set-up sequence. The Help menu runs the
// same steps in mode 1, where the account choice simply closes.

#include "SEDialogEx.h"
#include "StartupWindowHook.h"

#include <QImage>

#include <functional>
#include <string>

class CWinApp;

class CSettingsWizard : public CSEDialogEx, public IStartupWindow {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr const char* kTitle = "Quazel";
    static constexpr const char* kNotice = "Open-source flight planning. Not for navigation without current charts.";
    static constexpr int kNoticeBottomGap = 25;
    // Mode 0 while the program starts, 1 for the Help menu's steps.
    static constexpr int kStartMode = 0;
    static constexpr int kHelpMenuMode = 1;

    // A modal run answering IDOK or IDCANCEL; tests answer in place.
    using DialogRunner = std::function<int(CDialog& dialog)>;

    CSettingsWizard(std::string programFolder, std::string dataRoot, QWidget* parent = nullptr);
    ~CSettingsWizard() override;

    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetDialogRunner(DialogRunner runner) { m_run = std::move(runner); }
    // Shows the splash window, its picture drawn again after DestroyWindow.
    void ShowSplash();
    const QImage& GetSplash() const { return m_splash; }

    // The agreement is due when "ShowIt" asks for it or this version has
    // not shown it yet.
    static bool IsAgreementDue(const CWinApp& app);
    bool ShowLicenseAgreement(bool forced) override;
    void RunAccountSetup(CUserInfo& record, std::function<bool()> save) override;
    bool AskToInstallPendingData() override;
    void DestroyWindow() override;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawSplash();

    int m_nMode = kStartMode;
    std::string m_strProgramFolder;
    std::string m_strDataRoot;
    QImage m_splash;
    DialogRunner m_run;
};

// The start-up window of the running program, its splash shown.
std::unique_ptr<IStartupWindow> MakeStartupWindow(const std::string& programFolder, const std::string& dataRoot);
