// Pages of the Preferences dialog on their own: the airport filter's public
// switch is the stored private switch turned round, and the data folders page
// opens on the roots in use; a number row reads its boxes as the pilot typed
// them.

#include "AirportFilterDlg.h"
#include "AptFilterPrefs.h"
#include "DirectoryLocPrefs.h"
#include "NarrowChoiceBox.h"
#include "PrefsDirectoryLoc.h"
#include "PrefsDropListCtrl.h"
#include "PrefsTextCtrl.h"
#include "WorkingPrefs.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

template <class T>
T* Control(const QWidget& page, int id)
{
    return page.findChild<T*>(QString::number(id));
}

// A number too large for the settings file is held at the largest it takes,
// never wrapped round into another (99999999999 feet read as 1215752191).
TEST(NumberRow, BoxesAreReadAsTheirLeadingNumberHeldToTheStoredRange)
{
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"2500", 2500},
                 {"-500", -500},
                 {"12ft", 12},
                 {"abc", 0},
                 {"", 0},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1},
                 {"999999999999999999999999", 2147483647}};
    CPrefsTextCtrl row;
    auto* box = row.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    for (const auto& c : cases) {
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(row.GetValue(0), c.value) << c.typed;
    }
}

// The choice sits in a narrow level column: every entry shows whole, chosen
// in the closed list and in the open list.
TEST(ChoiceRow, EveryEntryShowsWholeChosenAndInTheOpenList)
{
    CPrefsDropListCtrl row({"All", "High", "Low", "Term"});
    row.setAttribute(Qt::WA_DontShowOnScreen);
    row.show();
    for (const auto* list : row.findChildren<const CNarrowChoiceBox*>()) {
        const QFontMetrics metrics(list->view()->font());
        for (int entry = 0; entry < list->count(); ++entry) {
            const QString text = list->itemText(entry);
            EXPECT_EQ(list->ShownText(text).toStdString(), text.toStdString());
            EXPECT_GT(list->view()->minimumWidth(), metrics.horizontalAdvance(text) + 8) << text.toStdString();
        }
    }
    EXPECT_EQ(row.findChildren<const CNarrowChoiceBox*>().size(), 8u);
}

TEST(AirportFilterPage, PublicOnlyIsTheStoredPrivateSwitchTurnedRound)
{
    CAptFilterPrefs filter;
    filter.SetShowPrivate(0);
    filter.SetMinRunwayFlag(1);
    filter.SetMinRunwayLength(2500);
    CAirportFilterDlg page(filter);
    page.LoadValues();
    EXPECT_TRUE(Control<QCheckBox>(page, CAirportFilterDlg::kPublicId)->isChecked());
    EXPECT_TRUE(Control<QSpinBox>(page, CAirportFilterDlg::kLengthId)->isEnabled());
    Control<QCheckBox>(page, CAirportFilterDlg::kPublicId)->setChecked(false);
    Control<QCheckBox>(page, CAirportFilterDlg::kMinRunwayId)->setChecked(false);
    EXPECT_FALSE(Control<QSpinBox>(page, CAirportFilterDlg::kLengthId)->isEnabled());
    ASSERT_TRUE(page.ApplyValues());
    EXPECT_EQ(filter.GetShowPrivate(), 1);
    EXPECT_EQ(filter.GetMinRunwayFlag(), 0);
    EXPECT_EQ(filter.GetMinRunwayLength(), 2500);
}

class DataFoldersPageTest : public WorkingPrefsTest {};

TEST_F(DataFoldersPageTest, DefaultRootsOpenWithBrowseOffAndApplyStoresTheBoxes)
{
    CDirectoryLocPrefs& locations = *prefs->GetDirectoryLocPrefs();
    CPrefsDirectoryLoc page(locations, *folders);
    page.LoadValues();
    using P = CPrefsDirectoryLoc;
    EXPECT_TRUE(Control<QRadioButton>(page, P::kDocumentsDefaultId)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(page, P::kDataDefaultId)->isChecked());
    EXPECT_FALSE(Control<QPushButton>(page, P::kDocumentsBrowseId)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(page, P::kDataBrowseId)->isEnabled());

    // A picked folder with room and nothing in it lands in the box.
    SFolderChoiceServices services;
    services.pick = [&](const std::string&, const std::string&, std::string& picked) {
        picked = At("elsewhere");
        return true;
    };
    services.freeBytes = [](const std::string&) { return std::uint64_t{1} << 40; };
    services.itemCount = [](const std::string&) { return 0; };
    services.warn = [](const std::string&) {};
    services.ask = [](const std::string&) { return false; };
    page.SetFolderChoiceServices(services);
    Control<QRadioButton>(page, P::kDocumentsCustomId)->click();
    ASSERT_TRUE(Control<QPushButton>(page, P::kDocumentsBrowseId)->isEnabled());
    Control<QPushButton>(page, P::kDocumentsBrowseId)->click();
    EXPECT_EQ(Control<QLineEdit>(page, P::kDocumentsBoxId)->text().toStdString(), FolderAt("elsewhere"));
    ASSERT_TRUE(page.ApplyValues());
    EXPECT_EQ(locations.GetDocumentPath(), FolderAt("elsewhere"));
    EXPECT_EQ(locations.GetDataPath(), folders->GetDataDefaultPath());
}

TEST_F(DataFoldersPageTest, OkInARunOnANamedDataRootKeepsThePilotsDataFolder)
{
    // QZ_DATA_ROOT names this run's data root; the page shows it, but OK
    // must not make it the pilot's data folder for the runs after.
    SAppFolderSources sources;
    sources.workingDirectory = root.string();
    sources.userDataFolder = FolderAt("data");
    sources.userDocumentsFolder = FolderAt("documents");
    sources.dataRoot = At("sample");
    const CAppDataPaths namedForTheRun("QzEngine", sources);
    CDirectoryLocPrefs& locations = *prefs->GetDirectoryLocPrefs();
    locations.SetDataPath(FolderAt("pilots-data"));
    CPrefsDirectoryLoc page(locations, namedForTheRun);
    page.LoadValues();
    ASSERT_TRUE(page.ApplyValues());
    EXPECT_EQ(locations.GetDataPath(), FolderAt("pilots-data"));
    EXPECT_EQ(locations.GetDocumentPath(), namedForTheRun.GetDocumentPath());
}

} // namespace
