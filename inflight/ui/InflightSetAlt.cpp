/*
 * Asks for a new altitude and writes it to the leg being flown. The pad opens with that leg's
 * present altitude, and confirming converts the typed text to feet, stores it and announces the
 * route change. Cancelling goes through the base class and leaves the leg alone.
 */
#include "InflightSetAlt.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "DesiredAltitude.h"
#include "EntireRouteList.h"
#include "InFlightNumpad.h"
#include "NotifyCodes.h"
#include "RgbColours.h"
#include "RouteList.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int kLabelHeight = 25;

CButtonEx* MakeTwoLineButton(QWidget* parent, int id, const char* line1, const char* line2)
{
    auto* button = new CButtonEx(parent, id);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    // The caption's last value is 40 only with a second line; "Cancel" has none and passes -1.
    button->SetButtonCaption(id, kWhite, line1, 46, line2, *line2 ? 40 : -1);
    button->setObjectName(QString::number(id));
    return button;
}

}  // namespace

CInflightSetAlt::CInflightSetAlt(CEntireRouteList* trip, QWidget* parent)
    : CDialog(kTemplateId, "Set Desired Altitude", parent),
      m_pTrip(trip),
      m_pSet(MakeTwoLineButton(this, IDOK, "Set", "Altitude")),
      m_pCancel(MakeTwoLineButton(this, IDCANCEL, "Cancel", "")),
      m_pNumpad(new CInFlightNumpad(this)),
      m_pLabel(new QLabel("Current Altitude (FL)", this))
{
    SetControlId(m_pLabel, 1451);
    m_pNumpad->setObjectName("NumpadWnd");
    QFont font("Arial");
    font.setPixelSize(22);
    m_pLabel->setFont(font);
    m_pSet->SetCommandHandler([this](int) { OnOK(); });
    m_pCancel->SetCommandHandler([this](int) { OnCancel(); });
    resize(360, 480);
}

CInflightSetAlt::~CInflightSetAlt() = default;

CRouteList* CInflightSetAlt::LegBeingFlown() const
{
    if (!m_pTrip)
        return nullptr;
    // The leg that holds the point flown to; the first before any is.
    const int active = m_pTrip->GetActiveIndex();
    // An index of 0 or below counts as no active point. The clamp below also turns a negative leg
    // index into the first leg.
    const int legIndex = active > 0 ? m_pTrip->GetLegIndexOf(active) : 0;
    return m_pTrip->GetLegAt(std::max(legIndex, 0));
}

void CInflightSetAlt::OnInitDialog()
{
    CRouteList* leg = LegBeingFlown();
    m_pNumpad->SetText(leg ? DesiredAltitudeText(leg->GetAltitude()) : "");
    // The altitude shown is there to be read: the first digit typed starts
    // the new one instead of running on after it.
    m_pNumpad->GetEdit()->selectAll();
}

void CInflightSetAlt::OnOK()
{
    NotifyApp(NOTIFY_MODAL_CLOSED);
    // Looked up afresh, so no leg pointer is kept while the dialog is open and the trip may
    // change.
    CRouteList* leg = LegBeingFlown();
    // An empty pad leaves the altitude as it was.
    if (const std::optional<int> feet = DesiredAltitudeFeet(m_pNumpad->GetText()); feet && leg) {
        leg->SetAltitude(*feet, true);
        NotifyApp(NOTIFY_ROUTE_CHANGED);
    }
    // Closes even when nothing was set, as with an empty pad or no leg.
    EndDialog(IDOK);
}

void CInflightSetAlt::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    // Five of six rows go to the pad and the last to the two buttons. At 360 by 480, c is 120 and
    // r is 75: the pad is 360 by 375 from y 25, and the buttons are 180 by 75 from y 400. Integer
    // division leaves the last 5 pixels unused.
    const int c = width() / 3;
    const int r = (height() - kLabelHeight) / 6;
    m_pLabel->setGeometry(0, 0, width(), kLabelHeight);
    m_pNumpad->setGeometry(0, kLabelHeight, 3 * c, 5 * r);
    m_pSet->setGeometry(0, kLabelHeight + 5 * r, c + c / 2, r);
    m_pCancel->setGeometry(c + c / 2, kLabelHeight + 5 * r, c + c / 2, r);
}
