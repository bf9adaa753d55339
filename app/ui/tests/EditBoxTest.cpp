// Enter in the shell's one-line edit box reaches its owner and leaves the
// dialog open; the briefing box types nothing itself.

#include "BriefEdit.h"
#include "EditEx.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Sends simulated keystrokes to two text boxes and checks what they do with them. The derived edit
// counts its OnEnter calls, which tells an Enter that reached the box from one the dialog spent on
// its default button.
class CountingEdit : public CEditEx {
public:
    using CEditEx::CEditEx;
    int entered = 0;

protected:
    void OnEnter() override { ++entered; }
};

TEST(EditBoxes, EnterReachesTheBoxNotTheDialogsDefaultButton)
{
    QDialog dialog;
    auto* edit = new CountingEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // As the default button is wired to accept(), an Enter passed on by the edit would close the
    // dialog and fail the visibility check.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(ok);
    dialog.show();
    edit->setFocus();
    QTest::keyClicks(edit, "KSEA");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->entered, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit->text(), "KSEA");
}

TEST(EditBoxes, TheBriefingBoxTypesNothingWithoutASession)
{
    CBriefEdit box;
    box.setPlainText("FROM THE HOST");
    box.show();
    QTest::keyClicks(&box, "abc");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText(), "FROM THE HOST");
}

} // namespace
