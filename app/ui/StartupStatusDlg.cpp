#include "StartupStatusDlg.h"

#include "IApplication.h"
#include "NotifyCodes.h"
#include "QtText.h"

#include <QPainter>
#include <QTimer>

void CStartupStatusDlg::SetStatusText(const std::string& text)
{
    m_strStatus = text;
    update();
}

void CStartupStatusDlg::OnLoadingFinished()
{
    QTimer::singleShot(0, this, [] {
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_HIDE_STARTUP_STATUS, nullptr);
    });
}

void CStartupStatusDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, ToQString(m_strStatus));
}
