// The NEXRAD download choice: the downloads that hold NEXRAD images, newest
// first, by their download times; OK hands back the chosen folder.

#include "SelectNexradDlg.h"

#include "ModalAnswer.h"
#include "NexradData.h"
#include "NexradFolders.h"
#include "ScratchFolder.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class SelectNexradDlgTest : public ScratchFolderTest {
protected:
    void PutChart(const std::string& download, const std::string& name) const
    {
        WriteWholeFile(root / "WeatherCharts" / download / name, "x");
    }

    // The dialog's list and OK button as the user sees them once it is up.
    static QStringList Lines(const CSelectNexradDlg& dialog)
    {
        QStringList lines;
        const auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(CSelectNexradDlg::kFolderListId));
        for (int row = 0; list && row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }
    static QPushButton* Button(const CSelectNexradDlg& dialog, int id)
    {
        return qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    }
};

TEST_F(SelectNexradDlgTest, ListsNexradDownloadsNewestFirstAndHandsBackTheChosenOne)
{
    PutChart("20120910083000", "xnxreg05.png");
    PutChart("20120910083000", "xnlreg05.png");   // one line per download
    PutChart("20120911120500", "xnlreg19.png");
    PutChart("20120912090000", "XNXREG01.PNG");   // names are compared as written
    PutChart("20120913090000", "surface.gif");
    PutChart("", "xnxreg02.png");                 // in no download

    CSelectNexradDlg dialog(FolderAt(""));
    EXPECT_EQ(dialog.windowTitle(), "Select Nexrad Files");
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Lines(dialog), (QStringList{"9/11/2012 12:05", "9/10/2012 08:30"}));
        // Activated, the list takes the focus and a current line, but nothing is chosen yet.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_FALSE(Button(dialog, IDOK)->isEnabled());
        auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(CSelectNexradDlg::kFolderListId));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_TRUE(Button(dialog, IDOK)->isEnabled());
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectedFolder(), "20120910083000\\");
    EXPECT_EQ(CNexradData(FolderAt(""), dialog.GetSelectedFolder()).GetSize(), 2);
}

TEST_F(SelectNexradDlgTest, WithoutDownloadsTheListIsEmptyAndOnlyCancelCloses)
{
    CSelectNexradDlg dialog(FolderAt(""));
    AnswerNextModal([&](QWidget*) {
        EXPECT_TRUE(Lines(dialog).isEmpty());
        EXPECT_FALSE(Button(dialog, IDOK)->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSelectedFolder(), "");
}

TEST(NexradFolderLabel, DownloadTimeWithoutSeconds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"20120910083000\\", "9/10/2012 08:30"},
        {"20121231235959\\", "12/31/2012 23:59"},
        {"2012", "0/0/2012 00:00"},   // a folder not named by a time
        {"", "0/0/0000 00:00"},
    };
    for (const auto& [folder, label] : cases)
        EXPECT_EQ(NexradFolderLabel(folder), label) << folder;
}

} // namespace
