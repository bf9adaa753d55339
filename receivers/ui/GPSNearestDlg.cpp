#include "GPSNearestDlg.h"

#include "AirportList.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "GPSInfoStatic.h"
#include "MovingMapCtrl.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NearestSearch.h"
#include "QtText.h"
#include "VORList.h"
#include "Waypoint.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitles[] = {"Nearest Airport", "Nearest VOR", "Nearest NDB"};
constexpr int kReadoutIds[][3] = {{1358, 1359, 1360}, {1361, 1363, 1364}, {1362, 1365, 1366}};
constexpr int kInfoIds[] = {1093, 1095, 1096};
constexpr int kFilterId = 1094;
constexpr double kSearchDeg = 1;

// A readout and the widest text it shows on one line; a facility's name goes
// on more lines where it needs them.
CGPSInfoStatic* Readout(int id, const char* widest, QWidget* parent)
{
    auto* readout = new CGPSInfoStatic("-", parent);
    readout->setObjectName(QString::number(id));
    readout->SetWidestText(ToQString(widest));
    return readout;
}

QPushButton* GreyedButton(const char* text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setEnabled(false);
    // Two side by side in the narrow pane: they share its width rather than
    // take the style's least width of a button each.
    button->setSizePolicy(QSizePolicy::Ignored, button->sizePolicy().verticalPolicy());
    return button;
}

} // namespace

CGPSNearestDlg::CGPSNearestDlg(CMovingMapCtrl* gps, const CAptFilterPrefs* filter, QWidget* parent)
    : QWidget(parent), m_pGps(gps), m_pFilter(filter)
{
    setObjectName(QString::number(kTemplateId));
    // The boxes scroll where the pane is too low for all three (a 720-pixel
    // screen, an airport's name on three lines): squeezed to fit, a readout
    // lost the last line of its text.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    CGPSInfoStatic::NarrowPageMargins(*layout);
    for (int group = 0; group < kGroupCount; ++group) {
        auto* box = new QGroupBox(kTitles[group], content);
        auto* grid = new QGridLayout(box);
        CGPSInfoStatic::NarrowBoxMargins(*grid);
        SGroup& readouts = m_groups[static_cast<std::size_t>(group)];
        readouts.name = Readout(kReadoutIds[group][0], "", box);
        readouts.distance = Readout(kReadoutIds[group][1], "888 nm", box);
        readouts.heading = Readout(kReadoutIds[group][2], "888\xB0", box);
        // Distance and heading each on a line of their own: side by side
        // they do not both fit the pane.
        grid->addWidget(readouts.name, 0, 0, 1, 4);
        grid->addWidget(new QLabel("Dist", box), 1, 0);
        grid->addWidget(readouts.distance, 1, 1, 1, 3);
        grid->addWidget(new QLabel("Head", box), 2, 0);
        grid->addWidget(readouts.heading, 2, 1, 1, 3);
        readouts.info = GreyedButton("Info", kInfoIds[group], box);
        connect(readouts.info, &QPushButton::clicked, this, [this, &readouts] {
            if (!readouts.found || !m_showInfo)
                return;
            // The timer searches on while the details show, replacing the
            // stored facility: they get their own copy.
            CWaypoint shown;
            shown.CopyFrom(*readouts.found);
            m_showInfo(shown);
        });
        grid->addWidget(readouts.info, 3, 0, 1, 2);
        if (group == kAirport) {
            m_pFilterButton = GreyedButton("Filter", kFilterId, box);
            connect(m_pFilterButton, &QPushButton::clicked, this, [this] {
                if (!m_editFilter)
                    return;
                m_editFilter();
                OnTimer();
            });
            grid->addWidget(m_pFilterButton, 3, 2, 1, 2);
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::number(kTimerId));
    connect(timer, &QTimer::timeout, this, [this] { OnTimer(); });
    timer->start(kPeriodMs);
}

CGPSNearestDlg::~CGPSNearestDlg() = default;

void CGPSNearestDlg::SetInfoViewer(std::function<void(const CWaypoint&)> viewer)
{
    m_showInfo = std::move(viewer);
    EnableButtons();
}

void CGPSNearestDlg::SetFilterEditor(std::function<void()> editor)
{
    m_editFilter = std::move(editor);
    EnableButtons();
}

void CGPSNearestDlg::EnableButtons()
{
    for (const SGroup& group : m_groups)
        group.info->setEnabled(group.found && m_showInfo);
    m_pFilterButton->setEnabled(static_cast<bool>(m_editFilter));
}

void CGPSNearestDlg::OnTimer()
{
    if (m_pGps && m_pGps->HasValidFix())
        Search(m_pGps->GetPosition());
    else
        EnableButtons();
}

void CGPSNearestDlg::Search(const CChartPoint& position)
{
    const CChartRect box(position.GetLongitude() - kSearchDeg, position.GetLongitude() + kSearchDeg,
                         position.GetLatitude() + kSearchDeg, position.GetLatitude() - kSearchDeg);
    for (int group = 0; group < kGroupCount; ++group) {
        CCoreList candidates;
        std::function<bool(const CWaypoint&)> accept;
        if (group == kAirport) {
            if (const CAirportList* airports = theAirportList)
                airports->AddInRect(box, candidates);
            if (m_pFilter)
                accept = [this](const CWaypoint& airport) { return PassesAirportFilter(airport, *m_pFilter); };
        } else if (group == kVor) {
            if (const CVORList* vors = theVORList)
                vors->AddInRect(box, candidates, 0);
        } else if (const CNDBList* ndbs = theNDBList) {
            ndbs->AddInRect(box, candidates);
        }
        SNearestFacility nearest = FindNearest(candidates, position, accept);
        candidates.DeleteAll();
        SGroup& readouts = m_groups[static_cast<std::size_t>(group)];
        if (!nearest.facility) {
            readouts.name->SetText("-");
            readouts.distance->SetText(QString());
            readouts.heading->SetText(QString());
            readouts.found.reset();
            continue;
        }
        readouts.name->SetText(ToQString(nearest.facility->GetName()));
        readouts.distance->SetText(ToQString(FormatNearestDistance(nearest.distanceNm)));
        readouts.heading->SetText(ToQString(nearest.heading.Format(CCourse::MagneticCourse)));
        if (group == kAirport && m_pGps)
            m_pGps->SetMagVar(nearest.facility->GetMagVar());
        readouts.found = std::move(nearest.facility);
    }
    EnableButtons();
}
