#pragma once
// What the planning dialog tests share: an application whose message boxes
// and file dialogs answer in the user's place, a scratch folder, and small
// ways to reach a dialog's controls by id.

#include "Aircraft.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "ModalAnswer.h"
#include "MomentArm.h"
#include "ScratchFolder.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <memory>

class PlanningDialogTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        app = std::make_unique<CWinApp>();
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app->SetMessageBox(std::move(box));
        auto dialog = std::make_unique<CFakeFileDialog>();
        files = dialog.get();
        app->SetFileDialog(std::move(dialog));
    }
    void TearDown() override
    {
        app.reset();
        ScratchFolderTest::TearDown();
    }

    template <class T = QWidget>
    static T* Control(const QWidget* dialog, int id)
    {
        return dialog->findChild<T*>(QString::number(id));
    }
    // Clicks near the left edge, where a radio button or check box has its mark.
    static void Click(const QWidget* dialog, int id)
    {
        auto* button = Control<QAbstractButton>(dialog, id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }
    static void Type(const QWidget* dialog, int id, const QString& text)
    {
        auto* edit = Control<QLineEdit>(dialog, id);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static QStringList Lines(const QWidget* dialog, int id)
    {
        QStringList lines;
        const auto* list = Control<QListWidget>(dialog, id);
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }
    static void AddStation(CAircraft& aircraft, const std::string& name, double weight, double inches)
    {
        auto* station = new CMomentArm;
        station->SetName(name);
        station->SetInches(inches);
        station->InitWeight(weight);
        aircraft.GetMomentArms().Add(station);
    }
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : boxes->Shown())
            texts.push_back(shown.text);
        return texts;
    }

    std::unique_ptr<CWinApp> app;
    CFakeMessageBox* boxes = nullptr;
    CFakeFileDialog* files = nullptr;
};
