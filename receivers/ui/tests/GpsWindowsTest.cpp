// The GPS windows: where the sky plot puts a satellite and when it redraws,
// the satellite dialog's boxes and bars, the raw data view's newest 25
// messages with its pause, and the GPS page's distances and times to go.

#include "EntireRouteList.h"
#include "GPSInfoStatic.h"
#include "GPSInformationDlg.h"
#include "GPSNearestDlg.h"
#include "GPSReceiver.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RawDataViewDlg.h"
#include "SatlliteViewDlg.h"
#include "SatlliteViewWnd.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "Waypoint.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <deque>

namespace {

// A receiver whose satellites and raw queue the test fills.
struct SFakeReceiver {
    std::array<SSatelliteInfo, kSatelliteSlots> satellites{};
    std::deque<std::string> queue;
    bool active = true;
    int satelliteReads = 0;
    bool showRawData = true;
    bool showSatView = true;

    SReceiverSource Source()
    {
        SReceiverSource source;
        source.satellite = [this](int slot) {
            ++satelliteReads;
            return satellites[static_cast<std::size_t>(slot)];
        };
        source.active = [this] { return active; };
        source.popRawMessage = [this] {
            if (queue.empty())
                return std::string();
            std::string oldest = queue.front();
            queue.pop_front();
            return oldest;
        };
        source.statusText = [] { return std::string("NMEA 4800 baud"); };
        source.setShowRawData = [this](bool show) { showRawData = show; };
        source.setShowSatView = [this](bool show) { showSatView = show; };
        return source;
    }
};

TEST(SkyPlot, ElevationFromTheCentreAzimuthClockwiseFromNorth)
{
    struct SCase {
        int elevation, azimuth;
        QPoint at;
    };
    // A 300-pixel plot: centre (150, 150), horizon radius 140.
    const SCase cases[] = {
        {90, 0, {150, 150}},   {0, 0, {150, 10}},    {0, 90, {290, 150}}, {0, 180, {150, 290}},
        {45, 90, {220, 150}},  {0, 270, {10, 150}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CSatlliteViewWnd::PlotPoint(300, c.elevation, c.azimuth), c.at) << c.elevation << " " << c.azimuth;
}

TEST(SkyPlot, RedrawsWhenASatelliteMovesNotWhenItsSignalChanges)
{
    SFakeReceiver receiver;
    receiver.satellites[0] = {true, 12, 90, 0, 40, "GP"};
    CSatlliteViewWnd plot(receiver.Source());
    plot.resize(300, 300);
    plot.show();
    plot.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    const QImage drawn = plot.GetPlot();
    EXPECT_EQ(drawn.pixelColor(154, 162), QColor(Qt::black));   // the used disc at the centre

    receiver.satellites[0].snr = 10;
    plot.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(plot.GetPlot().cacheKey(), drawn.cacheKey());
    receiver.satellites[0].elevationDeg = 0;
    plot.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_NE(plot.GetPlot().cacheKey(), drawn.cacheKey());
    EXPECT_EQ(plot.GetPlot().pixelColor(154, 162), QColor(Qt::white));
}

TEST(SatelliteDialog, ShowsEachSlotsNumberLockAndStrength)
{
    SFakeReceiver receiver;
    receiver.satellites[0] = {true, 7, 30, 45, 44, "GP"};
    receiver.satellites[5] = {false, 23, 10, 200, 120, "GP"};
    CSatlliteViewDlg dialog(receiver.Source(), nullptr);
    EXPECT_FALSE(dialog.GetBox(0)->isEnabled());
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(dialog.GetBox(0)->text(), "7");
    EXPECT_TRUE(dialog.GetBox(0)->isChecked());
    EXPECT_EQ(dialog.GetBar(0)->value(), 44);
    EXPECT_EQ(dialog.GetBox(5)->objectName(), "1356");
    EXPECT_FALSE(dialog.GetBox(5)->isChecked());
    EXPECT_TRUE(dialog.GetBar(5)->isEnabled());
    EXPECT_FALSE(dialog.GetBox(1)->isEnabled());

    // Without an active receiver the boxes keep what they show.
    receiver.active = false;
    receiver.satellites[0].prn = 0;
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(dialog.GetBox(0)->text(), "7");
}

TEST(RawDataView, KeepsTheNewest25NewestFirst)
{
    SFakeReceiver receiver;
    for (int i = 1; i <= 30; ++i)
        receiver.queue.push_back("$GPGGA," + std::to_string(i));
    CRawDataViewDlg dialog(receiver.Source(), nullptr);
    // Hidden: nothing is taken.
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(receiver.queue.size(), 30u);

    dialog.show();
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_TRUE(receiver.queue.empty());
    ASSERT_EQ(dialog.GetList()->count(), CRawDataViewDlg::kMaxLines);
    EXPECT_EQ(dialog.GetList()->item(0)->text(), "$GPGGA,30");
    EXPECT_EQ(dialog.GetList()->item(24)->text(), "$GPGGA,6");
    EXPECT_EQ(dialog.GetStatus()->text(), "NMEA 4800 baud");

    dialog.OnPause();
    EXPECT_EQ(dialog.GetPauseButton()->text(), "&Resume");
    receiver.queue.push_back("$GPRMC,31");
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(receiver.queue.size(), 1u);
    dialog.OnPause();
    dialog.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(dialog.GetList()->item(0)->text(), "$GPRMC,31");

    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(receiver.showRawData);
}

// A receiver whose fix the test sets; it reads no device.
class CFixReceiver : public CGPSReceiver {
public:
    CFixReceiver()
    {
        SetRunning(true);
        SetPositionValid(true);
    }

protected:
    void Run() override {}
};

using GpsPage = ScratchFolderTest;

// KSEA to KBLI by KPAE: 27.6 nm to KPAE, 80.9 nm to KBLI. Standing still, the
// distances still follow the points the pilot makes active, and no time to
// go is told; a time kept from before would be another point's.
TEST_F(GpsPage, DistancesFollowTheActivePointAndStandingStillTellsNoTime)
{
    CRegistryProfile profile(At("profile.ini"));
    CEntireRouteList trip(profile, nullptr);
    CRouteList* leg = trip.GetLegAt(0);
    for (const auto& [ident, lat, lon] : {std::tuple{"KSEA", 47.45, -122.31}, std::tuple{"KPAE", 47.91, -122.28},
                                          std::tuple{"KBLI", 48.79, -122.54}})
        leg->Add(new CWaypoint(ident, ident, CChartPoint(lat, lon), CWaypoint::kAirport, 0, 0, 0));
    auto receiver = std::make_shared<CFixReceiver>();
    CMovingMapCtrl gps(profile);
    gps.OpenReceiver(receiver);
    CGPSInformationDlg page(&gps);
    page.SetTrip(&trip);
    const auto readout = [&](CGPSInformationDlg::EReadout id) {
        return page.findChild<CGPSInfoStatic*>(QString::number(id))->GetText().toStdString();
    };

    receiver->SetPosition(CChartPoint(47.45, -122.31));
    trip.SetCurrentPosition(CChartPoint(47.45, -122.31));
    trip.SetActiveIndexManual(1);
    receiver->SetSpeed(CSpeed(100, CSpeed::Knots));
    page.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(readout(CGPSInformationDlg::kNext), "KPAE");
    EXPECT_EQ(readout(CGPSInformationDlg::kNextDistance), "28 nm");
    EXPECT_EQ(readout(CGPSInformationDlg::kNextTime), "00:16:34");

    receiver->SetSpeed(CSpeed(0, CSpeed::Knots));
    trip.SetActiveIndexManual(2);
    page.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(readout(CGPSInformationDlg::kNext), "KBLI");
    EXPECT_EQ(readout(CGPSInformationDlg::kNextDistance), "81 nm");
    EXPECT_EQ(readout(CGPSInformationDlg::kDestDistance), "81 nm");
    EXPECT_EQ(readout(CGPSInformationDlg::kNextTime), "__:__:__");
    EXPECT_EQ(readout(CGPSInformationDlg::kDestTime), "__:__:__");
    gps.CloseDevice();
}


// Flying with no route, or with a route none of whose points is active yet,
// there is no point to tell a distance or a time to: the readouts stay empty,
// never "0 nm" and "00:00:00" as if the aircraft were there.
TEST_F(GpsPage, NoActivePointTellsNoDistanceOrTime)
{
    CRegistryProfile profile(At("profile.ini"));
    auto receiver = std::make_shared<CFixReceiver>();
    CMovingMapCtrl gps(profile);
    gps.OpenReceiver(receiver);
    receiver->SetPosition(CChartPoint(47.45, -122.31));
    const struct {
        const char* trip;
        int points;
        double knots;
    } cases[] = {{"no points, moving", 0, 100}, {"no points, standing", 0, 0}, {"none active, moving", 2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trip);
        CEntireRouteList trip(profile, nullptr);
        for (int i = 0; i < c.points; ++i)
            trip.GetLegAt(0)->Add(new CWaypoint("KPAE", "KPAE", CChartPoint(47.91 + i, -122.28), CWaypoint::kAirport,
                                                0, 0, 0));
        trip.SetCurrentPosition(CChartPoint(47.45, -122.31));
        CGPSInformationDlg page(&gps);
        page.SetTrip(&trip);
        receiver->SetSpeed(CSpeed(c.knots, CSpeed::Knots));
        page.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
        for (const auto id : {CGPSInformationDlg::kNext, CGPSInformationDlg::kNextTime,
                              CGPSInformationDlg::kNextDistance, CGPSInformationDlg::kDest,
                              CGPSInformationDlg::kDestTime, CGPSInformationDlg::kDestDistance})
            EXPECT_EQ(page.findChild<CGPSInfoStatic*>(QString::number(id))->GetText().toStdString(), "") << id;
    }
    gps.CloseDevice();
}


// Whether the readout shows its text whole inside the pane: on one line, or
// on lines broken at its blanks and after its hyphens, each of which fits,
// with the height for all of them.
bool ShowsWhole(const CGPSInfoStatic& readout, const QWidget& pane)
{
    if (!pane.rect().contains(QRect(readout.mapTo(&pane, QPoint(0, 0)), readout.size())))
        return false;
    const QString& text = readout.GetText();
    if (readout.TextWidth(text) <= readout.width())
        return true;
    for (const QString& word : text.split(QRegularExpression("\\s|(?<=-)")))
        if (readout.TextWidth(word) > readout.width())
            return false;
    return readout.height() >= readout.heightForWidth(readout.width());
}

// The chart tab's left pane at its first width, the given height, holding
// the pages' tabs.
QTabWidget* PaneTabs(QWidget& pane, int height)
{
    pane.setFixedSize(155, height);
    auto* tabs = new QTabWidget(&pane);
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    return tabs;
}

// The chart tab's left pane opens 155 pixels wide (its split at 160, less
// half the bar), on a wide screen as on a low one. Every readout of the GPS
// and NRST pages shows its longest real text whole there: a position, a
// time to go, the name of the nearest airport, a heading.
TEST(GpsPanes, EveryReadoutIsWholeAtThePanesFirstWidth)
{
    QWidget pane;
    QTabWidget* tabs = PaneTabs(pane, 560);
    auto* gpsPage = new CGPSInformationDlg(nullptr);
    auto* nearestPage = new CGPSNearestDlg(nullptr, nullptr);
    tabs->addTab(gpsPage, "GPS");
    tabs->addTab(nearestPage, "NRST");
    const std::pair<QWidget*, std::vector<std::pair<int, const char*>>> pages[] = {
        {gpsPage,
         {{CGPSInformationDlg::kLatitude, "N 47\u00b0 35'"}, {CGPSInformationDlg::kLongitude, "W 122\u00b0 18'"},
          {CGPSInformationDlg::kTrack, "359\u00b0"}, {CGPSInformationDlg::kSpeed, "145 kts"},
          {CGPSInformationDlg::kNext, "KPAE"}, {CGPSInformationDlg::kNextTime, "00:35:41"},
          {CGPSInformationDlg::kNextDistance, "128 nm"}, {CGPSInformationDlg::kDest, "KBLI"},
          {CGPSInformationDlg::kDestTime, "10:35:48"}, {CGPSInformationDlg::kDestDistance, "1280 nm"}}},
        {nearestPage,
         {{1358, "SEATTLE-TACOMA INTL"}, {1359, "9.9 nm"}, {1360, "359\u00b0"}, {1361, "SEATTLE"},
          {1363, "88 nm"}, {1364, "348\u00b0"}, {1362, "PORT OF POULSBO MARINA MOORAGE"}, {1365, "38 nm"},
          {1366, "171\u00b0"}}},
    };
    pane.show();
    for (const auto& [page, texts] : pages) {
        for (const auto& [id, text] : texts)
            page->findChild<CGPSInfoStatic*>(QString::number(id))->SetText(QString::fromUtf8(text));
        tabs->setCurrentWidget(page);
        QCoreApplication::processEvents();
        // The readout has no meta-object of its own, so a search by its type
        // would find every widget.
        std::vector<const CGPSInfoStatic*> readouts;
        for (const QWidget* child : page->findChildren<QWidget*>())
            if (const auto* readout = dynamic_cast<const CGPSInfoStatic*>(child))
                readouts.push_back(readout);
        ASSERT_EQ(texts.size(), readouts.size());
        for (const auto* readout : readouts)
            EXPECT_TRUE(ShowsWhole(*readout, pane))
                << readout->objectName().toStdString() << " \"" << readout->GetText().toStdString() << "\" in "
                << readout->width() << " x " << readout->height() << " at "
                << readout->mapTo(&pane, QPoint(0, 0)).x() << " in the pane";
    }
}

// On a 1280 x 720 screen the pane below the route's fields is some 475
// pixels high. A nearest airport whose name takes three lines there (Boeing
// Field) needs more than the page's three boxes leave: the name was squeezed
// to two lines and a half, its last word cut. Each readout keeps the height
// its text needs; the page scrolls where the pane is too low for all.
TEST(GpsPanes, ANameOfThreeLinesIsWholeInALowPane)
{
    QWidget pane;
    QTabWidget* tabs = PaneTabs(pane, 475);
    auto* nearestPage = new CGPSNearestDlg(nullptr, nullptr);
    tabs->addTab(nearestPage, "NRST");
    pane.show();
    const std::pair<int, const char*> texts[] = {{1358, "SEATTLE-TACOMA INTL"}, {1361, "SEATTLE"},
                                                 {1362, "WATON"}, {1358, "BOEING FLD/KING COUNTY INTL"}};
    for (const auto& [id, text] : texts) {
        nearestPage->findChild<CGPSInfoStatic*>(QString::number(id))->SetText(QString::fromUtf8(text));
        // The boxes lay out anew in steps, each posted by the one before.
        for (int step = 0; step < 5; ++step)
            QCoreApplication::processEvents();
    }
    for (const QWidget* child : nearestPage->findChildren<QWidget*>()) {
        const auto* readout = dynamic_cast<const CGPSInfoStatic*>(child);
        if (!readout)
            continue;
        EXPECT_GE(readout->height(), readout->heightForWidth(readout->width()))
            << readout->objectName().toStdString() << " \"" << readout->GetText().toStdString() << "\" in "
            << readout->width() << " x " << readout->height();
        for (const QString& word : readout->GetText().split(QRegularExpression("\\s|(?<=-)")))
            EXPECT_LE(readout->TextWidth(word), readout->width()) << word.toStdString();
    }
}

} // namespace

TEST(GpsWindowsAtExit, OpenSatelliteAndRawDataViewsLetTheProgramEnd)
{
    // The pilot leaves the program from its main window with both views
    // open: the event loop ends as it does with no view open, and the views
    // are still chosen to open at the next GPS start (the program's end
    // closing them is not the pilot's Close).
    SFakeReceiver receiver;
    QWidget mainWindow;
    CSatlliteViewDlg satellites(receiver.Source(), nullptr);
    CRawDataViewDlg rawData(receiver.Source(), nullptr);
    mainWindow.show();
    satellites.show();
    rawData.show();
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    // A program that keeps running is ended after a while with another code.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(receiver.showSatView);
    EXPECT_TRUE(receiver.showRawData);
}
