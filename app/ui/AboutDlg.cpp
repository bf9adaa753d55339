#include "AboutDlg.h"

#include "AppGlobals.h"
#include "Edition.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IconList.h"
#include "Path.h"
#include "QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kDrawnWidth = 520;
constexpr int kDrawnHeight = 400;
const char* const kPlaneIcon = "cessnaicon";

// The picture when the splash file is missing: a sky with the program's
// aircraft in its upper half.
QImage DrawSplash(const CIconList* icons)
{
    QImage picture(kDrawnWidth, kDrawnHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, kDrawnHeight);
    sky.setColorAt(0, QColor(18, 40, 86));
    sky.setColorAt(1, QColor(92, 140, 196));
    painter.fillRect(picture.rect(), sky);
    if (const CGDImage* plane = icons ? icons->FindImage(kPlaneIcon) : nullptr) {
        const QImage icon = GDImageToQImage(*plane).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((kDrawnWidth - icon.width()) / 2, kDrawnHeight / 3 - icon.height() / 2 - 10, icon);
    }
    return picture;
}

// One line centred across the picture at y, a black shadow one pixel to
// the right first. Returns the line's text height.
int WriteCentred(QPainter& painter, int pictureWidth, int y, const std::string& text, const QFont& font,
                 const QColor& colour)
{
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString line = ToQString(text);
    const int x = (pictureWidth - metrics.horizontalAdvance(line)) / 2;
    painter.setPen(Qt::black);
    painter.drawText(x + 1, y + metrics.ascent(), line);
    painter.setPen(colour);
    painter.drawText(x, y + metrics.ascent(), line);
    return metrics.height();
}

QFont LineFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pointSize * 4 / 3);
    font.setBold(bold);
    return font;
}

} // namespace

CAboutDlg::SEditionName CAboutDlg::EditionName(int edition, bool portable)
{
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
    return std::string("Version ") + g_szVersion + " " + g_szVersionSuffix + " built on " + g_szBuildDate;
}

CAboutDlg::CAboutDlg(const std::string& servicesFolder, int edition, bool portable, const CIconList* icons,
                     QWidget* parent)
    : CDialog(kTemplateId, "About QzEngine", parent)
{
    if (m_picture.load(PathToQString(JoinPath(servicesFolder, kSplashFile))))
        m_picture.convertTo(QImage::Format_RGB32);   // a palette picture cannot be painted on
    else
        m_picture = DrawSplash(icons);
    const SEditionName edition_ = EditionName(edition, portable);
    if (!edition_.caption.empty())
        setWindowTitle(ToQString(edition_.caption));
    WriteLines(edition_.name);
    // The Close button stays hidden: the box closes with Escape or its frame.
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    close->hide();
    setFixedSize(m_picture.width(), m_picture.height() + 10);
}

void CAboutDlg::WriteLines(const std::string& name)
{
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int width = m_picture.width();
    const int nameY = (m_picture.height() / 3) * 2;
    const int nameHeight = WriteCentred(painter, width, nameY, name, LineFont(36, true), QColor(153, 58, 46));
    const int versionY = nameY + int(nameHeight * 1.5);
    const QColor gold(240, 185, 43);
    const int versionHeight = WriteCentred(painter, width, versionY, VersionLine(), LineFont(12, true), gold);
    WriteCentred(painter, width, versionY + int(versionHeight * 1.5), kNotice, LineFont(10, false), gold);
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
