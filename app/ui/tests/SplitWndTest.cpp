/*
 * Builds a split window with panes that write to a shared log, then checks how it lays out the
 * panes, the bar and the drag marker. The split position is the middle of a ten-pixel bar, so the
 * first pane ends 5 pixels before it and the second starts 5 pixels after it. Positions arrive in
 * three ways: set directly, as splitter messages, or as mouse events on the bar. The last tests
 * cover the order in which the panes are told of things, and their end with the window.
 */
#include "AppMessages.h"
#include "RecordingPanes.h"
#include "SplitBar.h"
#include "SplitWnd.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

// A two-pane split window of a known size inside a parent window.
class SplitWndTest : public ::testing::Test {
protected:
    void Make(bool topBottom, bool twoPanes = true)
    {
        split = new CSplitWnd;
        split->SetOrientation(topBottom ? 1 : 0);
        split->Create(&parent, "Panel", 2002);
        split->SetLeftPane(new CRecordingDialog("first", log), 100, PANE_DIALOG);
        if (twoPanes)
            split->SetRightPane(new CRecordingWnd("second", log), 3001, PANE_WINDOW);
        split->setGeometry(0, 0, kWidth, kHeight);
        split->SetSplitPosition(160);
    }

    // The bar's report of a drag that ended delta pixels left of (or above) its start.
    void EndDrag(int delta) { split->OnSplitterMessage(WM_SPLITTER_END, static_cast<WPARAM>(5000 + delta)); }

    QWidget parent;
    CSplitWnd* split = nullptr;
    PaneLog log;
};

TEST_F(SplitWndTest, SideBySidePanesLeaveTenPixelsForTheBar)
{
    Make(false);
    EXPECT_EQ(split->objectName(), "Panel");
    EXPECT_EQ(split->GetFirstPane()->geometry(), QRect(0, 0, 155, kHeight));
    EXPECT_EQ(split->GetBar()->geometry(), QRect(155, 0, 10, kHeight));
    EXPECT_EQ(split->GetSecondPane()->geometry(), QRect(165, 0, kWidth - 165, kHeight));
    EXPECT_EQ(split->GetSecondPane()->objectName(), "InsideSplitWnd");
    EXPECT_FALSE(split->GetBar()->isHidden());
    EXPECT_EQ(split->GetBar()->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(SplitWndTest, TopBottomPanesMayLieOutsideTheWindow)
{
    Make(true);
    EXPECT_EQ(split->GetFirstPane()->geometry(), QRect(0, 0, kWidth, 155));
    EXPECT_EQ(split->GetBar()->cursor().shape(), Qt::SizeVerCursor);
    // A position set directly is kept as given, even at the window's very edge; the limit of four
    // pixels holds for drags.
    split->SetSplitPosition(kHeight);
    EXPECT_EQ(split->GetSplitPosition(), kHeight);
    EXPECT_GE(split->GetSecondPane()->geometry().top(), kHeight);
}

TEST_F(SplitWndTest, OnePaneFillsTheWindowAndHidesTheBar)
{
    Make(false, false);
    split->SetSplitPosition(50);
    EXPECT_EQ(split->GetFirstPane()->geometry(), QRect(0, 0, kWidth, kHeight));
    EXPECT_TRUE(split->GetBar()->isHidden());
}

TEST_F(SplitWndTest, DragEndsWithinFourPixelsOfTheEdges)
{
    struct Case {
        bool topBottom;
        int delta;      // start less end, across the bar
        int expected;
    };
    // The new position is 160 less delta, held between 4 and the extent less 4: delta -490 gives
    // 650, cut to 596.
    const Case cases[] = {
        {false, 0, 160},                 // no move: position kept, panes laid out again
        {false, 60, 100},                // 60 pixels to the left
        {false, -100, 260},              // to the right
        {false, 160 + 200, 4},           // 200 pixels beyond the left edge
        {false, 160 - kWidth - 50, kWidth - 4},
        {true, 160 - kHeight - 50, kHeight - 4},
        {true, 500, 4},
    };
    for (const Case& c : cases) {
        Make(c.topBottom);
        split->OnSplitterMessage(WM_SPLITTER_SHOW, 0);
        // The parent is never shown, so isVisible() would be false throughout; isVisibleTo() asks
        // only about the marker within the split window.
        EXPECT_TRUE(split->GetDragMarker()->isVisibleTo(split));
        // The offset of 5000 keeps the unsigned WPARAM positive for drags to the right or down:
        // delta -100 travels as 4900.
        split->OnSplitterMessage(WM_SPLITTER_MOVE, static_cast<WPARAM>(5000 + c.delta));
        EXPECT_EQ(split->GetSplitPosition(), 160) << "a drag under way moves only the marker";
        EndDrag(c.delta);
        EXPECT_EQ(split->GetSplitPosition(), c.expected) << c.delta;
        EXPECT_FALSE(split->GetDragMarker()->isVisibleTo(split));
        const QRect first = split->GetFirstPane()->geometry();
        // A pane cannot be narrower than nothing.
        EXPECT_EQ(c.topBottom ? first.bottom() + 1 : first.right() + 1, std::max(0, c.expected - 5));
        // Make overwrites the pointer, and each row must start again from position 160.
        delete split;
    }
}

TEST_F(SplitWndTest, MouseDragOnTheBarMovesTheSplit)
{
    Make(false);
    CSplitBar* bar = split->GetBar();
    const QPointF start(5, 50);
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_TRUE(bar->IsDragging());
    send(QEvent::MouseMove, start + QPointF(30, 0), Qt::LeftButton);
    const QRect marker = split->GetDragMarker()->geometry();
    // 30 pixels right of 160 is 190, with the six-pixel marker centred on it.
    EXPECT_EQ(marker, QRect(190 - 3, 0, 6, kHeight));
    // The release point decides, not the last move: 160 + 40 is 200, and the 7 pixels along the
    // bar count for nothing.
    send(QEvent::MouseButtonRelease, start + QPointF(40, 7), Qt::NoButton);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_EQ(split->GetSplitPosition(), 200);
}

TEST_F(SplitWndTest, RouteDataAndEventsReachThePanesInOrder)
{
    split = new CSplitWnd;
    split->Create(&parent, "Panel", 2002);
    split->SetLeftPane(new CRecordingWnd("firstWnd", log), 3003, PANE_WINDOW);
    split->SetRightPane(new CRecordingDialog("secondDlg", log), 248, PANE_DIALOG);
    split->SetPaneRouteData(nullptr, nullptr);
    split->NotifyPanes(73, nullptr);
    // Route data go to the first pane first, notifications to the second pane first.
    EXPECT_EQ(log, (PaneLog{"firstWnd:route", "secondDlg:route", "secondDlg:73", "firstWnd:73"}));
}

TEST_F(SplitWndTest, DestroyingTheSplitWindowDestroysItsPanes)
{
    Make(false);
    // QPointer turns null when its widget is destroyed, so the check never touches a deleted pane.
    QPointer<QWidget> first = split->GetFirstPane();
    QPointer<QWidget> second = split->GetSecondPane();
    delete split;
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

} // namespace
