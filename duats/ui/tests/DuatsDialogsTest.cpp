// The DUATS request dialogs and the command window, driven as a pilot would:
// fields typed with QTest, OK pressed, the message shown and the request kept.

#include "AccessCodeDlg.h"
#include "DAbRoute.h"
#include "DFileDomICAOFlightPlan.h"
#include "DFileICAOFlightPlan.h"
#include "DOutlookArea.h"
#include "DOutlookRoute.h"
#include "DStandardArea.h"
#include "DStandardRoute.h"
#include "DWeatherGraphics.h"
#include "DUATSCommandDlg.h"
#include "DuatsRequestDlg.h"
#include "DuatsUiFixture.h"
#include "FileException.h"
#include "ModalAnswer.h"
#include "PendingList.h"
#include "SelectedWeatherList.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"
#include "WeatherGraphicsDlg.h"
#include "ReadableTitle.h"
#include "WindowFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class DuatsDialogsTest : public DuatsUiTest {
protected:
    static void ClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : m_pBox->Shown())
            texts.push_back(shown.text);
        return texts;
    }

};

// The standard and outlook briefings, along a route and around a facility:
// each bad field is refused in turn with its message, nothing reaches the
// pilot's defaults before OK, and OK keeps the registration upper-cased and
// the briefing type and flags as the pilot's next defaults.
TEST_F(DuatsDialogsTest, BriefingDialogsCheckTheirFieldsInTurnAndSaveTheDefaultsOnlyOnOk)
{
    struct SStep {
        int id;
        const char* text;
        const char* message;
    };
    const std::vector<SStep> routeSteps{
        {1039, "a12", "Invalid aircraft registration number."}, {1039, "9AB", "Invalid aircraft registration number."},
        {1039, "--", "Invalid aircraft registration number."},  {1039, "n42x", "Invalid Departure time."},
        {1052, "930", "Invalid Departure time."},               {1052, "1430", "Invalid altitude."},
        {1047, "FL85", "Invalid altitude."},                    {1047, "065", "Invalid estimated time enroute."},
        {1065, "130", "Invalid estimated time enroute."},       {1065, "0000", "Invalid estimated time enroute."},
        {1065, "0130", "Invalid Departure."},                   {1044, "KBFI", "Invalid Destination."},
        {1045, "KOLM", nullptr}};
    const std::vector<SStep> areaSteps{{1039, "z12", "Invalid aircraft registration number."},
                                       {1039, "n42x", "Invalid Departure time."},
                                       {1052, "+60", "Invalid Terminal Facility."},
                                       {1044, "KBFI", "Invalid Radius Selection."},
                                       {1068, "30", nullptr}};
    const struct {
        std::function<CDuatsFieldRequest*()> make;
        const std::vector<SStep>& steps;
        std::vector<int> emptied;
    } cases[] = {
        {[this] { return new CDStandardRoute(m_prefs, m_profile.get(), m_trip.get()); }, routeSteps,
         {1052, 1047, 1065, 1044, 1045}},
        {[this] { return new CDOutlookRoute(m_prefs, m_profile.get(), m_trip.get()); }, routeSteps,
         {1052, 1047, 1065, 1044, 1045}},
        {[this] { return new CDStandardArea(m_prefs, m_profile.get(), m_trip.get()); }, areaSteps, {1052, 1044, 1068}},
        {[this] { return new CDOutlookArea(m_prefs, m_profile.get(), m_trip.get()); }, areaSteps, {1052, 1044, 1068}},
    };
    for (const auto& row : cases) {
        m_profile->WriteProfileInt("Settings", "FDCNotams", 1);
        m_profile->WriteProfileInt("Settings", "BriefingType", 0);
        std::unique_ptr<CDuatsFieldRequest> request(row.make());
        const std::string name = request->GetName();
        CDuatsRequestDlg dialog(*FindDuatsDialogTable(request->GetTypeId()), nullptr);
        dialog.SetRequest(request.get());
        AnswerNextModal([&](QWidget* modal) {
            QWidget* timeZone = dialog.GetDlgItem(CDuatsRequestDlg::kTimeZoneButtonId);
            EXPECT_FALSE(timeZone->isEnabled()) << name;
            for (int id : row.emptied)
                Type(modal, id, "");
            Click(modal, 1058);   // General FDC Notams off
            Click(modal, 1057);   // Both
            EXPECT_TRUE(timeZone->isEnabled()) << name;
            for (const SStep& step : row.steps) {
                Type(modal, step.id, step.text);
                if (!step.message)
                    break;
                Click(modal, IDOK);
                ASSERT_FALSE(Messages().empty()) << name;
                EXPECT_EQ(Messages().back(), step.message) << name << ": " << step.text;
            }
            EXPECT_EQ(m_profile->GetProfileInt("Settings", "FDCNotams", -1), 1) << name;
            Click(modal, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << name << ": " << Messages().back();
        EXPECT_EQ(request->Fields().Text("AircraftID"), "N42X") << name;
        EXPECT_EQ(request->Fields().Text("Departure"), "KBFI") << name;
        EXPECT_EQ(request->Fields().Number("BriefingType"), 2) << name;
        EXPECT_EQ(m_profile->GetProfileInt("Settings", "FDCNotams", -1), 0) << name;
        EXPECT_EQ(m_profile->GetProfileInt("Settings", "BriefingType", -1), 2) << name;
    }
}

// The route briefing refuses each bad field with its message and the focus
// back there; the request and the pilot's product choice change only once
// every field passes, and an altitude typed in feet is kept in hundreds.
TEST_F(DuatsDialogsTest, AbbreviatedRouteRefusesBadFieldsAndKeepsTheRequestOnlyOnOk)
{
    CDAbRoute request(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    CDuatsRequestDlg dialog(*FindDuatsDialogTable(request.GetTypeId()), nullptr);
    dialog.SetRequest(&request);
    struct SStep {
        int id;
        const char* text;
        const char* message;
    };
    const SStep steps[] = {
        {1039, "--", "Invalid aircraft registration number."}, {1039, "n42", "Invalid departure time."},
        {1052, "930", "Invalid departure time."},              {1052, "+60", "Invalid altitude."},
        {1047, "FL85", "Invalid altitude."},                   {1047, "8500", "Invalid estimated time enroute."},
        {1065, "0000", "Invalid estimated time enroute."},     {1065, "0130", "Invalid departure."},
    };
    request.GetProducts()->ClearSelection(true);
    request.GetProducts()->SelectCode("METAR", true);
    const std::string selectedBefore = request.GetProducts()->GetSelectedCodes();
    AnswerNextModal([&](QWidget* modal) {
        auto* products = qobject_cast<QListWidget*>(dialog.GetDlgItem(CDuatsRequestDlg::kProductListId));
        Click(modal, CDuatsRequestDlg::kClearAllId);
        ClickRow(products, 1);   // winds aloft: the time en route is open and tested
        for (int id : {1052, 1047, 1065, 1044})
            Type(modal, id, "");
        for (const SStep& step : steps) {
            Type(modal, step.id, step.text);
            Click(modal, IDOK);
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages().back(), step.message) << step.text;
        }
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(1044));
        Type(modal, 1044, "KBFI");
        Click(modal, CDuatsRequestDlg::kClearAllId);
        Click(modal, IDOK);
        EXPECT_EQ(Messages().back(), "No weather types selected.");
        // Nothing reached the request or the pilot's defaults yet.
        EXPECT_EQ(request.Fields().Text("Departure"), "KSEA");
        EXPECT_EQ(request.GetProducts()->GetSelectedCodes(), selectedBefore);
        EXPECT_EQ(CDAbRoute(m_appFolder, m_prefs, m_profile.get()).GetProducts()->GetSelectedCodes(), selectedBefore);
        ClickRow(products, 1);
        Click(modal, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(request.GetProducts()->GetSelectedCodes(), "FD");
    EXPECT_EQ(request.Fields().Text("AircraftID"), "N42");
    EXPECT_EQ(request.Fields().Text("Altitude"), "85");
    EXPECT_EQ(request.Fields().Text("DepartTime"), "+60");
    EXPECT_EQ(request.Fields().Text("Departure"), "KBFI");
}

// A backslash the pilot types is refused where it was typed, and characters
// the route file and the host cannot take are named first (No goes back to
// the field); a route typed over two lines goes to the host as one line, its
// words apart.
TEST_F(DuatsDialogsTest, TextsTheHostCannotTakeStopAtTheirFieldAndARouteOnTwoLinesGoesAsOne)
{
    CDAbRoute request(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    request.GetProducts()->SelectCode("METAR", false);
    CDuatsRequestDlg dialog(*FindDuatsDialogTable(request.GetTypeId()), nullptr);
    dialog.SetRequest(&request);
    AnswerNextModal([&](QWidget* modal) {
        auto* route = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(1061));
        ASSERT_NE(route, nullptr);
        route->setPlainText(QStringLiteral("SEA \u2192 OLM"));
        m_pBox->Answer(IDNO);
        Click(modal, IDOK);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "The Route of Flight field holds characters that cannot be saved (U+2192). It "
                                     "would be saved as \"SEA ? OLM\".\n\nSave it that way?");
        EXPECT_EQ(dialog.focusWidget(), route);
        EXPECT_EQ(request.Fields().Text("RouteOfFlight"), "SEA");
        route->clear();
        QTest::keyClicks(route, "SEA\\OLM");
        Click(modal, IDOK);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "DUATS does not accept a backslash (\\) in a field.");
        EXPECT_EQ(dialog.focusWidget(), route);
        EXPECT_EQ(request.Fields().Text("RouteOfFlight"), "SEA");
        route->clear();
        QTest::keyClicks(route, "SEA");
        QTest::keyClick(route, Qt::Key_Return);
        QTest::keyClicks(route, "OLM");
        Click(modal, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(request.Fields().Text("RouteOfFlight"), "SEA\nOLM");
    EXPECT_NE(request.GetCommandLine().find("\\SEA OLM\\"), std::string::npos) << request.GetCommandLine();
}

TEST_F(DuatsDialogsTest, CancelLeavesTheProductChoiceAsItWas)
{
    CDAbRoute request(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    const std::string selected = request.GetProducts()->GetSelectedCodes();
    CDuatsRequestDlg dialog(*FindDuatsDialogTable(request.GetTypeId()), nullptr);
    dialog.SetRequest(&request);
    AnswerNextModal([&](QWidget* modal) {
        Click(modal, CDuatsRequestDlg::kClearAllId);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(request.GetProducts()->GetSelectedCodes(), selected);
    CDAbRoute next(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    EXPECT_EQ(next.GetProducts()->GetSelectedCodes(), selected);
}

// The ICAO plan keeps the type of flight the pilot chose, and its fuel on
// board is hours and minutes without a colon.
TEST_F(DuatsDialogsTest, IcaoPlanStoresTheChosenTypeOfFlight)
{
    CDFileICAOFlightPlan request(m_trip.get(), &m_pilot);
    CDuatsRequestDlg dialog(*FindDuatsDialogTable(request.GetTypeId()), nullptr);
    dialog.SetRequest(&request);
    AnswerNextModal([&](QWidget* modal) {
        auto* typeOfFlight = qobject_cast<QComboBox*>(dialog.GetDlgItem(1050));
        EXPECT_EQ(typeOfFlight->currentText(), "General Aviation");
        typeOfFlight->setCurrentIndex(3);   // Military
        for (const auto& [id, text] : {std::pair{1183, "110"}, {1163, "2"}, {1219, "01:30"}, {1065, "0130"},
                                       {1044, "KSEA"}, {1045, "KPDX"}, {1047, "8500"}})
            Type(modal, id, text);
        Click(modal, IDOK);
        EXPECT_EQ(Messages().back(), "Please select the type of flight.");
        Click(modal, 1121);   // VFR
        Click(modal, IDOK);
        EXPECT_EQ(Messages().back(), "Invalid Fuel On Board.");
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(1219));
        Type(modal, 1219, "0130");
        Click(modal, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(request.Fields().Number("TypeOfFlight"), 3);
    EXPECT_EQ(request.Fields().Number("FlightRules"), 0);
    EXPECT_EQ(request.Fields().Text("FuelOnboard"), "0130");
    EXPECT_EQ(request.Fields().Text("Altitude"), "85");
}

// The flight plan forms, the ICAO one the longest, open within a screen of
// 1280 x 720 less its frame and can be made smaller still: OK and Cancel stay
// on the screen, and the pilot tabs down to the last field, which scrolls
// into view.
TEST_F(DuatsDialogsTest, FlightPlanFormsFitALowScreenWithTheirButtons)
{
    const QSize lowScreen = LowScreenRoom();
    const struct {
        int typeId;
        int lastFieldId;
    } forms[] = {{17, 1166}, {18, 1154}, {21, 1235}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.typeId);
        CDuatsRequestDlg dialog(*FindDuatsDialogTable(form.typeId), nullptr);
        EXPECT_LE(SmallestWindowSize(dialog).height(), lowScreen.height() / 2);
        EXPECT_LE(SmallestWindowSize(dialog).width(), lowScreen.width());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(dialog.frameGeometry().height(), screen.height());
        EXPECT_LE(dialog.frameGeometry().width(), screen.width());
        for (const int id : {IDOK, IDCANCEL}) {
            QWidget* button = dialog.GetDlgItem(id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size()))) << id;
        }
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.GetDlgItem(1039)->setFocus();
        QWidget* last = dialog.GetDlgItem(form.lastFieldId);
        for (int press = 0; press < 80 && QApplication::focusWidget() != last; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), last);
        // Within the window, and within the scrolled part where the form scrolls.
        auto* area = dialog.findChild<QAbstractScrollArea*>();
        QWidget* view = area && area->isAncestorOf(last) ? area->viewport() : static_cast<QWidget*>(&dialog);
        EXPECT_TRUE(view->rect().contains(QRect(last->mapTo(view, QPoint(0, 0)), last->size())))
            << "the field scrolled into view";
        static_cast<QDialog&>(dialog).reject();
    }
}

// The domestic plan's RNAV boxes are never shown; they carry the request's
// flags and accuracies through OK, and an accuracy no button stands for
// comes back as -1. A plan stored without a type of flight, which the host
// cannot take, is not let through OK without one.
TEST_F(DuatsDialogsTest, DomesticIcaoPlanCarriesItsHiddenRnavFieldsThrough)
{
    CDFileDomICAOFlightPlan request(m_trip.get(), &m_pilot);
    CDuatsFields& fields = request.Fields();
    for (const auto& [element, value] : {std::pair{"RNAVDept", 1}, {"RNAVDeptAccuracy", 0}, {"RNAVEnroute", 0},
                                         {"RNAVEnrouteAccuracy", 2}, {"RNAVArr", 1}, {"RNAVArrAccuracy", 7},
                                         {"TypeOfFlight", -1}})
        fields.SetNumber(element, value);
    CDuatsRequestDlg dialog(*FindDuatsDialogTable(request.GetTypeId()), nullptr);
    dialog.SetRequest(&request);
    AnswerNextModal([&](QWidget* modal) {
        for (const int id : {1494, 1495, 1496, 1497, 1129})
            EXPECT_FALSE(dialog.GetDlgItem(id)->isVisible()) << id;
        // Each accuracy group is open only while its box is ticked.
        EXPECT_TRUE(dialog.GetDlgItem(1498)->isEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(1129)->isEnabled());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(1129))->isChecked());
        for (const auto& [id, text] : {std::pair{1183, "110"}, {1163, "2"}, {1219, "0130"}, {1065, "0130"},
                                       {1044, "KSEA"}, {1045, "KPDX"}, {1047, "8500"}})
            Type(modal, id, text);
        Click(modal, IDOK);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "Please select the type of flight.");
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(1050));
        qobject_cast<QComboBox*>(dialog.GetDlgItem(1050))->setCurrentIndex(2);   // General Aviation
        Click(modal, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK) << (Messages().empty() ? "" : Messages().back());
    const std::pair<const char*, int> expected[] = {{"RNAVDept", 1},     {"RNAVDeptAccuracy", 0},
                                                    {"RNAVEnroute", 0},  {"RNAVEnrouteAccuracy", 2},
                                                    {"RNAVArr", 1},      {"RNAVArrAccuracy", -1},
                                                    {"TypeOfFlight", 2}};
    for (const auto& [element, value] : expected)
        EXPECT_EQ(fields.Number(element), value) << element;
}

// A catalogue with loop charts shows "Loop"; OK takes the ticks and the loop
// choice, and with every chart cleared none is asked for.
TEST_F(DuatsDialogsTest, WeatherGraphicsTakesTheTicksAndTheLoopOnOk)
{
    CDWeatherGraphics request(m_appFolder, m_dataFolder);
    request.SetGraphicType(12);
    ASSERT_EQ(request.GetCharts()->GetSize(), 3);
    request.GetCharts()->GetChart(0)->SetSelected(true);
    CDuatsWeatherGraphicsDlg dialog;
    dialog.SetRequest(&request);
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_TRUE(dialog.GetDlgItem(CDuatsWeatherGraphicsDlg::kLoopId)->isVisible());
        Click(modal, CDuatsWeatherGraphicsDlg::kClearAllId);
        Click(modal, CDuatsWeatherGraphicsDlg::kLoopId);
        Click(modal, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (int index = 0; index < request.GetCharts()->GetSize(); ++index)
        EXPECT_FALSE(request.GetCharts()->GetChart(index)->IsSelected());
    EXPECT_TRUE(request.GetLoop());
}

// With DirectConnect 0 the requests wait in the pending list in the order
// they were added; a cancelled dialog adds nothing.
TEST_F(DuatsDialogsTest, CommandWindowQueuesRequestsInOrderAndCancelAddsNothing)
{
    m_prefs.SetDirectConnect(0);
    CPendingList pending;
    int changes = 0;
    CDUATSCommandDlg::SContext context;
    context.trip = m_trip.get();
    context.pending = &pending;
    context.folders = m_folders;
    context.pendingChanged = [&] { ++changes; };
    CDUATSCommandDlg window(context);
    window.Create();
    window.show();
    auto* services = qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kServicesId));
    auto* list = qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kPendingId));
    EXPECT_FALSE(window.GetDlgItem(CDUATSCommandDlg::kAddId)->isEnabled());
    EXPECT_FALSE(window.GetDlgItem(CDUATSCommandDlg::kConnectId)->isEnabled());

    const auto add = [&](const char* service, int button) {
        services->setCurrentItem(services->findItems(service, Qt::MatchExactly).front());
        AnswerNextModal([&](QWidget* modal) { Click(modal, button); });
        Click(&window, CDUATSCommandDlg::kAddId);
    };
    add("Cancel Flight Plan", IDOK);
    add("Encode/Decode", IDCANCEL);
    add("Standard WX: Area", IDOK);
    add("Close Flight Plan", IDOK);
    ASSERT_EQ(pending.GetSize(), 3);
    EXPECT_EQ(changes, 3);
    const char* const names[] = {"Cancel Flight Plan", "Standard WX: Area", "Close Flight Plan"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(pending.GetRequest(row)->GetName(), names[row]);
        EXPECT_EQ(list->item(row)->text().toStdString(), names[row]);
    }
    EXPECT_TRUE(window.GetDlgItem(CDUATSCommandDlg::kConnectId)->isEnabled());

    Click(&window, CDUATSCommandDlg::kEmptyId);
    EXPECT_EQ(pending.GetSize(), 0);
    EXPECT_FALSE(window.GetDlgItem(CDUATSCommandDlg::kConnectId)->isEnabled());
    EXPECT_FALSE(window.GetDlgItem(CDUATSCommandDlg::kEmptyId)->isEnabled());
}

// A pilot list that cannot be written (its folder is missing) is told; the
// code typed still serves the log-on.
TEST_F(DuatsDialogsTest, AccessCodeThatCannotBeSavedIsToldAndStillUsed)
{
    CAccessCodeDlg dialog(&m_pilot, [] {
        throw CFileException(CFileException::badPath, "/data/Local/Pilots.DAT.tmp", ENOENT);
    });
    AnswerNextModal([&](QWidget* modal) {
        Type(modal, CAccessCodeDlg::kAccessCodeId, "12345678");
        Type(modal, CAccessCodeDlg::kPasswordId, "secret");
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_pilot.GetDuatsAccessCode(), "12345678");
    EXPECT_EQ(m_pilot.GetDuatsPassword(), "secret");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("could not be saved"), std::string::npos) << Messages().front();
    EXPECT_NE(Messages().front().find("Pilots.DAT"), std::string::npos) << Messages().front();
}

// The title is read whole in a window manager's title bar (the two short
// fields alone made the dialog 229 px wide and the title "Enter DU... ss Code").
TEST_F(DuatsDialogsTest, AccessCodeDialogIsWideEnoughForItsTitle)
{
    CAccessCodeDlg dialog(&m_pilot, [] {});
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Enter DUATS Access Code");
        EXPECT_GE(modal->width(), TitleBarWidth(*modal));
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// With DirectConnect 1 a request runs at once and the pending list stays as it was.
TEST_F(DuatsDialogsTest, DirectConnectRunsTheRequestAtOnce)
{
    m_prefs.SetDirectConnect(1);
    CPendingList pending;
    std::unique_ptr<CDUATSBase> ran;
    CDUATSCommandDlg::SContext context;
    context.trip = m_trip.get();
    context.pending = &pending;
    context.folders = m_folders;
    context.runNow = [&](CDUATSBase* request) { ran.reset(request); };
    CDUATSCommandDlg window(context);
    window.Create();
    window.show();
    EXPECT_FALSE(window.GetDlgItem(CDUATSCommandDlg::kPendingId)->isVisible());
    auto* services = qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kServicesId));
    services->setCurrentRow(1);   // Encode/Decode
    AnswerNextModal([&](QWidget* modal) {
        Type(modal, 1043, "SEA PDX");
        Click(modal, 1041);   // Decode
        Click(modal, IDOK);
    });
    Click(&window, CDUATSCommandDlg::kAddId);
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(ran->GetCommandLine(), "#DECS\\N123AB\\SEA PDX");
    EXPECT_EQ(pending.GetSize(), 0);
}

} // namespace
