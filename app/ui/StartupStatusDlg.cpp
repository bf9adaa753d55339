/*
 * Draws the loader's progress as a ticked list, driven by its own timers. The repaint timer causes
 * a paint, and paintEvent asks m_finishedCount for the current count, so the loader never has to
 * call this window. The same paint decides when the hide timer starts, and OnTimer then sends the
 * hide request.
 */
#include "StartupStatusDlg.h"

#include "IApplication.h"
#include "NotifyCodes.h"
#include "RgbColours.h"
#include "WindowTimers.h"

#include <QPainter>

namespace {

// The order matters: paintEvent ticks rows from the top by count alone, so a count of 3 ticks
// Airports, VORs and NDBs.
constexpr const char* kRowLabels[CStartupStatusDlg::kRowCount] = {
    "Airports", "VORs",     "NDBs",          "Waypoints",        "Obstructions",  "Airways",
    "Airspace", "Terminal Space", "SIDS",    "STARS",            "Runway",        "Airport Diagrams",
    "Raster Charts", "Approach Plates", "AFD", "Vidavu Verev Data", "Subscription Updates",
};

constexpr int kLabelX = 23;
constexpr int kTickX = 7;
const QColor kTickColour(0, 128, 0);

QFont PixelFont(const char* family, int height, QFont::Weight weight)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(height);
    font.setWeight(weight);
    return font;
}

} // namespace

CStartupStatusDlg::CStartupStatusDlg() : m_pTimers(std::make_unique<CWindowTimers>([this](UINT id) { OnTimer(id); }))
{
    m_pTimers->SetTimer(kRepaintTimerId, kRepaintMs);
}

CStartupStatusDlg::~CStartupStatusDlg() = default;

const char* CStartupStatusDlg::GetRowLabel(int row)
{
    // Rows count from 1 and the array from 0; a row outside 1 to 17 gives an empty string.
    return row >= 1 && row <= kRowCount ? kRowLabels[row - 1] : "";
}

void CStartupStatusDlg::OnTimer(UINT id)
{
    if (id == kHideTimerId) {
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_HIDE_STARTUP_STATUS, nullptr);
    }
    update();
}

void CStartupStatusDlg::StartHideTimer()
{
    // paintEvent comes here at each repaint once loading is over, about every 500 ms, and the 5000
    // ms timer must be set only once.
    if (m_bHideTimer)
        return;
    m_bHideTimer = true;
    m_pTimers->SetTimer(kHideTimerId, kHideMs);
}

void CStartupStatusDlg::resizeEvent(QResizeEvent* event)
{
    CDialogBar::resizeEvent(event);
    update();
}

void CStartupStatusDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kDialogFace));
    const std::optional<int> finished = m_finishedCount ? m_finishedCount() : std::nullopt;
    // An unset source counts as no loader. Only the background is painted, and m_nFinished keeps
    // its last value.
    if (!finished) {
        StartHideTimer();
        return;
    }
    m_nFinished = *finished;
    const QFont text = PixelFont("Arial", kRowHeight, QFont::Normal);
    // A heavy check mark stands in for the symbol font's tick.
    const QFont tick = PixelFont("DejaVu Sans", kRowHeight, QFont::ExtraBold);
    for (int row = 1; row <= kRowCount; ++row) {
        // Row 1 starts at y = 17 and row 17 at y = 289, leaving one blank row at the top.
        const int y = row * kRowHeight;
        painter.setFont(text);
        painter.setPen(Qt::black);
        painter.drawText(QRect(kLabelX, y, width() - kLabelX, kRowHeight), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(kRowLabels[row - 1]));
        if (m_nFinished >= row) {
            painter.setFont(tick);
            painter.setPen(kTickColour);
            painter.drawText(QRect(kTickX, y + 1, kLabelX - kTickX, kRowHeight), Qt::AlignLeft | Qt::AlignTop,
                             QString(QChar(0x2714)));
        }
    }
    if (m_nFinished >= kRowCount)
        StartHideTimer();
}
