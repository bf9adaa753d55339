/*
 * Shows a picture, or words when it cannot be loaded, above a button that asks the application for
 * the updates panel. Both content setters end in SetContent, which stores the picture, page and
 * button position; painting then chooses by whether the picture is null.
 */
#include "NoChartsWnd.h"

#include "AppGlobals.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "QtText.h"
#include "ServerBase.h"
#include "ShellGlobals.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QColor kGround{254, 255, 153};
constexpr int kNotInstalledTextPx = 20;
constexpr int kMessageMarginPx = 10;

} // namespace

CNoChartsWnd::CNoChartsWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName("NoCharts");
    m_pUpgrade = new QPushButton("Upgrade", this);
    m_pUpgrade->setObjectName(QString::number(kUpgradeCommand));
    m_pUpgrade->resize(kButtonWidth, kButtonHeight);
    connect(m_pUpgrade, &QPushButton::clicked, this, [this] {
        // The notification carries the address of the pane's own string, valid while the pane
        // lives and its page is unchanged. Without an application the click does nothing.
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_SHOW_UPDATER_PANEL, &m_strPage);
    });
}

void CNoChartsWnd::SetContent(const std::string& pictureFile, int xOffset, int y, const std::string& page)
{
    m_buttonOffset = QPoint(xOffset, y);
    CGDImage picture;
    try {
        // A load that returns false and one that throws both end in a null image, which paintEvent
        // takes as the sign to write the words.
        m_picture = picture.LoadJpeg(pictureFile) ? GDImageToQImage(picture, -1) : QImage();
    } catch (const CFileException&) {
        m_picture = QImage();   // a damaged installation: the plain ground and the button
    }
    m_strPage = page;
    RecalcLayout();
}

void CNoChartsWnd::SetProgramContent(const std::string& pictureName, int y, const std::string& script,
                                     const std::string& notInstalled)
{
    m_strNotInstalled = notInstalled;
    const SShellGlobals& shell = ShellGlobals();
    SetContent(NativePath(JoinPath(GetServicesFolder(shell.programFolder, shell.dataRoot),
                                   "Services\\Quazel\\Images\\" + pictureName)),
               0, y,
               theServerBase + script);
}

void CNoChartsWnd::RecalcLayout()
{
    // The offset moves the button's centre, not its left edge: in a pane 400 wide with offset 0 it
    // spans 150 to 250.
    m_pUpgrade->setGeometry(width() / 2 + m_buttonOffset.x() - kButtonWidth / 2, m_buttonOffset.y(), kButtonWidth,
                            kButtonHeight);
}

void CNoChartsWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void CNoChartsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    if (!m_picture.isNull()) {
        // A picture wider than the pane gets a negative x and loses equal parts at both sides: 600
        // in 400 starts at -100.
        painter.drawImage(width() / 2 - m_picture.width() / 2, 0, m_picture);
        return;
    }
    // The picture tells the pilot what is missing; without it, words do.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kNotInstalledTextPx);
    font.setBold(true);
    painter.setFont(font);
    // The box ends one margin above the button: with the button at y 100 it runs from 10 to 90.
    // The clamps keep a tiny pane from giving a negative size.
    painter.drawText(QRect(kMessageMarginPx, kMessageMarginPx, std::max(0, width() - 2 * kMessageMarginPx),
                           std::max(0, m_buttonOffset.y() - 2 * kMessageMarginPx)),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, ToQString(m_strNotInstalled));
}
