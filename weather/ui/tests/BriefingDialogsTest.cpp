// The small windows of the DUATS briefings: the time zone of plain-language
// briefings, the end of a session, and the list of ticked products.

#include "ModalAnswer.h"
#include "SelectedWeatherBox.h"
#include "SessionCompleteDlg.h"
#include "TimeZoneDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QAbstractButton* Button(const CDialog& dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Near the left edge: a radio button takes clicks only on its mark and text.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

TEST(TimeZoneDlg, ShowsTheZoneAndEditsItOnlyOnOk)
{
    int zone = 6;
    std::string other = "UTC+2";
    for (const int answer : {IDCANCEL, IDOK}) {
        CTimeZoneDlg dialog;
        dialog.SetTarget(&zone, &other);
        AnswerNextModal([&](QWidget*) {
            EXPECT_TRUE(Button(dialog, 1108)->isChecked());
            auto* text = qobject_cast<QLineEdit*>(dialog.GetDlgItem(CTimeZoneDlg::kOtherTextId));
            EXPECT_EQ(text->text(), "UTC+2");
            Click(Button(dialog, 1105));   // Pacific
            Click(Button(dialog, answer));
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(zone, answer == IDOK ? 3 : 6);
        EXPECT_EQ(other, "UTC+2");
    }
}

TEST(SessionCompleteDlg, EachButtonNamesTheTabToShowAndOnlyWhatTheSessionBroughtIsOffered)
{
    struct Case {
        int hidePlanning;
        bool hasBriefing;
        int button;
        int result;
    };
    const Case cases[] = {{1, true, CSessionCompleteDlg::kCloseId, 20},
                          {1, true, IDOK, 1},
                          {0, true, CSessionCompleteDlg::kPlanningChartId, 0},
                          {1, false, CSessionCompleteDlg::kCloseId, 20}};
    for (const Case& c : cases) {
        CSessionCompleteDlg dialog;
        dialog.SetHidePlanning(c.hidePlanning);
        dialog.SetHasBriefing(c.hasBriefing);
        AnswerNextModal([&](QWidget*) {
            EXPECT_EQ(dialog.GetDlgItem(CSessionCompleteDlg::kPlanningChartId)->isVisible(), c.hidePlanning == 0);
            EXPECT_EQ(dialog.GetDlgItem(IDOK)->isVisible(), c.hasBriefing);
            EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->isVisible());
            Click(Button(dialog, c.button));
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
}

// A chosen row with the focus: a check mark, on light blue; a row not chosen: plain on white.
TEST(SelectedWeatherBox, ChosenRowsShowACheckMark)
{
    CSelectedWeatherBox box(CSelectedWeatherBox::kProductColumns);
    box.resize(400, 100);
    box.AddRow("Surface observations", "METAR", true);
    box.AddRow("Winds aloft", "FD", false);
    box.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    const QImage shot = box.viewport()->grab().toImage();
    const QRect first = box.visualItemRect(box.item(0));
    const QRect second = box.visualItemRect(box.item(1));
    EXPECT_EQ(first.height(), CSelectedWeatherBox::kRowHeight);
    EXPECT_EQ(QColor(shot.pixel(first.right() - 2, first.center().y())), QColor(128, 128, 255));
    EXPECT_EQ(QColor(shot.pixel(second.right() - 2, second.center().y())), QColor(Qt::white));
    int checkInk = 0;
    for (int x = 5; x < 20; ++x)
        for (int y = first.top(); y <= first.bottom(); ++y)
            checkInk += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(checkInk, 5) << "the check mark";
    EXPECT_TRUE(box.item(0)->isSelected());
    EXPECT_FALSE(box.item(1)->isSelected());
}

// A title longer than its column stops short of the code column, so that the
// code beside it stays readable, selected (bold) or not.
TEST(SelectedWeatherBox, LongTitlesLeaveTheCodeColumnClear)
{
    const struct {
        CSelectedWeatherBox::SColumns columns;
        const char* title;
        const char* code;
    } cases[] = {
        {CSelectedWeatherBox::kChartColumns, "12 hour significant weather prognosis", "sigwx12"},
        {CSelectedWeatherBox::kProductColumns, "Severe weather watches, outlooks and convective advisories", "WW"},
    };
    for (const auto& c : cases) {
        for (const bool chosen : {false, true}) {
            CSelectedWeatherBox box(c.columns);
            box.resize(420, 60);
            box.AddRow(c.title, c.code, chosen);
            box.show();
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            const QImage shot = box.viewport()->grab().toImage();
            const QRect row = box.visualItemRect(box.item(0));
            // Ink is whatever stands out from the row's background (white, or
            // light blue with the focus).
            const int background = qGray(shot.pixel(row.right() - 2, row.center().y()));
            const auto inkIn = [&](int from, int to) {
                int ink = 0;
                for (int x = from; x < to; ++x)
                    for (int y = row.top(); y <= row.bottom(); ++y)
                        ink += std::abs(qGray(shot.pixel(x, y)) - background) > 40;
                return ink;
            };
            EXPECT_EQ(inkIn(c.columns.code - 4, c.columns.code), 0) << c.title << (chosen ? " (chosen)" : "");
            const int codeInk = inkIn(c.columns.code, c.columns.code + 20);
            EXPECT_GT(codeInk, 5) << c.code;
        }
    }
}

} // namespace
