/*
 * Places an identifier search above two buttons. Goto commits the search's selection and Cancel
 * sends kLeaveEdit; the picker does not close itself but leaves that to its owner.
 */
#include "PointPickerWnd.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "DirectToWnd.h"
#include "InflightCodes.h"
#include "Waypoint.h"
#include "WideButton.h"

namespace {

constexpr int kButtonHeight = 80;

}  // namespace

CPointPickerWnd::CPointPickerWnd(QWidget* parent, const CWaypoint& point) : QWidget(parent)
{
    setObjectName("PointPicker");
    m_pSearch = new CDirectToWnd(this);
    m_pGoto = MakeWideButton(this, kGotoId, "Goto");
    m_pCancel = MakeWideButton(this, kCancelId, "Cancel");
    m_pGoto->SetCommandHandler([this](int) { m_pSearch->CommitSelection(); });
    m_pCancel->SetCommandHandler([](int) { NotifyApp(inflight::kLeaveEdit); });
    m_pSearch->SetSelectionHandler(
        [this] { m_pGoto->EnableButton(kGotoId, m_pSearch->GetSelectedCopy() != nullptr); });
    // Started last, so that a selection made by this first search already finds the handler that
    // enables Goto.
    m_pSearch->StartEdit(point);
}

void CPointPickerWnd::resizeEvent(QResizeEvent*)
{
    const int top = height() - kButtonHeight;
    m_pSearch->setGeometry(0, 0, width(), top);
    m_pGoto->setGeometry(0, top, width() / 2, kButtonHeight);
    // Cancel takes the odd pixel: a width of 401 is split into 200 and 201.
    m_pCancel->setGeometry(width() / 2, top, width() - width() / 2, kButtonHeight);
}
