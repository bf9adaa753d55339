/*
 * Shows download progress as three bars with painted texts around them. A download tick reaches
 * OnAppNotify, which has UpdateProgress feed the manager's items and the current time to
 * m_progress; the bars are set from it at once and the texts are drawn from it at the next paint.
 * Bar 0 is the overall one, and bar n + 1 belongs to download slot n. Without a manager the last
 * figures stay.
 */
#include "SubscriptionStatusView.h"

#include "NotifyCodes.h"
#include "QtText.h"
#include "RootTime.h"
#include "SubscriptionMngr.h"
#include "UpdaterFormat.h"
#include "UpdaterViewText.h"
#include "UpdatesGlobals.h"

#include <QPainter>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An empty range would make the bar a busy indicator: nothing to fetch
// shows an empty bar instead. The bar counts in int: a total past its reach
// (some 21 GB in tens of bytes) is counted in larger steps, in proportion.
void SetBar(QProgressBar* bar, double total, double done)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    // A total of 3,000,000,000 gives a step of 2 and a range up to 1,500,000,000; a done count of
    // 1,000,000,000 then shows as 500,000,000.
    const double step = total > kLargest ? std::ceil(total / kLargest) : 1.0;
    bar->setRange(0, std::max(1, static_cast<int>(total / step)));
    // Clamping keeps a done count beyond the total at the full bar. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    bar->setValue(static_cast<int>(std::clamp(done / step, 0.0, std::max(0.0, total / step))));
}

} // namespace

CSubscriptionStatusView::CSubscriptionStatusView(QWidget* parent) : QWidget(parent), m_clock(SystemClockNow)
{
    const int ids[] = {kOverallId, kFirstFileId, kSecondFileId};
    for (int i = 0; i < 3; ++i) {
        m_bars[i] = new QProgressBar(this);
        m_bars[i]->setObjectName(QString::number(ids[i]));
        m_bars[i]->setTextVisible(false);
        // Gives each bar a real range from the start, since UpdateProgress returns early while
        // there is no manager.
        SetBar(m_bars[i], 0, 0);
    }
    UpdateProgress();
    RecalcLayout();
}

int CSubscriptionStatusView::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_DOWNLOAD_TICK)
        UpdateProgress();
    return 0;
}

void CSubscriptionStatusView::UpdateProgress()
{
    if (!g_pSubscriptions)
        return;
    m_progress.Update(g_pSubscriptions->GetItems(), static_cast<std::int64_t>(m_clock()));
    SetBar(m_bars[0], m_progress.GetTotalTens(), m_progress.GetDoneTens());
    // The shift by one skips the overall bar; m_bars has three places, so kSlots may not exceed 2.
    for (int slot = 0; slot < CDownloadProgress::kSlots; ++slot)
        SetBar(m_bars[slot + 1], m_progress.GetSlot(slot).total, m_progress.GetSlot(slot).done);
    update();
}

// The overall bar lies in the upper half and the two slots share the lower one, 12 pixels apart
// around the centre. The gaps above the bars hold the texts that paintEvent draws, so both must
// change together.
void CSubscriptionStatusView::RecalcLayout()
{
    const int left = 0, top = 0, right = width(), bottom = height();
    const int cx = right / 2, cy = bottom / 2;
    m_bars[0]->setGeometry(QRect(QPoint(left + 5, top + 27), QPoint(right - 5, cy - 18)).normalized());
    m_bars[1]->setGeometry(QRect(QPoint(left + 5, cy + 18), QPoint(cx - 6, bottom - 27)).normalized());
    m_bars[2]->setGeometry(QRect(QPoint(cx + 6, cy + 18), QPoint(right - 5, bottom - 27)).normalized());
}

void CSubscriptionStatusView::resizeEvent(QResizeEvent*)
{
    if (width() > 0 && height() > 0)
        RecalcLayout();
}

void CSubscriptionStatusView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BeginUpdaterPaint(painter, this);
    const int w = width(), h = height();
    const int ascent = QFontMetrics(painter.font()).ascent();
    const int active = m_progress.GetActiveCount();
    const CDownloadProgress::SSlot& first = m_progress.GetSlot(0);
    const CDownloadProgress::SSlot& second = m_progress.GetSlot(1);
    // Falls back to a general caption when the slot is idle or its item has no name.
    const auto label = [](const std::string& name, bool shown) {
        return ToQString(shown && !name.empty() ? name : "File Progress");
    };
    painter.drawText(5, h / 2 + ascent, label(first.name, active > 0));
    painter.drawText(w / 2 + 5, h / 2 + ascent, label(second.name, active > 1));
    painter.drawText(5, 10 + ascent, "Overall Progress");
    const auto right = [&](int x0, int y0, int x1, int y1, const std::string& text) {
        painter.drawText(QRect(QPoint(x0, y0), QPoint(x1, y1)), Qt::AlignRight | Qt::AlignVCenter,
                         ToQString(text));
    };
    // The totals are tested so that no percentage is taken of zero, and the active count so that
    // figures vanish once nothing is being fetched. Slot 0 needs one active download and slot 1
    // needs two.
    if (m_progress.GetTotalTens() > 0 && active > 0) {
        right(w - 110, h / 2 - 17, w - 10, h / 2, FormatPercent(m_progress.GetDoneTens(), m_progress.GetTotalTens()));
        right(130, h / 2 - 17, w - 130, h / 2, m_progress.GetRemainingText());
        right(10, h / 2 - 17, 110, h / 2, FormatTransferRate(m_progress.GetTotalRate()));
    }
    if (first.total > 0 && active > 0)
        right(w / 2 - 105, h - 25, w / 2 - 5, h - 5, FormatPercent(first.done, first.total));
    if (second.total > 0 && active > 1)
        right(w - 110, h - 25, w - 10, h - 5, FormatPercent(second.done, second.total));
}
