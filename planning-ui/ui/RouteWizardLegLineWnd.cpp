/*
 * Shows one leg of the trip as a line of controls and writes the choices back on request. The
 * constructor fills the controls from the leg; until Apply is called the leg is not changed. Apply
 * stores the altitude and procedures and then has the leg build its route. The leg is held by
 * reference and must outlive the line.
 */
#include "RouteWizardLegLineWnd.h"

#include "QtText.h"
#include "RouteList.h"
#include "SidStarList.h"
#include "Waypoint.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

// The order matters: Apply passes the index of the chosen entry to BuildRoute as the router.
const char* const kRouters[] = {"Direct", "VOR to VOR", "GPS Direct", "Low Airways", "High Airways"};

// "(None)" and the procedures of the airport; none without the list.
void FillProcedures(QComboBox* box, const std::atomic<CSidStarList*>& procedures, const CWaypoint* airport)
{
    // Added first, so that index 0 means no procedure, which ChosenProcedure relies on.
    box->addItem(QString::fromLatin1(CRouteWizardLegLineWnd::kNone));
    // Loaded once, so that the null test and the use see the same list.
    const CSidStarList* list = procedures.load();
    if (list && airport) {
        for (const std::string& name : list->GetProcedureNames(airport->GetIdent()))
            box->addItem(ToQString(name));
    }
    box->setCurrentIndex(0);
}

// The chosen procedure; empty for "(None)".
std::string ChosenProcedure(const QComboBox* box)
{
    return box->currentIndex() > 0 ? box->currentText().toStdString() : std::string();
}

} // namespace

CRouteWizardLegLineWnd::CRouteWizardLegLineWnd(CRouteList& leg, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_leg(leg), m_pRouter(new QComboBox(this)), m_pAltitude(new QLineEdit(this)),
      m_pSid(new QComboBox(this)), m_pStar(new QComboBox(this))
{
    setWindowFlags(Qt::Widget);
    QFont lineFont(QStringLiteral("Arial"));
    lineFont.setPixelSize(14);
    lineFont.setWeight(QFont::Normal);
    setFont(lineFont);

    auto* title = new QLabel(ToQString(leg.GetTitle()), this);
    SetControlId(title, kTitleId);
    SetControlId(m_pRouter, kRouterId);
    SetControlId(m_pAltitude, kAltitudeId);
    SetControlId(m_pSid, kSidId);
    SetControlId(m_pStar, kStarId);
    for (const char* router : kRouters)
        m_pRouter->addItem(QString::fromLatin1(router));
    m_pAltitude->setValidator(new QIntValidator(0, 99999, m_pAltitude));
    m_pAltitude->setText(QString::number(leg.GetAltitude()));
    const int points = leg.GetWaypointCount();
    // Departure procedures belong to the leg's first point and arrival procedures to its last. A
    // leg without points offers just "(None)".
    FillProcedures(m_pSid, theSIDList, points > 0 ? leg.GetWaypointAt(0) : nullptr);
    FillProcedures(m_pStar, theSTARList, points > 0 ? leg.GetWaypointAt(points - 1) : nullptr);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(title, 2);
    layout->addWidget(m_pRouter, 2);
    layout->addWidget(m_pAltitude, 1);
    layout->addWidget(m_pSid, 2);
    layout->addWidget(m_pStar, 2);
}

void CRouteWizardLegLineWnd::Apply()
{
    bool read = false;
    const int altitudeFt = m_pAltitude->text().toInt(&read);
    // An empty edit does not read as a number, so a leg at 8000 feet is given its own 8000 again.
    m_leg.SetAltitude(read ? altitudeFt : m_leg.GetAltitude(), true);
    m_leg.SetSidName(ChosenProcedure(m_pSid));
    m_leg.SetStarName(ChosenProcedure(m_pStar));
    // Comes last, after the altitude and the procedures have been stored on the leg.
    m_leg.BuildRoute(m_pRouter->currentIndex(), -1);
}
