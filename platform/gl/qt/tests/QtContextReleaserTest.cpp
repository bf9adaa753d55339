#include "EglContext.h"
#include "QtContextReleaser.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

#include <thread>

#include <gtest/gtest.h>

// Qt's context of the window system's API beside one of ours; no releaser
// is left behind.
class QtContextReleaserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.create();
        ASSERT_TRUE(composer.create());
        ours = CEglContext::Create();
        ASSERT_TRUE(ours);
    }
    void TearDown() override { CGLContext::SetForeignContextReleaser(nullptr); }

    QOffscreenSurface surface;
    QOpenGLContext composer;
    std::unique_ptr<CEglContext> ours;
};

// A window composed through GL leaves Qt's context (of the window system's
// API) current on the main thread between frames; an EGL context made
// current there afterwards is refused until Qt's context goes.
TEST_F(QtContextReleaserTest, AnEglContextTakesTheThreadFromQtsContext)
{
    ASSERT_TRUE(composer.makeCurrent(&surface));
    EXPECT_FALSE(ours->MakeCurrent()) << "refused while Qt's context is current";
    EXPECT_EQ(QOpenGLContext::currentContext(), &composer);

    InstallQtContextReleaser();
    EXPECT_TRUE(ours->MakeCurrent());
    EXPECT_TRUE(ours->IsCurrent());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "Qt knows its context went";
    ours->DoneCurrent();
    EXPECT_TRUE(composer.makeCurrent(&surface)) << "Qt takes the thread back when it next draws";
    composer.doneCurrent();
}

// Only the thread that installed the releaser (the one Qt composes on) lets
// go of Qt's context; a map built on another thread never touches Qt.
TEST_F(QtContextReleaserTest, OtherThreadsLeaveQtsContextAlone)
{
    InstallQtContextReleaser();
    bool made = true;
    bool stillQts = false;
    composer.moveToThread(nullptr);
    std::thread builder([&] {
        composer.moveToThread(QThread::currentThread());
        if (!composer.makeCurrent(&surface))
            return;
        made = ours->MakeCurrent();
        stillQts = QOpenGLContext::currentContext() == &composer;
        composer.doneCurrent();
        composer.moveToThread(nullptr);
    });
    builder.join();
    EXPECT_FALSE(made);
    EXPECT_TRUE(stillQts);
}
