// The map window tells its compositor which frames it paints under the
// pilot's hand: while a pan drag or a scroll-bar drag goes on, the map
// layers come from a picture drawn around the window; the frame painted
// once the drag ends is drawn whole and the picture goes.

#include "MapWndFixture.h"

#include "BuildImageBase.h"
#include "ChartPointListGL.h"
#include "DraggedLayerCache.h"
#include "FinalDraw.h"
#include "MapViewRules.h"
#include "MapWindowFixture.h"
#include "ScrollBarWheel.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollBar>

#include <functional>
#include <vector>

class MapWndDrag : public MapWndFixture {
protected:
    void SetUp() override
    {
        MapWndFixture::SetUp();
        map->SetMouseMode(CMapBaseWnd::kModeSelect);
        ASSERT_TRUE(PaintAndWaitForImage());
        AddOutlines();
    }

    void AddOutlines()
    {
        // Outlines across the view enough to be worth copying rather than
        // drawing, as a wide view of a nation's airspace.
        const CBuildImageBase& shown = *map->GetShownBuilder();
        const POINT origin = map->GetScrollOrigin();
        for (int i = 0; i < 3000; ++i)
            outline.push_back(shown.PixelToPoint({origin.x + i % 400, origin.y + (i % 2 ? 20 : 280)}));
        CFinalDraw& renderer = *map->GetRenderer();
        CSingleLock* lock = renderer.Lock();
        auto* airspace = new CChartPointListGL;
        airspace->SetPoints(outline.data(), static_cast<int>(outline.size()));
        airspace->SetColor(0xFF8000);
        renderer.GetAirspaceList().Add(airspace);
        renderer.Unlock(lock);
        map->repaint();
    }

    // The map inside a window, as the program holds it.
    void PutInWindow(QWidget& window)
    {
        map->setParent(&window);
        window.resize(400, 300);
        window.show();
        map->show();
    }

    // How many pictures of the window with the margin around it are kept.
    int PicturesAroundTheWindow() const
    {
        if (!g_pMasterGLContext->MakeCurrent())
            return -1;
        constexpr int kMargin = CDraggedLayerCache::kMarginPx;
        const int count = WindowSizedTextures(map->width() + 2 * kMargin, map->height() + 2 * kMargin);
        g_pMasterGLContext->DoneCurrent();
        return count;
    }

    std::vector<CChartPoint> outline;
};

TEST_F(MapWndDrag, FramesUnderAPanOrScrollBarDragComeFromAPictureAroundTheWindowUntilItEnds)
{
    struct SDrag {
        const char* what;
        std::function<void(CMapWnd&, int step)> move;
        std::function<void(CMapWnd&)> end;
    };
    const SDrag drags[] = {
        {"a pan drag", [](CMapWnd& m, int step) {
             if (step == 1)
                 m.OnLButtonDown({200, 150});
             m.OnMouseMove({200 + 6 * step, 150 + 3 * step});
         },
         [](CMapWnd& m) { m.OnLButtonUp({224, 162}); }},
        {"a scroll-bar thumb dragged",
         [](CMapWnd& m, int) {
             QScrollBar* bar = m.GetHorizontalBar();
             m.OnScroll(Qt::Horizontal, kScrollThumbTrack, bar->value() + 8);
         },
         [](CMapWnd& m) { m.OnScroll(Qt::Horizontal, kScrollEnd, 0); }},
    };
    EXPECT_EQ(PicturesAroundTheWindow(), 0);
    for (const SDrag& drag : drags) {
        for (int step = 1; step <= 4; ++step) {
            drag.move(*map, step);
            map->repaint();
            EXPECT_EQ(PicturesAroundTheWindow(), 1) << drag.what << ", step " << step;
        }
        drag.end(*map);
        map->repaint();
        EXPECT_EQ(PicturesAroundTheWindow(), 0) << drag.what;
    }
}

// A dialog that opens while the pilot pans takes the mouse: the release
// goes to it, and the map never hears it. The pan ends there, where it got
// to: the map no longer follows the mouse, and its frames are drawn whole
// again, the picture around the window gone.
TEST_F(MapWndDrag, APanWhoseReleaseIsLostEndsWhereItGotTo)
{
    struct SLoss {
        const char* what;
        std::function<void(CMapWnd&)> lose;
    };
    const SLoss losses[] = {
        {"a modal dialog opened",
         [](CMapWnd&) {
             QDialog dialog;
             dialog.setModal(true);
             dialog.show();
             QApplication::processEvents();
         }},
        {"the mouse seen moving without the button",
         [](CMapWnd& m) {
             QMouseEvent move(QEvent::MouseMove, QPointF(260, 180), QPointF(260, 180), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             QApplication::sendEvent(&m, &move);
         }},
    };
    for (const SLoss& loss : losses) {
        map->OnLButtonDown({200, 150});
        map->OnMouseMove({230, 165});
        map->repaint();
        ASSERT_EQ(PicturesAroundTheWindow(), 1) << loss.what;
        const int panned = map->GetHorizontalBar()->value();
        loss.lose(*map);
        map->repaint();
        EXPECT_EQ(PicturesAroundTheWindow(), 0) << loss.what;
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), QPointF(300, 200), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(map.get(), &move);
        EXPECT_EQ(map->GetHorizontalBar()->value(), panned) << loss.what;
        // The next press starts a pan of its own.
        map->OnLButtonDown({200, 150});
        map->OnLButtonUp({200, 150});
    }
}

// The same for a scroll-bar thumb held when a modal dialog opens or the
// map is hidden (the cockpit takes the screen), with the map inside a
// window as the program holds it: the bar would count the thumb as held,
// and the map as dragged, until the pilot's next press.
TEST_F(MapWndDrag, AThumbDragWhoseReleaseIsLostEnds)
{
    QWidget window;
    PutInWindow(window);
    struct SLoss {
        const char* what;
        std::function<void()> lose;
    };
    const SLoss losses[] = {
        {"a modal dialog opened",
         [&window] {
             QDialog dialog(&window);
             dialog.setModal(true);
             dialog.show();
             QApplication::processEvents();
         }},
        {"the map hidden and shown again",
         [this] {
             map->hide();
             map->show();
         }},
    };
    QScrollBar* bar = map->GetHorizontalBar();
    for (const SLoss& loss : losses) {
        ASSERT_TRUE(PaintAndWaitForImage()) << loss.what;
        outline.clear();
        AddOutlines();
        bar->setSliderDown(true);
        for (int step = 1; step <= 3; ++step) {
            bar->setSliderPosition(bar->sliderPosition() + 8);
            map->repaint();
        }
        ASSERT_EQ(PicturesAroundTheWindow(), 1) << loss.what;
        loss.lose();
        map->repaint();
        EXPECT_FALSE(bar->isSliderDown()) << loss.what;
        EXPECT_EQ(PicturesAroundTheWindow(), 0) << loss.what;
        bar->setSliderDown(false);
    }
    map->setParent(nullptr);
}

// An arrow or a page area of a scroll bar held when a modal dialog opens
// (a keyboard shortcut under the pilot's other hand): the release goes to
// the dialog, and the bar would go on stepping the map, under the dialog
// and after it, to the end of the world's box. The steps end where the
// dialog found them.
TEST_F(MapWndDrag, AScrollBarArrowOrPageHeldWhenAModalDialogOpensStopsStepping)
{
    QWidget window;
    PutInWindow(window);
    for (const SSteppingBarPart& held : kSteppingBarParts) {
        SCOPED_TRACE(held.what);
        ASSERT_TRUE(PaintAndWaitForImage());
        const SHeldBarValues values = HoldBarPartWhileADialogOpens(map->GetHorizontalBar(), held.part, &window);
        ASSERT_GT(values.pressed, values.start);
        EXPECT_EQ(values.underDialog, values.dialogOpened);
        EXPECT_EQ(values.afterDialog, values.dialogOpened);
    }
    map->setParent(nullptr);
}
