// A dialog that shows its first GL view while it runs, opened from another
// dialog: it keeps the mouse and keys to itself, as a modal window does.
#include "ModalOrderKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Whether the inner dialog was on top of the modal order before and after it
// made its GL view, and how it ended.
struct SOrderSeen {
    bool innerTopBefore = false;
    bool innerTopAfter = false;
    int innerResult = -1;
};

SOrderSeen OpenAViewInsideADialogOpenedFromAnother()
{
    SOrderSeen seen;
    QDialog outer;
    outer.setWindowTitle(QStringLiteral("outer"));
    QTimer::singleShot(0, &outer, [&] {
        QDialog inner(&outer);
        inner.setWindowTitle(QStringLiteral("inner"));
        QTimer::singleShot(100, &inner, [&] {
            seen.innerTopBefore = QApplication::activeModalWidget() == &inner;
            auto* view = new QOpenGLWidget(&inner);
            (new QVBoxLayout(&inner))->addWidget(view);
            view->show();
            // The window system gets the new window, then the keeper's turn.
            QTimer::singleShot(300, &inner, [&] {
                seen.innerTopAfter = QApplication::activeModalWidget() == &inner;
                inner.reject();
            });
        });
        seen.innerResult = inner.exec();
        outer.reject();
    });
    outer.exec();
    return seen;
}

} // namespace

TEST(ModalOrderKeeper, ADialogThatMakesItsFirstGlViewStaysTheOneThatTakesInput)
{
    int argc = 1;
    char name[] = "qz_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const CModalOrderKeeper keeper;
    const SOrderSeen seen = OpenAViewInsideADialogOpenedFromAnother();
    EXPECT_TRUE(seen.innerTopBefore);
    EXPECT_TRUE(seen.innerTopAfter) << "the dialog that opened it took input again";
    EXPECT_EQ(seen.innerResult, QDialog::Rejected) << "its own loop ran until it was closed";
}
