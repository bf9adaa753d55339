#pragma once
// The DUATS window tests: the request tests' folders, profile and trip, an
// application whose message boxes are recorded, and the pilot's typing and
// clicks.

#include "Dialog.h"
#include "FakeMessageBox.h"
#include "RequestFixture.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class DuatsUiTest : public RequestTest {
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        m_pBox = box.get();
        m_app.SetMessageBox(std::move(box));
    }

    // Types into the edit (or editable list) with that id as the pilot would.
    static void Type(QWidget* dialog, int id, const char* text)
    {
        QWidget* control = static_cast<CDialog*>(dialog)->GetDlgItem(id);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << id;
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void Click(QWidget* dialog, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        // Near the left edge: a radio button or check box takes clicks only on its mark and text.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    CWinApp m_app;
    CFakeMessageBox* m_pBox = nullptr;
};
