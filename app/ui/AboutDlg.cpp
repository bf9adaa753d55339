/*
 * Composes the About box as a single image. The constructor loads the splash picture, has
 * WriteLines draw the text into it, and then fixes the dialog's size from it, so the load has to
 * come first. After that paintEvent only copies the finished image to the window, and no text is
 * laid out again on a repaint.
 */
#include "AboutDlg.h"

#include "AppGlobals.h"
#include "Edition.h"
#include "QtText.h"
#include "SplashPicture.h"

#include <QFont>
#include <QPainter>
#include <QPushButton>

namespace {

QFont LineFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Converts points to pixels at 96 per inch in whole numbers, so 36 gives 48 and 10 gives 13. A
    // pixel size keeps the text in proportion to the picture whatever the screen's resolution.
    font.setPixelSize(pointSize * 4 / 3);
    font.setBold(bold);
    return font;
}

} // namespace

CAboutDlg::SEditionName CAboutDlg::EditionName(int edition, bool portable)
{
    // The portable flag wins over whatever edition number is passed.
    if (portable)
        return {"Tallyfob", "About Quazel Tallyfob"};
    switch (edition) {
    case EDITION_MAPCRATE_PRO:
        return {"Mapcrate Professional", "About Quazel Mapcrate Professional"};
    case EDITION_AURIFAL_PLUS:
        return {"Aurifal Plus", "About Quazel Aurifal Plus"};
    case EDITION_AURIFAL:
        return {"Aurifal", "About Aurifal Quazel"};
    default:
        return {};
    }
}

std::string CAboutDlg::VersionLine()
{
    // Starting from a std::string makes each + join text; two char pointers cannot be added.
    return std::string("Version ") + g_szVersion + " " + g_szVersionSuffix + " built on " + g_szBuildDate;
}

CAboutDlg::CAboutDlg(const std::string& servicesFolder, int edition, bool portable, const CIconList* icons,
                     QWidget* parent)
    : CDialog(kTemplateId, "About QzEngine", parent)
{
    m_picture = CSplashPicture::Load(servicesFolder, icons);
    const SEditionName edition_ = EditionName(edition, portable);
    if (!edition_.caption.empty())
        setWindowTitle(ToQString(edition_.caption));
    WriteLines(edition_.name);
    // The Close button stays hidden: the box closes with Escape or its frame.
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    close->hide();
    // The window is 10 pixels taller than the picture, which is drawn from the top, leaving a
    // plain strip below.
    setFixedSize(m_picture.width(), m_picture.height() + 10);
}

void CAboutDlg::WriteLines(const std::string& name)
{
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int width = m_picture.width();
    const int nameY = (m_picture.height() / 3) * 2;
    const int nameHeight = CSplashPicture::WriteCentred(painter, width, nameY, name, LineFont(36, true), QColor(153, 58, 46));
    // Each line is placed from the measured height of the one above, times 1.5. With a picture 300
    // high the name is at 200, and if it measures 40 the version goes at 260.
    const int versionY = nameY + int(nameHeight * 1.5);
    const QColor gold(240, 185, 43);
    const int versionHeight = CSplashPicture::WriteCentred(painter, width, versionY, VersionLine(), LineFont(12, true), gold);
    CSplashPicture::WriteCentred(painter, width, versionY + int(versionHeight * 1.5), kNotice, LineFont(10, false), gold);
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
