/*
 * Hosts a one-tile page over the whole in-flight window, with a close button on top. The
 * constructor builds the page's windows, notices are passed on to the page, and each resize lays
 * out page and button again. Closing is left to the owner, through the onClose callback.
 */
#include "InflightModalWnd.h"

#include "ButtonEx.h"
#include "InflightCodes.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TileTypes.h"

#include <QPainter>
#include <QTimer>

CInflightModalWnd::CInflightModalWnd(QWidget* parent, int tileType, std::function<void()> onClose)
    : CInflightModalWnd(parent, tileType, 0, std::move(onClose))
{
}

CInflightModalWnd::CInflightModalWnd(QWidget* parent, int tileType, int tileValue, std::function<void()> onClose)
    : QWidget(parent),
      m_type(tileType),
      m_onClose(std::move(onClose)),
      m_pClose(new CButtonEx(this, kCloseId)),
      m_pPage(std::make_unique<CTilePage>(tileType, tiletype::kNone, CTilePage::kSingleTop, 1))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pClose->setObjectName(QString::number(kCloseId));
    m_pClose->SetButtonImage(kCloseId, "ifbuttonwide3.png");
    m_pClose->SetButtonCaption(kCloseId, 0xFFFFFF, "Close", 62);
    m_pClose->SetCommandHandler([this](int) { RequestClose(); });
    // The value has to be set before CreateWindows, which makes the window it is meant for.
    m_pPage->SetTileValue(tileValue);
    m_pPage->CreateWindows(this);
    m_pPage->SetWindowsCreated();
    m_pPage->ShowWindows(true);
    m_pPage->Show(1);
    // No frame and caption: the window itself says what it shows.
    m_pPage->OnAppNotify(inflight::kFrameFlag, nullptr);
    // The button was created before the page's windows, and Qt stacks later siblings higher, so it
    // must be raised.
    m_pClose->raise();
}

CInflightModalWnd::~CInflightModalWnd()
{
    // The tile windows go with the page, before the window's other children.
    m_pPage.reset();
}

// During construction a virtual call from CreateWindows ends here, even if a derived class
// overrides this method.
CTileWindow* CInflightModalWnd::CreateTileWindow()
{
    return new CTilePageWnd(this);
}

void CInflightModalWnd::OnAppNotify(int code, void* data)
{
    m_pPage->OnAppNotify(code, data);
}

void CInflightModalWnd::RequestClose()
{
    // The zero timer lets the current event finish first. With this window as its context, the
    // call is dropped if the window is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        if (m_onClose)
            m_onClose();
    });
}

void CInflightModalWnd::RecalcLayout()
{
    const SModalLayout layout = Place(width(), height());
    m_pPage->Layout(layout.pageWidth, layout.pageHeight, -1);
    m_pClose->setGeometry(layout.close.left, layout.close.top, layout.close.Width(), layout.close.Height());
    m_pClose->raise();
}

void CInflightModalWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CInflightModalWnd::paintEvent(QPaintEvent*)
{
    // WA_OpaquePaintEvent stops Qt from clearing the background, so the whole area must be filled
    // here.
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}
