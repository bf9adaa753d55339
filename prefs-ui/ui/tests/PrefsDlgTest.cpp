// The Preferences dialog over a working copy: Cancel leaves the program's
// preferences alone, OK copies the copy back, saves it and announces it, a
// field that fails its check keeps the dialog open, and each edition offers
// its own pages.

#include "AircraftList.h"
#include "AircraftListDlg.h"
#include "AircraftMainDlg.h"
#include "AircraftProfiles.h"
#include "AppGlobals.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "DirectToPrefs.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "DuatsPrefs.h"
#include "FakeFileDialog.h"
#include "FolderBrowseDlg.h"
#include "FakeMessageBox.h"
#include "GPSPrefs.h"
#include "InflightPrefs.h"
#include "InflightPropertiesDlg.h"
#include "MapPrefs.h"
#include "MapPrefsList.h"
#include "ModalAnswer.h"
#include "MovingMapConfigDlg.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "Pilot.h"
#include "PilotList.h"
#include "Path.h"
#include "PilotListDlg.h"
#include "PlainLanguagePrefs.h"
#include "PrefsCtrl.h"
#include "PrefsDlg.h"
#include "PrefsPropertiesDlg.h"
#include "PropertySheetDUATSSetup.h"
#include "PropertySheetDUATSWeather.h"
#include "PropertySheetXMLinkConfig.h"
#include "PropertySheetXMWeather.h"
#include "PropertyGridCtrl.h"
#include "PropertySheetAppearance.h"
#include "QzEngineApp.h"
#include "TrafficPrefs.h"
#include "Waypoint.h"
#include "WinApp.h"
#include "WorkingPrefs.h"
#include "XMMapPrefs.h"
#include "XMPrefs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

class PrefsDlgTest : public WorkingPrefsTest {
protected:
    void SetUp() override
    {
        WorkingPrefsTest::SetUp();
        app = std::make_unique<CWinApp>();
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app->SetMessageBox(std::move(box));
        app->SetNotifyReceiver(&heard);
        std::filesystem::create_directories(folders->GetSettingsPath() + "Local");
        services.edition = 42;
        services.folders = folders.get();
    }
    void TearDown() override
    {
        app.reset();
        WorkingPrefsTest::TearDown();
    }

    // Opens the dialog on the page, lets act work in it, and closes it with
    // the button (or leaves it open when act closed it); the dialog's result.
    int Run(int startPage, const std::function<void(CPrefsDlg&)>& act, int closeWith = IDOK)
    {
        CPrefsDlg dialog(services);
        dialog.SetPrefs(prefs.get(), 0);
        dialog.SetStartPage(startPage);
        AnswerNextModal([&](QWidget*) {
            act(dialog);
            if (closeWith && dialog.isVisible())
                Button(dialog, closeWith)->click();
            // A failed check must not leave the test waiting on the dialog.
            if (closeWith && dialog.isVisible())
                dialog.done(-1);
        });
        return dialog.DoModal();
    }
    // The settings grid names its value boxes by row id: the satellite-weather
    // rows share the numbers of OK and Cancel, so the button is looked for.
    static QPushButton* Button(const CPrefsDlg& dialog, int id)
    {
        return dialog.findChild<QPushButton*>(QString::number(id));
    }
    // Types the text; Enter ends the typing where the box takes it.
    static void TypeInto(QWidget* box, const QString& text, bool enter = false)
    {
        auto* edit = qobject_cast<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, text);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    bool PrefsFileSaved() const { return std::filesystem::exists(prefs->GetPrefsPath()); }

    std::unique_ptr<CWinApp> app;
    CFakeMessageBox* boxes = nullptr;
    NotifyRecorder heard;
    SPrefsServices services;
};

TEST_F(PrefsDlgTest, CancelLeavesThePreferencesAndOkSavesAndAnnouncesThem)
{
    const auto editTransparency = [](CPrefsDlg& dialog) {
        auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
        ASSERT_NE(general, nullptr);
        TypeInto(general->GetGrid()->GetValueEditor(CPropertySheetAppearance::kRouteLineTransRow), "50", true);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.GetWorkingCopy()->GetDisplayMapPrefs()->GetRouteLineTrans(), 50);
    };
    const int before = prefs->GetDisplayMapPrefs()->GetRouteLineTrans();
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, editTransparency, IDCANCEL), IDCANCEL);
    EXPECT_EQ(prefs->GetDisplayMapPrefs()->GetRouteLineTrans(), before);
    EXPECT_FALSE(PrefsFileSaved());
    EXPECT_EQ(heard.codes, (std::vector<int>{NOTIFY_MODAL_OPENED, NOTIFY_MODAL_CLOSED}));

    heard.codes.clear();
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, editTransparency), IDOK);
    EXPECT_EQ(prefs->GetDisplayMapPrefs()->GetRouteLineTrans(), 50);
    EXPECT_TRUE(PrefsFileSaved());
    EXPECT_EQ(heard.codes,
              (std::vector<int>{NOTIFY_MODAL_OPENED, NOTIFY_MODAL_CLOSED, NOTIFY_MAP_SETTINGS_CHANGED}));
}

// Scrolling the grid with the wheel passes over its lists: a list the pointer
// happens to be over must not change its value.
TEST_F(PrefsDlgTest, TheWheelOverTheGridScrollsItAndChangesNoValue)
{
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, [](CPrefsDlg& dialog) {
                  auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
                  ASSERT_NE(general, nullptr);
                  auto* tips = qobject_cast<QComboBox*>(
                      general->GetGrid()->GetValueEditor(CPropertySheetAppearance::kNavToolTipRow));
                  ASSERT_NE(tips, nullptr);
                  ASSERT_EQ(tips->currentText(), "On");
                  for (const int notch : {-120, -120, -120}) {
                      const QPoint at = tips->rect().center();
                      QWheelEvent wheel(at, tips->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                                        Qt::NoModifier, Qt::NoScrollPhase, false);
                      QApplication::sendEvent(tips, &wheel);
                  }
                  EXPECT_EQ(tips->currentText(), "On");
              }),
              IDOK);
    EXPECT_EQ(prefs->GetDisplayMapPrefs()->GetMapPrefsList()->GetNavToolTip(), 1);
}

// A folder row's button opens the picker on the folder in the box, and the
// folder picked is the one the settings take.
TEST_F(PrefsDlgTest, AFolderRowsButtonPicksTheFolderStartingAtTheOneItHolds)
{
    const std::string before = At("wx-before"), after = At("wx-after");
    std::filesystem::create_directories(before);
    std::filesystem::create_directories(after);
    prefs->GetXMPrefs()->SetDataPath(before + "/");
    std::string pickerStart;
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, [&](CPrefsDlg& dialog) {
                  auto* browse = dialog.findChild<QAbstractButton*>(
                      QString::number(CPropertySheetXMLinkConfig::kDataFolderRow) + "Browse");
                  ASSERT_NE(browse, nullptr);
                  AnswerNextModal([&](QWidget* modal) {
                      auto* picker = dynamic_cast<CFolderBrowseDlg*>(modal);
                      ASSERT_NE(picker, nullptr);
                      pickerStart = picker->GetSelectedPath();
                      picker->SelectPath(after);
                      picker->GetOkButton()->click();
                  });
                  browse->click();
              }),
              IDOK);
    EXPECT_EQ(pickerStart, before);
    EXPECT_EQ(prefs->GetXMPrefs()->GetDataPath(), after + "/");
}

// X01 and X02 live in the receiver program's own settings file: when it
// cannot be written (the program is not installed here), OK says so.
TEST_F(PrefsDlgTest, ReceiverSwitchesThatCannotBeSavedAreTold)
{
    ASSERT_FALSE(std::filesystem::exists(NativePath(prefs->GetXMPrefs()->GetLocation().iniPath)));
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, [](CPrefsDlg& dialog) {
                  auto* x01 = qobject_cast<QComboBox*>(dialog.findChild<QWidget*>(
                      QString::number(CPropertySheetXMLinkConfig::kSaveX01Row)));
                  ASSERT_NE(x01, nullptr);
                  x01->setCurrentText("On");
                  Q_EMIT x01->textActivated("On");
              }),
              IDOK);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_NE(boxes->Shown().back().text.find("The XMLink settings could not be saved"), std::string::npos)
        << boxes->Shown().back().text;
}

// What the program keeps for the run alone and the dialog does not edit (the
// recent direct-to targets, the last plain-language route, the course the
// map turns by) is not put back to the copy taken at opening by OK.
TEST_F(PrefsDlgTest, OkKeepsWhatTheProgramChangedWhileItWasOpen)
{
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage, [&](CPrefsDlg&) {
                  prefs->GetDirectToPrefs()->AddRecent(CWaypoint("KBLI", "BELLINGHAM", CChartPoint(48.79, -122.54), 1, 0, 0, -1));
                  prefs->GetPlainLanguagePrefs()->SetText("KSEA V23 KBLI");
                  prefs->SetCourse(312);
              }),
              IDOK);
    ASSERT_EQ(prefs->GetDirectToPrefs()->GetList()->GetSize(), 1);
    EXPECT_EQ(static_cast<const CWaypoint*>(prefs->GetDirectToPrefs()->GetList()->GetAt(0))->GetIdent(), "KBLI");
    EXPECT_EQ(prefs->GetPlainLanguagePrefs()->GetText(), "KSEA V23 KBLI");
    EXPECT_EQ(prefs->GetCourse(), 312);
}

TEST_F(PrefsDlgTest, EachEditionOffersItsPagesAndAMissingStartPageOpensTheFirst)
{
    struct Case { int edition; std::vector<int> pages; };
    const Case cases[] = {{40, {16, 0, 1, 10, 15}}, {41, {16, 0, 1, 10, 15}}, {42, {16, 0, 1, 6, 14, 8, 9, 10, 15}}};
    for (const Case& c : cases) {
        services.edition = c.edition;
        Run(CPrefsDlg::kTrafficPage, [&](CPrefsDlg& dialog) {
            EXPECT_EQ(dialog.GetTabPageIds(), c.pages) << c.edition;
            const auto* tabs = qobject_cast<QTabBar*>(dialog.GetDlgItem(CPrefsDlg::kTabId));
            EXPECT_EQ(c.pages[tabs->currentIndex()], c.edition == 42 ? 14 : 16) << c.edition;
        }, IDCANCEL);
        // What the windows that open a page ask before offering their button.
        for (int page : {CPrefsDlg::kGpsPage, CPrefsDlg::kNearestFilterPage, CPrefsDlg::kEmergencyFilterPage})
            EXPECT_EQ(CPrefsDlg::EditionOffers(page, c.edition),
                      std::find(c.pages.begin(), c.pages.end(), page) != c.pages.end())
                << c.edition << " page " << page;
    }
}

TEST_F(PrefsDlgTest, AnOutOfRangeSpeedKeepsTheDialogOpenAndSavesNothing)
{
    prefs->GetGPSPrefs()->SetSimSpeedKt(120);
    prefs->GetGPSPrefs()->SetSimCustom(1);
    int result = Run(CPrefsDlg::kGpsPage, [&](CPrefsDlg& dialog) {
        TypeInto(dialog.GetPage(CPrefsDlg::kGpsPage)->findChild<QWidget*>("1002"), "12000");
        Button(dialog, IDOK)->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text, CMovingMapConfigDlg::kSpeedRange);
        EXPECT_FALSE(PrefsFileSaved());
        TypeInto(dialog.GetPage(CPrefsDlg::kGpsPage)->findChild<QWidget*>("1002"), "140");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(prefs->GetGPSPrefs()->GetSimSpeedKt(), 140);
    EXPECT_TRUE(PrefsFileSaved());
}

// Return in a cell of the Navigation grid ends that cell's edit; the runway
// length takes no sign, and a length past the longest runway, typed or as an
// older file may hold it, keeps the dialog open with a warning.
TEST_F(PrefsDlgTest, ARunwayLengthCellTakesReturnAndOnlyLengthsARunwayCanHave)
{
    CMapPrefsList& levels = *prefs->GetDisplayMapPrefs()->GetMapPrefsList();
    levels.GetLevelPrefs(2)->GetLayers().runwayLength = -500;
    const int result = Run(CPrefsDlg::kNavigationPage, [&](CPrefsDlg& dialog) {
        auto* row = dialog.GetPage(CPrefsDlg::kNavigationPage)->findChild<QWidget*>("PrefsTextCtrl");
        ASSERT_NE(row, nullptr);
        const QList<QLineEdit*> cells = row->findChildren<QLineEdit*>();
        ASSERT_EQ(cells.size(), 8);
        struct Case { const char* typed; const char* kept; };
        const Case cases[] = {{"-500", "500"}, {"20000", "20000"}, {"99999", "99999"}};
        for (const Case& c : cases) {
            TypeInto(cells[0], c.typed, true);
            EXPECT_TRUE(dialog.isVisible()) << "Return after " << c.typed;
            EXPECT_EQ(cells[0]->text().toStdString(), c.kept);
        }
        Button(dialog, IDOK)->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text, "Runway Length must be a number from 0 to 20000.");
        EXPECT_FALSE(PrefsFileSaved());
        TypeInto(cells[0], "3000");
        TypeInto(cells[1], "2500");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(levels.GetLevelPrefs(1)->GetLayers().runwayLength, 3000);
    EXPECT_EQ(levels.GetLevelPrefs(2)->GetLayers().runwayLength, 2500);
    EXPECT_TRUE(PrefsFileSaved());
}

// A message box that, as a real one does, takes the focus from the editor
// while it is up: the editor reports its text again.
class FocusTakingMessageBox : public CFakeMessageBox {
public:
    int Show(const std::string& text, const std::string& caption, UINT type) override
    {
        // The focus leaves the editor once.
        if (auto* editor = qobject_cast<QLineEdit*>(std::exchange(focusFrom, nullptr)))
            Q_EMIT editor->editingFinished();
        return CFakeMessageBox::Show(text, caption, type);
    }
    QWidget* focusFrom = nullptr;
};

// Return in the DUATS port ends its edit; a port outside 1 to 65535, even
// one whose digits wrap round into that range in an int, is refused with
// one warning.
TEST_F(PrefsDlgTest, ADuatsPortOutsideTheTcpRangeIsRefusedInTheGrid)
{
    auto box = std::make_unique<FocusTakingMessageBox>();
    FocusTakingMessageBox* focusTaking = box.get();
    boxes = box.get();
    app->SetMessageBox(std::move(box));
    prefs->GetDuatsPrefs()->SetIPPort(4000);
    const int result = Run(CPrefsDlg::kGeneralPage, [&](CPrefsDlg& dialog) {
        auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
        ASSERT_NE(general, nullptr);
        for (const char* typed : {"99999999999", "4294967297", "65536", "0"}) {
            focusTaking->focusFrom = general->GetGrid()->GetValueEditor(CPropertySheetDUATSSetup::kPortRow);
            TypeInto(general->GetGrid()->GetValueEditor(CPropertySheetDUATSSetup::kPortRow), typed, true);
            EXPECT_TRUE(dialog.isVisible()) << typed;
            EXPECT_EQ(dialog.GetWorkingCopy()->GetDuatsPrefs()->GetIPPort(), 4000) << typed;
        }
        EXPECT_EQ(boxes->Shown().size(), 4u);
        TypeInto(general->GetGrid()->GetValueEditor(CPropertySheetDUATSSetup::kPortRow), "8023", true);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(prefs->GetDuatsPrefs()->GetIPPort(), 8023);
}

TEST_F(PrefsDlgTest, ALevelChoiceNoListShowsIsKeptAndFlagsFollowTheClicks)
{
    CMapPrefsList& levels = *prefs->GetDisplayMapPrefs()->GetMapPrefsList();
    levels.GetLevelPrefs(1)->GetLayers().vorType = 7;
    levels.GetLevelPrefs(2)->GetLayers().vorType = 3;
    for (int level = 1; level <= 8; ++level)
        levels.GetLevelPrefs(level)->GetLayers().airspace = 0x80 | 1;
    Run(CPrefsDlg::kNavigationPage, [](CPrefsDlg& dialog) {
        // The Airspace page comes up too, so that it applies.
        auto* tabs = qobject_cast<QTabBar*>(dialog.GetDlgItem(CPrefsDlg::kTabId));
        tabs->setCurrentIndex(2);
    });
    EXPECT_EQ(levels.GetLevelPrefs(1)->GetLayers().vorType, 7);
    EXPECT_EQ(levels.GetLevelPrefs(2)->GetLayers().vorType, 3);
    // Bits the page does not show are cleared.
    EXPECT_EQ(levels.GetLevelPrefs(4)->GetLayers().airspace, 1);
}

TEST(PrefsCtrl, ClicksSwitchOneLevelOrAllLevelsToOneSide)
{
    using Levels = CPrefsCtrl::Levels;
    struct Case { Levels before; int x; Levels after; bool hit; };
    const Case cases[] = {
        {{}, 140 + 46 * 4 + 5, {1, 1, 1, 1, 1, 0, 0, 0}, true},                    // left box of level 5
        {{1, 1, 1, 1, 1, 0, 0, 0}, 140 + 46 * 4 + 40, {1, 1, 1, 1, 0, 0, 0, 0}, true}, // right box of level 5
        {{}, 140 + 46 * 2 + 23, {0, 0, 1, 0, 0, 0, 0, 0}, true},                    // middle band of level 3
        {{}, 140, {}, false},                                                        // label area
        {{}, 140 + 46, {}, false},                                                   // a column border
    };
    for (const Case& c : cases) {
        Levels levels = c.before;
        EXPECT_EQ(CPrefsCtrl::ApplyClick(c.x, levels), c.hit) << c.x;
        EXPECT_EQ(levels, c.after) << c.x;
    }
}

// The aircraft page stores the files it lists at once; closing the dialog,
// with OK as with Cancel, keeps them through a restart.
TEST_F(PrefsDlgTest, AnAircraftOpenedOnItsPageIsKeptThroughARestart)
{
    auto dialog = std::make_unique<CFakeFileDialog>();
    CFakeFileDialog& files = *dialog;
    app->SetFileDialog(std::move(dialog));
    for (const int closeWith : {IDOK, IDCANCEL}) {
        const std::string path = At("elsewhere/" + std::to_string(closeWith) + ".acft");
        WriteWholeFile(path, "<Aircraft><BasicData><Description>Tiger</Description></BasicData></Aircraft>");
        CAircraftList aircraft(FolderAt("documents"));
        CAircraftProfiles profiles(aircraft, nullptr, prefs.get());
        services.aircraft = &profiles;
        services.documentsFolder = FolderAt("documents");
        files.Answer(path);
        Run(CPrefsDlg::kAircraftPage, [](CPrefsDlg& shown) {
            QTest::mouseClick(shown.GetPage(CPrefsDlg::kAircraftPage)
                                  ->findChild<QPushButton*>(QString::number(CAircraftListDlg::kOpenId)),
                              Qt::LeftButton);
        }, closeWith);
        EXPECT_EQ(aircraft.GetSize(), 1) << closeWith;

        CAllPrefs restarted(1, *folders, nullptr);
        const std::vector<std::string>& listed = restarted.GetAircraftFiles();
        EXPECT_NE(std::find(listed.begin(), listed.end(), path), listed.end()) << closeWith;
    }
}

// The Aircraft page hosts the aircraft list, whose Edit opens the aircraft
// editor: the page and the editor's own pages live in one program, and each
// stays the kind of window it was made as (a class name shared by both would
// leave one of them with the other's type and destructor).
TEST_F(PrefsDlgTest, TheAircraftPageAndTheEditorItOpensKeepTheirOwnKinds)
{
    WriteWholeFile(FolderAt("documents") + "Aircraft/Tiger.acft",
                   "<Aircraft><BasicData><Description>Tiger</Description></BasicData></Aircraft>");
    CAircraftList aircraft(FolderAt("documents"));
    ASSERT_EQ(aircraft.GetSize(), 1);
    CAircraftProfiles profiles(aircraft, nullptr, prefs.get());
    services.aircraft = &profiles;
    int editorPages = 0;
    Run(CPrefsDlg::kAircraftPage, [&](CPrefsDlg& shown) {
        QWidget* page = shown.GetPage(CPrefsDlg::kAircraftPage);
        EXPECT_NE(dynamic_cast<CPrefsPage*>(page), nullptr);
        page->findChild<QListWidget*>(QString::number(CAircraftListDlg::kListId))->setCurrentRow(0);
        AnswerNextModal([&](QWidget* modal) {
            auto* editor = dynamic_cast<CAircraftMainDlg*>(modal);
            ASSERT_NE(editor, nullptr);
            for (int tab = 0; tab < editor->GetTabs()->count(); ++tab) {
                EXPECT_NE(dynamic_cast<CDialog*>(editor->GetTabs()->widget(tab)), nullptr) << tab;
                ++editorPages;
            }
            editor->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
        });
        QTest::mouseClick(page->findChild<QPushButton*>(QString::number(CAircraftListDlg::kEditId)), Qt::LeftButton);
    });
    EXPECT_EQ(editorPages, 5);
}

TEST_F(PrefsDlgTest, AReceiversPortThatIsNotPluggedInIsKeptThroughOk)
{
    // A pilot planning at home with the receiver unplugged: opening its page
    // and pressing OK must not forget the port it is set to.
    struct SCase {
        const char* what;
        std::vector<std::string> found;
    };
    const SCase cases[] = {
        {"no port found", {}},
        {"other ports found", {"/dev/ttyS0", "/dev/ttyS1"}},
        {"the port found", {"/dev/ttyS0", "/dev/ttyUSB7"}},
    };
    const auto port = [this](int page) {
        return page == CPrefsDlg::kGpsPage ? prefs->GetGPSPrefs()->GetComSettings().portName
                                           : prefs->GetTrafficPrefs()->GetComSettings().portName;
    };
    for (const int page : {CPrefsDlg::kGpsPage, CPrefsDlg::kTrafficPage}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on page " + std::to_string(page));
            SComSettings serial = prefs->GetGPSPrefs()->GetComSettings();
            serial.portName = "/dev/ttyUSB7";
            prefs->GetGPSPrefs()->SetComSettings(serial);
            serial = prefs->GetTrafficPrefs()->GetComSettings();
            serial.portName = "/dev/ttyUSB7";
            prefs->GetTrafficPrefs()->SetComSettings(serial);
            services.serialPorts = [&c] { return c.found; };
            EXPECT_EQ(Run(page, [](CPrefsDlg&) {}), IDOK);
            EXPECT_EQ(port(page), "/dev/ttyUSB7");
            CAllPrefs restarted(1, *folders, nullptr);
            EXPECT_EQ(page == CPrefsDlg::kGpsPage ? restarted.GetGPSPrefs()->GetComSettings().portName
                                                  : restarted.GetTrafficPrefs()->GetComSettings().portName,
                      "/dev/ttyUSB7");
        }
    }
}

// On a machine with no serial port found, the list offers the usual first
// six ports by name, and the one picked is the one stored.
// With no port found the lists offer COM1 to COM6 whatever is stored: the
// settings read COM1 where nothing is stored, and a receiver stored on
// another port (unplugged for now) stays offered after them.
TEST_F(PrefsDlgTest, APortPickedWhenNoneWasFoundIsTheOneStored)
{
    services.serialPorts = [] { return std::vector<std::string>(); };
    const struct {
        const char* stored;
        int offered;
    } cases[] = {{"", 6}, {"COM1", 6}, {"COM4", 6}, {"ttyUSB0", 7}};
    for (const auto& stored : cases) {
        for (const int page : {CPrefsDlg::kGpsPage, CPrefsDlg::kTrafficPage}) {
            SCOPED_TRACE(std::string(stored.stored) + " on page " + std::to_string(page));
            SComSettings serial = prefs->GetGPSPrefs()->GetComSettings();
            serial.portName = stored.stored;
            prefs->GetGPSPrefs()->SetComSettings(serial);
            serial = prefs->GetTrafficPrefs()->GetComSettings();
            serial.portName = stored.stored;
            prefs->GetTrafficPrefs()->SetComSettings(serial);
            EXPECT_EQ(Run(page, [&](CPrefsDlg& dialog) {
                          auto* list = dialog.GetPage(page)->findChild<QComboBox*>("1160");
                          ASSERT_NE(list, nullptr);
                          ASSERT_EQ(list->count(), stored.offered);
                          list->setCurrentIndex(list->findText("COM3"));
                      }),
                      IDOK);
            EXPECT_EQ(page == CPrefsDlg::kGpsPage ? prefs->GetGPSPrefs()->GetComSettings().portName
                                                  : prefs->GetTrafficPrefs()->GetComSettings().portName,
                      "COM3");
        }
    }
}

TEST_F(PrefsDlgTest, AnEmptyOrOutOfRangeTrackMultiplierKeepsTheDialogOpen)
{
    prefs->GetGPSPrefs()->SetDataSource(5);
    prefs->GetGPSPrefs()->SetSimTrackMultiplier(4);
    for (const char* typed : {"", "0", "99999999999"}) {
        SCOPED_TRACE(typed);
        const size_t shownBefore = boxes->Shown().size();
        const int result = Run(CPrefsDlg::kGpsPage, [&](CPrefsDlg& dialog) {
            TypeInto(dialog.GetPage(CPrefsDlg::kGpsPage)->findChild<QWidget*>("1003"), typed);
            Button(dialog, IDOK)->click();
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(boxes->Shown().size(), shownBefore + 1);
            EXPECT_EQ(boxes->Shown().back().text, CMovingMapConfigDlg::kMultiplierRange);
            EXPECT_FALSE(PrefsFileSaved());
            TypeInto(dialog.GetPage(CPrefsDlg::kGpsPage)->findChild<QWidget*>("1003"), "8");
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(prefs->GetGPSPrefs()->GetSimTrackMultiplier(), 8);
        std::filesystem::remove(prefs->GetPrefsPath());
        prefs->GetGPSPrefs()->SetSimTrackMultiplier(4);
    }
}

TEST_F(PrefsDlgTest, TheLastPilotCannotBeDeleted)
{
    CPilotList pilots(folders->GetSettingsPath());
    CPilotListDlg page(pilots);
    page.LoadValues();
    auto* list = page.findChild<QListWidget*>(QString::number(CPilotListDlg::kListId));
    auto* remove = page.findChild<QPushButton*>(QString::number(CPilotListDlg::kDeleteId));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), CPilotListDlg::kNoName);
    list->setCurrentRow(0);
    EXPECT_FALSE(remove->isEnabled());
    pilots.DeleteAll();
}

// The program's current pilot deleted on the Pilots page: another pilot of
// the list becomes current, which the DUATS log-on, the DUATS command window
// and the reports then read; a list emptied (a restore refills it) has none.
class PilotsPageTest : public ScratchFolderTest {};

TEST_F(PilotsPageTest, DeletingTheCurrentPilotLeavesAnotherPilotOrNone)
{
    std::filesystem::create_directories(root / "Local");
    CQzEngineApp program;
    program.SetMessageBox(std::make_unique<CFakeMessageBox>());
    CPilotList pilots(FolderAt(""));
    g_pPilots = &pilots;
    pilots.GetPilot(0)->SetLastName("Public");
    auto* other = new CPilot;
    other->SetLastName("Earhart");
    pilots.Add(other);
    const auto listed = [&pilots](const CPilot* pilot) {
        for (int i = 0; i < pilots.GetSize(); ++i)
            if (pilots.GetPilot(i) == pilot)
                return true;
        return false;
    };

    CPilotListDlg page(pilots);
    page.LoadValues();
    auto* list = page.findChild<QListWidget*>(QString::number(CPilotListDlg::kListId));
    for (const std::string deleted : {"Public", "Earhart"}) {
        const int row = pilots.GetPilot(0)->GetLastName() == deleted ? 0 : 1;
        program.SetCurrentPilot(pilots.GetPilot(row));
        list->setCurrentRow(row);
        page.findChild<QPushButton*>(QString::number(CPilotListDlg::kDeleteId))->click();
        const CPilot* current = program.GetCurrentPilot();
        ASSERT_TRUE(listed(current)) << deleted;
        EXPECT_NE(current->GetLastName(), deleted);
        // Put back for the next round.
        auto* again = new CPilot;
        again->SetLastName(deleted);
        pilots.Add(again);
        page.LoadValues();
    }
    pilots.DeleteAll();
    EXPECT_EQ(program.GetCurrentPilot(), nullptr);
    g_pPilots = nullptr;
}

} // namespace

// Fresh preferences: active borders, both auto-connects and the GPS warning
// checked, the rest not; OK writes the boxes and has the cockpit lay itself
// out again, Cancel leaves the settings as they were.
TEST_F(PrefsDlgTest, TheInflightPageEditsTheCockpitSettings)
{
    const auto box = [](CPrefsDlg& dialog, int id) {
        return qobject_cast<QCheckBox*>(dialog.GetPage(CPrefsDlg::kInflightPage)->findChild<QWidget*>(QString::number(id)));
    };
    const auto checkTabs = [&](CPrefsDlg& dialog) {
        EXPECT_EQ(dialog.GetCurrentPageId(), CPrefsDlg::kInflightPage);
        const std::pair<int, bool> fresh[] = {{1472, false}, {1473, true},  {1242, true}, {1471, true},
                                              {1528, false}, {1486, true}, {1547, false}};
        for (const auto& [id, checked] : fresh) {
            ASSERT_NE(box(dialog, id), nullptr) << id;
            EXPECT_EQ(box(dialog, id)->isChecked(), checked) << id;
        }
        box(dialog, 1472)->click();
    };
    EXPECT_EQ(Run(CPrefsDlg::kInflightPage, checkTabs, IDCANCEL), IDCANCEL);
    EXPECT_EQ(prefs->GetInflightPrefs()->GetPageTabs(), 0);
    // The cockpit lays itself out again on 679: by then the dialog no longer
    // holds the notifications back and the new settings are in force.
    struct SLayoutWitness : NotifyRecorder {
        int OnAppNotify(int code, void* data) override
        {
            if (code == 679)
                pageTabsHeard = prefs->GetInflightPrefs()->GetPageTabs();
            return NotifyRecorder::OnAppNotify(code, data);
        }
        CAllPrefs* prefs = nullptr;
        int pageTabsHeard = -1;
    } witness;
    witness.prefs = prefs.get();
    app->SetNotifyReceiver(&witness);
    EXPECT_EQ(Run(CPrefsDlg::kInflightPage, checkTabs), IDOK);
    app->SetNotifyReceiver(&heard);
    EXPECT_EQ(prefs->GetInflightPrefs()->GetPageTabs(), 1);
    const auto laidOut = std::find(witness.codes.begin(), witness.codes.end(), 679);
    ASSERT_NE(laidOut, witness.codes.end());
    EXPECT_EQ(witness.pageTabsHeard, 1);
    EXPECT_GT(laidOut - std::find(witness.codes.begin(), witness.codes.end(), NOTIFY_MODAL_CLOSED), 0);
}

// The wind-barb altitude shown on the General page is the one the maps draw
// with, and the one picked there is the one they draw with after OK.
TEST_F(PrefsDlgTest, TheWindBarbAltitudeIsTheProgramsOwnBothWays)
{
    CDuatsMapPrefs& overlays = *prefs->GetDisplayMapPrefs()->GetDuatsMapPrefs();
    overlays.SetWindBarbs(1);
    overlays.SetWindAlt(6000);
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage,
                  [](CPrefsDlg& dialog) {
                      auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
                      ASSERT_NE(general, nullptr);
                      auto* row = qobject_cast<QComboBox*>(
                          general->GetGrid()->GetValueEditor(CPropertySheetDUATSWeather::kWindBarbsRow));
                      ASSERT_NE(row, nullptr);
                      EXPECT_EQ(row->currentText().toStdString(), "6000 MSL");
                      TypeInto(row->lineEdit(), "9000", true);
                  }),
              IDOK);
    EXPECT_EQ(overlays.GetWindBarbs(), 1);
    EXPECT_EQ(overlays.GetWindAlt(), 9000);
}

// The altitude typed into the wind-barb box is the one stored, not the
// longer entry of the list that starts with the same digits; text that names
// no altitude is refused with a word and leaves the barbs as they were.
TEST_F(PrefsDlgTest, ATypedWindBarbAltitudeIsTheOneStored)
{
    struct Case {
        const char* typed;
        int storedFt;
        const char* shown;
        bool warned;
    };
    const Case cases[] = {{"4500", 4500, "4500 MSL", false},
                          {"1200", 1200, "1200 MSL", false},
                          {"3000", 3000, "3000 MSL", false},
                          {"abc", 6000, "6000 MSL", true},
                          {"-500", 6000, "6000 MSL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CDuatsMapPrefs& overlays = *prefs->GetDisplayMapPrefs()->GetDuatsMapPrefs();
        overlays.SetWindBarbs(1);
        overlays.SetWindAlt(6000);
        const size_t boxesBefore = boxes->Shown().size();
        std::string shown;
        EXPECT_EQ(Run(CPrefsDlg::kGeneralPage,
                      [&](CPrefsDlg& dialog) {
                          auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
                          ASSERT_NE(general, nullptr);
                          auto* row = qobject_cast<QComboBox*>(
                              general->GetGrid()->GetValueEditor(CPropertySheetDUATSWeather::kWindBarbsRow));
                          ASSERT_NE(row, nullptr);
                          // Typed as a pilot types, into the box that has the focus.
                          QApplication::setActiveWindow(&dialog);
                          row->setFocus();
                          TypeInto(row->lineEdit(), c.typed, true);
                          shown = row->currentText().toStdString();
                      }),
                  IDOK);
        EXPECT_EQ(overlays.GetWindBarbs(), 1);
        EXPECT_EQ(overlays.GetWindAlt(), c.storedFt);
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(boxes->Shown().size(), boxesBefore + (c.warned ? 1 : 0));
        if (c.warned) {
            EXPECT_NE(boxes->Shown().back().text.find("is not an altitude"), std::string::npos);
        }
    }
}

// So are the satellite winds and cloud-tops altitudes the map keeps for the run.
TEST_F(PrefsDlgTest, TheSatelliteWeatherAltitudesAreTheProgramsOwnBothWays)
{
    CDisplayMapPrefs& display = *prefs->GetDisplayMapPrefs();
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    display.SetXMOverlay(1);
    weather.SetValue(CXMMapPrefs::kWinds, 1);
    weather.SetWindLevelFt(9000);
    weather.SetValue(CXMMapPrefs::kCloudTops, 1);
    weather.SetCloudTopsFt(25000);
    using X = CPropertySheetXMWeather;
    EXPECT_EQ(Run(CPrefsDlg::kGeneralPage,
                  [](CPrefsDlg& dialog) {
                      auto* general = dynamic_cast<CPrefsPropertiesDlg*>(dialog.GetPage(CPrefsDlg::kGeneralPage));
                      ASSERT_NE(general, nullptr);
                      const auto row = [&](unsigned id) {
                          return qobject_cast<QComboBox*>(general->GetGrid()->GetValueEditor(id));
                      };
                      const std::pair<unsigned, const char*> shownThenPicked[] = {{X::kWindsRow, "9000 MSL"},
                                                                                  {X::kCloudTopsRow, "25000 MSL"}};
                      for (const auto& [id, shown] : shownThenPicked) {
                          ASSERT_NE(row(id), nullptr) << id;
                          EXPECT_EQ(row(id)->currentText().toStdString(), shown) << id;
                      }
                      Q_EMIT row(X::kWindsRow)->textActivated(QStringLiteral("12000 MSL"));
                      Q_EMIT row(X::kCloudTopsRow)->textActivated(QStringLiteral("15000 MSL"));
                  }),
              IDOK);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kWinds), 1);
    EXPECT_EQ(weather.GetWindLevelFt(), 12000);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kCloudTops), 1);
    EXPECT_EQ(weather.GetCloudTopsFt(), 15000);
}
