/*
 * Shows a traffic display, with a bar of two buttons under it when m_buttons is 1. Connect sends a
 * start or stop notification depending on whether FindTrafficReceiver finds a receiver, and its
 * caption names what the next press will do. The caption is read afresh after a press and on
 * traffic notifications, while every notification also goes on to the view.
 */
#include "PageTrafficViewWnd.h"

#include "ButtonEx.h"
#include "CockpitPreferences.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "PageButton.h"
#include "RendererGlobals.h"
#include "TrafficViewWnd.h"

#include <QPainter>

CPageTrafficViewWnd::CPageTrafficViewWnd(int buttons, QWidget* parent)
    : CTileDialog(parent), m_buttons(buttons), m_pView(new CTrafficViewWnd(this))
{
    m_pView->show();
    auto onCommand = [this](int id) { OnCommand(id); };
    m_pConnect = MakePageButton(this, kConnect, "Connect", "", onCommand);
    m_pPreferences = MakePageButton(this, kPreferences, "Preferences", "", onCommand);
    UpdateConnectCaption();
    RecalcLayout();
}

void CPageTrafficViewWnd::UpdateConnectCaption()
{
    SetPageButtonCaption(*m_pConnect, FindTrafficReceiver() ? "Disconnect" : "Connect", "");
}

void CPageTrafficViewWnd::RecalcLayout()
{
    const int w = width();
    const int h = height();
    if (m_buttons == 1) {
        // With w = 800 the buttons cover 0 to 200 and 200 to 400; the right half of the bar stays
        // background.
        const int quarter = w / 4;
        m_pView->setGeometry(0, 0, w, h - kButtonBar);
        m_pConnect->setGeometry(0, h - kButtonBar, quarter, kButtonBar);
        m_pPreferences->setGeometry(quarter, h - kButtonBar, quarter, kButtonBar);
        m_pConnect->show();
        m_pPreferences->show();
        EnablePageButton(*m_pPreferences, HasCockpitPreferences(kPreferencesPage));
        return;
    }
    m_pView->setGeometry(rect());
    // The buttons exist in this mode too, because UpdateConnectCaption uses m_pConnect whatever
    // the mode; here they are disabled, emptied and hidden.
    for (CButtonEx* button : {m_pConnect, m_pPreferences}) {
        button->setEnabled(false);
        button->setGeometry(QRect());
        button->hide();
    }
}

void CPageTrafficViewWnd::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_TRAFFIC_STARTED || code == NOTIFY_TRAFFIC_STOPPED || code == NOTIFY_TRAFFIC_CHECK)
        UpdateConnectCaption();
    m_pView->OnAppNotify(code, data);
}

void CPageTrafficViewWnd::OnCommand(int id)
{
    if (id == kConnect) {
        // Without an application object nothing is sent and only the caption is refreshed.
        if (IApplication* app = AfxGetApp())
            app->Notify(FindTrafficReceiver() ? NOTIFY_TRAFFIC_STOPPED : NOTIFY_TRAFFIC_STARTED, nullptr);
        UpdateConnectCaption();
    } else if (id == kPreferences) {
        OpenCockpitPreferences(kPreferencesPage);
    }
}

void CPageTrafficViewWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CPageTrafficViewWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}
