// The template-less dialog base: its Close button's corner and result.

#include "ModalAnswer.h"
#include "SEDialogEx.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SEDialogEx, CloseKeepsItsCornerWhenResizedAndEndsWithZero)
{
    CSEDialogEx dialog;
    AnswerNextModal([&](QWidget*) {
        auto* close = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close");
        for (const QSize size : {QSize(500, 300), QSize(260, 420)}) {
            dialog.resize(size);
            EXPECT_EQ(close->geometry(), QRect(size.width() - 110, size.height() - 35, 100, 30));
        }
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), 0);

    CSEDialogEx modeless;
    modeless.ShowModeless(false);
    EXPECT_FALSE(modeless.isVisible());
    EXPECT_TRUE(modeless.windowFlags() & Qt::WindowMaximizeButtonHint);
    modeless.ShowModeless(true);
    EXPECT_TRUE(modeless.isVisible());
    EXPECT_NE(modeless.GetDlgItem(IDCANCEL), nullptr);
}

} // namespace
