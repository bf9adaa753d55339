// The weather dialogs: the METAR list (radius, order, colours, and a list
// replaced while it is open), the winds table, the wind altitude slider,
// the TFR list (its lines and times, its download time, and a list replaced
// while it is open) and the satellite weather status.

#include "DuatsMapPrefs.h"
#include "MasterWindList.h"
#include "GreatCircle.h"
#include "InstalledAirportsFixture.h"
#include "MetarList.h"
#include "MetarListDlg.h"
#include "MetarTable.h"
#include "MetarWnd.h"
#include "ProcessDuats.h"
#include "TFRDlg.h"
#include "TFRList.h"
#include "ReadableTitle.h"
#include "WeatherCommon.h"
#include "WindAltitudeDlg.h"
#include "WindListDlg.h"
#include "WindsList.h"
#include "WindTable.h"
#include "XercesXMLParser.h"
#include "XMCurrent.h"
#include "XMAdvisoryDlg.h"
#include "XMBlockWriter.h"
#include "XMDataBlock.h"
#include "XMDataList.h"
#include "XMStatusMainDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>
#include <vector>

namespace {

// A briefing's surface observations as DUATS sends them.
constexpr const char* kBriefing = "  ***  Surface Observations  ***\r\n"
                                  "METAR KSEA 121753Z 18005KT 10SM FEW040 15/08 A3001\r\n"
                                  "METAR KBFI 121753Z 18005KT 2SM BR OVC006 12/11 A3000\r\n"
                                  "METAR KPAE 121753Z 00000KT 4SM BKN020 A3002\r\n"
                                  "METAR KRNT 121753Z 19006KT 1/2SM FG VV002 11/11 A3000\r\n"
                                  "METAR KOLM 121753Z 4SM OVC025\r\n"
                                  "*** end\r\n";

// Every header and every cell of a grid shows whole, on one line, at the
// grid's own fonts.
void ExpectEveryTextWhole(const QTableWidget& grid)
{
    // Measures instead of comparing pixels: a column must exceed the text's advance by a few
    // pixels, which leaves room for the cell's margins. Every cell must have an item, as item()
    // returns null for an unset one.
    const QFontMetrics cellFont(grid.font());
    const QFontMetrics headerFont(grid.horizontalHeader()->font());
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QString header = grid.horizontalHeaderItem(column)->text();
        EXPECT_GE(grid.columnWidth(column), headerFont.horizontalAdvance(header) + 8) << header.toStdString();
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString text = grid.item(row, column)->text();
            EXPECT_GE(grid.columnWidth(column), cellFont.horizontalAdvance(text) + 6) << text.toStdString();
            EXPECT_GE(grid.rowHeight(row), cellFont.height()) << text.toStdString();
        }
    }
}

// Gives the METAR tests five airports at known positions and a parsed briefing that reports from
// each of them.
class WeatherDialogsTest : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before any airports are installed.
        InstalledAirportsTest::SetUp();
        // KBFI and KRNT lie at the same distance from the centre used below.
        InstallAirports("KSEA,SEA,SEATTLE-TACOMA,,47.5,-122.5,433,15,11900,0\n"
                        "KBFI,BFI,BOEING FIELD,,47.5,-122.25,21,15,10000,0\n"
                        "KRNT,RNT,RENTON,,47.5,-122.75,32,15,5382,0\n"
                        "KPAE,PAE,PAINE,,47.95,-122.5,606,15,9010,0\n"
                        "KOLM,OLM,OLYMPIA,,46.97,-122.9,209,15,5500,0\n");
    }

    // Parses a briefing the way a reply is handled. The text is copied into a writable,
    // null-terminated buffer because CProcessDuats is given a plain char pointer. The flight
    // categories are computed here as well, since the colour test depends on them.
    std::unique_ptr<CMetarList> Briefing(const std::string& text = kBriefing)
    {
        auto list = std::make_unique<CMetarList>();
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        list->ParseDuatsReply(CProcessDuats(buffer.data()));
        // The limits go in pairs of visibility in miles and ceiling in feet: 1 and 500, 3 and
        // 1000, 5 and 3000.
        list->UpdateFlightCategories(1, 500, 3, 1000, 5, 3000);
        return list;
    }

    // The text of column 0 from top to bottom, so a comparison checks both which stations show and
    // their order.
    static std::vector<std::string> Stations(const QTableWidget& grid)
    {
        std::vector<std::string> stations;
        for (int row = 0; row < grid.rowCount(); ++row)
            stations.push_back(grid.item(row, 0)->text().toStdString());
        return stations;
    }
};

TEST_F(WeatherDialogsTest, TheRadiusKeepsNearestFirstAndTiesInListOrder)
{
    const auto metars = Briefing();
    const CMetarTable table(metars.get());
    // The same position as KSEA, which therefore lies at distance 0 and must come first.
    const CChartPoint centre(47.5, -122.5);
    std::vector<std::string> near;
    for (const SMetarRow& row : table.Within(centre, 25))
        near.push_back(row.cells[0]);
    // BFI and RNT are 10 nm away east and west; PAE at 27 nm and OLM are out.
    EXPECT_EQ(near, (std::vector<std::string>{"KSEA", "KBFI", "KRNT"}));
    // The limit is computed from Paine's own coordinates, so the report lies exactly on the
    // radius. That makes four stations; a radius a millionth of a mile shorter drops it again and
    // leaves three.
    const double paineNm = GreatCircleDistanceNm(CChartPoint(47.95, -122.5), centre);
    EXPECT_EQ(table.Within(centre, paineNm).size(), 4u) << "a report at the radius itself is in";
    EXPECT_EQ(table.Within(centre, paineNm - 1e-6).size(), 3u);

    // All() runs in station order, KBFI before KOLM, so index 1 is Olympia, whose report has
    // neither wind nor temperature.
    const SMetarRow& olympia = table.All()[1];
    EXPECT_EQ(olympia.cells[0], "KOLM");
    EXPECT_EQ(olympia.cells[1], "") << "no temperature: both columns empty";
    EXPECT_EQ(olympia.cells[2], "");
    EXPECT_EQ(olympia.cells[3], "-999") << "no wind shows -999";
    EXPECT_EQ(olympia.cells[4], "-999");
}

TEST_F(WeatherDialogsTest, TheBriefingsStationsShowInTheirFlightCategoryColours)
{
    const auto metars = Briefing();
    CMetarListDlg dialog(metars.get());
    // The timer is set before DoModal blocks and fires once the dialog's event loop runs, which
    // closes it without a user. The call goes through QDialog, where reject() is public. The
    // dialog object outlives DoModal, so its grid can still be read afterwards.
    QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).reject(); });
    dialog.DoModal();
    const QTableWidget& grid = *dialog.GetMetarWnd()->GetGrid();
    // With no centre set all five stations show, sorted by name although the briefing starts with
    // KSEA.
    EXPECT_EQ(Stations(grid), (std::vector<std::string>{"KBFI", "KOLM", "KPAE", "KRNT", "KSEA"}));
    // In row order: KBFI with 2SM and OVC006 falls under 3 miles and 1000 ft and is red. KOLM and
    // KPAE, with 4SM and ceilings of 2500 and 2000 ft, are yellow. KRNT with 1/2SM and VV002 falls
    // under the lowest limits and is magenta, while KSEA stays black.
    const std::vector<QColor> colours = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 255, 0),
                                         QColor(255, 0, 255), QColor(0, 0, 0)};
    for (int row = 0; row < grid.rowCount(); ++row)
        EXPECT_EQ(grid.item(row, 0)->foreground().color(), colours[row]) << Stations(grid)[row];
}

TEST_F(WeatherDialogsTest, AListReplacedWhileTheDialogIsOpenIsNeverReadAgain)
{
    // Not const, because the assignment in the timer below destroys this list while the dialog is
    // open.
    auto metars = Briefing();
    CMetarListDlg dialog(metars.get());
    dialog.SetCenter(CChartPoint(47.5, -122.5));
    QTimer::singleShot(0, &dialog, [&] {
        // A new download replaces the application's list meanwhile.
        metars = Briefing("  ***  Surface Observations  ***\r\nMETAR KPAE 121853Z 27010KT 10SM CLR\r\n*** end\r\n");
        // Switching to all stations and back to the radius asks the dialog for both views after
        // its original list is gone. A dialog that still used the pointer it was given would read
        // freed memory here.
        qobject_cast<QRadioButton*>(dialog.GetDlgItem(CMetarListDlg::kAllId))->click();
        qobject_cast<QRadioButton*>(dialog.GetDlgItem(CMetarListDlg::kLocationId))->click();
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // The replacement holds only KPAE, so these three stations can come from nowhere but the first
    // briefing.
    EXPECT_EQ(Stations(*dialog.GetMetarWnd()->GetGrid()), (std::vector<std::string>{"KSEA", "KBFI", "KRNT"}))
        << "the dialog shows the list it opened with";
}

TEST_F(WeatherDialogsTest, TheMetarTableShowsItsHeadersAndLongestReportsWhole)
{
    const auto metars = Briefing();
    CMetarListDlg dialog(metars.get());
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Measured from inside the event loop, when the dialog is up and its columns have their
        // final widths.
        ExpectEveryTextWhole(*dialog.GetMetarWnd()->GetGrid());
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // Guards the check above, which would pass on a grid without rows.
    EXPECT_EQ(dialog.GetMetarWnd()->GetGrid()->rowCount(), 5);
}

// The winds table shows every header and every wind whole, on one line:
// three-figure speeds and the widest level names included.
TEST(WeatherDialogs, TheWindsTableShowsItsLongestTextsWhole)
{
    CMasterWindList winds;
    // The only forecast in the list, hence the one at index 0 that the dialog shows.
    CWindsList* forecast = winds.FindOrAddList("VALID 121800Z");
    // Each wind row is paired with the header line its columns line up with. In the high-altitude
    // groups 50 is added to the direction and 100 taken from the speed: 731560 has direction 73 -
    // 50 = 23 and speed 15 + 100, which is "230 @ 115". GEG has no wind at 3000 ft.
    const char* const rows[][2] = {
        {"SEA 2710 2715+05 2720-01 2415-05 2415    2415-05 247237 731560 990000",
         "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000"},
        {"SEA 732548 731856", "FT   45000  53000"},
        {"GEG      2715+05 2720-01 2415-05 2415    2415-05 247237 741560 730257",
         "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000"},
    };
    // The first three characters are the station, so both SEA rows ask for the same one, and its
    // winds at 45000 and 53000 ft join the lower levels.
    for (const auto& [row, header] : rows)
        forecast->FindOrAddStation(std::string(row, 3))->DecodeRow(row, header);
    CWindListDlg dialog(&winds);
    QTimer::singleShot(0, &dialog, [&] {
        const QTableWidget& grid = *dialog.GetGrid();
        ExpectEveryTextWhole(grid);
        // Column 1 is the first level after the station; it must have room for a three-figure
        // speed.
        EXPECT_GE(grid.columnWidth(1), QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("230 @ 115")));
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // Comes after the dialog has closed and forecast has been used for the last time.
    winds.DeleteAll();
}

TEST(WeatherDialogs, WindCellsAndTheAltitudeSlider)
{
    // The direction is padded to three digits, the speed is not. Only 0 with 0 counts as calm:
    // direction 0 with a speed is still printed.
    EXPECT_EQ(CWindTable::CellText(90, 12), "090 @ 12");
    EXPECT_EQ(CWindTable::CellText(0, 0), "") << "calm";
    EXPECT_EQ(CWindTable::CellText(0, 5), "000 @ 5");

    // Positions count down from the top, and the altitude is cut to whole thousands, not rounded.
    // 41500 leaves 11500 ft and gives 11000; 52001 leaves 999 ft and gives the surface.
    const struct {
        int position;
        int altitudeFt;
        const char* label;
    } cases[] = {{44000, 9000, "9000 MSL"}, {0, 53000, "53000 MSL"}, {52001, 0, "Surface"},
                 {53000, 0, "Surface"},     {41500, 11000, "11000 MSL"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CWindAltitudeDlg::AltitudeAt(c.position), c.altitudeFt) << c.position;
        EXPECT_EQ(CWindAltitudeDlg::LabelOf(c.altitudeFt), c.label);
    }

    CDuatsMapPrefs prefs;
    prefs.SetWindAlt(9000);
    CWindAltitudeDlg dialog(&prefs);
    QTimer::singleShot(0, &dialog, [&] {
        // 53000 - 9000: the slider opens at the stored altitude.
        EXPECT_EQ(dialog.GetSlider()->value(), 44000);
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(CWindAltitudeDlg::kLabelId))->text(), QStringLiteral("9000 MSL"));
        // 500 ft above the bottom, which cuts to 0. Setting the value from code has to update the
        // label and the preferences just as a drag does.
        dialog.GetSlider()->setValue(52500);
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(CWindAltitudeDlg::kLabelId))->text(), QStringLiteral("Surface"));
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // The dialog was closed with reject(), so this also shows that leaving it that way doesn't
    // undo the choice.
    EXPECT_EQ(prefs.GetWindAlt(), 0) << "the choice is kept at once";
}

// Its caption stands whole in a window manager's title bar: the slider and
// its readout alone made the window too narrow ("Wind ...").
TEST(WeatherDialogs, TheAltitudeWindowIsWideEnoughForItsCaption)
{
    CDuatsMapPrefs prefs;
    CWindAltitudeDlg dialog(&prefs);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wind Alt."));
        // Checked while the dialog is up, so the width is the one it was really given.
        EXPECT_GE(dialog.width(), TitleBarWidth(dialog));
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
}

// Up climbs and Down descends, a thousand feet an arrow and five a page, as
// the slider stands with 53000 ft at its top.
TEST(WeatherDialogs, TheAltitudeKeysClimbWithUpInThousands)
{
    // The steps build on each other, starting from 9000 ft, so their order matters. Home goes to
    // slider position 0, which is 53000 ft, and End to the surface. The key after each of them
    // shows that a further step past the end changes nothing.
    const struct {
        Qt::Key key;
        int altitudeFt;
    } steps[] = {{Qt::Key_Up, 10000},      {Qt::Key_PageUp, 15000},   {Qt::Key_Down, 14000}, {Qt::Key_PageDown, 9000},
                 {Qt::Key_Home, 53000},    {Qt::Key_Up, 53000},       {Qt::Key_End, 0},      {Qt::Key_Down, 0},
                 {Qt::Key_Up, 1000}};
    CDuatsMapPrefs prefs;
    prefs.SetWindAlt(9000);
    CWindAltitudeDlg dialog(&prefs);
    QTimer::singleShot(0, &dialog, [&] {
        for (const auto& step : steps) {
            // Sent to the slider itself, the widget that would have the focus when a user presses
            // the key.
            QTest::keyClick(dialog.GetSlider(), step.key);
            // Read after every key, not just at the end, because each move must reach the
            // preferences at once.
            EXPECT_EQ(prefs.GetWindAlt(), step.altitudeFt) << QTest::toString(step.key);
            EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(CWindAltitudeDlg::kLabelId))->text(),
                      QString::fromStdString(CWindAltitudeDlg::LabelOf(step.altitudeFt)));
        }
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
}

// Opening the dialog alone must bring the stored altitude into line with what the slider can show,
// as no key is pressed and no value is set here. 4500 ft puts the slider at 48500, which stands
// for 4000 ft; 60000 and -1000 ft end at the top and the bottom of the range.
TEST(WeatherDialogs, TheAltitudeShownIsTheAltitudeInUse)
{
    // A wind altitude typed on the preferences page need not sit on the
    // slider's thousands, nor within its range.
    const struct {
        int storedFt;
        int inUseFt;
        const char* label;
    } cases[] = {{9000, 9000, "9000 MSL"}, {4500, 4000, "4000 MSL"}, {60000, 53000, "53000 MSL"},
                 {-1000, 0, "Surface"}};
    for (const auto& c : cases) {
        CDuatsMapPrefs prefs;
        prefs.SetWindAlt(c.storedFt);
        CWindAltitudeDlg dialog(&prefs);
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(CWindAltitudeDlg::kLabelId))->text(),
                      QString::fromLatin1(c.label));
            // The preference itself is rewritten, so the maps and the label agree.
            EXPECT_EQ(prefs.GetWindAlt(), c.inUseFt) << c.storedFt;
            static_cast<QDialog&>(dialog).reject();
        });
        dialog.DoModal();
    }
}

TEST(WeatherDialogs, TheTFRListTellsTheLastDownloadThatArrived)
{
    // Zero stands for no download, not for the first second of 1970.
    EXPECT_EQ(CTFRDlg::DownloadedText(0), "No TFR download has arrived yet.");
    // 1781870400 seconds are 20623.5 days after the start of 1970, hence noon.
    EXPECT_EQ(CTFRDlg::DownloadedText(1781870400), "Downloaded 2026-06-19 12:00 UTC");
}

TEST(WeatherDialogs, ATFRListReplacedWhileTheDialogIsOpenIsNeverReadAgain)
{
    auto* parser = new CXercesXMLParser;
    parser->SetDoc("<?xml version=\"1.0\"?>\r\n<TFRSET><TFRCOUNT>2</TFRCOUNT>"
                   "<TFR1><ID>6/1001</ID><TYPE>HAZARDS</TYPE><COMMENT>Fire</COMMENT></TFR1>"
                   "<TFR2><ID>6/1002</ID><TYPE>VIP</TYPE><COMMENT>Visit</COMMENT></TFR2></TFRSET>");
    // On the heap, so that it can be deleted while the dialog is still open.
    auto* tfrs = new CTFRList;
    tfrs->ReadXml(parser);
    ASSERT_EQ(tfrs->GetSize(), 2);
    CTFRDlg dialog(tfrs, 0);
    QTimer::singleShot(0, &dialog, [&] {
        // A new download replaces the application's list meanwhile.
        tfrs->DeleteAll();
        delete tfrs;
        // Selected only after the list is gone, so the details must come from what the dialog
        // copied when it was made or opened.
        qobject_cast<QListWidget*>(dialog.GetDlgItem(CTFRDlg::kListId))->setCurrentRow(1);
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // The second TFR has no ACTIVE or EXPIRES element, so the type is followed directly by the
    // blank line and the comment.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(CTFRDlg::kDetailsId))->toPlainText(),
              QStringLiteral("Type: VIP\n\nVisit"));
}

// Each line names its TFR by NOTAM number, as the map labels it, not by the
// server's record id; the details give its times in UTC as the file has them.
TEST(WeatherDialogs, TheTFRListNamesEachTFRByItsNotamAndShowsItsTimes)
{
    // The three TFRs cover the different forms: a number with blanks around it that must be
    // trimmed, an expiry that isn't a time, and no times at all.
    auto* parser = new CXercesXMLParser;
    parser->SetDoc("<?xml version=\"1.0\"?>\r\n<TFRSET><TFRCOUNT>3</TFRCOUNT>"
                   "<TFR1><ID>1187</ID><NID> 4/7120 </NID><TYPE>HAZARDS</TYPE><COMMENT>Fire\nBlue Lake</COMMENT>"
                   "<ACTIVE><TEXT>8/5/2026 12:15:00 AM</TEXT></ACTIVE>"
                   "<EXPIRES><TEXT>8/6/2026 12:45:00 PM</TEXT></EXPIRES></TFR1>"
                   "<TFR2><ID>1188</ID><NID>0/8326</NID><TYPE>SECURITY</TYPE><COMMENT>DC SFRA</COMMENT>"
                   "<ACTIVE><TEXT>1/1/2010 3:00:00 PM</TEXT></ACTIVE><EXPIRES><TEXT>Permanent</TEXT></EXPIRES></TFR2>"
                   "<TFR3><ID>1190</ID><NID>4/7200</NID><TYPE>VIP</TYPE><COMMENT>Visit</COMMENT></TFR3></TFRSET>");
    CTFRList tfrs;
    tfrs.ReadXml(parser);
    ASSERT_EQ(tfrs.GetSize(), 3);
    struct Row {
        const char* line;
        const char* details;
    };
    // The 12-hour times become four digits: 12:15 AM is 0015, 12:45 PM stays 1245 and 3:00 PM is
    // 1500. "Permanent" is passed on as it stands, and a missing time leaves out its whole line.
    const Row rows[] = {
        {"4/7120", "Type: HAZARDS\nActive: 8/5/2026 0015 UTC\nExpires: 8/6/2026 1245 UTC\n\nFire\nBlue Lake"},
        {"0/8326", "Type: SECURITY\nActive: 1/1/2010 1500 UTC\nExpires: Permanent\n\nDC SFRA"},
        {"4/7200", "Type: VIP\n\nVisit"},
    };
    CTFRDlg dialog(&tfrs, 0);
    std::vector<QString> lines;
    std::vector<QString> details;
    QTimer::singleShot(0, &dialog, [&] {
        auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(CTFRDlg::kListId));
        for (int row = 0; row < list->count(); ++row) {
            // Making a row current fills the details box, so its text is collected right after,
            // once per row.
            list->setCurrentRow(row);
            lines.push_back(list->item(row)->text());
            details.push_back(qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(CTFRDlg::kDetailsId))->toPlainText());
        }
        static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    // The texts were copied into the vectors above, so the comparison no longer needs the list.
    tfrs.DeleteAll();
    // Stops the test on a wrong count, before the loop indexes both vectors by the rows expected.
    ASSERT_EQ(lines.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(lines[i].toStdString(), rows[i].line);
        EXPECT_EQ(details[i].toStdString(), rows[i].details);
    }
}

TEST(WeatherDialogs, TheStatusListsSevenKindsWithEmptyTimesWithoutReception)
{
    // A null store stands for no reception. The cast gives the braced list its element type, which
    // a bare nullptr would not.
    for (const CXMCurrent* store : {static_cast<const CXMCurrent*>(nullptr)}) {
        CXMStatusMainDlg dialog(store);
        QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).reject(); });
        dialog.DoModal();
        const QTableWidget& grid = *dialog.GetGrid();
        // Fatal if wrong, since the items read below would then not exist.
        ASSERT_EQ(grid.rowCount(), 7);
        EXPECT_EQ(grid.item(0, 0)->text(), "Radar");
        EXPECT_EQ(grid.item(6, 0)->text(), "Cloud Tops");
        for (int row = 0; row < 7; ++row)
            EXPECT_TRUE(grid.item(row, 1)->text().isEmpty());
    }
}

// The weather menu's windows over the products the poll filed.
TEST(WeatherDialogs, TheStatusAndTheAdvisoriesShowTheProductsHeld)
{
    // One time is used for both products and for the expected text, so the clock moving on during
    // the test can't make them differ.
    const std::time_t now = std::time(nullptr);
    // The terminator is added explicitly, because a std::string made from a literal leaves it out.
    const std::string metars = std::string("XM KSEA 121753Z 16008KT 10SM FEW030 12/06 A3002") + '\0';
    const std::string airmets = "AIRMETS\n" + std::string(200, 'A') + "\n\n";
    CXMCurrent store;
    int code = 0;
    // Types 5 and 27 are the METAR and AIRMET entries of the status table, which are rows 1 and 3.
    for (const Bytes& block : {MakeTextBlock(5, 22, metars, 0, std::int32_t(now)),
                               MakeTextBlock(27, 14, airmets, 0, std::int32_t(now))}) {
        CXMDataBlock* product = CXMDataList::CreateProduct(block.data(), block.size(), code);
        // Stops before a null or invalid product is stored; the code is printed to tell which
        // block failed.
        ASSERT_TRUE(product && product->m_valid) << code;
        store.StoreProduct(code, product);
    }

    CXMStatusMainDlg status(&store);
    QTimer::singleShot(0, &status, [&status] { static_cast<QDialog&>(status).reject(); });
    status.DoModal();
    char stamp[16];
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The same format and UTC conversion as in the dialog, so the texts can be compared exactly.
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &utc);
    const QTableWidget& grid = *status.GetGrid();
    // The two kinds that were stored show the time; the other five must stay empty.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(grid.item(row, 1)->text(), row == 1 || row == 3 ? QString(stamp) : QString()) << row;

    CXMAirmetDlg advisories(&store);
    QTimer::singleShot(0, &advisories, [&advisories] { static_cast<QDialog&>(advisories).reject(); });
    // No row is selected by the test: the dialog has to pick the first advisory itself when it
    // opens.
    advisories.DoModal();
    // The dialog has one list and one text box, so looking them up by type is enough.
    const auto* list = advisories.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(advisories.findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
}

} // namespace
