// The PDF view hidden and shown again: the same pages where it was scrolled
// to, and no drawn page kept while hidden.

#include "PdfViewWnd.h"
#include "SanitizerBuild.h"
#include "ScratchFolder.h"
#include "WrittenBlocksGoBack.h"

#include <QImage>
#include <QPainter>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPdfWriter>
#include <QScrollBar>
#include <QThread>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A file of three pages, each with its title, its number and a frame.
void WriteThreePages(const std::string& path, const QString& title = QStringLiteral("Page"))
{
    QPdfWriter writer(QString::fromStdString(path));
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawRect(500, 500, 6000, 8000);
        painter.setFont(QFont("DejaVu Sans", 40));
        painter.drawText(1000, 3000, QString("%1 %2").arg(title).arg(page));
    }
}

QImage Shown(CPdfViewWnd& viewer)
{
    return viewer.grab().toImage();
}

// The view draws its pages on a thread of its own, and two grabs may agree
// while a page is still being drawn there (a slow or loaded machine). Drawn
// on this thread instead, every page asked for by one grab is in the view
// by the next, so two grabs that agree show every page. It holds for the
// page view now shown: a file shown, or the viewer shown again after being
// hidden, brings another.
void DrawPagesOnThisThread(CPdfViewWnd& viewer)
{
    QPdfPageRenderer* renderer = viewer.GetView()->findChild<QPdfPageRenderer*>();
    ASSERT_NE(renderer, nullptr);
    renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
}

QImage SettledPicture(CPdfViewWnd& viewer)
{
    QImage last = Shown(viewer);
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(40);
        const QImage next = Shown(viewer);
        if (next == last)
            return next;
        last = next;
    }
    return last;
}

// The pages of the file as a fresh viewer of that size, scrolled down that
// far, shows them.
QImage FreshPicture(const std::string& path, QSize size, int scrollY = 0)
{
    CPdfViewWnd viewer;
    viewer.resize(size);
    viewer.ShowFile(path);
    DrawPagesOnThisThread(viewer);
    viewer.show();
    viewer.GetView()->verticalScrollBar()->setValue(scrollY);
    return SettledPicture(viewer);
}

// The view asks for its pages at the new size; its thread draws them while
// this one is busy, and they wait to be taken in.
void ResizeWhilePagesAreDrawn(CPdfViewWnd& viewer, QSize size)
{
    viewer.resize(size);
    viewer.grab();
    QThread::msleep(200);
}

// A viewer of 300 x 200 showing a file of three pages, drawn on this
// thread, in a scratch folder it removes as it goes.
struct SShownReport {
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    CPdfViewWnd viewer;

    SShownReport()
    {
        const std::string path = (folder / "report.pdf").string();
        WriteThreePages(path);
        viewer.resize(300, 200);
        viewer.ShowFile(path);
        DrawPagesOnThisThread(viewer);
        viewer.show();
    }
    ~SShownReport() { RemoveScratchFolder(folder); }
};

} // namespace

TEST(PdfViewWnd, HiddenAndShownAgainShowsTheSamePagesWhereItWasScrolled)
{
    SShownReport report;
    CPdfViewWnd& viewer = report.viewer;
    ASSERT_EQ(viewer.GetPageCount(), 3);
    QTest::qWait(100);
    viewer.GetView()->verticalScrollBar()->setValue(viewer.GetView()->verticalScrollBar()->maximum() / 2);
    const QImage before = SettledPicture(viewer);
    const int scrolled = viewer.GetView()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    viewer.hide();
    EXPECT_EQ(viewer.GetView()->document(), nullptr);
    EXPECT_EQ(viewer.GetPageCount(), 3);

    viewer.show();
    DrawPagesOnThisThread(viewer);
    EXPECT_EQ(viewer.GetView()->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(SettledPicture(viewer), before);
}

// The pages a hidden view let go go back to the system: nothing else may
// give back for a long while (the Reports tab left for the Updater or the
// web pages, where no map is built).
TEST(PdfViewWnd, HiddenGivesBackThePagesItLetGo)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    SShownReport report;
    SettledPicture(report.viewer);
    EXPECT_TRUE(FreedBlocksGoBackAfter([&] { report.viewer.hide(); }));
}

// A file shown while the view is hidden comes out as in a view never hidden.
TEST(PdfViewWnd, FileShownWhileHiddenLooksAsInAViewNeverHidden)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    const std::string first = (folder / "first.pdf").string();
    const std::string second = (folder / "second.pdf").string();
    WriteThreePages(first);
    WriteThreePages(second);
    const auto shownAfterSecondFile = [&](bool hiddenMeanwhile) {
        CPdfViewWnd viewer;
        viewer.resize(300, 200);
        viewer.ShowFile(first);
        DrawPagesOnThisThread(viewer);
        viewer.show();
        QTest::qWait(100);
        viewer.GetView()->verticalScrollBar()->setValue(viewer.GetView()->verticalScrollBar()->maximum() / 3);
        SettledPicture(viewer);
        if (hiddenMeanwhile)
            viewer.hide();
        viewer.ShowFile(second);
        DrawPagesOnThisThread(viewer);
        viewer.show();
        return std::make_pair(SettledPicture(viewer), viewer.GetView()->verticalScrollBar()->value());
    };
    const auto neverHidden = shownAfterSecondFile(false);
    const auto hidden = shownAfterSecondFile(true);
    EXPECT_EQ(hidden.second, neverHidden.second);
    EXPECT_EQ(hidden.first, neverHidden.first);
    RemoveScratchFolder(folder);
}

// A file shown while the view still draws the pages of another comes out as
// in a fresh view: no page of the other file is left on the screen.
TEST(PdfViewWnd, FileShownWhileAnotherIsDrawnLooksAsInAFreshView)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    const std::string route = (folder / "route.pdf").string();
    const std::string weather = (folder / "weather.pdf").string();
    WriteThreePages(route, QStringLiteral("Route"));
    WriteThreePages(weather, QStringLiteral("Weather"));
    const QSize size(300, 400);
    const QImage freshWeather = FreshPicture(weather, size);
    ASSERT_NE(freshWeather, FreshPicture(route, size));

    CPdfViewWnd viewer;
    viewer.resize(size / 2);
    viewer.ShowFile(route);
    viewer.show();
    QTest::qWait(50);
    ResizeWhilePagesAreDrawn(viewer, size);
    viewer.ShowFile(weather);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(viewer) == freshWeather; }, 5000));
    RemoveScratchFolder(folder);
}

// A viewer closed while its thread draws pages leaves that thread nothing
// freed to read: the bytes and the document outlive the drawing.
TEST(PdfViewWnd, ClosedWhileItsPagesAreDrawn)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    const std::string path = (folder / "report.pdf").string();
    WriteThreePages(path);
    for (int round = 0; round < 10; ++round) {
        CPdfViewWnd viewer;
        viewer.resize(600, 2000);
        viewer.ShowFile(path);
        viewer.show();
        ASSERT_EQ(viewer.GetPageCount(), 3);
        viewer.grab();
    }
    RemoveScratchFolder(folder);
}

// A page drawn for a size the window passed through while its edge was
// dragged is not left on the screen, scaled, once the window is still.
TEST(PdfViewWnd, ResizedWhilePagesAreDrawnLooksAsInAFreshViewOfTheFinalSize)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    const std::string path = (folder / "report.pdf").string();
    WriteThreePages(path);
    const QSize size(400, 500);
    // The foot of the first page and the head of the second.
    const int scrollY = 450;
    const QImage fresh = FreshPicture(path, size, scrollY);

    CPdfViewWnd viewer;
    viewer.resize(200, 300);
    viewer.ShowFile(path);
    viewer.show();
    SettledPicture(viewer);
    // The pages drawn for the size passed through are taken in by a view
    // that has reached its last size: the second page, not yet asked for at
    // that size, would be shown scaled when scrolled to.
    ResizeWhilePagesAreDrawn(viewer, {300, 400});
    viewer.resize(size);
    SettledPicture(viewer);
    viewer.GetView()->verticalScrollBar()->setValue(scrollY);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(viewer) == fresh; }, 5000));
    RemoveScratchFolder(folder);
}

// The window holding the viewer closed and deleted while it shows a file,
// as the main window is when the program ends.
TEST(PdfViewWnd, WindowDeletedWhileItShowsAFile)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-view");
    const std::string path = (folder / "report.pdf").string();
    WriteThreePages(path);
    auto* window = new QWidget;
    auto* viewer = new CPdfViewWnd(window);
    viewer->resize(300, 400);
    viewer->ShowFile(path);
    window->show();
    SettledPicture(*viewer);
    delete window;
    RemoveScratchFolder(folder);
}
