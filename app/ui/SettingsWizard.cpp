/*
 * Paints the start-up splash and runs the start-up questions over it. OnInitDialog fixes the
 * window's size before DrawSplash scales the picture to it, and paintEvent then copies the
 * finished image. The questions asked here go through m_run, which also reaches the account
 * set-up, so one replaced runner answers them all. DestroyWindow drops the picture and the native
 * window but keeps the object, and ShowSplash can bring both back.
 */
#include "SettingsWizard.h"

#include "AccountSetup.h"
#include "AppGlobals.h"
#include "GuiThread.h"
#include "LicenseDlg.h"
#include "MoveSubscriptionDataDlg.h"
#include "ServerBase.h"
#include "SplashPicture.h"
#include "WinApp.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr const char* kLicenseSection = "License";
constexpr const char* kShowIt = "ShowIt";
constexpr const char* kLastVersionRan = "LastVersionRan";
constexpr const char* kNoVersion = "0.0.0.0";
const QColor kNoticeColour(240, 184, 43);

} // namespace

CSettingsWizard::CSettingsWizard(std::string programFolder, std::string dataRoot, QWidget* parent)
    : CSEDialogEx(parent),
      m_strProgramFolder(std::move(programFolder)),
      m_strDataRoot(std::move(dataRoot)),
      m_run([](CDialog& dialog) { return dialog.DoModal(); })
{
}

CSettingsWizard::~CSettingsWizard() = default;

void CSettingsWizard::OnInitDialog()
{
    CSEDialogEx::OnInitDialog();
    // CustomizeWindowHint turns off the default title bar buttons, so only the title is left.
    // Changing flags hides a visible window, which is why showing is left to ShowSplash.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(false);
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(kWidth, kHeight);
    // Centring uses rect(), so it has to follow setFixedSize.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (QWidget* close = GetDlgItem(IDCANCEL))
        close->hide();
    DrawSplash();
}

void CSettingsWizard::DrawSplash()
{
    // The aspect ratio is ignored so the picture fills the window: the drawn 520 x 400 fallback is
    // stretched to 640 x 480.
    m_splash = CSplashPicture::Load(GetServicesFolder(m_strProgramFolder, m_strDataRoot), nullptr)
                   .scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&m_splash);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10 * 4 / 3);
    // WriteCentred takes the top of the text and adds the ascent back, so the baseline lands at
    // 480 - 25 = 455 whatever the font's ascent.
    const int y = m_splash.height() - kNoticeBottomGap - QFontMetrics(font).ascent();
    CSplashPicture::WriteCentred(painter, m_splash.width(), y, kNotice, font, kNoticeColour);
}

void CSettingsWizard::ShowSplash()
{
    Create();
    if (m_splash.isNull())
        DrawSplash();
    show();
    raise();
}

void CSettingsWizard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_splash);
}

void CSettingsWizard::resizeEvent(QResizeEvent* event)
{
    CSEDialogEx::resizeEvent(event);
    // The null test keeps the resize made by setFixedSize from drawing before OnInitDialog gets to
    // it.
    if (!m_splash.isNull() && m_splash.size() != size())
        DrawSplash();
}

// With an empty profile both defaults make the agreement due: ShowIt reads as 1.
bool CSettingsWizard::IsAgreementDue(const CWinApp& app)
{
    return app.GetProfileInt(kLicenseSection, kShowIt, 1) != 0 ||
           app.GetProfileString(kLicenseSection, kLastVersionRan, kNoVersion) != g_szVersion;
}

// Returns true when the agreement was accepted or is not due. Without an application object it is
// shown even unforced, and nothing is recorded.
bool CSettingsWizard::ShowLicenseAgreement(bool forced)
{
    CWinApp* app = CWinApp::GetApp();
    if (!forced && app && !IsAgreementDue(*app))
        return true;
    CLicenseDlg agreement(GetServicesFolder(m_strProgramFolder, m_strDataRoot), this);
    if (m_run(agreement) != IDOK)
        return false;
    // Written only after IDOK, so a declined agreement is still due at the next start.
    if (app)
        app->WriteProfileString(kLicenseSection, kLastVersionRan, g_szVersion);
    return true;
}

void CSettingsWizard::RunAccountSetup(CUserInfo& record, std::function<bool()> save)
{
    CAccountSetup setup(record, m_nMode, theServerBase, std::move(save), this);
    setup.SetDialogRunner(m_run);
    setup.Run();
}

bool CSettingsWizard::AskToInstallPendingData()
{
    bool install = false;
    // install is captured by reference and read right afterwards, so the call must have finished
    // the lambda before it returns.
    RunOnGuiThread([this, &install] {
        CMoveSubscriptionDataDlg question(this);
        install = m_run(question) == IDOK;
    });
    return install;
}

void CSettingsWizard::DestroyWindow()
{
    // The window stays for the run, the parent of questions the loader may
    // still ask, but nobody sees it: its picture and native window go.
    hide();
    // A null picture is also what tells ShowSplash to draw it again.
    m_splash = QImage();
    destroy();
}

std::unique_ptr<IStartupWindow> MakeStartupWindow(const std::string& programFolder, const std::string& dataRoot)
{
    auto wizard = std::make_unique<CSettingsWizard>(programFolder, dataRoot);
    wizard->ShowSplash();
    return wizard;
}
