#include "GPSInformationDlg.h"

#include "ChartPoint.h"
#include "CoreTime.h"
#include "Course.h"
#include "Distance.h"
#include "EntireRouteList.h"
#include "GPSInfoStatic.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "Speed.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A time to go that cannot be told.
constexpr const char* kNoTime = "__:__:__";

struct SRow {
    CGPSInformationDlg::EReadout id;
    const char* label;
    const char* placeholder;
    // The widest text the readout shows.
    const char* widest;
};
// Three groups: the aircraft, the next point, the next stop.
constexpr SRow kGroups[3][4] = {
    {{CGPSInformationDlg::kLatitude, "LAT:", "_ __\xB0 __'", "N 88\xB0 88'"},
     {CGPSInformationDlg::kLongitude, "LONG:", "_ ___\xB0 __'", "W 888\xB0 88'"},
     {CGPSInformationDlg::kTrack, "TRACK:", "____\xB0", "888\xB0"},
     {CGPSInformationDlg::kSpeed, "SPD:", "___ kts", "8888 kts"}},
    {{CGPSInformationDlg::kNext, "NEXT:", "____", "WWWW8"},
     {CGPSInformationDlg::kNextTime, "ETE:", kNoTime, "88:88:88"},
     {CGPSInformationDlg::kNextDistance, "DIST:", "___ nm", "8888 nm"}},
    {{CGPSInformationDlg::kDest, "DEST:", "____", "WWWW8"},
     {CGPSInformationDlg::kDestTime, "ETE:", kNoTime, "88:88:88"},
     {CGPSInformationDlg::kDestDistance, "DIST:", "___ nm", "8888 nm"}},
};

std::string FormatTime(const CCoreTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.GetHours(), time.GetMinutes(), time.GetSeconds());
    return text;
}

} // namespace

CGPSInformationDlg::CGPSInformationDlg(CMovingMapCtrl* gps, QWidget* parent) : QWidget(parent), m_pGps(gps)
{
    setObjectName(QString::number(kTemplateId));
    auto* layout = new QVBoxLayout(this);
    CGPSInfoStatic::NarrowPageMargins(*layout);
    for (const auto& group : kGroups) {
        auto* box = new QGroupBox(this);
        auto* grid = new QGridLayout(box);
        CGPSInfoStatic::NarrowBoxMargins(*grid);
        int row = 0;
        for (const SRow& entry : group) {
            if (!entry.label)
                continue;
            auto* readout = new CGPSInfoStatic(ToQString(entry.placeholder), box);
            readout->setObjectName(QString::number(entry.id));
            readout->SetWidestText(ToQString(entry.widest));
            grid->addWidget(new QLabel(entry.label, box), row, 0);
            grid->addWidget(readout, row++, 1);
            m_readouts[entry.id] = readout;
        }
        layout->addWidget(box);
    }
    layout->addStretch();
}

void CGPSInformationDlg::SetText(EReadout id, const std::string& text)
{
    m_readouts.at(id)->SetText(ToQString(text));
}

int CGPSInformationDlg::OnAppNotify(int code, void*)
{
    if (code != NOTIFY_GPS_POSITION || !m_pGps || !m_pGps->IsDeviceActive())
        return 0;
    const CChartPoint position = m_pGps->GetPosition();
    SetText(kLatitude, position.FormatLatitude(1));
    SetText(kLongitude, position.FormatLongitude(1));
    SetText(kTrack, m_pGps->GetCourse().Format(CCourse::MagneticCourse));
    const CSpeed speed = m_pGps->GetSpeed();
    SetText(kSpeed, speed.Format(CSpeed::Knots));
    // Without a trip, or with no point of it active (flying with no route, a
    // route not yet begun), there is no point to tell a distance or time to.
    if (!m_pTrip || !m_pTrip->GetActiveWaypoint()) {
        for (EReadout id : {kNext, kDest, kNextTime, kDestTime, kNextDistance, kDestDistance})
            SetText(id, "");
        return 0;
    }
    // The distances are the points' own; standing still, the times to go
    // cannot be told, and a time kept from before would belong to another
    // moment or another point.
    SetText(kNextDistance, m_pTrip->GetDistanceToActive().Format(CDistance::NauticalMiles));
    SetText(kDestDistance, m_pTrip->GetDistanceToLegEnd().Format(CDistance::NauticalMiles));
    const bool moving = speed.GetValue(CSpeed::Knots) > 0;
    SetText(kNextTime, moving ? FormatTime(m_pTrip->GetTimeToActive(speed)) : kNoTime);
    SetText(kDestTime, moving ? FormatTime(m_pTrip->GetTimeToLegEnd(speed)) : kNoTime);
    SetText(kNext, m_pTrip->GetActiveIdent());
    SetText(kDest, m_pTrip->GetNextStopIdent());
    return 0;
}
