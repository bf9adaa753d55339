#include "QuickSceneRelease.h"
#include "SlotByName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <dlfcn.h>
#include <malloc.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Every trim of the heap in this program, and the thread that asked for it.
std::mutex g_trimLock;
std::vector<std::thread::id> g_trimThreads;

std::vector<std::thread::id> TrimThreads()
{
    const std::lock_guard<std::mutex> hold(g_trimLock);
    return g_trimThreads;
}

} // namespace

// Stands in for the C library's, which it calls: it notes who trims.
extern "C" int malloc_trim(size_t pad)
{
    {
        const std::lock_guard<std::mutex> hold(g_trimLock);
        g_trimThreads.push_back(std::this_thread::get_id());
    }
    using Trim = int (*)(size_t);
    static const auto next = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    return next ? next(pad) : 0;
}

namespace {

struct CMessages {
    static inline std::atomic<int> count{0};
    static void Note(QtMsgType, const QMessageLogContext&, const QString&) { ++count; }
};

} // namespace

// Hidden in a tab switch, a web page's view lets its picture go; the heap
// that held it is given back on a thread of its own, since a trim of a
// loaded heap can hold the GUI thread for tens of milliseconds: the tab
// shown next would wait for it to paint.
TEST(QuickSceneRelease, AHiddenViewsHeapGoesBackOffTheGuiThread)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* quick = new QQuickWidget(&host);
    layout->addWidget(quick);
    ReleaseQuickScenesWhileHidden(host);
    host.resize(300, 200);
    host.show();
    QApplication::processEvents();

    const std::size_t before = TrimThreads().size();
    host.hide();
    QElapsedTimer waited;
    waited.start();
    while (TrimThreads().size() == before && waited.elapsed() < 5000) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<std::thread::id> trims = TrimThreads();
    ASSERT_GT(trims.size(), before) << "the hidden view's heap was never given back";
    for (std::size_t i = before; i < trims.size(); ++i)
        EXPECT_NE(trims[i], std::this_thread::get_id()) << "trimmed on the GUI thread";
}

// Qt's slots that let a Qt Quick widget's picture go and make it anew are
// its own; where they are missing, hiding a page must go on quietly.
TEST(QuickSceneRelease, ASlotMissingFromThisQtIsSkippedWithoutAWord)
{
    QQuickWidget quick;
    EXPECT_TRUE(HasSlot(quick, "destroyFramebufferObject"));
    EXPECT_TRUE(HasSlot(quick, "createFramebufferObject"));

    QObject plain;
    CMessages::count = 0;
    const QtMessageHandler previous = qInstallMessageHandler(&CMessages::Note);
    const bool called = CallSlotIfThere(plain, "destroyFramebufferObject");
    const bool has = HasSlot(plain, "createFramebufferObject");
    qInstallMessageHandler(previous);
    EXPECT_FALSE(called);
    EXPECT_FALSE(has);
    EXPECT_EQ(CMessages::count, 0);

    QTimer timer;
    timer.setInterval(60000);
    EXPECT_TRUE(CallSlotIfThere(timer, "start"));
    EXPECT_TRUE(timer.isActive());
}
