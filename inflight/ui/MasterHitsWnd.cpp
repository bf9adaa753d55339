/*
 * Pairs one 3-D view with a row of eight step buttons that shows only while the settings ask for
 * manual viewing. A tap becomes a step number sent to the application, not straight to the view;
 * the view acts when OnAppNotify hands it the code. Layout reads the manual setting afresh on each
 * call, so it must run after a change of that setting or of the size.
 */
#include "MasterHitsWnd.h"

#include "ButtonRepeatEx.h"
#include "DetermineActiveWindow.h"
#include "HitsPrefs.h"
#include "HitsWnd.h"
#include "IApplication.h"
#include "HitsCodes.h"
#include "InflightCodes.h"

#include <QPainter>

namespace {

// Steps 0 to 7 of the viewpoint: pan left, right, up, down, forward, back,
// tilt up, down.
constexpr const char* kPictures[] = {"panleft.png", "panright.png", "up.png",     "down.png",
                                     "movefwd.png", "moveback.png", "tiltup.png", "tiltdown.png"};

}  // namespace

CMasterHitsWnd::CMasterHitsWnd(CHitsPrefs* settings, QWidget* parent)
    : QWidget(parent), m_pSettings(settings), m_pView(new CHitsWnd(settings, this))
{
    setObjectName("HITSWnd");
    m_pView->show();
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons[i] = new CButtonRepeatEx(this, kFirstButton + i);
        m_buttons[i]->SetImage(kPictures[i]);
        m_buttons[i]->SetCommandHandler([this](int id) { OnCommand(id); });
    }
    Layout();
}

// Null settings count as not manual, so the view then fills the window.
bool CMasterHitsWnd::IsManual() const
{
    return m_pSettings && m_pSettings->GetManual() != 0;
}

void CMasterHitsWnd::Layout()
{
    const int w = width();
    const int h = height();
    if (!IsManual()) {
        m_pView->setGeometry(rect());
        for (CButtonRepeatEx* button : m_buttons)
            button->hide();
        return;
    }
    m_pView->setGeometry(0, 0, w, h - kButtonSide);
    // The row stays centred; a narrow window clips its ends.
    int x = w / 2 - kButtonCount / 2 * kButtonSide;
    // Eight buttons of 50 take 400: in a window 800 wide they run from 200 to 600.
    for (CButtonRepeatEx* button : m_buttons) {
        button->setGeometry(x, h - kButtonSide, kButtonSide, kButtonSide);
        button->show();
        x += kButtonSide;
    }
}

void CMasterHitsWnd::OnCommand(int id)
{
    // Ids 2001 to 2008 become steps 0 to 7, the order of kPictures; other ids are dropped.
    const int step = id - kFirstButton;
    if (step < 0 || step >= kButtonCount)
        return;
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kHitsViewpointStep, reinterpret_cast<void*>(static_cast<intptr_t>(step)));
    Layout();
}

void CMasterHitsWnd::OnAppNotify(int code, void* data)
{
    if (code == inflight::kHitsSetting && reinterpret_cast<intptr_t>(data) == inflight::kHitsManualValue &&
        m_pSettings) {
        // The setting flips before Layout, which reads it to show or hide the row.
        m_pSettings->SetManual(m_pSettings->GetManual() ? 0 : 1);
        Layout();
    } else if (code == inflight::kActiveWindowProbe) {
        auto* probe = static_cast<CDetermineActiveWindow*>(data);
        probe->Answer(static_cast<QWidget*>(this));
        probe->Answer(static_cast<QWidget*>(m_pView));
        for (CButtonRepeatEx* button : m_buttons)
            probe->Answer(static_cast<QWidget*>(button));
    }
    // The view hears each code, also those handled above, and after the setting has changed.
    m_pView->OnAppNotify(code, data);
    // The view shows the step it has just applied at once.
    if (code == inflight::kHitsViewpointStep)
        m_pView->repaint();
}

void CMasterHitsWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(128, 128, 128));
}

void CMasterHitsWnd::resizeEvent(QResizeEvent*)
{
    Layout();
}
