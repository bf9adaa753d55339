#include "EglContext.h"
#include "QtContextReleaser.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

#include <thread>

#include <gtest/gtest.h>

// A window composed through GL leaves Qt's context (of the window system's
// API) current on the main thread between frames; an EGL context made
// current there afterwards is refused until Qt's context goes.
TEST(QtContextReleaser, AnEglContextTakesTheThreadFromQtsContext)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext composer;
    ASSERT_TRUE(composer.create());
    const std::unique_ptr<CEglContext> ours = CEglContext::Create();
    ASSERT_TRUE(ours);

    ASSERT_TRUE(composer.makeCurrent(&surface));
    CGLContext::SetForeignContextReleaser(nullptr);
    EXPECT_FALSE(ours->MakeCurrent()) << "refused while Qt's context is current";
    EXPECT_EQ(QOpenGLContext::currentContext(), &composer);

    InstallQtContextReleaser();
    EXPECT_TRUE(ours->MakeCurrent());
    EXPECT_TRUE(ours->IsCurrent());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "Qt knows its context went";
    ours->DoneCurrent();
    EXPECT_TRUE(composer.makeCurrent(&surface)) << "Qt takes the thread back when it next draws";
    composer.doneCurrent();
    CGLContext::SetForeignContextReleaser(nullptr);
}

// Only the thread that installed the releaser (the one Qt composes on) lets
// go of Qt's context; a map built on another thread never touches Qt.
TEST(QtContextReleaser, OtherThreadsLeaveQtsContextAlone)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    const std::unique_ptr<CEglContext> ours = CEglContext::Create();
    ASSERT_TRUE(ours);
    InstallQtContextReleaser();

    bool made = true;
    bool stillQts = false;
    other.moveToThread(nullptr);
    std::thread builder([&] {
        other.moveToThread(QThread::currentThread());
        if (!other.makeCurrent(&surface))
            return;
        made = ours->MakeCurrent();
        stillQts = QOpenGLContext::currentContext() == &other;
        other.doneCurrent();
        other.moveToThread(nullptr);
    });
    builder.join();
    EXPECT_FALSE(made);
    EXPECT_TRUE(stillQts);
    CGLContext::SetForeignContextReleaser(nullptr);
}
